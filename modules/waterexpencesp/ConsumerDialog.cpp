#include "ConsumerDialog.h"

#include "CateringEnterprises.h"
#include "ChoiceValue.h"
#include "ConsumerSPDatabase.h"
#include "DatabaseSql.h"
#include "ReferenceNumber.h"
#include "ReferenceRanges.h"
#include "SP_Fields.h"
#include "SP_Message.h"
#include "SP_Ranges.h"
#include "SP_Xml.h"
#include "ui_SP_ConsumerDialog.h"

#include <QDomDocument>
#include <QMessageBox>

#include <cmath>

namespace QuorelWaterExpenceSP
{

using QuorelConsumerSPDatabase::CConsumerSPCategory;
using QuorelConsumerSPDatabase::CConsumerSPSubCategory;
using QuorelConsumerSPDatabase::CConsumerSPSubDevice;

bool isWatering(const ConsumerParams& consumer)
{
    return isWateringConsumer(consumer);
}

bool isPoolRefilling(const ConsumerParams& consumer)
{
    return isPoolRefillConsumer(consumer);
}

bool isCateringEnterprise(const ConsumerParams& consumer)
{
    return consumer.ConsumerGroup.contains(QStringLiteral("Предприятия общественного питания"));
}

QString DeviceUnit()
{
    return QStringLiteral("шт");
}

double defaultSeatsInHour(int type)
{
    const QuorelDatabase::CCateringKind* kind = QuorelDatabase::CateringKindAt(type);
    return kind ? kind->seatingsPerHour : 1.0;
}

namespace
{

double irregularity(int type)
{
    const QuorelDatabase::CCateringKind* kind = QuorelDatabase::CateringKindAt(type);
    return kind ? kind->irregularity : 0.0;
}

// The name kept where the list holds it, the list's first otherwise (none
// for an empty list): what a list the way of counting or a choice above
// filled anew shows.
QString listedOrFirst(const QStringList& names, const QString& name)
{
    if (names.contains(name))
        return name;
    return names.isEmpty() ? QString() : names.first();
}

bool specialKind(const QString& group, const QString& subGroup)
{
    ConsumerParams probe;
    probe.ConsumerGroup = group;
    probe.ConsumerSubGroup = subGroup;
    return isWatering(probe) || isCateringEnterprise(probe) || isPoolRefilling(probe);
}

} // namespace

int conventionalDishes(const EnterpriseType& enterprise, double drawDuration)
{
    return QuorelDatabase::CateringDishesPerDay(
        QuorelDatabase::CateringDishesPerHour(enterprise.SeatsNumber, enterprise.SeatsInHour), drawDuration,
        irregularity(enterprise.Type));
}

ConsumerDialog::ConsumerDialog(const ConsumerParams& consumer,
                               const QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase>& database,
                               bool poolExists, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_ui(new Ui_ConsumerDialog), m_poolExists(poolExists),
      m_consumer(consumer), m_pDatabase(database), m_values(this, &Fields(), CMessage().GetTitle())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(m_ui->drawDuration)})
    {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Active, QPalette::Base, QColor(226, 226, 226));
        palette.setColor(QPalette::Inactive, QPalette::Base, QColor(226, 226, 226));
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
        box->setPalette(palette);
        m_ui->unit->setPalette(palette);
    }
    SetSpinRange(m_ui->drawDuration, Ranges::DrawDuration);
    SetSpinRange(m_ui->numDevices, Ranges::DeviceCount);
    SetSpinRange(m_ui->numConsumers, Ranges::ConsumerCount);
    SetSpinRange(m_ui->wateringSquare, Ranges::WateringArea);
    SetSpinRange(m_ui->wateringCount, Ranges::WateringCount);
    SetSpinRange(m_ui->wateringTaps, Ranges::TapCount);
    SetSpinRange(m_ui->swPoolPcnt, Ranges::PoolPercent);
    SetSpinRange(m_ui->swPoolVolume, Ranges::PoolVolume);
    SetSpinRange(m_ui->swPoolTime, Ranges::PoolTime);
    SetSpinRange(m_ui->entTypeNumPlaces, Ranges::Seats);
    SetSpinRange(m_ui->entTypeSeatsInHr, Ranges::SeatingsPerHour);
    PrepareNumberBoxes(this, CMessage().GetTitle());
    // The boxes are views of the consumer's values: a number typed is taken
    // when its edit ends; anything else is refused, the field named and the
    // text quoted, and the box shows the value in force again.
    const std::pair<QAbstractSpinBox*, const char*> boxes[] = {
        {m_ui->drawDuration, "DrawDuration"},   {m_ui->numDevices, "NumDevices"},
        {m_ui->numConsumers, "NumConsumers"},   {m_ui->wateringSquare, "Area"},
        {m_ui->wateringCount, "Quantity"},      {m_ui->wateringTaps, "QuantityTap"},
        {m_ui->swPoolPcnt, "ProcentFilling"},   {m_ui->swPoolVolume, "Volume"},
        {m_ui->swPoolTime, "TimeFilling"},      {m_ui->entTypeNumPlaces, "SeatsNumber"},
        {m_ui->entTypeSeatsInHr, "SeatsInHour"}};
    for (const auto& box : boxes)
        value(box.second)->Bind(box.first);
    // The dishes are worked out, never typed: the box shows them whole,
    // however many, and OK says when they are more than a consumer count
    // a project holds.
    value("Dishes")->Bind(m_ui->entTypeNumDishes);

    // The lists are views of the consumer's choices. The way of counting,
    // the group, the subgroup and the device are followed by what the
    // consumer holds with them (the choices below, the norms, the unit, the
    // draw duration and the count): another name fills them from the
    // database, the name shown picked again brings back what it was shown
    // with. The kind of enterprise is followed by its seatings an hour.
    using QuorelModuleSkeleton::CChoiceValue;
    m_calcType = m_values.Choice("CalcType");
    m_group = m_values.Choice("ConsumerGroup");
    m_subGroup = m_values.Choice("ConsumerSubGroup");
    m_device = m_values.Choice("SubDeviceName");
    m_kind = m_values.Choice("Type");
    // (The consumer count is none of them: the count the user gives stays
    // his, and the dishes or devices counted follow what is chosen.)
    const auto remember = [this] {
        const ConsumerParams shown = m_consumer;
        const QString unit = m_unit;
        return std::function<void()>([this, shown, unit] { putBackChoices(shown, unit); });
    };
    for (CChoiceValue* choice : {m_calcType, m_group, m_subGroup})
        choice->AddDependent(value("DrawDuration"));
    for (CChoiceValue* choice : {m_calcType, m_group, m_subGroup, m_device})
        choice->AddDependent(remember);
    m_kind->AddDependent(value("SeatsInHour"));

    fillControls();
    // The dishes the enterprise's values give, from the start, so that no
    // later change of another input moves them; the counts stay as stored.
    m_dishes = conventionalDishes(m_consumer.Enterprise, valueOf("DrawDuration"));
    value("Dishes")->SetValue(m_dishes);
    m_calcType->Bind(m_ui->calcTypeBox);
    m_group->Bind(m_ui->group);
    m_subGroup->Bind(m_ui->subGroup);
    m_device->Bind(m_ui->deviceType);
    m_kind->Bind(m_ui->enterpriseType);
    // Opens at least as large as its texts and number fields need.
    resize(size().expandedTo(minimumSizeHint()));

    connect(m_ui->okBtn, &QPushButton::clicked, this, &ConsumerDialog::slotOkClicked);
    SetAcceptButton(m_ui->okBtn);
    const CMessage messages;
    SetDiscardQuestion(messages.GetTitle(), messages.GetText(CMessage::DiscardConsumerChanges));
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_calcType, &CChoiceValue::Chosen, this,
            [this](const QString& name) { m_consumer.CalcType = CalcTypeNames().indexOf(name); });
    connect(m_calcType, &CChoiceValue::Picked, this, [this] { fillFromDatabase(0); });
    connect(m_group, &CChoiceValue::Chosen, this, [this](const QString& name) { m_consumer.ConsumerGroup = name; });
    connect(m_group, &CChoiceValue::Picked, this, [this] { fillFromDatabase(1); });
    connect(m_subGroup, &CChoiceValue::Chosen, this,
            [this](const QString& name) { m_consumer.ConsumerSubGroup = name; });
    connect(m_subGroup, &CChoiceValue::Picked, this, [this] { fillFromDatabase(2); });
    connect(m_device, &CChoiceValue::Chosen, this,
            [this](const QString& name) { m_consumer.Device.SubDeviceName = name; });
    connect(m_device, &CChoiceValue::Picked, this, [this] { fillFromDatabase(3); });
    connect(m_kind, &CChoiceValue::Chosen, this,
            [this](const QString& name) { m_consumer.Enterprise.Type = EnterpriseKindNames().indexOf(name); });
    connect(m_kind, &CChoiceValue::Picked, this, &ConsumerDialog::slotEnterpriseTypeChanged);
    using QuorelModuleSkeleton::CFieldValue;
    connect(value("SeatsNumber"), &CFieldValue::Committed, this, &ConsumerDialog::slotRecalcEnterprise);
    connect(value("SeatsInHour"), &CFieldValue::Committed, this, &ConsumerDialog::slotRecalcEnterprise);
    connect(value("NumDevices"), &CFieldValue::Committed, this,
            [this](double devices) { slotDevicesChanged(int(std::lround(devices))); });
    // The count the user gives a consumer counted by its own consumers is
    // kept apart from the counts other kinds derive (devices, dishes), so
    // a look at another group brings it back unchanged.
    connect(value("NumConsumers"), &CFieldValue::Committed, this, [this](double consumers) {
        if (!m_settingCount && ownConsumerCount())
            m_ownConsumers = int(std::lround(consumers));
    });
    m_connected = true;
    // What the dialog gives untouched: the consumer as stored, with the
    // database's norms where it came without its own; the choices remember
    // what follows them as shown.
    m_values.MarkShown();
    MarkShown();
}

