#include "CEmbrasureDialog.h"

#include "CQuorelHeatLoss.h"
#include "FieldValue.h"
#include "HL_Fields.h"
#include "HL_DialogSupport.h"
#include "HL_ListRoutines.h"
#include "HL_Ranges.h"
#include "HL_Xml.h"
#include "ui_HL_CEmbrasureDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace QuorelHeatLoss
{

namespace
{
QString WallDefaultGroup()
{
    return OpeningGroups::Windows();
}
QString SkylightGroup()
{
    return OpeningGroups::Skylights();
}
QString OpenOpeningGroup()
{
    return OpeningGroups::Open();
}


// The type values an opening holds.
CEmbrasureTypeValues HeldTypeValues(const CEmbrasureData& opening)
{
    CEmbrasureTypeValues values;
    values.EmbrasureTypeKHeight = opening.EmbrasureTypeKHeight;
    values.EmbrasureTypeK1 = opening.EmbrasureTypeK1;
    values.EmbrasureTypeK2 = opening.EmbrasureTypeK2;
    values.EmbrasureTypeK3 = opening.EmbrasureTypeK3;
    values.EmbrasureTypeKHeatTransfer = opening.EmbrasureTypeKHeatTransfer;
    return values;
}

const TEmbrasureCatalogue& CatalogueOf(const CQuorelHeatLoss* module)
{
    static const TEmbrasureCatalogue noCatalogue;
    return module ? module->m_embrasureTypes : noCatalogue;
}

// The types of a group of the catalogue (none for a group it lacks).
QStringList GroupTypes(const TEmbrasureCatalogue& catalogue, const QString& group)
{
    const auto found = catalogue.find(group);
    return found == catalogue.end() ? QStringList() : OfferedNames(found->second);
}
} // namespace

CEmbrasureDialog::CEmbrasureDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages,
                                   QWidget* parent)
    : CRecordDialog(parent),
      m_pUi(new Ui::HL_CEmbrasureDialog),
      m_pModule(module),
      m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : {m_pUi->lineEdit_7, m_pUi->lineEdit_8, m_pUi->lineEdit_9, m_pUi->lineEdit_10,
                            m_pUi->lineEdit_11})
        SetResultLook(edit);
    // Each number field is a view of the opening's value, within the range
    // the project reader takes back; the opening follows what is committed.
    // (The coefficient is kept until the next recalculation replaces it by
    // the type's.)
    using Dialog = CEmbrasureDialog;
    using Opening = CEmbrasureData;
    BindFields(m_values, this,
               {{"EmbrasureWidth", m_pUi->lineEdit_1,
                 TakeInto(this, m_embrasure, &Opening::EmbrasureWidth, &Dialog::UpdateSquare)},
                {"EmbrasureHeight", m_pUi->lineEdit_2,
                 TakeInto(this, m_embrasure, &Opening::EmbrasureHeight, &Dialog::UpdateSquare)},
                {"EmbrasureNumber", m_pUi->lineEdit_3,
                 TakeInto(this, m_embrasure, &Opening::EmbrasureNumber, &Dialog::UpdateSquare)},
                {"EmbrasureUpperHeight", m_pUi->lineEdit_4,
                 TakeInto(this, m_embrasure, &Opening::EmbrasureUpperHeight, &Dialog::Recalculate)},
                {"EmbrasureSquare", m_pUi->lineEdit_5,
                 TakeInto(this, m_embrasure, &Opening::EmbrasureSquare, &Dialog::Recalculate)},
                {"EmbrasureHeatTransfer", m_pUi->lineEdit_6,
                 TakeInto(this, m_embrasure, &Opening::EmbrasureHeatTransfer)}});
    SetAcceptButton(m_pUi->m_pOkBtn);

    m_pTypeNotice = new QLabel(this);
    m_pTypeNotice->setObjectName(QStringLiteral("m_pTypeNotice"));
    m_pTypeNotice->setWordWrap(true);
    m_pTypeNotice->hide();
    m_pUi->mainLayout->insertWidget(1, m_pTypeNotice);

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CEmbrasureDialog::OnBnClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The group list is the view of the opening's group; the type list the
    // view of its type among the types of the group shown, each group's
    // type a value of its own.
    m_pGroup = m_values.Choice("EmbrasureGroup");
    m_pGroup->SetItemText(&ShownName);
    m_pGroup->Bind(m_pUi->m_pEmbrasureTypeCmb);
    connect(m_pGroup, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CEmbrasureDialog::OnGroupChosen);
}

