#include "ES_DataTypes.h"

#include "ES_Ranges.h"
#include "XmlValue.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QVariant>

using QuorelAuxiliary::ReadValueDoubleInRange;
using QuorelAuxiliary::ReadValueIntInRange;
using QuorelAuxiliary::ReadValueText;
using QuorelAuxiliary::ReadValueUInt;
using QuorelAuxiliary::WriteValueElement;

namespace QuorelWaterExpenceSnip
{

// Field lists in the order of the project element; each list names the field
// (also its element name) once, for the writer and the reader alike.
#define ES_SECTION_FIELDS_1(TEXT, REAL, FLAG)                                                                      \
    TEXT(SectionName) REAL(TempWinterXVS) REAL(TempSummerXVS) FLAG(GVS) FLAG(WashTap) REAL(TempGvs)                  \
    REAL(ProbabilityActionGeneral) REAL(ProbabilityActionXVS) REAL(ProbabilityActionGVS)                            \
    REAL(ProbabilityUseGeneral) REAL(ProbabilityUseXVS) REAL(ProbabilityUseGVS) REAL(Alfa1) REAL(Alfa2)             \
    REAL(Alfa3) REAL(Alfa4) REAL(Alfa5) REAL(Alfa6) REAL(SecondExpenseGeneral) REAL(SecondExpenseXVS)               \
    REAL(SecondExpenseGVS) REAL(SecondDrains) REAL(MaxHourExpenseGeneral) REAL(MaxHourExpenseXVS)                   \
    REAL(MaxHourExpenseGVS) REAL(MaxHourDrains) REAL(AverageHourExpenseGeneral) REAL(AverageHourExpenseXVS)         \
    REAL(AverageHourExpenseGVS) REAL(AverageHourDrains) REAL(DailyGeneral) REAL(DailyXVS) REAL(DailyGVS)            \
    REAL(DailyDrains) REAL(StockMaxHour) REAL(StockAverageHour) REAL(StockAverageDaily) REAL(CirculatingGVS)        \
    REAL(GVSWithCirculation) REAL(TermalStreamMaxGVSSummer) REAL(TermalStreamMaxGVSWinter)                          \
    REAL(TermalStreamAverageGVSSummer) REAL(TermalStreamAverageGVSWinter) REAL(TermalStreamSecondGVSSummer)         \
    REAL(TermalStreamSecondGVSWinter) TEXT(ViewCirculation) TEXT(TypeCirculation) REAL(SwimmingPoolDay)              \
    REAL(SwimmingPoolHour) REAL(SwimmingPoolSec) REAL(SwimmingPoolProcentFilling) REAL(SwimmingPoolTimeFilling)      \
    REAL(SwimmingPoolVolume)

#define ES_GROUP_FIELDS(ID, COUNT, TEXT, REAL)                                                                      \
    ID(ConsumerParamId) COUNT(NumberDevice) COUNT(WithoutGVS) COUNT(UserBase) COUNT(Shift) TEXT(CategoryName)       \
    TEXT(SubCategoryName) TEXT(Unit) REAL(Norma_gvs_sred_sut) REAL(Norma_gvs_max_sut) REAL(Norma_gvs_chas)          \
    REAL(Norma_prib_sec_tot) REAL(Norma_prib_sec_cold) REAL(Norma_prib_sec_gvs) REAL(Norma_prib_chas_gvs)           \
    REAL(Norma_cold_max_sut) REAL(Norma_cold_max_chas) REAL(qumtot) REAL(qumh) REAL(qutot) REAL(quh) REAL(qhrutot)  \
    REAL(qhruh) REAL(q0tot) REAL(q0hrtot) REAL(q0c) REAL(q0hrc) REAL(q0h) REAL(q0hrh) REAL(qs)                      \
    REAL(ProbabilityActionGeneral) REAL(ProbabilityActionXVS) REAL(ProbabilityActionGVS)                            \
    REAL(ProbabilityUseGeneral) REAL(ProbabilityUseXVS) REAL(ProbabilityUseGVS) COUNT(QuantitySeats)                \
    REAL(QuantityPlantings) TEXT(TypeEnterprise) REAL(AreaWatering) COUNT(QuantityWatering) COUNT(QuantityTap)

#define ES_RUN_FIELDS(ID, REAL)                                                                                     \
    ID(SectionCirculationId) REAL(Length) REAL(DiameterExternal) REAL(Isolation) REAL(Temp) REAL(Waste)             \
    REAL(CircExpense)

namespace
{

bool ReadFlag(const QDomElement& parent, const QString& name)
{
    return ReadValueText(parent, name).toInt() != 0;
}

} // namespace

QString DefaultCategoryName()
{
    return QApplication::tr("Дома жилые квартирного типа");
}

QString DefaultSubCategoryName()
{
    return QApplication::tr("с централизованным ГВС. ванными  длиной 1500-1700мм с душами");
}

ConsumerParams::ConsumerParams(unsigned int id)
    : ConsumerParamId(id), CategoryName(DefaultCategoryName()), SubCategoryName(DefaultSubCategoryName())
{
}

SnipSection::SnipSection(const QString& name) : SectionName(name)
{
}

#define ES_WRITE(field) WriteValueElement(doc, element, QStringLiteral(#field), QVariant(record.field));
#define ES_READ_TEXT(field) record.field = ReadValueText(element, QStringLiteral(#field));
// Numbers out of the range of their quantity (or no number) read 0 and clear
// *wellFormed; the ranges are those of the dialogs' fields.
#define ES_READ_REAL(field)                                                                                        \
    record.field = ReadValueDoubleInRange(element, QStringLiteral(#field), Range::OfElement(QStringLiteral(#field)), \
                                          wellFormed, 0.0);
#define ES_READ_COUNT(field)                                                                                       \
    record.field = ReadValueIntInRange(element, QStringLiteral(#field), Range::OfElement(QStringLiteral(#field)),  \
                                       wellFormed, 0);
#define ES_READ_ID(field) record.field = ReadValueUInt(element, QStringLiteral(#field), 0);
#define ES_READ_FLAG(field) record.field = ReadFlag(element, QStringLiteral(#field));

void WriteConsumerParams(QDomDocument& doc, QDomElement& element, const ConsumerParams& record)
{
    ES_GROUP_FIELDS(ES_WRITE, ES_WRITE, ES_WRITE, ES_WRITE)
}

void ReadConsumerParams(const QDomElement& element, ConsumerParams& record, bool* wellFormed)
{
    ES_GROUP_FIELDS(ES_READ_ID, ES_READ_COUNT, ES_READ_TEXT, ES_READ_REAL)
    // More devices without hot water than devices is no group the dialog
    // accepts: all of them are without hot water.
    if (record.WithoutGVS > record.NumberDevice)
    {
        record.WithoutGVS = record.NumberDevice;
        if (wellFormed)
            *wellFormed = false;
    }
}

void WriteSectionCirculation(QDomDocument& doc, QDomElement& element, const SectionCirculation& record)
{
    ES_RUN_FIELDS(ES_WRITE, ES_WRITE)
}

void ReadSectionCirculation(const QDomElement& element, SectionCirculation& record, bool* wellFormed)
{
    ES_RUN_FIELDS(ES_READ_ID, ES_READ_REAL)
}

void WriteSection(QDomDocument& doc, QDomElement& element, const SnipSection& record)
{
    ES_SECTION_FIELDS_1(ES_WRITE, ES_WRITE, ES_WRITE)
    for (const ConsumerParams& group : record.Groups) {
        QDomElement child = doc.createElement(QStringLiteral("ConsumerParams"));
        WriteConsumerParams(doc, child, group);
        element.appendChild(child);
    }
    for (const SectionCirculation& run : record.Circulations) {
        QDomElement child = doc.createElement(QStringLiteral("SectionCirculation"));
        WriteSectionCirculation(doc, child, run);
        element.appendChild(child);
    }
}

void ReadSection(const QDomElement& element, SnipSection& record, bool* wellFormed)
{
    ES_SECTION_FIELDS_1(ES_READ_TEXT, ES_READ_REAL, ES_READ_FLAG)
    for (QDomElement child = element.firstChildElement(QStringLiteral("ConsumerParams")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("ConsumerParams"))) {
        ConsumerParams group(0);
        ReadConsumerParams(child, group, wellFormed);
        record.Groups.insert(group);
    }
    for (QDomElement child = element.firstChildElement(QStringLiteral("SectionCirculation")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("SectionCirculation"))) {
        SectionCirculation run;
        ReadSectionCirculation(child, run, wellFormed);
        record.Circulations.insert(run);
    }
}

void ClearComboBox(QComboBox* box)
{
    if (!box)
        return;
    const bool wasBlocked = box->blockSignals(true);
    for (int i = box->count(); i > 0; --i)
        box->removeItem(0);
    if (!wasBlocked)
        box->blockSignals(false);
}

void ClearTableWidget(QTableWidget* table)
{
    if (!table)
        return;
    const bool wasBlocked = table->blockSignals(true);
    for (int i = table->rowCount(); i > 0; --i)
        table->removeRow(0);
    if (!wasBlocked)
        table->blockSignals(false);
}

} // namespace QuorelWaterExpenceSnip