ConsumerDialog::~ConsumerDialog() = default;

double ConsumerDialog::valueOf(const char* key) const
{
    return m_values[key]->Value();
}

bool ConsumerDialog::hasNorms(const ConsumerParams& consumer)
{
    // A consumer without a norm of its own (a new one) takes the database's.
    const ConsumerDevice& device = consumer.Device;
    return consumer.ExpenseDayGeneral != 0.0 || consumer.ExpenseDayGVS != 0.0 || consumer.DrawDuration != 0.0
        || device.ExpenseXVS != 0.0 || device.ExpenseGVS != 0.0 || device.ExpenseSeparateDevices != 0.0;
}

const CConsumerSPCategory* ConsumerDialog::chosenCategory() const
{
    return m_pDatabase ? m_pDatabase->FindCategory(m_consumer.ConsumerGroup) : nullptr;
}

const CConsumerSPSubCategory* ConsumerDialog::chosenSubCategory() const
{
    const CConsumerSPCategory* category = chosenCategory();
    return category ? category->FindSubCategory(m_consumer.ConsumerSubGroup) : nullptr;
}

QStringList ConsumerDialog::groupNames() const
{
    // Counted by devices, the groups of watering, pools and catering (which
    // count consumers of their own kind) are not listed.
    const bool byDevices = m_consumer.CalcType == CalcByDevices;
    QStringList names;
    if (m_pDatabase)
        for (const CConsumerSPCategory& category : m_pDatabase->GetCategories())
            if (!byDevices || !specialKind(category.Category, QString()))
                names << category.Category;
    return names;
}

