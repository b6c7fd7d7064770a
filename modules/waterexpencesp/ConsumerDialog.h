#pragma once

#include "FieldValue.h"
#include "RecordDialog.h"
#include "SP_DataTypes.h"

#include <QSharedPointer>

#include <memory>

class Ui_ConsumerDialog;

namespace QuorelConsumerSPDatabase
{
class CConsumerSPDatabase;
struct CConsumerSPCategory;
struct CConsumerSPSubCategory;
} // namespace QuorelConsumerSPDatabase

namespace QuorelModuleSkeleton
{
class CChoiceValue;
}

namespace QuorelWaterExpenceSP
{

bool isWatering(const ConsumerParams& consumer);
bool isPoolRefilling(const ConsumerParams& consumer);
bool isCateringEnterprise(const ConsumerParams& consumer);

// The unit of a consumer counted by devices.
QString DeviceUnit();
// Standard seatings per hour of a catering type.
double defaultSeatsInHour(int type);
// Conventional dishes per day of a catering enterprise, clamped to the
// range of an int.
int conventionalDishes(const EnterpriseType& enterprise, double drawDuration);

// Edits one consumer of a section: calculation type, group, sub-group and
// device from the SP consumer database, the counts and the inputs of
// watering, pool refilling and catering. A consumer accepted untouched is
// given back as it came, every stored number whole (a count of none the
// boxes would not take too); any change asks before Cancel, Escape or
// closing throws it away.
class ConsumerDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    ConsumerDialog(const ConsumerParams& consumer,
                   const QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase>& database, bool poolExists,
                   QWidget* parent);
    ~ConsumerDialog() override;

    ConsumerParams& GetConsumer() { return m_consumer; }
    Ui_ConsumerDialog* form() const { return m_ui.get(); }

public slots:
    void slotOkClicked();
    // Another kind of enterprise picked: its own seatings an hour.
    void slotEnterpriseTypeChanged();
    void slotRecalcEnterprise();
    // The consumer count follows the device count of a by-device consumer.
    void slotDevicesChanged(int value);

protected:
    // The consumer the dialog gives now: every box and choice is a view of
    // one of its values.
    QString EditedState() const override;

private:
    void fillControls();
    // Enables the boxes of the kind chosen (watering, pool, catering, the
    // device list by devices, the consumer count of the consumer's own).
    void showAccess();
    void updateConsumerCountAccess();
    // The group chosen is a catering enterprise's (its consumers are dishes).
    bool cateringChosen() const;
    // The consumer count is the user's own (not derived from devices or dishes).
    bool ownConsumerCount() const;
    // Shows the consumer count of the kind chosen: the devices, the dishes
    // or the count the user gave.
    void showConsumerCount();
    // The consumer as the dialog would give it now.
    ConsumerParams takenConsumer() const;
    // The unit of the consumers counted, as the consumer takes it and the
    // dialog shows it.
    void showUnit(const QString& unit);
    // The dishes the enterprise's values give now.
    void showDishes();
    // The dishes a day are to be the consumer count and are more than a
    // project holds: said, naming the dishes field; false when said.
    bool dishesTaken();
    // The value of a field of the module's field table.
    QuorelModuleSkeleton::CFieldValue* value(const char* key) { return m_values[key]; }
    double valueOf(const char* key) const;
    // The consumer holds norms of its own (it is no new one).
    static bool hasNorms(const ConsumerParams& consumer);
    // The database's entries of the group and subgroup chosen (null: none).
    const QuorelConsumerSPDatabase::CConsumerSPCategory* chosenCategory() const;
    const QuorelConsumerSPDatabase::CConsumerSPSubCategory* chosenSubCategory() const;
    // The database's names each list gives with the choices above it.
    QStringList groupNames() const;
    QStringList subGroupNames() const;
    QStringList deviceNames() const;
    // The lists filled for the choices above them, each showing the
    // consumer's name.
    void showLists();
    // The user picked another way of counting (level 0), group (1),
    // subgroup (2) or device (3): the choices below it, the subgroup's
    // norms and the device's flows from the database.
    void fillFromDatabase(int level);
    // A choice picked back: the group, subgroup, device, norms and unit the
    // consumer was shown with come back with it.
    void putBackChoices(const ConsumerParams& shown, const QString& unit);
    void takeSubGroupNorms();
    void takeDeviceFlows();

    std::unique_ptr<Ui_ConsumerDialog> m_ui;
    bool m_poolExists;
    ConsumerParams m_consumer;
    // The unit of the consumers counted by their own kind.
    QString m_unit;
    QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase> m_pDatabase;
    // The signals are connected: changes come from the user.
    bool m_connected = false;
    // The count of consumers the user gave (or the consumer came with) for
    // a consumer counted by its own consumers.
    int m_ownConsumers = 1;
    // The consumer count is being set by the dialog, not the user.
    bool m_settingCount = false;
    // The consumer's numbers; the boxes are their views.
    mutable QuorelModuleSkeleton::CFieldValues m_values;
    // The consumer's choices; the lists are their views.
    QuorelModuleSkeleton::CChoiceValue* m_calcType = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_group = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_subGroup = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_device = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_kind = nullptr;
    // The conventional dishes a day the enterprise's values give.
    int m_dishes = 0;
};

} // namespace QuorelWaterExpenceSP
