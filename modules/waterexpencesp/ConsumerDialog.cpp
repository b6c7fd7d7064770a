#include "ConsumerDialog.h"

#include "CateringEnterprises.h"
#include "ConsumerSPDatabase.h"
#include "DatabaseSql.h"
#include "ReferenceCombo.h"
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

using QuorelDatabase::FillReferenceCombo;

QString nameOf(const QComboBox* combo)
{
    return QuorelDatabase::ReferenceComboName(combo);
}

// Fills a combo of the database's names and chooses current where it is
// listed. With keep (the stored consumer's choice above is shown again),
// the stored name is chosen where current is not listed, marked when the
// database lacks it: only the consumer's own name is ever marked, never one
// the dialog took from another group on the way.
void fillKeeping(QComboBox* combo, const QStringList& names, const QString& current, const QString& stored,
                 bool keep)
{
    const QString name = keep && !names.contains(current) ? stored : current;
    FillReferenceCombo(combo, names, name, keep && name == stored);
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
    : QuorelModuleSkeleton::CRecordDialog(parent), m_ui(new Ui_ConsumerDialog), m_poolExists(poolExists), m_consumer(consumer), m_stored(consumer),
      m_pDatabase(database), m_values(this, &Fields(), CMessage().GetTitle())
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
    fillControls();
    // The dishes the enterprise's values give, from the start, so that no
    // later change of another input moves them; the counts stay as stored.
    m_dishes = conventionalDishes(m_consumer.Enterprise, valueOf("DrawDuration"));
    value("Dishes")->SetValue(m_dishes);
    // Opens at least as large as its texts and number fields need.
    resize(size().expandedTo(minimumSizeHint()));

    connect(m_ui->okBtn, &QPushButton::clicked, this, &ConsumerDialog::slotOkClicked);
    SetAcceptButton(m_ui->okBtn);
    const CMessage messages;
    SetDiscardQuestion(messages.GetTitle(), messages.GetText(CMessage::DiscardConsumerChanges));
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->group, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConsumerDialog::slotGroupChanged);
    connect(m_ui->subGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConsumerDialog::slotSubGroupChanged);
    connect(m_ui->deviceType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConsumerDialog::slotDeviceChanged);
    connect(m_ui->calcTypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConsumerDialog::slotCalcTypeChanged);
    connect(m_ui->enterpriseType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConsumerDialog::slotEnterpriseTypeChanged);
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
    // database's norms where it came without its own.
    m_shown = takenConsumer();
    MarkShown();
}

ConsumerDialog::~ConsumerDialog() = default;

double ConsumerDialog::valueOf(const char* key) const
{
    return m_values[key]->Value();
}

bool ConsumerDialog::storedNorms() const
{
    // A consumer without a norm of its own (a new one) takes the database's.
    const ConsumerDevice& device = m_stored.Device;
    return m_stored.ExpenseDayGeneral != 0.0 || m_stored.ExpenseDayGVS != 0.0 || m_stored.DrawDuration != 0.0
        || device.ExpenseXVS != 0.0 || device.ExpenseGVS != 0.0 || device.ExpenseSeparateDevices != 0.0;
}

bool ConsumerDialog::storedChoice(int level) const
{
    return storedNorms() && m_consumer.CalcType == m_stored.CalcType && nameOf(m_ui->group) == m_stored.ConsumerGroup
        && (level < 1 || nameOf(m_ui->subGroup) == m_stored.ConsumerSubGroup)
        && (level < 2 || nameOf(m_ui->deviceType) == m_stored.Device.SubDeviceName);
}

bool ConsumerDialog::cateringChosen() const
{
    ConsumerParams probe;
    probe.ConsumerGroup = nameOf(m_ui->group);
    return isCateringEnterprise(probe);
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
    const bool stored = storedNorms();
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
    m_ui->enterpriseType->setCurrentIndex(m_consumer.Enterprise.Type);
    m_values.MarkShown();
    m_ui->calcTypeBox->setCurrentIndex(m_consumer.CalcType == CalcByDevices ? 1 : 0);
    slotCalcTypeChanged(m_ui->calcTypeBox->currentIndex());
}

