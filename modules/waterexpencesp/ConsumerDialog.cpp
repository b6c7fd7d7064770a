#include "ConsumerDialog.h"

#include "ConsumerSPDatabase.h"
#include "SP_Message.h"
#include "SP_Ranges.h"
#include "ui_SP_ConsumerDialog.h"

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

double defaultSeatsInHour(int type)
{
    switch (type)
    {
    case 0: return 2.0;
    case 1: return 3.0;
    case 2: return 1.5;
    default: return 1.0;
    }
}

namespace
{

double irregularity(int type)
{
    switch (type)
    {
    case 0: return 0.45;
    case 1: return 1.0;
    case 2: return 0.55;
    default: return 0.0;
    }
}

double numberOrZero(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Selects the item whose text is the name, or the first item.
void reselect(QComboBox* combo, const QString& name)
{
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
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
    const double dishes =
        2.2 * enterprise.SeatsNumber * enterprise.SeatsInHour * drawDuration * irregularity(enterprise.Type);
    if (!(dishes > 0.0))
        return 0;
    if (dishes >= 2147483647.0)
        return 2147483647;
    return static_cast<int>(dishes);
}

ConsumerDialog::ConsumerDialog(const ConsumerParams& consumer,
                               const QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase>& database,
                               bool poolExists, QWidget* parent)
    : QDialog(parent), m_ui(new Ui_ConsumerDialog), m_poolExists(poolExists), m_consumer(consumer),
      m_pDatabase(database)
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
    SetSpinRange(m_ui->drawDuration, Range::DrawDuration);
    SetSpinRange(m_ui->numDevices, Range::DeviceCount);
    SetSpinRange(m_ui->numConsumers, Range::ConsumerCount);
    SetSpinRange(m_ui->wateringSquare, Range::WateringArea);
    SetSpinRange(m_ui->wateringCount, Range::WateringCount);
    SetSpinRange(m_ui->wateringTaps, Range::TapCount);
    SetSpinRange(m_ui->swPoolPcnt, Range::PoolPercent);
    SetSpinRange(m_ui->swPoolVolume, Range::PoolVolume);
    SetSpinRange(m_ui->swPoolTime, Range::PoolTime);
    SetSpinRange(m_ui->entTypeNumPlaces, Range::Seats);
    SetSpinRange(m_ui->entTypeSeatsInHr, Range::SeatingsPerHour);
    fillControls();
    // Opens at least as large as its texts and number fields need.
    resize(size().expandedTo(minimumSizeHint()));

    connect(m_ui->okBtn, &QPushButton::clicked, this, &ConsumerDialog::slotOkClicked);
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
    connect(m_ui->entTypeNumPlaces, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ConsumerDialog::slotRecalcEnterprise);
    connect(m_ui->entTypeSeatsInHr, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ConsumerDialog::slotRecalcEnterprise);
    connect(m_ui->drawDuration, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ConsumerDialog::slotRecalcEnterprise);
    connect(m_ui->numDevices, QOverload<int>::of(&QSpinBox::valueChanged), this, &ConsumerDialog::slotDevicesChanged);
}

ConsumerDialog::~ConsumerDialog() = default;

void ConsumerDialog::fillControls()
{
    m_ui->numDevices->setValue(m_consumer.NumDevices);
    m_ui->numConsumers->setValue(m_consumer.NumConsumers);
    m_ui->drawDuration->setValue(m_consumer.DrawDuration);
    m_ui->swPoolTime->setValue(static_cast<int>(std::trunc(std::min(1e6, std::max(-1e6, m_consumer.Pool.TimeFilling)))));
    m_ui->swPoolVolume->setValue(m_consumer.Pool.Volume);
    m_ui->swPoolPcnt->setValue(static_cast<int>(std::trunc(std::min(1e6, std::max(-1e6, m_consumer.Pool.ProcentFilling)))));
    m_ui->wateringSquare->setValue(m_consumer.WateringData.Area);
    m_ui->wateringCount->setValue(m_consumer.WateringData.Quantity);
    m_ui->wateringTaps->setValue(m_consumer.WateringData.QuantityTap);
    m_ui->enterpriseType->setCurrentIndex(m_consumer.Enterprise.Type);
    m_ui->entTypeNumPlaces->setValue(
        static_cast<int>(std::trunc(std::min(1e9, std::max(-1e9, m_consumer.Enterprise.SeatsNumber)))));
    m_ui->entTypeSeatsInHr->setValue(m_consumer.Enterprise.SeatsInHour);
    m_ui->calcTypeBox->setCurrentIndex(m_consumer.CalcType == CalcByDevices ? 1 : 0);
    slotCalcTypeChanged(m_ui->calcTypeBox->currentIndex());
}

void ConsumerDialog::slotCalcTypeChanged(int index)
{
    m_consumer.CalcType = index;
    fillGroupCombo();
}

void ConsumerDialog::updateConsumerCountAccess()
{
    const bool own = m_consumer.CalcType == CalcByConsumers && !isCateringEnterprise(m_consumer);
    m_ui->numConsumers->setEnabled(own);
    m_ui->labelNumConsumers->setEnabled(own);
}

void ConsumerDialog::fillGroupCombo()
{
    updateConsumerCountAccess();
    const bool byDevices = m_consumer.CalcType == CalcByDevices;
    m_ui->deviceType->setEnabled(byDevices);
    m_ui->labelDeviceType->setEnabled(byDevices);

    const bool wasBlocked = m_ui->group->blockSignals(true);
    m_ui->group->clear();
    if (m_pDatabase)
        for (const CConsumerSPCategory& category : m_pDatabase->GetCategories())
            if (!byDevices || !specialKind(category.Category, QString()))
                m_ui->group->addItem(category.Category);
    reselect(m_ui->group, m_consumer.ConsumerGroup);
    m_ui->group->blockSignals(wasBlocked);
    slotGroupChanged(m_ui->group->currentIndex());
}

void ConsumerDialog::slotGroupChanged(int)
{
    const CConsumerSPCategory* category = m_pDatabase ? m_pDatabase->FindCategory(m_ui->group->currentText()) : nullptr;
    if (!category)
        return;
    const bool byDevices = m_consumer.CalcType == CalcByDevices;
    const bool wasBlocked = m_ui->subGroup->blockSignals(true);
    m_ui->subGroup->clear();
    for (const CConsumerSPSubCategory& sub : category->subCategories)
        if (!byDevices || !specialKind(category->Category, sub.SubCategory))
            m_ui->subGroup->addItem(sub.SubCategory);
    reselect(m_ui->subGroup, m_consumer.ConsumerSubGroup);
    m_ui->subGroup->blockSignals(wasBlocked);
    slotSubGroupChanged(m_ui->subGroup->currentIndex());
}

void ConsumerDialog::slotSubGroupChanged(int)
{
    m_ui->unit->clear();
    m_ui->drawDuration->setValue(0.0);
    const CConsumerSPCategory* category = m_pDatabase ? m_pDatabase->FindCategory(m_ui->group->currentText()) : nullptr;
    const CConsumerSPSubCategory* sub = category ? category->FindSubCategory(m_ui->subGroup->currentText()) : nullptr;
    if (!sub)
        return;
    m_consumer.ExpenseDayGVS = numberOrZero(sub->ExpenseHour);
    m_consumer.ExpenseDayGeneral = numberOrZero(sub->ExpenseGeneral);
    m_ui->unit->setText(sub->Unit);
    m_ui->drawDuration->setValue(numberOrZero(sub->DrawDuration));

    const bool wasBlocked = m_ui->deviceType->blockSignals(true);
    m_ui->deviceType->clear();
    for (const CConsumerSPSubDevice& device : sub->subDevices)
        m_ui->deviceType->addItem(device.SubDevice);
    reselect(m_ui->deviceType, m_consumer.Device.SubDeviceName);
    m_ui->deviceType->blockSignals(wasBlocked);
    slotDeviceChanged(m_ui->deviceType->currentIndex());
}

void ConsumerDialog::slotDeviceChanged(int)
{
    const CConsumerSPCategory* category = m_pDatabase ? m_pDatabase->FindCategory(m_ui->group->currentText()) : nullptr;
    const CConsumerSPSubCategory* sub = category ? category->FindSubCategory(m_ui->subGroup->currentText()) : nullptr;
    const CConsumerSPSubDevice* device = sub ? sub->FindSubDevice(m_ui->deviceType->currentText()) : nullptr;
    if (!device)
        return;
    m_consumer.ConsumerGroup = m_ui->group->currentText();
    m_consumer.ConsumerSubGroup = m_ui->subGroup->currentText();
    m_consumer.Device.SubDeviceName = m_ui->deviceType->currentText();
    m_ui->groupBoxEnterpise->setEnabled(isCateringEnterprise(m_consumer));
    m_ui->groupBoxWatering->setEnabled(isWatering(m_consumer));
    m_ui->groupBoxSwimmingPool->setEnabled(isPoolRefilling(m_consumer));
    updateConsumerCountAccess();
    m_consumer.Device.ExpenseGVS = numberOrZero(device->ExpenseGVS);
    m_consumer.Device.ExpenseXVS = numberOrZero(device->ExpenseXVS);
    m_consumer.Device.ExpenseSeparateDevices = numberOrZero(device->ExpenseSeparateDevices);
    if (m_consumer.CalcType == CalcByDevices)
        m_ui->numConsumers->setValue(m_ui->numDevices->value());
}

void ConsumerDialog::slotEnterpriseTypeChanged(int index)
{
    m_consumer.Enterprise.Type = index;
    m_ui->entTypeNumPlaces->setValue(
        static_cast<int>(std::trunc(std::min(1e9, std::max(-1e9, m_consumer.Enterprise.SeatsNumber)))));
    m_ui->entTypeSeatsInHr->setValue(defaultSeatsInHour(index));
    slotRecalcEnterprise();
}

void ConsumerDialog::slotRecalcEnterprise()
{
    m_consumer.Enterprise.SeatsNumber = m_ui->entTypeNumPlaces->value();
    m_consumer.Enterprise.SeatsInHour = m_ui->entTypeSeatsInHr->value();
    m_ui->entTypeNumDishes->setValue(conventionalDishes(m_consumer.Enterprise, m_ui->drawDuration->value()));
    // Only a catering enterprise counts its consumers in dishes.
    if (isCateringEnterprise(m_consumer) && m_consumer.CalcType == CalcByConsumers)
        m_ui->numConsumers->setValue(m_ui->entTypeNumDishes->value());
}

void ConsumerDialog::slotDevicesChanged(int value)
{
    if (m_consumer.CalcType == CalcByDevices)
        m_ui->numConsumers->setValue(value);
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
    m_consumer.DrawDuration = m_ui->drawDuration->value();
    m_consumer.NumConsumers = m_ui->numConsumers->value();
    m_consumer.NumDevices = m_ui->numDevices->value();
    m_consumer.Pool.TimeFilling = m_ui->swPoolTime->value();
    m_consumer.Pool.Volume = m_ui->swPoolVolume->value();
    m_consumer.Pool.ProcentFilling = m_ui->swPoolPcnt->value();
    m_consumer.WateringData.Area = m_ui->wateringSquare->value();
    m_consumer.WateringData.Quantity = m_ui->wateringCount->value();
    m_consumer.WateringData.QuantityTap = m_ui->wateringTaps->value();
    m_consumer.WateringData.Expense = m_consumer.ExpenseDayGeneral;
    if (m_consumer.CalcType == CalcByDevices)
    {
        m_consumer.ConsumerUnit = QStringLiteral("шт");
        m_consumer.ConsumerName = m_consumer.Device.SubDeviceName;
    }
    else
    {
        m_consumer.ConsumerUnit = m_ui->unit->text();
        m_consumer.ConsumerName = m_consumer.ConsumerGroup + QStringLiteral(": ") + m_consumer.ConsumerSubGroup;
    }
    accept();
}

} // namespace QuorelWaterExpenceSP
