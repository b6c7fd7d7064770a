/*
 * Lets the user edit one ceiling of a room: its area, outer temperature, type and openings, with
 * the heat loss worked out again after each change. SetCeiling copies the caller's record into
 * m_ceiling and fills the widgets from it; it has to run before the dialog is executed, since the
 * handlers rely on the room, mode and norm values it stores. From then on m_ceiling is the one
 * state: committed fields, the type list and the opening handlers write into it, and Recalculate
 * derives the coefficients, runs the calculation and shows the results. The type comes either from
 * the table of norm kinds or from the module's ceiling constructions, and NormalCeiling decides
 * which of the two is searched.
 */
#include "CCeilingDialog.h"

#include "CEmbrasureDialog.h"
#include "CQuorelHeatLoss.h"
#include "CommonDatabaseSet.h"
#include "HL_Calculation.h"
#include "HL_Fields.h"
#include "HL_Xml.h"
#include "HL_DialogSupport.h"
#include "HL_ListRoutines.h"
#include "HL_Ranges.h"
#include "ui_HL_CCeilingDialog.h"

#include <QApplication>

using QuorelModuleSkeleton::CChoiceValue;

namespace QuorelHeatLoss
{

CCeilingDialog::CCeilingDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : CRecordDialog(parent),
      m_pUi(new Ui::HL_CCeilingDialog),
      m_pModule(module),
      m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    // The widgets exist only after this call, so every binding and connection below has to follow
    // it.
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : {m_pUi->lineEdit_2, m_pUi->lineEdit_3, m_pUi->lineEdit_5, m_pUi->lineEdit_6})
        SetResultLook(edit);
    // Each number field is a view of the ceiling's value, within the range
    // the project reader takes back; the ceiling follows what is committed.
    BindFields(m_values, this,
               {{"CeilingSquareWithoutEmbrasure", m_pUi->lineEdit_1,
                 TakeInto(this, m_ceiling, &CCeilingData::CeilingSquareWithoutEmbrasure, &CCeilingDialog::Recalculate)},
                {"CalculatedTemperatureOuter", m_pUi->lineEdit_4,
                 TakeInto(this, m_ceiling, &CCeilingData::CalculatedTemperatureOuter, &CCeilingDialog::Recalculate)}});
    SetAcceptButton(m_pUi->m_pOkBtn);

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CCeilingDialog::OnBnClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pAddEmbrasureBtn, &QPushButton::clicked, this, &CCeilingDialog::OnBnClickedBtnEmbrasureAdd);
    connect(m_pUi->m_pModEmbrasureBtn, &QPushButton::clicked, this,
            &CCeilingDialog::OnBnClickedBtnEmbrasureModify);
    connect(m_pUi->m_pDelEmbrasureBtn, &QPushButton::clicked, this,
            &CCeilingDialog::OnBnClickedBtnEmbrasureDelete);
    connect(m_pUi->m_pShowCeilingStructureBtn, &QPushButton::clicked, this,
            &CCeilingDialog::OnBnClickedBtnShowCeilingStructure);
    // The tick is the view of the ceiling's way of giving its type; the
    // type list the view of its type in the list of that way (the kinds by
    // norms or the ceiling constructions), each way's type a value of its
    // own: the way ticked again shows the type the ceiling was shown with.
    m_pNormal = m_values.Flag("NormalCeiling");
    m_pNormal->Bind(m_pUi->m_pCeilingTypeOnNormChb);
    connect(m_pNormal, &QuorelModuleSkeleton::CFlagValue::Committed, this,
            &CCeilingDialog::OnBnClickedCheckCeilingTypeOnNorm);
    // Index 0 is the value for constructions and belongs to m_values; index 1 is the value for
    // kinds by norms, a separate object owned by the dialog because both stand for the same field,
    // CeilingName. TypeValue relies on this order.
    for (bool norms : {false, true})
    {
        QuorelModuleSkeleton::CChoiceValue* type =
            norms ? new QuorelModuleSkeleton::CChoiceValue(Fields().Choice("CeilingName"), this)
                  : m_values.Choice("CeilingName");
        type->SetTable(&Fields());
        type->SetTitle(messages->GetTitle());
        type->SetItemText(&ShownName);
        m_pTypes[norms ? 1 : 0] = type;
        connect(type, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
                &CCeilingDialog::OnCbnSelchangeComboType);
    }
    connect(m_pUi->m_pEmbrasuresTableWidget, &QTableWidget::cellDoubleClicked, this,
            &CCeilingDialog::OnBnClickedBtnEmbrasureMod);

    PrepareElementTable(m_pUi->m_pEmbrasuresTableWidget);
}

