#include "ES_CGroupDialog.h"

#include "CommonDatabaseSet.h"
#include "ConsumerDatabase.h"
#include "DatabaseSql.h"
#include "ReferenceCombo.h"
#include "ReferenceNumber.h"
#include "ES_AlphaTables.h"
#include "ES_Calculation.h"
#include "ES_Fields.h"
#include "ES_Message.h"
#include "ES_Ranges.h"
#include "ES_Shown.h"
#include "ui_ES_CGroupDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <functional>
#include <limits>

#include <cmath>

namespace QuorelWaterExpenceSnip
{

using QuorelConsumerDatabase::CConsumerCategory;
using QuorelConsumerDatabase::CConsumerDatabase;
using QuorelConsumerDatabase::CConsumerSubCategory;

namespace
{

// A reference database name the dialog recognises, in lower case: a key,
// never translated.
// The first norm among the fields of a consumer of the database (after its
// name and its unit).
constexpr int FirstNormField = 2;

QString Lower(const char* text)
{
    return QString::fromUtf8(text).toLower();
}

} // namespace

void CalcPoolRefill(SwimmingPoolRefill& pool)
{
    pool.Day = pool.Volume * 10.0 * pool.ProcentFilling;
    pool.Hour = pool.TimeFilling > 0.0 ? pool.Day / pool.TimeFilling : 0.0;
    pool.Sec = pool.Hour / 3600.0;
    for (double* value : {&pool.Day, &pool.Hour, &pool.Sec})
        if (!std::isfinite(*value))
            *value = 0.0;
}

SwimmingPoolRefill PoolRefillOf(const SnipSection& section)
{
    SwimmingPoolRefill pool;
    pool.ProcentFilling = section.SwimmingPoolProcentFilling;
    pool.TimeFilling = section.SwimmingPoolTimeFilling;
    pool.Volume = section.SwimmingPoolVolume;
    pool.Day = section.SwimmingPoolDay;
    pool.Hour = section.SwimmingPoolHour;
    pool.Sec = section.SwimmingPoolSec;
    return pool;
}

void SetPoolRefill(SnipSection& section, const SwimmingPoolRefill& pool)
{
    section.SwimmingPoolProcentFilling = pool.ProcentFilling;
    section.SwimmingPoolTimeFilling = pool.TimeFilling;
    section.SwimmingPoolVolume = pool.Volume;
    section.SwimmingPoolDay = pool.Day;
    section.SwimmingPoolHour = pool.Hour;
    section.SwimmingPoolSec = pool.Sec;
}

bool IsWatering(const ConsumerParams& group)
{
    return group.CategoryName.toLower() == Lower("поливка территории");
}

bool IsPoolRefill(const ConsumerParams& group)
{
    return group.CategoryName.toLower() == Lower("бассейны плавательные") &&
           group.SubCategoryName.toLower() == Lower("пополнение бассейна");
}

bool IsCatering(const ConsumerParams& group)
{
    return group.CategoryName.toLower() == Lower("предприятия общественного питания");
}

// ---------------------------------------------------------------------------
// The dialog

CGroupDialog::CGroupDialog(CCommonDatabaseSet* databases, QuorelInterfaces::CMessageTable* messages,
                           std::map<QString, double> wateringNorms, std::map<QString, double> cateringSeatings,
                           QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_ES_CGroupDialog),
      m_values(this, &Fields(), messages ? messages->GetTitle() : QString()), m_pDatabases(databases),
      m_pMessage(messages), m_wateringNorms(std::move(wateringNorms)),
      m_cateringSeatings(std::move(cateringSeatings)), m_group(0)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Every box is a view of its field: the range with which the project
    // reader reads the value back, its decimals, and its refusals said
    // under the module's title, the field named. What is committed is
    // written to the group and recalculated; a refused text leaves both.
    for (const auto& field : NumberFields())
        m_values[field.second]->Bind(field.first);
    const QLocale c(QLocale::C, QLocale::AnyCountry);
    for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(m_pUi->wateringArea1),
                                  static_cast<QAbstractSpinBox*>(m_pUi->swimmingPool1),
                                  static_cast<QAbstractSpinBox*>(m_pUi->swimmingPool2),
                                  static_cast<QAbstractSpinBox*>(m_pUi->swimmingPool3),
                                  static_cast<QAbstractSpinBox*>(m_pUi->enterprise2),
                                  static_cast<QAbstractSpinBox*>(m_pUi->shift)})
        box->setLocale(c);
    // The dishes an hour are worked out, never typed.
    m_pUi->enterprise3->setRange(Ranges::GroupCount.minimum, Ranges::GroupCount.maximum);
    m_pUi->enterprise3->setDecimals(0);

    const auto take = [this](const char* key, std::function<void(double)> into) {
        connect(m_values[key], &QuorelModuleSkeleton::CFieldValue::Committed, this, std::move(into));
    };
    for (const char* key : {"NumberDevice", "WithoutGVS", "UserBase", "Shift"})
        take(key, [this](double) { slotOwnCountChanged(); });
    for (const char* key : {"QuantitySeats", "QuantityPlantings"})
        take(key, [this](double) { slotEnterpriseChanged(); });
    for (const char* key : {"AreaWatering", "QuantityWatering", "QuantityTap"})
        take(key, [this](double) { slotWateringChanged(); });
    for (const char* key : {"SwimmingPoolProcentFilling", "SwimmingPoolVolume", "SwimmingPoolTimeFilling"})
        take(key, [this](double) { slotSwimmingPoolChanged(); });

    connect(m_pUi->okBtn, &QPushButton::clicked, this, &CGroupDialog::slotClickedBtnOK);

    SetAcceptButton(m_pUi->okBtn);
    connect(m_pUi->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The consumer is the group's category and the category's
    // sub-category, the lists their views; a name a list lacks, an empty
    // one too, stays the group's, shown marked. The sub-category list is
    // the category's: a category picked anew starts at its first
    // sub-category; the category shown picked again brings back the
    // sub-category the group was shown with.
    m_pCategory = m_values.Choice("CategoryName");
    m_pSubCategory = m_values.Choice("SubCategoryName");
    m_pEnterprise = m_values.Choice("TypeEnterprise");
    for (QuorelModuleSkeleton::CChoiceValue* choice : {m_pCategory, m_pSubCategory, m_pEnterprise})
        choice->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pCategory->AddDependent([this] {
        const QStringList names = m_pSubCategory->Names();
        const QString shown = m_pSubCategory->Value();
        return std::function<void()>([this, names, shown] {
            m_pSubCategory->SetNames(names);
            m_pSubCategory->SetValue(shown);
            m_group.SubCategoryName = shown;
        });
    });
    m_pCategory->Bind(m_pUi->categoryCmb);
    m_pSubCategory->Bind(m_pUi->subCategoryCmb);
    m_pEnterprise->Bind(m_pUi->enterpriseTypeCmb);
    connect(m_pCategory, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_group.CategoryName = name; });
    connect(m_pCategory, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CGroupDialog::slotCategoryPicked);
    connect(m_pCategory, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, &CGroupDialog::ShowCategory);
    connect(m_pSubCategory, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CGroupDialog::slotSubCategoryChosen);
    // The kind of enterprise: another kind takes its seatings per seat from
    // its table; the kind shown picked again brings back the seatings it
    // was shown with.
    m_pEnterprise->AddDependent(m_values["QuantityPlantings"]);
    connect(m_pEnterprise, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_group.TypeEnterprise = name; });
    connect(m_pEnterprise, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CGroupDialog::slotEnterprisePicked);
    // The characteristics of the group line up, each as wide as the widest
    // needs (a shift of 24 h as a million devices).
    const std::initializer_list<QAbstractSpinBox*> characteristics = {
        m_pUi->numDevices, m_pUi->numDevicesWithoutGVS, m_pUi->numConsumers, m_pUi->shift};
    int countWidth = 0;
    for (QAbstractSpinBox* box : characteristics)
        countWidth = std::max(countWidth, box->minimumSizeHint().width());
    for (QAbstractSpinBox* box : characteristics)
        box->setMinimumWidth(countWidth);
    // Opens at least as large as its texts and number fields need.
    resize(size().expandedTo(minimumSizeHint()));
}

