// Records of the water-consumption module after SNiP 2.04.01-85: a section of
// the water-supply network, its consumer groups and its hot-water circulation
// runs, with their project-file element.

#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <set>

class QComboBox;
class QTableWidget;

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

namespace QuorelWaterExpenceSnip
{

// Texts the calculation and the dialogs compare with.
QString DefaultCategoryName();
QString DefaultSubCategoryName();

struct ConsumerParams
{
    explicit ConsumerParams(unsigned int id = 0);

    unsigned int ConsumerParamId = 0;
    int NumberDevice = 0;
    int WithoutGVS = 0;
    int UserBase = 0;
    // Hours of the group's period of water use (a shift, a working day); a
    // period need not be whole hours (8.5 h).
    double Shift = 0.0;
    QString CategoryName;
    QString SubCategoryName;
    QString Unit;
    double Norma_gvs_sred_sut = 0.0;
    double Norma_gvs_max_sut = 0.0;
    double Norma_gvs_chas = 0.0;
    double Norma_prib_sec_tot = 0.0;
    double Norma_prib_sec_cold = 0.0;
    double Norma_prib_sec_gvs = 0.0;
    double Norma_prib_chas_gvs = 0.0;
    double Norma_cold_max_sut = 0.0;
    double Norma_cold_max_chas = 0.0;
    double qumtot = 0.0;
    double qumh = 0.0;
    double qutot = 0.0;
    double quh = 0.0;
    double qhrutot = 0.0;
    double qhruh = 0.0;
    double q0tot = 0.0;
    double q0hrtot = 0.0;
    double q0c = 0.0;
    double q0hrc = 0.0;
    double q0h = 0.0;
    double q0hrh = 0.0;
    double qs = 0.0;
    double ProbabilityActionGeneral = 0.0;
    double ProbabilityActionXVS = 0.0;
    double ProbabilityActionGVS = 0.0;
    double ProbabilityUseGeneral = 0.0;
    double ProbabilityUseXVS = 0.0;
    double ProbabilityUseGVS = 0.0;
    double AreaWatering = 0.0;
    int QuantityWatering = 0;
    int QuantityTap = 0;
    int QuantitySeats = 0;
    double QuantityPlantings = 0.0;
    QString TypeEnterprise;

    bool operator<(const ConsumerParams& other) const { return ConsumerParamId < other.ConsumerParamId; }
};

struct SectionCirculation
{
    unsigned int SectionCirculationId = 0;
    double Length = 0.0;
    double DiameterExternal = 0.0;
    double Isolation = 0.0;
    double Temp = 18.0;
    double Waste = 0.0;
    double CircExpense = 0.0;

    bool operator<(const SectionCirculation& other) const
    {
        return SectionCirculationId < other.SectionCirculationId;
    }
};

struct SnipSection
{
    explicit SnipSection(const QString& name = QString());

    QString SectionName;
    double TempWinterXVS = 5.0;
    double TempSummerXVS = 15.0;
    bool GVS = false;
    bool WashTap = false;
    double TempGvs = 0.0;
    double ProbabilityActionGeneral = 0.0;
    double ProbabilityActionXVS = 0.0;
    double ProbabilityActionGVS = 0.0;
    double ProbabilityUseGeneral = 0.0;
    double ProbabilityUseXVS = 0.0;
    double ProbabilityUseGVS = 0.0;
    double Alfa1 = 0.0;
    double Alfa2 = 0.0;
    double Alfa3 = 0.0;
    double Alfa4 = 0.0;
    double Alfa5 = 0.0;
    double Alfa6 = 0.0;
    double SecondExpenseGeneral = 0.0;
    double SecondExpenseXVS = 0.0;
    double SecondExpenseGVS = 0.0;
    double SecondDrains = 0.0;
    double MaxHourExpenseGeneral = 0.0;
    double MaxHourExpenseXVS = 0.0;
    double MaxHourExpenseGVS = 0.0;
    double MaxHourDrains = 0.0;
    double AverageHourExpenseGeneral = 0.0;
    double AverageHourExpenseXVS = 0.0;
    double AverageHourExpenseGVS = 0.0;
    double AverageHourDrains = 0.0;
    double DailyGeneral = 0.0;
    double DailyXVS = 0.0;
    double DailyGVS = 0.0;
    double DailyDrains = 0.0;
    double StockMaxHour = 0.0;
    double StockAverageHour = 0.0;
    double StockAverageDaily = 0.0;
    double CirculatingGVS = 0.0;
    double GVSWithCirculation = 0.0;
    double TermalStreamMaxGVSSummer = 0.0;
    double TermalStreamMaxGVSWinter = 0.0;
    double TermalStreamAverageGVSSummer = 0.0;
    double TermalStreamAverageGVSWinter = 0.0;
    double TermalStreamSecondGVSSummer = 0.0;
    double TermalStreamSecondGVSWinter = 0.0;
    QString ViewCirculation;
    QString TypeCirculation;
    std::set<ConsumerParams> Groups;
    std::set<SectionCirculation> Circulations;
    double SwimmingPoolProcentFilling = 10.0;
    double SwimmingPoolTimeFilling = 24.0;
    double SwimmingPoolVolume = 0.0;
    double SwimmingPoolDay = 0.0;  // l/day
    double SwimmingPoolHour = 0.0; // l/h
    double SwimmingPoolSec = 0.0;  // l/s

    bool operator<(const SnipSection& other) const { return SectionName < other.SectionName; }
};

// Whether two sections hold the same values (their groups and runs
// included), as their elements would say.
bool SameSection(const SnipSection& a, const SnipSection& b);

// The element "Section" and its children. A reader given wellFormed clears it
// when a number is out of its range or no number (it reads 0); the first
// value refused is noted for the message of the load. A flag is 0 or 1. A
// group or run whose number is refused (no whole number within its range)
// or taken already by another of the section keeps its values under the
// first free number, never under 0 or another record's number.
void WriteSection(QDomDocument& doc, QDomElement& sectionElement, const SnipSection& section);
// The element "Section" with its children written as a document holding it
// would be, without building the document.
void WriteSection(QuorelAuxiliary::CProjectElementWriter& writer, const SnipSection& section);
void ReadSection(const QDomElement& sectionElement, SnipSection& section, bool* wellFormed = nullptr);
// The element "Section" as the project file holds it, as text: what a
// record dialog compares with the record it was shown with.
QString RecordText(const SnipSection& section);
void WriteConsumerParams(QDomDocument& doc, QDomElement& element, const ConsumerParams& group);
// *numberRefused is set when the record's own number is refused (it reads 0).
void ReadConsumerParams(const QDomElement& element, ConsumerParams& group, bool* wellFormed = nullptr,
                        bool* numberRefused = nullptr);
void WriteSectionCirculation(QDomDocument& doc, QDomElement& element, const SectionCirculation& run);
void ReadSectionCirculation(const QDomElement& element, SectionCirculation& run, bool* wellFormed = nullptr,
                            bool* numberRefused = nullptr);

// Empty a combo box or a table with its signals blocked, restoring the
// previous blocked state.
void ClearComboBox(QComboBox* box);
void ClearTableWidget(QTableWidget* table);

} // namespace QuorelWaterExpenceSnip