CCeilingDialog::~CCeilingDialog()
{
    // The Ui object is a plain struct outside Qt's ownership, so it needs its own delete; the
    // widgets it points to are children of the dialog and go with it.
    delete m_pUi;
}

QString CCeilingDialog::EditedState() const
{
    // The state is taken from the record and not from the widgets, so text typed but not yet
    // committed is no part of it.
    return RecordText(m_ceiling);
}

CEmbrasureDialog* CCeilingDialog::GetEmbrasureDialog()
{
    // Created on first use and kept for later openings; as a child of this dialog it is deleted
    // with it. Because it is reused, SetEmbrasure has to be called before each run.
    if (!m_pEmbrasureDialog)
    {
        m_pEmbrasureDialog = new CEmbrasureDialog(m_pModule, m_pMessage, this);
        CentreOnScreen(m_pEmbrasureDialog, parentWidget());
    }
    return m_pEmbrasureDialog;
}

void CCeilingDialog::SetCeiling(const CCeilingData& ceiling, const int& buildingTypeId, const int& floorNumber,
                                const int& angleRoom, const CModeData& mode, const double& airSpecificWeight,
                                const double& roomArea, const double& outerTemperature,
                                const CEmbrasureData& defaultOpening)
{
    m_ceiling = ceiling;
    m_buildingTypeId = buildingTypeId;
    m_floorNumber = floorNumber;
    m_angleRoom = angleRoom;
    m_defaultOpening = defaultOpening;
    m_mode = mode;
    m_airSpecificWeight = airSpecificWeight;
    m_roomArea = roomArea;

    // The caller's outer temperature replaces whatever the ceiling was stored with.
    m_ceiling.CalculatedTemperatureOuter = outerTemperature;
    // An area of exactly 0 means none was given yet and becomes the room's: 0 in a room of 18
    // gives 18. A negative area is left as it is and is refused on OK.
    if (m_ceiling.CeilingSquareWithoutEmbrasure == 0.0)
        m_ceiling.CeilingSquareWithoutEmbrasure = roomArea;
    // The area can be edited only while there are no openings, as they are checked and calculated
    // against it. Adding and deleting openings keep the same rule.
    m_pUi->lineEdit_1->setEnabled(m_ceiling.Embrasures.empty());

    // k is the reciprocal of the regime's required resistance; a resistance
    // of 0 gives no coefficient (0), never an infinite one.
    const CBuildingTypeNorms& norms = m_mode.Norms;
    // Keyed by the untranslated kinds the ceilings and floors store (shown translated).
    auto key = [](const char* text) { return QString::fromUtf8(text); };
    // Each entry pairs the coefficient k with the factor that Recalculate stores as
    // CeilingKHeatTransfer. A loft resistance of 4 gives the loft kind 1 / 4 = 0.25 and 0.9. The
    // table is rebuilt on each call because the norms come with the mode.
    m_ceilingKinds.clear();
    m_ceilingKinds[key("Перекрытие межэтажное")] = std::make_pair(CoefficientFromResistance(norms.CoveringLoft), 1.0);
    m_ceilingKinds[key("Перекрытие над неотапливаемым подвалом со световыми проемами в стенах")] =
        std::make_pair(CoefficientFromResistance(norms.CoveringBasement1), 0.75);
    m_ceilingKinds[key("Перекрытие над неотапливаемыми подвалами без световых проемов в стенах")] =
        std::make_pair(CoefficientFromResistance(norms.CoveringBasement2), 0.6);
    m_ceilingKinds[key("Перекрытие над техническим подпольем, расположенным ниже уровня земли")] =
        std::make_pair(CoefficientFromResistance(norms.CoveringBasement3), 0.4);
    m_ceilingKinds[key("Перекрытие над холодным подвалом, сообщающимся с наружным воздухом")] =
        std::make_pair(CoefficientFromResistance(norms.CoveringBasement), 0.9);
    m_ceilingKinds[key("Перекрытие чердачное")] = std::make_pair(CoefficientFromResistance(norms.CoveringLoft), 0.9);
    m_ceilingKinds[key("Покрытие бесчердачное")] = std::make_pair(CoefficientFromResistance(norms.Coatings), 1.0);

    m_updating = true;
    FillOpeningTable(m_pUi->m_pEmbrasuresTableWidget, m_ceiling.Embrasures);
    // Without infiltration the expenditure field and its label are hidden; ShowResults still fills
    // the field.
    const bool infiltration = m_pModule && m_pModule->IsInfiltrationOn();
    m_pUi->label_7->setVisible(infiltration);
    m_pUi->lineEdit_6->setVisible(infiltration);

    m_pNormal->SetValue(m_ceiling.NormalCeiling);
    // Stands in for the constructions when there is no module, so that list is simply empty.
    static const TConstructionSet none;
    m_pTypes[0]->SetNames(OfferedNames(m_pModule ? m_pModule->m_ceilingConstructions : none));
    m_pTypes[1]->SetNames(OfferedNames(m_ceilingKinds));
    // A new ceiling (no type yet) takes the first of its list.
    CChoiceValue* type = TypeValue();
    // With an empty list value(0) gives an empty string, so the name stays empty and OK will ask
    // for a type.
    if (m_ceiling.CeilingName.isEmpty())
        m_ceiling.CeilingName = type->Names().value(0);
    // The value of the way not in use is emptied, or it would still hold the type of a ceiling
    // shown earlier in this same dialog.
    TypeValue(!m_ceiling.NormalCeiling)->SetValue(QString());
    type->SetValue(m_ceiling.CeilingName);
    // Both ways share one combo box, so it is bound to the value of the way in use here and again
    // whenever the tick changes.
    type->Bind(m_pUi->m_pCeilingTypeCmb);

    ShowResults();
    m_values["CeilingSquareWithoutEmbrasure"]->SetValue(m_ceiling.CeilingSquareWithoutEmbrasure);
    m_values["CalculatedTemperatureOuter"]->SetValue(m_ceiling.CalculatedTemperatureOuter);
    m_updating = false;
    // Has to come before MarkShown: the default area, the default type and the figures worked out
    // here then belong to the starting state and do not count as an edit.
    Recalculate();
    // What the dialog shows now is the ceiling it was given.
    MarkShown();
}