CGroupDialog::~CGroupDialog() = default;

std::vector<std::pair<QAbstractSpinBox*, const char*>> CGroupDialog::NumberFields() const
{
    return {{m_pUi->numDevices, "NumberDevice"},
            {m_pUi->numDevicesWithoutGVS, "WithoutGVS"},
            {m_pUi->numConsumers, "UserBase"},
            {m_pUi->shift, "Shift"},
            {m_pUi->enterprise1, "QuantitySeats"},
            {m_pUi->enterprise2, "QuantityPlantings"},
            {m_pUi->wateringArea1, "AreaWatering"},
            {m_pUi->wateringArea2, "QuantityWatering"},
            {m_pUi->wateringArea3, "QuantityTap"},
            {m_pUi->swimmingPool1, "SwimmingPoolProcentFilling"},
            {m_pUi->swimmingPool2, "SwimmingPoolVolume"},
            {m_pUi->swimmingPool3, "SwimmingPoolTimeFilling"}};
}

int CGroupDialog::Count(const char* key)
{
    // A count field holds whole numbers; one stored beyond the range of an
    // int is none the record can hold.
    const double value = m_values[key]->Value();
    return static_cast<int>(std::min(std::max(value, double(std::numeric_limits<int>::min())),
                                     double(std::numeric_limits<int>::max())));
}