QuorelModuleSkeleton::CChoiceValue* CEmbrasureDialog::TypesOf(const QString& group)
{
    const auto found = m_types.find(group);
    if (found != m_types.end())
        return found->second;
    auto* types = new QuorelModuleSkeleton::CChoiceValue(Fields().Choice("EmbrasureTypeType"), this);
    types->SetTable(&Fields());
    types->SetTitle(m_pMessage->GetTitle());
    types->SetItemText(&OpeningTypeText);
    types->SetNames(GroupTypes(CatalogueOf(m_pModule), group));
    // The type values the opening holds follow its type: the type shown
    // picked again brings them back, whatever another type left.
    types->AddDependent([this] {
        const QString typeName = m_embrasure.EmbrasureTypeType;
        const CEmbrasureTypeValues held = HeldTypeValues(m_embrasure);
        return std::function<void()>([this, typeName, held] { m_embrasure.SetTypeValues(typeName, held); });
    });
    connect(types, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& type) { ComposeType(m_pGroup->Value(), type); });
    connect(types, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CEmbrasureDialog::Recalculate);
    connect(types, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, &CEmbrasureDialog::Recalculate);
    m_types[group] = types;
    return types;
}

QuorelModuleSkeleton::CChoiceValue* CEmbrasureDialog::Types()
{
    return TypesOf(m_pGroup->Value());
}

void CEmbrasureDialog::OnGroupChosen(const QString& group)
{
    // Another group starts on its first type; a group the opening was
    // shown with on the type it was shown with, with the values it held.
    QuorelModuleSkeleton::CChoiceValue* types = TypesOf(group);
    types->Bind(m_pUi->m_pConstructionCmb);
    const QString type = types->ShownValue().isEmpty() ? types->Names().value(0) : types->ShownValue();
    types->Pick(type);
}

CEmbrasureDialog::~CEmbrasureDialog()
{
    delete m_pUi;
}

QString CEmbrasureDialog::EditedState() const
{
    return RecordText(m_embrasure);
}

void CEmbrasureDialog::SetEmbrasure(const CEmbrasureData& opening, const int& buildingTypeId,
                                    const int& floorNumber, const CCornerAddition& corner, const int& isWall,
                                    const CModeData& mode, const double& airSpecificWeight,
                                    const double& outerTemperature, const QString& direction,
                                    const double& maxSquare)
{
    m_embrasure = opening;
    m_buildingTypeId = buildingTypeId;
    m_floorNumber = floorNumber;
    m_corner = corner;
    m_isWall = isWall;
    m_mode = mode;
    m_airSpecificWeight = airSpecificWeight;
    m_outerTemperature = outerTemperature;
    m_direction = direction;
    m_maxSquare = maxSquare;
    m_typeUnusable = false;
    m_unusableTypeSaid.clear();

    const bool infiltration = m_pModule && m_pModule->IsInfiltrationOn();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pUi->label_6, m_pUi->lineEdit_4, m_pUi->label_9, m_pUi->lineEdit_8, m_pUi->label_11,
             m_pUi->lineEdit_9, m_pUi->label_12, m_pUi->lineEdit_10, m_pUi->label_13, m_pUi->lineEdit_11})
        widget->setVisible(infiltration);

    ShowResults();

    BlockInputSignals(true);
    m_values["EmbrasureWidth"]->SetValue(m_embrasure.EmbrasureWidth);
    m_values["EmbrasureHeight"]->SetValue(m_embrasure.EmbrasureHeight);
    m_values["EmbrasureNumber"]->SetValue(m_embrasure.EmbrasureNumber);
    m_values["EmbrasureUpperHeight"]->SetValue(m_embrasure.EmbrasureUpperHeight);
    m_values["EmbrasureSquare"]->SetValue(m_embrasure.EmbrasureSquare);

    QString group = isWall ? WallDefaultGroup() : SkylightGroup();
    QString type;
    QString storedGroup;
    if (SplitOpeningType(m_embrasure.EmbrasureType, storedGroup, type))
        group = storedGroup;
    // The groups the catalogue offers for the element and the types of
    // each; a group or type the catalogue lacks stays the opening's, shown
    // marked. An opening without a type of its own (a new one) starts on the
    // first type of the default group.
    const TEmbrasureCatalogue& catalogue = CatalogueOf(m_pModule);
    QStringList groups;
    for (const auto& entry : catalogue)
    {
        const bool skylight = entry.first == SkylightGroup();
        const bool offered = isWall ? !skylight : (skylight || entry.first == OpenOpeningGroup());
        if (offered)
            groups << entry.first;
    }
    for (const auto& entry : m_types)
    {
        entry.second->SetValue(QString());
        entry.second->SetNames(GroupTypes(catalogue, entry.first));
    }
    m_pGroup->SetNames(groups);
    m_pGroup->SetValue(group);
    QuorelModuleSkeleton::CChoiceValue* types = TypesOf(group);
    if (type.isEmpty())
        type = types->Names().value(0);
    ComposeType(group, type);
    types->SetValue(type);
    types->Bind(m_pUi->m_pConstructionCmb);

    BlockInputSignals(false);
    ShowTypeNotice();
    // What the dialog shows now is the opening it was given.
    MarkShown();
}