QuorelModuleSkeleton::CChoiceValue* CCeilingDialog::TypeValue() const
{
    return TypeValue(m_ceiling.NormalCeiling);
}

QuorelModuleSkeleton::CChoiceValue* CCeilingDialog::TypeValue(bool norms) const
{
    return m_pTypes[norms ? 1 : 0];
}

void CCeilingDialog::Recalculate()
{
    // Cleared first, so that a missing type or a failed lookup leaves 0 instead of the previous
    // type's coefficients; ShowResults then leaves the heat loss blank.
    m_ceiling.CeilingK = 0.0;
    m_ceiling.CeilingKHeatTransfer = 0.0;
    // Nothing chosen yet (no construction exists): OK asks for the type.
    if (!m_ceiling.CeilingName.isEmpty())
    {
        if (m_ceiling.NormalCeiling)
        {
            const auto found = m_ceilingKinds.find(m_ceiling.CeilingName);
            if (found == m_ceilingKinds.end())
            {
                // The message does not end the method: the calculation below still runs, with a
                // coefficient of 0.
                ShowCritical(this, *m_pMessage, 21, m_ceiling.CeilingName);
            }
            else
            {
                m_ceiling.CeilingK = found->second.first;
                m_ceiling.CeilingKHeatTransfer = found->second.second;
            }
        }
        else
        {
            static const TConstructionSet none;
            const TConstructionSet& set = m_pModule ? m_pModule->m_ceilingConstructions : none;
            // A construction carrying only the name serves as the search key.
            const auto found = set.find(CConstructionData(m_ceiling.CeilingName));
            // Exactly one coefficient is required; a construction with none or with several is
            // reported like one that does not exist.
            if (found == set.end() || found->KHeatTransmission.size() != 1)
            {
                ShowCritical(this, *m_pMessage, 20, m_ceiling.CeilingName);
            }
            else
            {
                m_ceiling.CeilingK = found->KHeatTransmission.front();
                m_ceiling.CeilingKHeatTransfer = found->ConstructionKn;
            }
        }
    }
    // Without a module only the coefficients are renewed, and the other results keep the values
    // the record came with. The default CCornerAddition means that a ceiling gets no addition for
    // corners.
    if (m_pModule)
        CalculateCeiling(m_ceiling, m_pModule, m_mode, m_floorNumber, m_airSpecificWeight, m_buildingTypeId,
                         CCornerAddition());
    ShowResults();
}