const CConsumerDatabase* CGroupDialog::ConsumerDatabase() const
{
    return m_pDatabases ? m_pDatabases->GetConsumerDatabase().data() : nullptr;
}

void CGroupDialog::Critical(const QString& text)
{
    QMessageBox::critical(this, m_pMessage ? m_pMessage->GetTitle() : QString(), text, QMessageBox::Ok);
}

QStringList CGroupDialog::CategoryNames() const
{
    QStringList names;
    if (const CConsumerDatabase* database = ConsumerDatabase())
        for (const CConsumerCategory& category : database->GetCategories())
            names.append(category.Category);
    return names;
}

QStringList CGroupDialog::SubCategoryNames(const QString& category) const
{
    QStringList names;
    const CConsumerDatabase* database = ConsumerDatabase();
    if (const CConsumerCategory* found = database ? database->FindCategory(category) : nullptr)
        for (const CConsumerSubCategory& sub : found->subCategories)
            names.append(sub.SubCategory);
    return names;
}

QStringList CGroupDialog::EnterpriseNames() const
{
    QStringList names;
    for (const auto& entry : m_cateringSeatings)
        names.append(entry.first);
    return names;
}

void CGroupDialog::ClearNormFields()
{
    for (QLineEdit* field : {m_pUi->lineEdit_1, m_pUi->lineEdit_2, m_pUi->lineEdit_3, m_pUi->lineEdit_4,
                             m_pUi->lineEdit_5, m_pUi->lineEdit_6, m_pUi->lineEdit_7, m_pUi->lineEdit_8,
                             m_pUi->lineEdit_9, m_pUi->lineEdit_10, m_pUi->lineEdit_11, m_pUi->lineEdit_12})
        field->clear();
}

void CGroupDialog::ShowNormFields()
{
    m_pUi->label_20->setText(QApplication::translate("QApplication", "* ед. изм: ") + m_group.Unit);
    m_pUi->label_20->adjustSize();
    const QStringList texts = GroupNormTexts(m_group);
    QLineEdit* const fields[] = {m_pUi->lineEdit_1, m_pUi->lineEdit_2,  m_pUi->lineEdit_3,  m_pUi->lineEdit_4,
                                 m_pUi->lineEdit_5, m_pUi->lineEdit_6,  m_pUi->lineEdit_7,  m_pUi->lineEdit_8,
                                 m_pUi->lineEdit_9, m_pUi->lineEdit_10, m_pUi->lineEdit_11, m_pUi->lineEdit_12};
    for (int i = 0; i < texts.size(); ++i)
        fields[i]->setText(texts.at(i));
}

void CGroupDialog::ShowCounts()
{
    m_values["NumberDevice"]->SetValue(m_group.NumberDevice);
    m_values["WithoutGVS"]->SetValue(m_group.WithoutGVS);
    m_values["UserBase"]->SetValue(m_group.UserBase);
    m_values["Shift"]->SetValue(m_group.Shift);
}

CGroupDialog::GroupKind CGroupDialog::KindOf(const ConsumerParams& group)
{
    if (IsWatering(group))
        return GroupKind::Watering;
    if (IsPoolRefill(group))
        return GroupKind::PoolRefill;
    if (IsCatering(group))
        return GroupKind::Catering;
    return GroupKind::Ordinary;
}