QStringList ConsumerDialog::subGroupNames() const
{
    const bool byDevices = m_consumer.CalcType == CalcByDevices;
    QStringList names;
    if (const CConsumerSPCategory* category = chosenCategory())
        for (const CConsumerSPSubCategory& sub : category->subCategories)
            if (!byDevices || !specialKind(category->Category, sub.SubCategory))
                names << sub.SubCategory;
    return names;
}

QStringList ConsumerDialog::deviceNames() const
{
    // A group without subgroups, or a subgroup without devices, lists no
    // device: the consumer is still of the group and subgroup chosen.
    QStringList names;
    if (const CConsumerSPSubCategory* sub = chosenSubCategory())
        for (const CConsumerSPSubDevice& device : sub->subDevices)
            names << device.SubDevice;
    return names;
}

void ConsumerDialog::showLists()
{
    // Each list as the choice above it gives it, showing the consumer's
    // name (marked where the database lacks it). A list offers the name it
    // was shown with, to be picked again, only below the choices it was
    // shown with.
    const bool calcTypeShown = m_calcType->Value() == m_calcType->ShownValue();
    const bool groupShown = calcTypeShown && m_consumer.ConsumerGroup == m_group->ShownValue();
    m_group->SetOffersShownName(calcTypeShown);
    m_subGroup->SetOffersShownName(groupShown);
    m_device->SetOffersShownName(groupShown && m_consumer.ConsumerSubGroup == m_subGroup->ShownValue());
    m_group->SetNames(groupNames());
    m_group->ShowValue(m_consumer.ConsumerGroup);
    m_subGroup->SetNames(subGroupNames());
    m_subGroup->ShowValue(m_consumer.ConsumerSubGroup);
    m_device->SetNames(deviceNames());
    m_device->ShowValue(m_consumer.Device.SubDeviceName);
}