void ConsumerDialog::slotCalcTypeChanged(int index)
{
    m_consumer.CalcType = index;
    // The way of counting the consumer was shown with, chosen again, brings
    // back the group, subgroup and device it was shown with (and with them
    // its norms), not those another way of counting chose on the way; any
    // other way fills from the database as it lists them.
    if (m_connected && index == m_shown.CalcType)
    {
        m_consumer.ConsumerGroup = m_shown.ConsumerGroup;
        m_consumer.ConsumerSubGroup = m_shown.ConsumerSubGroup;
        m_consumer.Device.SubDeviceName = m_shown.Device.SubDeviceName;
    }
    fillGroupCombo();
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

void ConsumerDialog::fillGroupCombo()
{
    updateConsumerCountAccess();
    const bool byDevices = m_consumer.CalcType == CalcByDevices;
    m_ui->deviceType->setEnabled(byDevices);
    m_ui->labelDeviceType->setEnabled(byDevices);

    // The consumer's own group, subgroup and device are listed (marked)
    // where the database lacks them, with the norms it was sized with.
    const bool keep = m_consumer.CalcType == m_stored.CalcType && storedNorms();
    const bool wasBlocked = m_ui->group->blockSignals(true);
    QStringList names;
    if (m_pDatabase)
        for (const CConsumerSPCategory& category : m_pDatabase->GetCategories())
            if (!byDevices || !specialKind(category.Category, QString()))
                names << category.Category;
    fillKeeping(m_ui->group, names, m_consumer.ConsumerGroup, m_stored.ConsumerGroup, keep);
    m_ui->group->blockSignals(wasBlocked);
    slotGroupChanged(m_ui->group->currentIndex());
}

void ConsumerDialog::slotGroupChanged(int)
{
    const CConsumerSPCategory* category = m_pDatabase ? m_pDatabase->FindCategory(nameOf(m_ui->group)) : nullptr;
    const bool stored = storedChoice(0);
    if (!category && !stored)
        return;
    const bool byDevices = m_consumer.CalcType == CalcByDevices;
    const bool wasBlocked = m_ui->subGroup->blockSignals(true);
    QStringList names;
    if (category)
        for (const CConsumerSPSubCategory& sub : category->subCategories)
            if (!byDevices || !specialKind(category->Category, sub.SubCategory))
                names << sub.SubCategory;
    fillKeeping(m_ui->subGroup, names, m_consumer.ConsumerSubGroup, m_stored.ConsumerSubGroup, stored);
    m_ui->subGroup->blockSignals(wasBlocked);
    slotSubGroupChanged(m_ui->subGroup->currentIndex());
}

void ConsumerDialog::slotSubGroupChanged(int)
{
    // The draw duration goes from its old value to the sub-group's at once,
    // so the enterprise's dishes are worked out once, with the value it
    // ends with.
    const double drawBefore = valueOf("DrawDuration");
    {
        showUnit(QString());
        value("DrawDuration")->SetValue(0.0);
        const CConsumerSPCategory* category =
            m_pDatabase ? m_pDatabase->FindCategory(nameOf(m_ui->group)) : nullptr;
        const CConsumerSPSubCategory* sub = category ? category->FindSubCategory(nameOf(m_ui->subGroup)) : nullptr;
        if (storedChoice(1))
        {
            // The consumer's own norms, not the database's.
            m_consumer.ExpenseDayGVS = m_stored.ExpenseDayGVS;
            m_consumer.ExpenseDayGeneral = m_stored.ExpenseDayGeneral;
            showUnit(m_stored.CalcType == CalcByConsumers || !sub ? m_stored.ConsumerUnit : sub->Unit);
            value("DrawDuration")->SetValue(m_stored.DrawDuration);
        }
        else if (sub)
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
            value("DrawDuration")->SetValue(numbers.Read(sub->DrawDuration, Ranges::DrawDuration,
                                                         sub->SubCategory, QStringLiteral("DrawDuration")));
            numbers.Say(this, CMessage().GetTitle());
        }
    }
    // By devices the consumer is counted in devices, whatever the unit of
    // the sub-group's norms.
    if (m_consumer.CalcType == CalcByDevices)
        showUnit(DeviceUnit());
    if (m_connected && valueOf("DrawDuration") != drawBefore)
        slotRecalcEnterprise();
    const CConsumerSPCategory* category = m_pDatabase ? m_pDatabase->FindCategory(nameOf(m_ui->group)) : nullptr;
    const CConsumerSPSubCategory* sub = category ? category->FindSubCategory(nameOf(m_ui->subGroup)) : nullptr;
    const bool stored = storedChoice(1);
    // A group without subgroups, or a subgroup without devices, lists no
    // device: the consumer is still of the group and subgroup chosen.
    const bool wasBlocked = m_ui->deviceType->blockSignals(true);
    QStringList names;
    if (sub)
        for (const CConsumerSPSubDevice& device : sub->subDevices)
            names << device.SubDevice;
    fillKeeping(m_ui->deviceType, names, m_consumer.Device.SubDeviceName, m_stored.Device.SubDeviceName, stored);
    m_ui->deviceType->blockSignals(wasBlocked);
    slotDeviceChanged(m_ui->deviceType->currentIndex());
}