void CGroupDialog::RememberOwnCounts()
{
    // Only what the user sets in the kind shown: a watering or a pool refill
    // sets every count itself, a catering group its consumers.
    if (m_kind == GroupKind::Watering || m_kind == GroupKind::PoolRefill)
        return;
    m_ownCounts.NumberDevice = m_group.NumberDevice;
    m_ownCounts.WithoutGVS = m_group.WithoutGVS;
    m_ownCounts.Shift = m_group.Shift;
    if (m_kind == GroupKind::Ordinary)
        m_ownCounts.UserBase = m_group.UserBase;
}

void CGroupDialog::TakeOwnCounts(GroupKind kind)
{
    // A kind the user sets counts in takes back those he set before another
    // kind set them: switching to a watering and back keeps N, U and the
    // period.
    if (kind == GroupKind::Watering || kind == GroupKind::PoolRefill)
        return;
    m_group.NumberDevice = m_ownCounts.NumberDevice;
    m_group.WithoutGVS = m_ownCounts.WithoutGVS;
    m_group.Shift = m_ownCounts.Shift;
    if (kind == GroupKind::Ordinary)
        m_group.UserBase = m_ownCounts.UserBase;
    ShowCounts();
}

void CGroupDialog::ReadGroupNorms(double factor)
{
    ClearNormFields();
    const CConsumerDatabase* database = ConsumerDatabase();
    const CConsumerCategory* category = database ? database->FindCategory(m_group.CategoryName) : nullptr;
    if (!category)
    {
        Critical(m_pMessage ? m_pMessage->GetText(CMessage::GroupNotFound, m_group.CategoryName) : QString());
        return;
    }
    const CConsumerSubCategory* sub = category->FindSubCategory(m_group.SubCategoryName);
    if (!sub)
    {
        Critical(m_pMessage ? m_pMessage->GetText(CMessage::SubGroupNotFound, m_group.SubCategoryName) : QString());
        return;
    }
    m_group.Unit = sub->Unit;
    if (IsWatering(m_group))
    {
        // Daily norm per tap: the norm per square metre and watering over the
        // whole area, all waterings of the day, shared by the taps.
        m_group.qumtot = 0.0;
        const auto norm = m_wateringNorms.find(m_group.SubCategoryName);
        if (norm != m_wateringNorms.end() && m_group.QuantityTap != 0)
            m_group.qumtot = norm->second * m_group.AreaWatering * m_group.QuantityWatering / m_group.QuantityTap;
        if (!std::isfinite(m_group.qumtot))
            m_group.qumtot = 0.0;
        m_group.qumh = 0.0;
        m_group.qutot = m_group.qumtot;
        m_group.quh = 0.0;
        m_group.qhrutot = m_group.qumtot / 24.0;
        m_group.qhruh = 0.0;
        m_group.q0tot = 0.3;
        m_group.q0hrtot = 1080.0;
        m_group.q0c = 0.3;
        m_group.q0hrc = 1080.0;
        m_group.q0h = 0.0;
        m_group.q0hrh = 0.0;
        m_group.qs = 0.0;
    }
    else
    {
        // The norms in the order of the consumer's fields from the first
        // norm on; a norm the database holds as no number within its range
        // is said, and taken as none.
        double ConsumerParams::* const norms[] = {
            &ConsumerParams::qumtot, &ConsumerParams::qumh,  &ConsumerParams::qutot,   &ConsumerParams::quh,
            &ConsumerParams::qhrutot, &ConsumerParams::qhruh, &ConsumerParams::q0tot, &ConsumerParams::q0hrtot,
            &ConsumerParams::q0c,    &ConsumerParams::q0hrc, &ConsumerParams::q0h,     &ConsumerParams::q0hrh,
            &ConsumerParams::qs};
        QuorelDatabase::CReferenceNumbers numbers;
        int field = FirstNormField;
        for (double ConsumerParams::* norm : norms)
        {
            const QuorelDatabase::CNumberRange* range = CConsumerSubCategory::FieldRange(field);
            m_group.*norm = range ? numbers.Read(sub->Field(field), *range, sub->SubCategory,
                                                 QString::fromLatin1(CConsumerSubCategory::FieldName(field)))
                                  : 0.0;
            ++field;
        }
        // Said once for the consumer shown, not again at each count typed.
        const QString consumer = m_group.CategoryName + QLatin1Char('\n') + m_group.SubCategoryName;
        if (numbers.Faults().isEmpty() || consumer == m_normFaultsSaid)
            numbers = QuorelDatabase::CReferenceNumbers();
        else
            m_normFaultsSaid = consumer;
        numbers.Say(this, m_pMessage ? m_pMessage->GetTitle() : windowTitle());
    }
    CalcGroupNorms(m_group, m_washTaps, factor);
    ShowNormFields();
}