void ConsumerDialog::fillFromDatabase(int level)
{
    // From the choice the user changed down: each list below it filled
    // anew, keeping the name it shows where the new list holds it, and the
    // norms of the subgroup and the flows of the device from the database.
    if (level <= 0)
        m_consumer.ConsumerGroup = listedOrFirst(groupNames(), m_consumer.ConsumerGroup);
    if (level <= 1)
        m_consumer.ConsumerSubGroup = listedOrFirst(subGroupNames(), m_consumer.ConsumerSubGroup);
    if (level <= 2)
        m_consumer.Device.SubDeviceName = listedOrFirst(deviceNames(), m_consumer.Device.SubDeviceName);
    showLists();
    if (level <= 2)
        takeSubGroupNorms();
    takeDeviceFlows();
    showAccess();
    showConsumerCount();
}

void ConsumerDialog::putBackChoices(const ConsumerParams& shown, const QString& unit)
{
    // The group, subgroup and device chosen with another way of counting
    // than the one they were shown with are filled from the database.
    if (m_consumer.CalcType != shown.CalcType)
    {
        fillFromDatabase(1);
        return;
    }
    m_consumer.ConsumerGroup = shown.ConsumerGroup;
    m_consumer.ConsumerSubGroup = shown.ConsumerSubGroup;
    m_consumer.Device = shown.Device;
    m_consumer.ExpenseDayGVS = shown.ExpenseDayGVS;
    m_consumer.ExpenseDayGeneral = shown.ExpenseDayGeneral;
    showLists();
    showUnit(unit);
    showAccess();
    showDishes();
    showConsumerCount();
}

void ConsumerDialog::takeSubGroupNorms()
{
    // The draw duration goes from its old value to the sub-group's at once,
    // so the enterprise's dishes are worked out once, with the value it
    // ends with.
    const double drawBefore = valueOf("DrawDuration");
    showUnit(QString());
    value("DrawDuration")->SetValue(0.0);
    if (const CConsumerSPSubCategory* sub = chosenSubCategory())
    {
        // A norm the database holds as no number within its range is
        // said, and taken as none.
        namespace Ranges = QuorelDatabase::Ranges;
        QuorelDatabase::CReferenceNumbers numbers;
        m_consumer.ExpenseDayGVS =
            numbers.Read(sub->ExpenseHour, Ranges::WaterPerDay, sub->SubCategory, QStringLiteral("ExpenseHour"));
        m_consumer.ExpenseDayGeneral = numbers.Read(sub->ExpenseGeneral, Ranges::WaterPerDay, sub->SubCategory,
                                                    QStringLiteral("ExpenseGeneral"));
        showUnit(sub->Unit);
        value("DrawDuration")
            ->SetValue(numbers.Read(sub->DrawDuration, Ranges::DrawDuration, sub->SubCategory,
                                    QStringLiteral("DrawDuration")));
        numbers.Say(this, CMessage().GetTitle());
    }
    // By devices the consumer is counted in devices, whatever the unit of
    // the sub-group's norms.
    if (m_consumer.CalcType == CalcByDevices)
        showUnit(DeviceUnit());
    if (m_connected && valueOf("DrawDuration") != drawBefore)
        slotRecalcEnterprise();
}

void ConsumerDialog::takeDeviceFlows()
{
    const CConsumerSPSubCategory* sub = chosenSubCategory();
    const CConsumerSPSubDevice* device = sub ? sub->FindSubDevice(m_consumer.Device.SubDeviceName) : nullptr;
    if (!device)
    {
        // No device chosen: no device's flows.
        m_consumer.Device.ExpenseGVS = 0.0;
        m_consumer.Device.ExpenseXVS = 0.0;
        m_consumer.Device.ExpenseSeparateDevices = 0.0;
        return;
    }
    namespace Ranges = QuorelDatabase::Ranges;
    QuorelDatabase::CReferenceNumbers numbers;
    m_consumer.Device.ExpenseGVS =
        numbers.Read(device->ExpenseGVS, Ranges::WaterPerHour, device->SubDevice, QStringLiteral("ExpenseGVS"));
    m_consumer.Device.ExpenseXVS =
        numbers.Read(device->ExpenseXVS, Ranges::WaterPerHour, device->SubDevice, QStringLiteral("ExpenseXVS"));
    m_consumer.Device.ExpenseSeparateDevices =
        numbers.Read(device->ExpenseSeparateDevices, Ranges::WaterPerSecond, device->SubDevice,
                     QStringLiteral("ExpenseSeparateDevices"));
    numbers.Say(this, CMessage().GetTitle());
}