QString CEmbrasureDialog::ChosenGroup() const
{
    return m_pGroup->Value();
}

QString CEmbrasureDialog::ChosenType() const
{
    const auto found = m_types.find(m_pGroup->Value());
    return found == m_types.end() ? QString() : found->second->Value();
}

bool CEmbrasureDialog::ShowsHeldType() const
{
    const auto found = m_types.find(m_pGroup->Value());
    return m_pGroup->Value() == m_pGroup->ShownValue() && found != m_types.end()
           && found->second->Value() == found->second->ShownValue() && HoldsTypeValues(m_embrasure);
}

void CEmbrasureDialog::ComposeType(const QString& group, const QString& type)
{
    m_embrasure.EmbrasureType = group + QStringLiteral(": ") + type;
    m_embrasure.EmbrasureGroup = group;
}

void CEmbrasureDialog::BlockInputSignals(bool block)
{
    for (QObject* widget : std::initializer_list<QObject*>{
             m_pUi->lineEdit_1, m_pUi->lineEdit_2,
             m_pUi->lineEdit_3, m_pUi->lineEdit_4, m_pUi->lineEdit_5, m_pUi->lineEdit_6, m_pUi->lineEdit_7,
             m_pUi->lineEdit_8, m_pUi->lineEdit_9, m_pUi->lineEdit_10, m_pUi->lineEdit_11})
        widget->blockSignals(block);
}

bool CEmbrasureDialog::ChosenTypeValues(CEmbrasureTypeValues& values) const
{
    if (!m_pModule)
        return false;
    // The opening's own type: the values it holds for it.
    if (ShowsHeldType())
    {
        values = HeldTypeValues(m_embrasure);
        return true;
    }
    const TEmbrasureCatalogue& catalogue = m_pModule->m_embrasureTypes;
    const auto group = catalogue.find(ChosenGroup());
    if (group == catalogue.end())
        return false;
    const auto type = group->second.find(ChosenType());
    if (type == group->second.end())
        return false;
    values = type->second;
    return true;
}

void CEmbrasureDialog::ShowTypeNotice()
{
    // The opening's own type: where the catalogue gives it other values.
    const QString chosenGroup = ChosenGroup();
    const QString chosenType = ChosenType();
    const QStringList lines =
        ShowsHeldType() ? OpeningTypeDifferences(m_embrasure, CatalogueOf(m_pModule)) : QStringList();
    if (!lines.isEmpty())
        m_pTypeNotice->setText(m_pMessage->GetText(kMessageOpeningTypeDiffers)
                                   .arg(chosenGroup + QStringLiteral(": ") + OpeningTypeText(chosenType),
                                        lines.join(QLatin1Char('\n'))));
    m_pTypeNotice->setVisible(!lines.isEmpty());
}

void CEmbrasureDialog::ShowUnusableType()
{
    const QString name = ChosenGroup() + QStringLiteral(": ") + OpeningTypeText(ChosenType());
    m_unusableTypeSaid = name;
    QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(kMessageUnusableOpeningType).arg(name));
}