void CGroupDialog::SetGroup(const ConsumerParams& group, const SwimmingPoolRefill& pool, double hotWaterFactor,
                            bool washTaps, bool newGroup)
{
    m_newGroup = newGroup;
    m_pUi->groupBox_2->setEnabled(true);
    m_pUi->groupBox_5->setEnabled(false);
    m_group = group;
    m_given = group;
    m_poolRefill = pool;
    m_hotWaterFactor = hotWaterFactor;
    m_washTaps = washTaps;
    // A stored group keeps its names, those the lists lack too (shown
    // marked); a new one starts at the lists' entries: its names where the
    // lists hold them, else the lists' first.
    const QStringList categories = CategoryNames();
    if (m_newGroup && !categories.contains(m_group.CategoryName))
        m_group.CategoryName = categories.value(0);
    const QStringList subCategories = SubCategoryNames(m_group.CategoryName);
    if (m_newGroup && !subCategories.contains(m_group.SubCategoryName))
        m_group.SubCategoryName = subCategories.value(0);
    m_pCategory->SetNames(categories);
    m_pCategory->SetValue(m_group.CategoryName);
    m_pSubCategory->SetNames(subCategories);
    m_pSubCategory->SetValue(m_group.SubCategoryName);
    m_pEnterprise->SetNames(EnterpriseNames());
    m_pEnterprise->SetValue(m_group.TypeEnterprise);

    // Each box shows the stored value with every digit it has (one beyond
    // its field's range too: OK says it); the group keeps it until the user
    // commits another, so a group accepted untouched keeps what it held.
    m_values["NumberDevice"]->SetValue(m_group.NumberDevice);
    m_values["UserBase"]->SetValue(m_group.UserBase);
    m_values["WithoutGVS"]->SetValue(m_group.WithoutGVS);
    m_values["Shift"]->SetValue(m_group.Shift);
    m_values["QuantitySeats"]->SetValue(m_group.QuantitySeats);
    m_values["QuantityPlantings"]->SetValue(m_group.QuantityPlantings);
    m_pUi->enterprise3->SetStoredValue(CateringUserBase(m_group.QuantitySeats, m_group.QuantityPlantings));
    m_values["AreaWatering"]->SetValue(m_group.AreaWatering);
    m_values["QuantityWatering"]->SetValue(m_group.QuantityWatering);
    m_values["QuantityTap"]->SetValue(m_group.QuantityTap);
    m_values["SwimmingPoolProcentFilling"]->SetValue(m_poolRefill.ProcentFilling);
    m_values["SwimmingPoolVolume"]->SetValue(m_poolRefill.Volume);
    m_values["SwimmingPoolTimeFilling"]->SetValue(m_poolRefill.TimeFilling);
    m_normFaultsSaid.clear();

    // The group is shown as stored: no table's default replaces a value of
    // it (a restaurant's seatings per seat stay as stored).
    m_kind = KindOf(m_group);
    m_ownCounts = CountsOf(m_group);
    m_showingStored = true;
    ShowCategory();
    m_showingStored = false;
    ShowNormFields();
    m_values.MarkShown();
}

void CGroupDialog::ShowCategory()
{
    // A category the database lacks has no sub-categories and no norms.
    const CConsumerDatabase* database = ConsumerDatabase();
    if (!database || !database->FindCategory(m_group.CategoryName))
    {
        Critical(m_pMessage ? m_pMessage->GetText(CMessage::GroupNotFound, m_group.CategoryName) : QString());
        return;
    }
    ShowSubCategory();
}