bool ConsumerDialog::cateringChosen() const
{
    return isCateringEnterprise(m_consumer);
}

bool ConsumerDialog::ownConsumerCount() const
{
    return m_consumer.CalcType == CalcByConsumers && !cateringChosen();
}

void ConsumerDialog::showConsumerCount()
{
    m_settingCount = true;
    if (m_consumer.CalcType == CalcByDevices)
        value("NumConsumers")->SetValue(valueOf("NumDevices"));
    else if (cateringChosen())
    {
        // The dishes a day are the consumers of a catering enterprise; the
        // count as stored stays until the user changes a choice.
        if (m_connected)
            value("NumConsumers")->SetValue(m_dishes);
    }
    else if (valueOf("NumConsumers") != m_ownConsumers)
        value("NumConsumers")->SetValue(m_ownConsumers);
    m_settingCount = false;
}

void ConsumerDialog::fillControls()
{
    // The numbers as stored, with every digit they have, a count of none
    // too (a project holds it, the boxes take one at least): shown whole,
    // given back whole unless the user types another. A new consumer's (no
    // norms, no count yet) start at the least their fields take.
    const bool stored = hasNorms(m_consumer);
    for (const auto& given : {std::make_pair("NumDevices", double(m_consumer.NumDevices)),
                              std::make_pair("NumConsumers", double(m_consumer.NumConsumers)),
                              std::make_pair("TimeFilling", m_consumer.Pool.TimeFilling),
                              std::make_pair("Volume", m_consumer.Pool.Volume),
                              std::make_pair("ProcentFilling", m_consumer.Pool.ProcentFilling),
                              std::make_pair("Area", m_consumer.WateringData.Area),
                              std::make_pair("Quantity", double(m_consumer.WateringData.Quantity)),
                              std::make_pair("QuantityTap", double(m_consumer.WateringData.QuantityTap)),
                              std::make_pair("SeatsNumber", m_consumer.Enterprise.SeatsNumber),
                              std::make_pair("SeatsInHour", m_consumer.Enterprise.SeatsInHour)})
    {
        const QuorelAuxiliary::CValueRange range = Fields().Field(given.first).range;
        value(given.first)->SetValue(stored ? given.second
                                           : std::min(std::max(given.second, range.minimum), range.maximum));
    }
    // A consumer that came counted by its own consumers brings its count;
    // one whose count was derived (dishes, devices) brings none.
    m_ownConsumers = m_consumer.CalcType == CalcByConsumers && !isCateringEnterprise(m_consumer)
        ? int(std::lround(valueOf("NumConsumers")))
        : int(Ranges::ConsumerCount.minimum);
    value("DrawDuration")->SetValue(m_consumer.DrawDuration);
    const QStringList kinds = EnterpriseKindNames();
    const int kind = m_consumer.Enterprise.Type;
    m_kind->SetValue(kind >= 0 && kind < kinds.size() ? kinds.at(kind) : QString());
    const QStringList ways = CalcTypeNames();
    m_calcType->SetValue(m_consumer.CalcType >= 0 && m_consumer.CalcType < ways.size() ? ways.at(m_consumer.CalcType)
                                                                                      : QString());
    if (stored)
    {
        // The consumer's own names (marked where the database lacks them),
        // norms, unit and draw duration.
        showLists();
        showUnit(m_consumer.CalcType == CalcByDevices ? DeviceUnit() : m_consumer.ConsumerUnit);
        showAccess();
        showConsumerCount();
    }
    else
        fillFromDatabase(0);
    m_group->SetValue(m_consumer.ConsumerGroup);
    m_subGroup->SetValue(m_consumer.ConsumerSubGroup);
    m_device->SetValue(m_consumer.Device.SubDeviceName);
}

void ConsumerDialog::showAccess()
{
    const bool byDevices = m_consumer.CalcType == CalcByDevices;
    m_ui->deviceType->setEnabled(byDevices);
    m_ui->labelDeviceType->setEnabled(byDevices);
    m_ui->groupBoxEnterpise->setEnabled(isCateringEnterprise(m_consumer));
    m_ui->groupBoxWatering->setEnabled(isWatering(m_consumer));
    m_ui->groupBoxSwimmingPool->setEnabled(isPoolRefilling(m_consumer));
    updateConsumerCountAccess();
}

