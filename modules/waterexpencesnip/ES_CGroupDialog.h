// The dialog of one consumer group of a SNiP section: the consumer chosen
// from the SNiP consumer database, its counts and its norms, and the inputs
// of the three special kinds (catering, watering, pool refill).

#pragma once

#include "RecordDialog.h"
#include "ES_DataTypes.h"
#include "ChoiceValue.h"
#include "FieldValue.h"

#include <QDialog>
#include <QStringList>

#include <map>
#include <memory>

class QAbstractSpinBox;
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
    // wash-tap switch. The caller then runs exec(). A stored group keeps a
    // category, sub-category or kind of enterprise the lists lack (listed
    // «(нет в базе)»); a new one (added) starts at the lists' entries.
    void SetGroup(const ConsumerParams& group, const SwimmingPoolRefill& pool, double hotWaterFactor, bool washTaps,
                  bool newGroup = false);

    // After exec() returned Accepted: the edited group and pool refill.
    const ConsumerParams& GetGroup() const { return m_group; }
    const SwimmingPoolRefill& GetPoolRefill() const { return m_poolRefill; }

    Ui_ES_CGroupDialog* Form() const { return m_pUi.get(); }

    // The number boxes the user types into, with the keys of their fields
    // in the module's field table.
    std::vector<std::pair<QAbstractSpinBox*, const char*>> NumberFields() const;

public slots:
    void slotClickedBtnOK();
    // A category picked anew: its first sub-category; a sub-category
    // chosen; a kind of enterprise picked anew: its seatings per seat.
    void slotCategoryPicked(const QString& name);
    void slotSubCategoryChosen(const QString& name);
    void slotEnterprisePicked(const QString& name);
    void slotEnterpriseChanged();
    // A count of the group or its period committed.
    void slotOwnCountChanged();
    void slotSwimmingPoolChanged();
    void slotWateringChanged();

protected:
    // The group as OK would give it now (AcceptedGroup), with the pool
    // refill when it is one, as a section holding them alone is written:
    // every value, choice and count writes them as it changes.
    QString EditedState() const override;

private:
    // The group as OK gives it: with its probabilities worked out.
    ConsumerParams AcceptedGroup() const;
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
    // The lists: the database's categories, a category's sub-categories,
    // the kinds of catering enterprise.
    QStringList CategoryNames() const;
    QStringList SubCategoryNames(const QString& category) const;
    QStringList EnterpriseNames() const;
    // Shows the group's category (one the database lacks is said) and its
    // sub-category.
    void ShowCategory();
    // Shows the group's sub-category: its kind's boxes, counts and norms.
    void ShowSubCategory();
    // Catering picked: the kind of enterprise and its seatings per seat.
    void TakeEnterpriseKind();
    void ReadGroupNorms(double factor);
    void ClearNormFields();
    void ShowNormFields();
    void ShowCounts();
    void Critical(const QString& text);
    // The value of a count field as the group holds it.
    int Count(const char* key);

    std::unique_ptr<Ui_ES_CGroupDialog> m_pUi;
    // The group's and the pool's number fields; the boxes are their views.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The group's consumer (category, sub-category) and kind of enterprise;
    // the lists are their views.
    QuorelModuleSkeleton::CChoiceValue* m_pCategory = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pSubCategory = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pEnterprise = nullptr;
    CCommonDatabaseSet* m_pDatabases;
    QuorelInterfaces::CMessageTable* m_pMessage;
    std::map<QString, double> m_wateringNorms;
    std::map<QString, double> m_cateringSeatings;
    ConsumerParams m_group;
    // The group as it was given to the dialog.
    ConsumerParams m_given;
    SwimmingPoolRefill m_poolRefill;
    double m_hotWaterFactor = 1.0;
    bool m_washTaps = false;
    GroupKind m_kind = GroupKind::Ordinary;
    OwnCounts m_ownCounts;
    // While a stored group is being shown.
    bool m_showingStored = false;
    // The group shown is a new one: its names are the lists' to give.
    bool m_newGroup = false;
    // The consumer whose norms the database holds as no number were said.
    QString m_normFaultsSaid;
};

} // namespace QuorelWaterExpenceSnip