void CCeilingDialog::ShowResults()
{
    m_pUi->lineEdit_2->setText(FormatValue(m_ceiling.CeilingSquareWithEmbrasure));
    // A ceiling without coefficient (a norm of 0, a layer of 0) has no loss to show.
    m_pUi->lineEdit_3->setText(m_ceiling.CeilingK == 0.0 ? QString() : FormatValue(m_ceiling.CeilingHeatLoss));
    m_pUi->lineEdit_5->setText(FormatValue(m_ceiling.CeilingHeatLossEmbrasure));
    m_pUi->lineEdit_6->setText(FormatValue(m_ceiling.CeilingHeatExpenditure));
}

void CCeilingDialog::OnBnClickedCheckCeilingTypeOnNorm(bool normal)
{
    m_ceiling.NormalCeiling = normal;
    // The list shows the type of the way ticked: the type the ceiling was
    // shown with in that way, else the list's first; the type shown is the
    // type used.
    CChoiceValue* type = TypeValue();
    // For a ceiling given by norms, the first untick finds the construction value emptied by
    // SetCeiling and takes the first construction. If there are no constructions the name becomes
    // empty, and Recalculate leaves the coefficients at 0 without a message.
    const QString name = type->ShownValue().isEmpty() ? type->Names().value(0) : type->ShownValue();
    type->ShowValue(name);
    type->Bind(m_pUi->m_pCeilingTypeCmb);
    m_ceiling.CeilingName = name;
    Recalculate();
}

void CCeilingDialog::OnCbnSelchangeComboType(const QString& name)
{
    // Both type values report here. Only the name is stored; Recalculate chooses the table to
    // search from NormalCeiling.
    m_ceiling.CeilingName = name;
    Recalculate();
}

bool CCeilingDialog::RunEmbrasureDialog(const CEmbrasureData& opening, CEmbrasureData& accepted)
{
    // A ceiling's openings take no orientation or corner addition.
    GetEmbrasureDialog()->SetEmbrasure(opening, m_buildingTypeId, m_floorNumber, CCornerAddition(), 0, m_mode,
                                       m_airSpecificWeight, m_ceiling.CalculatedTemperatureOuter, QString(),
                                       m_ceiling.CeilingSquareWithoutEmbrasure);
    // On cancel the caller's accepted record is left untouched, so it may be read only after a
    // result of true.
    if (GetEmbrasureDialog()->exec() != QDialog::Accepted)
        return false;
    accepted = GetEmbrasureDialog()->GetEmbrasure();
    return true;
}

