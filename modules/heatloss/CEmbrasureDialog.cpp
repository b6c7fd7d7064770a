#include "CEmbrasureDialog.h"

#include "CQuorelHeatLoss.h"
#include "FieldValue.h"
#include "HL_Fields.h"
#include "HL_DialogSupport.h"
#include "HL_ListRoutines.h"
#include "HL_Ranges.h"
#include "HL_Xml.h"
#include "ReferenceCombo.h"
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

// The type values an opening holds of its own (a new opening holds none).
bool HoldsTypeValues(const CEmbrasureData& opening)
{
    return opening.EmbrasureTypeKHeight != 0.0 || opening.EmbrasureTypeK1 != 0.0 || opening.EmbrasureTypeK2 != 0.0
           || opening.EmbrasureTypeK3 != 0.0 || opening.EmbrasureTypeKHeatTransfer != 0.0;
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
    connect(m_pUi->m_pEmbrasureTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEmbrasureDialog::OnCbnSelchangeComboType);
    connect(m_pUi->m_pConstructionCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEmbrasureDialog::OnCbnSelchangeComboConstruction);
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
    const QStringList parts = m_embrasure.EmbrasureType.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() == 4)
    {
        group = parts[0];
        type = parts[1].trimmed() + QLatin1Char(':') + parts[2] + QLatin1Char(':') + parts[3];
    }
    // The opening's own type keeps the values the opening holds for it while
    // it is chosen; a group or type the catalogue lacks is listed marked.
    m_storedOwn = parts.size() == 4 && HoldsTypeValues(m_embrasure);
    m_storedGroup = group;
    m_storedType = type;
    m_storedValues = CEmbrasureTypeValues();
    m_storedValues.EmbrasureTypeKHeight = m_embrasure.EmbrasureTypeKHeight;
    m_storedValues.EmbrasureTypeK1 = m_embrasure.EmbrasureTypeK1;
    m_storedValues.EmbrasureTypeK2 = m_embrasure.EmbrasureTypeK2;
    m_storedValues.EmbrasureTypeK3 = m_embrasure.EmbrasureTypeK3;
    m_storedValues.EmbrasureTypeKHeatTransfer = m_embrasure.EmbrasureTypeKHeatTransfer;

    static const TEmbrasureCatalogue noCatalogue;
    const TEmbrasureCatalogue& catalogue = m_pModule ? m_pModule->m_embrasureTypes : noCatalogue;
    FillOpeningGroupCombo(m_pUi->m_pEmbrasureTypeCmb, catalogue, isWall, group, m_storedOwn);
    FillTypes(group, type);

    BlockInputSignals(false);
    ComposeType(group, type);
    ShowTypeNotice();
    // What the dialog shows now is the opening it was given.
    MarkShown();
}

QString CEmbrasureDialog::ChosenGroup() const
{
    return ComboKey(m_pUi->m_pEmbrasureTypeCmb);
}

void CEmbrasureDialog::FillTypes(const QString& group, QString& type)
{
    QComboBox* combo = m_pUi->m_pConstructionCmb;
    static const TEmbrasureCatalogue noCatalogue;
    const TEmbrasureCatalogue& catalogue = m_pModule ? m_pModule->m_embrasureTypes : noCatalogue;
    const auto found = catalogue.find(group);
    if (found != catalogue.end())
        FillOpeningTypeNameCombo(combo, found->second, type);
    else
        ClearComboBox(combo);
    if (m_storedOwn && group == m_storedGroup && type == m_storedType && combo->findData(type) < 0)
        combo->setCurrentIndex(QuorelDatabase::AddMissingReferenceItem(combo, type, OpeningTypeText(type)));
}

void CEmbrasureDialog::ComposeType(const QString& group, const QString& type)
{
    m_embrasure.EmbrasureType = group + QStringLiteral(": ") + type;
    m_embrasure.EmbrasureGroup = group;
}

void CEmbrasureDialog::FillOpeningGroupCombo(QComboBox* combo, const TEmbrasureCatalogue& catalogue, int isWall,
                                             const QString& text, bool keepText)
{
    if (!combo)
        return;
    QStringList groups;
    for (const auto& group : catalogue)
    {
        const bool skylight = group.first == SkylightGroup();
        const bool offered = isWall ? !skylight : (skylight || group.first == OpenOpeningGroup());
        if (offered)
            groups << group.first;
    }
    QuorelDatabase::FillReferenceCombo(combo, groups, text, keepText);
}

void CEmbrasureDialog::FillOpeningTypeCombo(QComboBox* combo, const std::map<QString, CEmbrasureTypeValues>& types,
                                            const QString& text)
{
    if (!combo)
        return;
    QString selected = text;
    FillOpeningTypeNameCombo(combo, types, selected);
}

void CEmbrasureDialog::BlockInputSignals(bool block)
{
    for (QObject* widget : std::initializer_list<QObject*>{
             m_pUi->m_pEmbrasureTypeCmb, m_pUi->m_pConstructionCmb, m_pUi->lineEdit_1, m_pUi->lineEdit_2,
             m_pUi->lineEdit_3, m_pUi->lineEdit_4, m_pUi->lineEdit_5, m_pUi->lineEdit_6, m_pUi->lineEdit_7,
             m_pUi->lineEdit_8, m_pUi->lineEdit_9, m_pUi->lineEdit_10, m_pUi->lineEdit_11})
        widget->blockSignals(block);
}