void CGroupDialog::slotCategoryPicked(const QString& name)
{
    // A category picked anew keeps the sub-category where it has one of the
    // same name; else it starts at its first.
    const QStringList names = SubCategoryNames(name);
    if (!names.contains(m_group.SubCategoryName))
        m_group.SubCategoryName = names.value(0);
    m_pSubCategory->SetNames(names);
    m_pSubCategory->SetValue(m_group.SubCategoryName);
    ShowCategory();
}

void CGroupDialog::slotSubCategoryChosen(const QString& name)
{
    m_group.SubCategoryName = name;
    ShowSubCategory();
}

void CGroupDialog::ShowSubCategory()
{
    // Another kind of group keeps the counts the user set that it lets him
    // set; a kind picked anew takes its table's defaults (catering seatings).
    const GroupKind kind = KindOf(m_group);
    const bool kindPicked = kind != m_kind && !m_showingStored;
    if (kind != m_kind)
    {
        RememberOwnCounts();
        TakeOwnCounts(kind);
        // A group of another kind keeps the catering values it was given:
        // a catering picked on the way (its seatings a default) leaves
        // nothing of its own in it.
        if (kind != GroupKind::Catering && !m_showingStored)
        {
            m_group.QuantitySeats = m_given.QuantitySeats;
            m_group.QuantityPlantings = m_given.QuantityPlantings;
            m_group.TypeEnterprise = m_given.TypeEnterprise;
            m_pEnterprise->ShowValue(m_group.TypeEnterprise);
        }
        m_kind = kind;
    }
    m_pUi->numConsumers->setEnabled(true);
    m_pUi->groupBox_2->setEnabled(true);
    m_pUi->groupBox_3->setEnabled(false);
    m_pUi->groupBox_4->setEnabled(false);
    m_pUi->groupBox_5->setEnabled(false);
    m_pUi->label_20->setText(QApplication::translate("QApplication", "* ед. изм: "));
    if (IsWatering(m_group))
    {
        slotWateringChanged(); // reads the norms
    }
    else if (IsPoolRefill(m_group))
    {
        slotSwimmingPoolChanged();
        ReadGroupNorms(m_hotWaterFactor);
    }
    else if (IsCatering(m_group))
    {
        m_pUi->numConsumers->setEnabled(false);
        m_pUi->groupBox_3->setEnabled(true);
        // The seatings of the kind of enterprise are a default when the
        // user picks catering; else the seatings stay as they stand.
        if (kindPicked)
            TakeEnterpriseKind();
        else
            slotEnterpriseChanged();
    }
    else
    {
        ReadGroupNorms(m_hotWaterFactor);
    }
}

void CGroupDialog::TakeEnterpriseKind()
{
    // Catering picked: the group takes the kind its list shows (one never
    // given: the list's first) and its seatings per seat; the kind the
    // group was given brings back its own seatings.
    QString kind = m_pEnterprise->Value();
    if (kind.isEmpty())
        kind = m_pEnterprise->Names().value(0);
    m_pEnterprise->ShowValue(kind);
    m_group.TypeEnterprise = kind;
    const auto seatings = m_cateringSeatings.find(kind);
    if (seatings == m_cateringSeatings.end())
    {
        slotEnterpriseChanged();
        return;
    }
    const bool given = !m_newGroup && IsCatering(m_given) && kind == m_given.TypeEnterprise;
    const double plantings = given ? m_given.QuantityPlantings : seatings->second;
    m_group.QuantityPlantings = plantings;
    m_values["QuantityPlantings"]->SetValue(plantings);
    slotEnterpriseChanged();
}

void CGroupDialog::slotEnterprisePicked(const QString& name)
{
    // Another kind takes its table's seatings per seat.
    const auto seatings = m_cateringSeatings.find(name);
    if (seatings == m_cateringSeatings.end())
        return;
    m_group.QuantityPlantings = seatings->second;
    m_values["QuantityPlantings"]->SetValue(seatings->second);
    slotEnterpriseChanged();
}