void CEmbrasureDialog::Recalculate()
{
    ShowTypeNotice();
    CEmbrasureTypeValues values;
    if (!ChosenTypeValues(values))
        return;
    m_typeUnusable = !values.NumbersUsable;
    if (m_typeUnusable)
    {
        // No value of the type is taken and no loss shown: the type is said
        // (once for this choice), and OK is refused until another is chosen.
        m_embrasure.EmbrasureHeatTransfer = 0.0;
        m_embrasure.EmbrasureHeatLoss = 0.0;
        m_embrasure.EmbrasureDifference = 0.0;
        m_embrasure.EmbrasureInfiltration = 0.0;
        m_embrasure.EmbrasureExpenditure = 0.0;
        BlockInputSignals(true);
        m_values["EmbrasureHeatTransfer"]->SetNotGiven();
        for (QLineEdit* edit : {m_pUi->lineEdit_7, m_pUi->lineEdit_8, m_pUi->lineEdit_10, m_pUi->lineEdit_11})
            edit->clear();
        BlockInputSignals(false);
        const QString name = ChosenGroup() + QStringLiteral(": ") + OpeningTypeText(ChosenType());
        if (name != m_unusableTypeSaid)
            ShowUnusableType();
        return;
    }
    m_unusableTypeSaid.clear();
    m_embrasure.SetTypeValues(ChosenType(), values);
    CalculateEmbrasure(m_embrasure, m_pModule, m_mode, m_outerTemperature, m_floorNumber, m_airSpecificWeight,
                       m_buildingTypeId, m_corner, m_direction);
    ShowResults();
}

OpeningHeights CEmbrasureDialog::Heights() const
{
    if (!m_pModule || !m_pModule->IsInfiltrationOn())
        return OpeningHeights::Given;
    return CheckOpeningHeights(m_embrasure, m_pModule->GetTab3Data().BuildingHeight);
}

void CEmbrasureDialog::ShowResults()
{
    BlockInputSignals(true);
    // The coefficient is the type's or the norms': shown as a result.
    m_values["EmbrasureHeatTransfer"]->SetCalculated(m_embrasure.EmbrasureHeatTransfer);
    m_pUi->lineEdit_7->setText(FormatValue(m_embrasure.EmbrasureHeatLoss));
    m_pUi->lineEdit_9->setText(FormatValue(m_embrasure.EmbrasureAirPermeability));
    // Without the height of its top or of the building, or with its top
    // above the building, the opening's infiltration is no value yet: shown
    // empty, never as 0.
    const bool unknown = Heights() != OpeningHeights::Given;
    m_pUi->lineEdit_8->setText(unknown ? QString() : FormatValue(m_embrasure.EmbrasureDifference));
    m_pUi->lineEdit_10->setText(unknown ? QString() : FormatValue(m_embrasure.EmbrasureInfiltration));
    m_pUi->lineEdit_11->setText(unknown ? QString() : FormatValue(m_embrasure.EmbrasureExpenditure));
    BlockInputSignals(false);
}

void CEmbrasureDialog::UpdateSquare()
{
    m_embrasure.EmbrasureSquare =
        WorkedOutValue(m_embrasure.EmbrasureWidth * m_embrasure.EmbrasureHeight * m_embrasure.EmbrasureNumber);
    m_values["EmbrasureSquare"]->SetValue(m_embrasure.EmbrasureSquare);
    Recalculate();
}

void CEmbrasureDialog::OnBnClickedBtnOk()
{
    if (m_typeUnusable)
    {
        ShowUnusableType();
        return;
    }
    // An edit still under way ends first (refused: the dialog stays).
    if (!m_values.FinishEdits())
        return;
    // Negative measures are no opening either.
    if (!(m_embrasure.EmbrasureSquare > 0.0) || m_embrasure.EmbrasureNumber <= 0
        || !(m_embrasure.EmbrasureWidth > 0.0) || !(m_embrasure.EmbrasureHeight > 0.0))
    {
        ShowInformation(this, *m_pMessage, 53);
        return;
    }
    if (m_maxSquare < m_embrasure.EmbrasureSquare)
    {
        ShowInformation(this, *m_pMessage, m_isWall ? 44 : 45);
        return;
    }
    switch (Heights())
    {
    case OpeningHeights::NoUpperHeight:
        // Given here: refused until it is.
        ShowInformation(this, *m_pMessage, kMessageNoUpperHeight);
        m_pUi->lineEdit_4->setFocus();
        return;
    case OpeningHeights::NoBuildingHeight:
        // Given on step 3, not here: said, and the opening is kept.
        ShowInformation(this, *m_pMessage, kMessageNoBuildingHeight);
        break;
    case OpeningHeights::AboveBuilding:
        // Either height may be the wrong one: said, and the opening is kept.
        QMessageBox::information(this, m_pMessage->GetTitle(),
                                 m_pMessage->GetText(kMessageOpeningAboveBuilding)
                                     .arg(FormatValue(m_embrasure.EmbrasureUpperHeight),
                                          FormatValue(m_pModule->GetTab3Data().BuildingHeight)),
                                 QMessageBox::Ok);
        break;
    case OpeningHeights::Given:
        break;
    }
    accept();
}

} // namespace QuorelHeatLoss