const CEmbrasureTypeValues* CEmbrasureDialog::ChosenTypeValues() const
{
    if (!m_pModule)
        return nullptr;
    const QString chosenGroup = ChosenGroup();
    const QString chosenType = ComboKey(m_pUi->m_pConstructionCmb);
    // The opening's own type: the values it holds for it.
    if (m_storedOwn && chosenGroup == m_storedGroup && chosenType == m_storedType)
        return &m_storedValues;
    const TEmbrasureCatalogue& catalogue = m_pModule->m_embrasureTypes;
    const auto group = catalogue.find(chosenGroup);
    if (group == catalogue.end())
        return nullptr;
    const auto type = group->second.find(chosenType);
    return type == group->second.end() ? nullptr : &type->second;
}

void CEmbrasureDialog::ShowTypeNotice()
{
    QStringList lines;
    const QString chosenGroup = ChosenGroup();
    const QString chosenType = ComboKey(m_pUi->m_pConstructionCmb);
    static const TEmbrasureCatalogue noCatalogue;
    const TEmbrasureCatalogue& catalogue = m_pModule ? m_pModule->m_embrasureTypes : noCatalogue;
    const auto group = catalogue.find(chosenGroup);
    if (m_storedOwn && chosenGroup == m_storedGroup && chosenType == m_storedType && group != catalogue.end())
    {
        const auto type = group->second.find(chosenType);
        if (type != group->second.end() && type->second.NumbersUsable)
        {
            const CEmbrasureTypeValues& base = type->second;
            const struct
            {
                const char* caption;
                double database;
                double held;
            } numbers[] = {
                {"K теплопередачи, Вт/м2 К", base.EmbrasureTypeKHeatTransfer, m_storedValues.EmbrasureTypeKHeatTransfer},
                {"K высоты", base.EmbrasureTypeKHeight, m_storedValues.EmbrasureTypeKHeight},
                {"D1, кг/м2 ч", base.EmbrasureTypeK1, m_storedValues.EmbrasureTypeK1},
                {"D2, кг/м2 ч", base.EmbrasureTypeK2, m_storedValues.EmbrasureTypeK2},
                {"D3, кг/м2 ч", base.EmbrasureTypeK3, m_storedValues.EmbrasureTypeK3}};
            for (const auto& number : numbers)
                if (number.database != number.held)
                    lines << QStringLiteral("%1: %2 (в проекте %3)")
                                 .arg(QApplication::translate("QApplication", number.caption),
                                      QuorelModuleSkeleton::GivenText(number.database),
                                      QuorelModuleSkeleton::GivenText(number.held));
        }
    }
    if (!lines.isEmpty())
        m_pTypeNotice->setText(m_pMessage->GetText(kMessageOpeningTypeDiffers)
                                   .arg(chosenGroup + QStringLiteral(": ") + OpeningTypeText(chosenType),
                                        lines.join(QLatin1Char('\n'))));
    m_pTypeNotice->setVisible(!lines.isEmpty());
}

void CEmbrasureDialog::ShowUnusableType()
{
    const QString name = ChosenGroup() + QStringLiteral(": ") + OpeningTypeText(ComboKey(m_pUi->m_pConstructionCmb));
    m_unusableTypeSaid = name;
    QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(kMessageUnusableOpeningType).arg(name));
}

void CEmbrasureDialog::Recalculate()
{
    ShowTypeNotice();
    const CEmbrasureTypeValues* values = ChosenTypeValues();
    if (!values)
        return;
    m_typeUnusable = !values->NumbersUsable;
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
        const QString name =
            ChosenGroup() + QStringLiteral(": ") + OpeningTypeText(ComboKey(m_pUi->m_pConstructionCmb));
        if (name != m_unusableTypeSaid)
            ShowUnusableType();
        return;
    }
    m_unusableTypeSaid.clear();
    m_embrasure.SetTypeValues(ComboKey(m_pUi->m_pConstructionCmb), *values);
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

void CEmbrasureDialog::OnCbnSelchangeComboType(int nPos)
{
    Q_UNUSED(nPos);
    BlockInputSignals(true);
    const QString group = ChosenGroup();
    ComposeType(group, ComboKey(m_pUi->m_pConstructionCmb));
    // Another group starts on its first type; the opening's own group on
    // the opening's own type.
    QString type = m_storedOwn && group == m_storedGroup ? m_storedType : QString();
    FillTypes(group, type);
    OnCbnSelchangeComboConstruction(m_pUi->m_pConstructionCmb->currentIndex());
    BlockInputSignals(false);
}

void CEmbrasureDialog::OnCbnSelchangeComboConstruction(int nPos)
{
    Q_UNUSED(nPos);
    ComposeType(ChosenGroup(), ComboKey(m_pUi->m_pConstructionCmb));
    Recalculate();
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