void ConsumerDialog::slotDeviceChanged(int)
{
    const CConsumerSPCategory* category = m_pDatabase ? m_pDatabase->FindCategory(nameOf(m_ui->group)) : nullptr;
    const CConsumerSPSubCategory* sub = category ? category->FindSubCategory(nameOf(m_ui->subGroup)) : nullptr;
    const CConsumerSPSubDevice* device = sub ? sub->FindSubDevice(nameOf(m_ui->deviceType)) : nullptr;
    const bool stored = storedChoice(2);
    // The choices shown are the consumer's, a subgroup without devices too.
    m_consumer.ConsumerGroup = nameOf(m_ui->group);
    m_consumer.ConsumerSubGroup = nameOf(m_ui->subGroup);
    m_consumer.Device.SubDeviceName = nameOf(m_ui->deviceType);
    m_ui->groupBoxEnterpise->setEnabled(isCateringEnterprise(m_consumer));
    m_ui->groupBoxWatering->setEnabled(isWatering(m_consumer));
    m_ui->groupBoxSwimmingPool->setEnabled(isPoolRefilling(m_consumer));
    updateConsumerCountAccess();
    if (stored)
    {
        m_consumer.Device.ExpenseGVS = m_stored.Device.ExpenseGVS;
        m_consumer.Device.ExpenseXVS = m_stored.Device.ExpenseXVS;
        m_consumer.Device.ExpenseSeparateDevices = m_stored.Device.ExpenseSeparateDevices;
    }
    else if (!device)
    {
        // No device chosen: no device's flows.
        m_consumer.Device.ExpenseGVS = 0.0;
        m_consumer.Device.ExpenseXVS = 0.0;
        m_consumer.Device.ExpenseSeparateDevices = 0.0;
    }
    else
    {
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
    showConsumerCount();
}

void ConsumerDialog::slotEnterpriseTypeChanged(int index)
{
    m_consumer.Enterprise.Type = index;
    value("SeatsNumber")->SetValue(m_consumer.Enterprise.SeatsNumber);
    // The kind shown chosen again brings back the seatings an hour shown
    // with it; another kind takes its own.
    value("SeatsInHour")->SetValue(m_connected && index == m_shown.Enterprise.Type ? m_shown.Enterprise.SeatsInHour
                                                                                  : defaultSeatsInHour(index));
    slotRecalcEnterprise();
}

void ConsumerDialog::slotRecalcEnterprise()
{
    // Seats and seatings an hour as stored (2.345 in a box of one decimal)
    // until the user sets them.
    m_consumer.Enterprise.SeatsNumber = valueOf("SeatsNumber");
    m_consumer.Enterprise.SeatsInHour = valueOf("SeatsInHour");
    m_dishes = conventionalDishes(m_consumer.Enterprise, valueOf("DrawDuration"));
    value("Dishes")->SetValue(m_dishes);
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