void ConsumerDialog::updateConsumerCountAccess()
{
    const bool own = ownConsumerCount();
    m_ui->numConsumers->setEnabled(own);
    m_ui->labelNumConsumers->setEnabled(own);
    // A consumer counted by devices has no consumers to show: the count
    // (which follows the devices) is kept, not shown.
    const bool byConsumers = m_consumer.CalcType == CalcByConsumers;
    m_ui->numConsumers->setVisible(byConsumers);
    m_ui->labelNumConsumers->setVisible(byConsumers);
}

void ConsumerDialog::slotEnterpriseTypeChanged()
{
    // Another kind takes its own seatings an hour (the kind shown picked
    // again brings back those it was shown with, as its dependent).
    value("SeatsInHour")->SetValue(defaultSeatsInHour(m_consumer.Enterprise.Type));
    slotRecalcEnterprise();
}

void ConsumerDialog::showDishes()
{
    m_dishes = conventionalDishes(m_consumer.Enterprise, valueOf("DrawDuration"));
    value("Dishes")->SetValue(m_dishes);
}

void ConsumerDialog::slotRecalcEnterprise()
{
    // Seats and seatings an hour as stored (2.345 in a box of one decimal)
    // until the user sets them.
    m_consumer.Enterprise.SeatsNumber = valueOf("SeatsNumber");
    m_consumer.Enterprise.SeatsInHour = valueOf("SeatsInHour");
    showDishes();
    // Only a catering enterprise (the group chosen now) counts its
    // consumers in dishes.
    if (cateringChosen() && m_consumer.CalcType == CalcByConsumers)
        showConsumerCount();
}

void ConsumerDialog::slotDevicesChanged(int)
{
    if (m_consumer.CalcType == CalcByDevices)
        showConsumerCount();
}

ConsumerParams ConsumerDialog::takenConsumer() const
{
    ConsumerParams consumer = m_consumer;
    // The reals as stored unless the user set them: a value with more
    // decimals than its box keeps is not rounded by being shown.
    consumer.DrawDuration = valueOf("DrawDuration");
    consumer.NumConsumers = int(std::lround(valueOf("NumConsumers")));
    consumer.NumDevices = int(std::lround(valueOf("NumDevices")));
    consumer.Pool.TimeFilling = valueOf("TimeFilling");
    consumer.Pool.Volume = valueOf("Volume");
    consumer.Pool.ProcentFilling = valueOf("ProcentFilling");
    consumer.WateringData.Area = valueOf("Area");
    consumer.WateringData.Quantity = int(std::lround(valueOf("Quantity")));
    consumer.WateringData.QuantityTap = int(std::lround(valueOf("QuantityTap")));
    consumer.WateringData.Expense = consumer.ExpenseDayGeneral;
    if (consumer.CalcType == CalcByDevices)
    {
        consumer.ConsumerUnit = DeviceUnit();
        consumer.ConsumerName = consumer.Device.SubDeviceName;
    }
    else
    {
        consumer.ConsumerUnit = m_unit;
        consumer.ConsumerName = consumer.ConsumerGroup + QStringLiteral(": ") + consumer.ConsumerSubGroup;
    }
    return consumer;
}

QString ConsumerDialog::EditedState() const
{
    return recordText(takenConsumer());
}

void ConsumerDialog::showUnit(const QString& unit)
{
    m_unit = unit;
    m_ui->unit->setText(unit);
}

bool ConsumerDialog::dishesTaken()
{
    // The count a catering enterprise takes from its dishes: one a project
    // cannot hold back is refused, not cut.
    if (m_consumer.CalcType != CalcByConsumers || !cateringChosen() || valueOf("NumConsumers") != m_dishes)
        return true;
    return value("Dishes")->SayBeyondRange();
}

void ConsumerDialog::slotOkClicked()
{
    if (m_poolExists && isPoolRefilling(m_consumer))
    {
        const CMessage messages;
        QMessageBox::critical(this, messages.GetTitle(), QStringLiteral("На участке может быть только один бассейн!"),
                              QMessageBox::Ok);
        return;
    }
    // An edit left open in a box ends as leaving the box would; a text
    // refused keeps the dialog open.
    if (!m_values.FinishEdits() || !dishesTaken())
        return;
    m_consumer = takenConsumer();
    accept();
}

} // namespace QuorelWaterExpenceSP