TOpeningDialogRun CCeilingDialog::OpeningRun()
{
    // Hands the opening dialog to the shared add and modify routines as a callback. It captures
    // this dialog, so it must not be kept beyond the dialog's life.
    return [this](const CEmbrasureData& proposal, CEmbrasureData& accepted) {
        return RunEmbrasureDialog(proposal, accepted);
    };
}

void CCeilingDialog::OnBnClickedBtnEmbrasureAdd()
{
    // Written as a negated comparison so that 0, a negative area and a NaN are all turned away.
    if (!(m_ceiling.CeilingSquareWithoutEmbrasure > 0.0))
    {
        ShowInformation(this, *m_pMessage, 48);
        return;
    }
    if (!AddOpening(this, *m_pMessage, m_pUi->m_pEmbrasuresTableWidget, m_ceiling.Embrasures,
                    m_ceiling.CeilingSquareWithoutEmbrasure, m_defaultOpening, 45, OpeningRun(),
                    m_pModule && m_pModule->IsInfiltrationOn()))
        return;
    // There is now at least one opening, so the area is locked.
    m_pUi->lineEdit_1->setEnabled(false);
    Recalculate();
}

void CCeilingDialog::OnBnClickedBtnEmbrasureModify()
{
    if (!(m_ceiling.CeilingSquareWithoutEmbrasure > 0.0))
    {
        ShowInformation(this, *m_pMessage, 48);
        return;
    }
    // The area field needs no update here, as changing an opening does not empty the list.
    // Recalculation is skipped when the routine reports no change.
    if (ModifyOpening(this, *m_pMessage, m_pUi->m_pEmbrasuresTableWidget, m_ceiling.Embrasures,
                      m_ceiling.CeilingSquareWithoutEmbrasure, 45, OpeningRun()))
        Recalculate();
}

void CCeilingDialog::OnBnClickedBtnEmbrasureMod(int, int)
{
    // The clicked row and column are not passed on; the modify routine is given the table itself,
    // as it is for the button.
    OnBnClickedBtnEmbrasureModify();
}

void CCeilingDialog::OnBnClickedBtnEmbrasureDelete()
{
    if (!DeleteOpening(this, *m_pMessage, m_pUi->m_pEmbrasuresTableWidget, m_ceiling.Embrasures))
        return;
    // The area becomes editable again only once the last opening is gone.
    m_pUi->lineEdit_1->setEnabled(m_ceiling.Embrasures.empty());
    Recalculate();
}

void CCeilingDialog::OnBnClickedBtnShowCeilingStructure()
{
    if (!m_pModule || !m_pModule->GetDatabases())
        return;
    // The name is searched among the constructions whichever way is ticked; one not found there
    // ends the method without a message.
    const auto found = m_pModule->m_ceilingConstructions.find(CConstructionData(m_ceiling.CeilingName));
    if (found == m_pModule->m_ceilingConstructions.end())
        return;
    ShowLayerList(m_pModule->GetDatabases()->GetMaterialDatabase(), found->Layers, this);
}

void CCeilingDialog::OnBnClickedBtnOk()
{
    // An edit still under way ends first (refused: the dialog stays).
    if (!m_values.FinishEdits())
        return;
    // A negative area would lower the room's loss: no area either.
    if (!(m_ceiling.CeilingSquareWithoutEmbrasure > 0.0))
    {
        ShowInformation(this, *m_pMessage, 48);
        return;
    }
    // The name can still be empty here when the list of the ticked way had nothing to offer.
    if (m_ceiling.CeilingName.isEmpty())
    {
        ShowInformation(this, *m_pMessage, 49);
        return;
    }
    accept();
}

} // namespace QuorelHeatLoss
