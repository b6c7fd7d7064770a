// The dialog of one consumer group of a SNiP section: the consumer chosen
// from the SNiP consumer database, its counts and its norms, and the inputs
// of the three special kinds (catering, watering, pool refill).

#pragma once

#include "RecordDialog.h"
#include "ES_DataTypes.h"
#include "FieldSpinBox.h"
#include "XmlValue.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CCommonDatabaseSet;
class Ui_ES_CGroupDialog;

namespace QuorelConsumerDatabase
{
class CConsumerDatabase;
}

namespace QuorelInterfaces
{
class CMessageTable;
}

namespace QuorelWaterExpenceSnip
{

// The pool refill of a section, as the group dialog enters and computes it:
// percentage of the volume per day, refill time per day (h), volume (m3), and
// the refill flows per day (l/day), per hour (l/h) and per second (l/s).
struct SwimmingPoolRefill
{
    double ProcentFilling = 10.0;
    double TimeFilling = 24.0;
    double Volume = 0.0;
    double Day = 0.0;
    double Hour = 0.0;
    double Sec = 0.0;
};

// Day = volume x 1000 l x percentage / 100; Hour = Day / time; Sec = Hour / 3600.
// No refill time gives no hourly and no second flow (the dialog refuses it).
void CalcPoolRefill(SwimmingPoolRefill& pool);
// The six pool fields of a section and back.
SwimmingPoolRefill PoolRefillOf(const SnipSection& section);
void SetPoolRefill(SnipSection& section, const SwimmingPoolRefill& pool);

// The special kinds of group, by their (lower-cased) names.
bool IsWatering(const ConsumerParams& group);
bool IsPoolRefill(const ConsumerParams& group);
bool IsCatering(const ConsumerParams& group);

// Number fields of the dialog, the suite's typed boxes: a typed number is
// read as every number field of the suite reads it (decimal comma or point);
// a text the box cannot hold as typed (no number, a fraction in a box of
// whole numbers, a number outside the range, more decimals than the box
// keeps) is refused aloud when the edit is finished, and the value in force
// stays; an entry left empty returns to the value before it.
class CCountSpinBox : public QuorelModuleSkeleton::CTypedCountBox
{
public:
    using QuorelModuleSkeleton::CTypedCountBox::CTypedNumberBox;
};

// A real shows the decimals it has, up to the box's, with a decimal point:
// 24 h, 8.5 h, 10 %, never 24.00; a stored value with more decimals than the
// box keeps shows every digit it has (123.456 m2 in a box of two).
class CRealSpinBox : public QuorelModuleSkeleton::CTypedValueBox
{
public:
    using QuorelModuleSkeleton::CTypedValueBox::CTypedValueBox;
};

class CGroupDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    // databases: the module's database holder (its SNiP consumer database);
    // messages: the module's message table; wateringNorms: the watering
    // norm (l/m2 per watering) of each watering kind; cateringSeatings: the
    // seatings per seat of each kind of catering enterprise.
    CGroupDialog(CCommonDatabaseSet* databases, QuorelInterfaces::CMessageTable* messages,
                 std::map<QString, double> wateringNorms, std::map<QString, double> cateringSeatings,
                 QWidget* parent = nullptr);
    ~CGroupDialog() override;

    // Loads a group, the section's pool refill, its hot-water factor and its
    // wash-tap switch. The caller then runs exec().
    void SetGroup(const ConsumerParams& group, const SwimmingPoolRefill& pool, double hotWaterFactor, bool washTaps);

    // After exec() returned Accepted: the edited group and pool refill.
    const ConsumerParams& GetGroup() const { return m_group; }
    const SwimmingPoolRefill& GetPoolRefill() const { return m_poolRefill; }

    Ui_ES_CGroupDialog* Form() const { return m_pUi.get(); }

    // The number fields with the ranges of their quantities (the reader's):
    // the counts of the group, and the reals (among them the counts of the
    // special kinds, boxes without decimals).
    std::vector<std::pair<CCountSpinBox*, QuorelAuxiliary::CValueRange>> CountFields() const;
    std::vector<std::pair<CRealSpinBox*, QuorelAuxiliary::CValueRange>> RealFields() const;

public slots:
    void slotClickedBtnOK();
    void slotSelchangeComboCategory();
    void slotSelchangeComboSubCategory();
    void slotSelchangeComboEnterprisetype(int nPos);
    void slotEnterpriseChanged();
    void slotChangeNumberDevice(int value);
    void slotChangeUserBase(int value);
    void slotChangeShift(double value);
    void slotChangeNumberDeviceWithoutGVS(int value);
    void slotSwimmingPoolChanged();
    void slotWateringChanged();

private:
    enum class GroupKind
    {
        Ordinary,
        Catering,
        Watering,
        PoolRefill
    };
    // The counts of a group the user sets where its kind lets him.
    struct OwnCounts
    {
        int NumberDevice = 0;
        int WithoutGVS = 0;
        int UserBase = 0;
        double Shift = 0.0;
    };
    static GroupKind KindOf(const ConsumerParams& group);
    static OwnCounts CountsOf(const ConsumerParams& group)
    {
        return {group.NumberDevice, group.WithoutGVS, group.UserBase, group.Shift};
    }
    void RememberOwnCounts();
    void TakeOwnCounts(GroupKind kind);

    const QuorelConsumerDatabase::CConsumerDatabase* ConsumerDatabase() const;
    void FillCategoryCombo(const QString& select);
    void FillSubCategoryCombo(const QString& category, const QString& select);
    void FillEnterpriseTypeCombo(const QString& select);
    void BlockInputSignals(bool block);
    void ReadGroupNorms(double factor);
    void ClearNormFields();
    void ShowNormFields();
    void ShowCounts();
    void Critical(const QString& text);

    std::unique_ptr<Ui_ES_CGroupDialog> m_pUi;
    CCommonDatabaseSet* m_pDatabases;
    QuorelInterfaces::CMessageTable* m_pMessage;
    std::map<QString, double> m_wateringNorms;
    std::map<QString, double> m_cateringSeatings;
    ConsumerParams m_group;
    SwimmingPoolRefill m_poolRefill;
    double m_hotWaterFactor = 1.0;
    bool m_washTaps = false;
    GroupKind m_kind = GroupKind::Ordinary;
    OwnCounts m_ownCounts;
    // While a stored group is being shown.
    bool m_showingStored = false;
};

} // namespace QuorelWaterExpenceSnip