void CGroupDialog::slotEnterpriseChanged()
{
    m_group.QuantitySeats = Count("QuantitySeats");
    m_group.QuantityPlantings = m_values["QuantityPlantings"]->Value();
    // Conventional dishes per hour, U = 2.2 n m, bounded like every count.
    m_group.UserBase = CateringUserBase(m_group.QuantitySeats, m_group.QuantityPlantings);
    m_values["UserBase"]->SetValue(m_group.UserBase);
    m_pUi->enterprise3->SetStoredValue(m_group.UserBase);
    // A catering group always takes the hot-water factor 1.
    ReadGroupNorms(1.0);
    ShowNormFields();
}

void CGroupDialog::slotOwnCountChanged()
{
    m_group.NumberDevice = Count("NumberDevice");
    m_group.WithoutGVS = Count("WithoutGVS");
    m_group.UserBase = Count("UserBase");
    m_group.Shift = m_values["Shift"]->Value();
    RememberOwnCounts();
    ShowSubCategory();
}

void CGroupDialog::slotWateringChanged()
{
    m_pUi->groupBox_2->setEnabled(false);
    m_pUi->groupBox_4->setEnabled(true);
    // Every tap is a device without hot water and one consumer unit.
    const int taps = Count("QuantityTap");
    m_group.NumberDevice = taps;
    m_group.WithoutGVS = taps;
    m_group.UserBase = taps;
    m_group.Shift = 24;
    ShowCounts();
    m_group.AreaWatering = m_values["AreaWatering"]->Value();
    m_group.QuantityWatering = Count("QuantityWatering");
    m_group.QuantityTap = taps;
    ReadGroupNorms(m_hotWaterFactor);
}

void CGroupDialog::slotSwimmingPoolChanged()
{
    m_poolRefill.ProcentFilling = m_values["SwimmingPoolProcentFilling"]->Value();
    m_poolRefill.Volume = m_values["SwimmingPoolVolume"]->Value();
    m_poolRefill.TimeFilling = m_values["SwimmingPoolTimeFilling"]->Value();
    CalcPoolRefill(m_poolRefill);
    m_pUi->groupBox_2->setEnabled(false);
    m_pUi->groupBox_5->setEnabled(true);
    m_group.NumberDevice = 1;
    m_group.WithoutGVS = 0;
    m_group.UserBase = 1;
    m_group.Shift = 24;
    ShowCounts();
}

ConsumerParams CGroupDialog::AcceptedGroup() const
{
    ConsumerParams group = m_group;
    CalcGroupProbabilities(group);
    return group;
}

QString CGroupDialog::EditedState() const
{
    // Only a pool refill brings its pool values into the section.
    const ConsumerParams group = AcceptedGroup();
    SnipSection alone;
    alone.Groups.insert(group);
    if (IsPoolRefill(group))
        SetPoolRefill(alone, m_poolRefill);
    return RecordText(alone);
}

void CGroupDialog::slotClickedBtnOK()
{
    auto text = [this](int number) { return m_pMessage ? m_pMessage->GetText(number) : QString(); };
    // An edit still under way ends as leaving its box would; a refused one
    // keeps the dialog open.
    if (!m_values.FinishEdits() || !m_values.SayBeyondRange())
        return;
    if (IsPoolRefill(m_group))
    {
        if (RoundsToZero(m_poolRefill.Volume))
            Critical(text(CMessage::PoolVolumeNotPositive));
        else if (RoundsToZero(m_poolRefill.ProcentFilling))
            Critical(text(CMessage::PoolPercentNotPositive));
        else if (RoundsToZero(m_poolRefill.TimeFilling))
            Critical(text(CMessage::PoolTimeNotPositive));
        else
            accept();
        return;
    }
    // The counts of a group are the user's but for a watering's (its taps)
    // and a pool refill's.
    if (KindOf(m_group) != GroupKind::Watering)
    {
        if (m_group.NumberDevice == 0)
        {
            Critical(text(CMessage::NoDevices));
            return;
        }
        if (m_group.UserBase == 0)
        {
            Critical(text(CMessage::NoConsumers));
            return;
        }
        if (m_group.NumberDevice < m_group.WithoutGVS)
        {
            Critical(text(CMessage::FewerDevicesThanWithoutGVS));
            return;
        }
    }
    if (!CalcGroupProbabilities(m_group))
    {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, m_pMessage ? m_pMessage->GetTitle() : QString(), text(CMessage::ProbabilityAboveOne),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
    }
    accept();
}

} // namespace QuorelWaterExpenceSnip
