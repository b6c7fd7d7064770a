/*
 * Lets the user edit one wall of a room and shows the heat loss that follows from it. SetWall
 * copies the wall and its room's context into the dialog and fills the lists and fields, so it has
 * to run before the dialog is shown. Committed edits, list choices and changes of the openings
 * write to that copy, m_wall, and then go through Recalculate, which runs the calculation and
 * shows the results. The opening buttons pass the wall's openings on together with OpeningRun, a
 * callback that runs the nested opening dialog. OK checks the measures before accepting, and
 * GetWall gives the edited copy.
 */
#include "CWallDialog.h"

#include "CEmbrasureDialog.h"
#include "CQuorelHeatLoss.h"
#include "CommonDatabaseSet.h"
#include "HL_Fields.h"
#include "HL_Xml.h"
#include "HL_DialogSupport.h"
#include "HL_ListRoutines.h"
#include "HL_Ranges.h"
#include "ui_HL_CWallDialog.h"

namespace QuorelHeatLoss
{

// messages must not be null: its title is read while m_values is built, before the body runs.
// module may be null; the methods below test it before use, and the results then stay as they were
// given.
CWallDialog::CWallDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : CRecordDialog(parent),
      m_pUi(new Ui::HL_CWallDialog),
      m_pModule(module),
      m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    // Creates the widgets, so it has to come before anything below that styles, binds or connects
    // them.
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // These six fields only show results. They are not among the bound fields below, so m_wall
    // takes nothing from them.
    for (QLineEdit* edit : {m_pUi->lineEdit_4, m_pUi->lineEdit_6, m_pUi->lineEdit_7, m_pUi->lineEdit_8,
                            m_pUi->lineEdit_9, m_pUi->lineEdit_10})
        SetResultLook(edit);
    // Each number field is a view of the wall's value, within the range the
    // project reader takes back; the wall follows what is committed (a
    // length or height gives the gross area too).
    BindFields(m_values, this,
               {{"WallLength", m_pUi->lineEdit_1,
                 TakeInto(this, m_wall, &CWallData::WallLength, &CWallDialog::UpdateGrossArea)},
                {"WallHeight", m_pUi->lineEdit_2,
                 TakeInto(this, m_wall, &CWallData::WallHeight, &CWallDialog::UpdateGrossArea)},
                {"WallSquareWithoutEmbrasure", m_pUi->lineEdit_3,
                 TakeInto(this, m_wall, &CWallData::WallSquareWithoutEmbrasure, &CWallDialog::Recalculate)},
                {"CalculatedTemperatureOuter", m_pUi->lineEdit_5,
                 TakeInto(this, m_wall, &CWallData::CalculatedTemperatureOuter, &CWallDialog::Recalculate)}});
    SetAcceptButton(m_pUi->m_pOkBtn);

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pAddEmbrasureBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnEmbrasureAdd);
    connect(m_pUi->m_pDelEmbrasureBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnEmbrasureDelete);
    connect(m_pUi->m_pModEmbrasureBtn, &QPushButton::clicked, this, &CWallDialog::OnBnClickedBtnEmbrasureModify);
    connect(m_pUi->m_pShowWallStructureBtn, &QPushButton::clicked, this,
            &CWallDialog::OnBnClickedBtnShowWallStructure);
    // The direction list is the view of the wall's direction.
    m_pDirection = m_values.Choice("WallDirection");
    m_pDirection->SetItemText(&ShownName);
    m_pDirection->Bind(m_pUi->m_pWallOrientationCmb);
    // The direction sets the wall's own orientation addition and also counts in the room's corner
    // part, which its openings share, so a new direction needs the whole wall worked out again.
    connect(m_pDirection, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, [this](const QString& name) {
        m_wall.WallDirection = name;
        Recalculate();
    });
    // The type list is the view of the wall's type: a type picked is the
    // wall's; the type shown picked again brings back the norms' mode the
    // wall held with it, not what another type left on the way.
    m_pWallType = m_values.Choice("WallName");
    m_pWallType->SetItemText(&ShownName);
    m_pWallType->AddDependent([this] {
        // The mode is copied when this function is called, and the function it returns writes that
        // copy back later. Capturing only this would restore whatever mode the wall held at the
        // time of the return.
        const int mode = m_wall.NormalMode;
        return std::function<void()>([this, mode] { m_wall.NormalMode = mode; });
    });
    m_pWallType->Bind(m_pUi->m_pWallTypeCmb);
    connect(m_pWallType, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_wall.WallName = name; });
    // Putting the shown type back can change the mode the wall holds, so that path ends in a
    // recalculation just as a new pick does.
    connect(m_pWallType, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CWallDialog::Recalculate);
    connect(m_pWallType, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, &CWallDialog::Recalculate);
    connect(m_pUi->m_pEmbrasuresTableWidget, &QTableWidget::cellDoubleClicked, this,
            &CWallDialog::OnBnClickedBtnEmbrasureMod);

    PrepareElementTable(m_pUi->m_pEmbrasuresTableWidget);
}

CWallDialog::~CWallDialog()
{
    // Qt deletes the child widgets, but the Ui object that points to them is a plain allocation
    // owned by this class.
    delete m_pUi;
}

QString CWallDialog::EditedState() const
{
    // The text is made from the whole wall record, so a change to the openings, which have no
    // bound field of their own, can be told from the state shown at the start.
    return RecordText(m_wall);
}

CEmbrasureDialog* CWallDialog::GetEmbrasureDialog()
{
    // One dialog is built and then reused for every opening, so RunEmbrasureDialog has to load it
    // with SetEmbrasure before each run.
    if (!m_pEmbrasureDialog)
    {
        m_pEmbrasureDialog = new CEmbrasureDialog(m_pModule, m_pMessage, this);
        CentreOnScreen(m_pEmbrasureDialog, parentWidget());
    }
    return m_pEmbrasureDialog;
}

void CWallDialog::SetWall(const CWallData& wall, const int& buildingTypeId, const int& floorNumber,
                          const int& angleRoom, const CModeData& mode, const double& airSpecificWeight,
                          const double& outerTemperature, const CEmbrasureData& defaultOpening,
                          const std::set<CWallData>& roomWalls)
{
    // From here on the dialog works on its own copy; the caller's wall is not changed by edits or
    // by a cancel.
    m_wall = wall;
    // The wall is told from its neighbours by WallId, since roomWalls may hold an older state of
    // it. Its own direction is left out here and added by CornerAddition, so that a direction
    // changed in the dialog counts at once.
    m_otherDirections.clear();
    for (const CWallData& other : roomWalls)
        if (other.WallId != wall.WallId)
            m_otherDirections << other.WallDirection;
    m_buildingTypeId = buildingTypeId;
    m_floorNumber = floorNumber;
    m_angleRoom = angleRoom;
    m_mode = mode;
    m_airSpecificWeight = airSpecificWeight;
    m_defaultOpening = defaultOpening;
    // The outdoor temperature passed in replaces the one stored in the wall, so this has to follow
    // the copy of the wall.
    m_wall.CalculatedTemperatureOuter = outerTemperature;

    // While this is set, OnCbnSelchangeComboType ignores changes of the type list, so filling the
    // list is not taken for a pick by the user.
    m_updating = true;
    FillOpeningTable(m_pUi->m_pEmbrasuresTableWidget, m_wall.Embrasures);

    const bool infiltration = m_pModule && m_pModule->IsInfiltrationOn();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pUi->label_10, m_pUi->lineEdit_8, m_pUi->label_11,
                                                           m_pUi->lineEdit_9, m_pUi->label_12, m_pUi->lineEdit_10})
        widget->setVisible(infiltration);

    // The types: the module's wall constructions and the type by norms, in
    // the order of their names. A wall that has no type yet (a new one)
    // takes the first.
    TConstructionSet constructions;
    // Works on a copy, so the type by norms added below does not get into the module's own set.
    if (m_pModule)
        constructions = m_pModule->m_wallConstructions;
    constructions.insert(CConstructionData(ByNormsWallType()));
    QStringList types;
    for (const CConstructionData& construction : constructions)
        types << construction.ConstructionName;
    // The type by norms was inserted above, so the list has at least one name and first() is valid
    // even without a module.
    if (m_wall.WallName.isEmpty())
        m_wall.WallName = types.first();
    m_pWallType->SetNames(types);
    m_pWallType->SetValue(m_wall.WallName);
    // A new wall (no direction yet) faces the first rhumb.
    static const TOrientationAdditions noAdditions;
    const QStringList directions = OfferedNames(m_pModule ? m_pModule->m_orientationAdditions : noAdditions);
    // Unlike the types, the directions can be an empty list; first() must not be called then, and
    // the wall keeps no direction.
    if (m_wall.WallDirection.isEmpty() && !directions.isEmpty())
        m_wall.WallDirection = directions.first();
    m_pDirection->SetNames(directions);
    m_pDirection->SetValue(m_wall.WallDirection);

    // Shows the results stored in the wall without recalculating. WallCoefficient reads the type
    // and the mode, so both have to be set by now.
    ShowResults();
    m_values["WallLength"]->SetValue(m_wall.WallLength);
    m_values["WallHeight"]->SetValue(m_wall.WallHeight);
    m_values["WallSquareWithoutEmbrasure"]->SetValue(m_wall.WallSquareWithoutEmbrasure);
    m_values["CalculatedTemperatureOuter"]->SetValue(m_wall.CalculatedTemperatureOuter);
    m_updating = false;
    // What the dialog shows now is the wall it was given.
    MarkShown();
}

double CWallDialog::WallCoefficient() const
{
    // The type by norms is no construction of the module: its coefficient comes from the norm
    // resistance of the room's mode. A resistance of 3.2 gives 0.3125, and one that is not given
    // gives 0.
    if (m_wall.WallName == ByNormsWallType())
        return CoefficientFromResistance(m_mode.Norms.Walls);
    if (!m_pModule)
        return -1.0;
    const auto found = m_pModule->m_wallConstructions.find(CConstructionData(m_wall.WallName));
    // -1 keeps an unknown type apart from a known one whose coefficient is 0: ShowResults blanks
    // the loss only for 0.
    if (found == m_pModule->m_wallConstructions.end())
        return -1.0;
    return found->KHeatTransmission.empty() ? 0.0 : found->KHeatTransmission.front();
}

CCornerAddition CWallDialog::CornerAddition() const
{
    if (!m_pModule)
        return CCornerAddition();
    // The list is a copy with the wall's current direction appended; m_otherDirections itself
    // stays without it, or each call would add one more.
    return RoomCornerAddition(m_pModule->GetCalculationContext(), m_angleRoom != 0,
                              QStringList(m_otherDirections) << m_wall.WallDirection);
}

void CWallDialog::Recalculate()
{
    if (m_pModule)
        CalculateWall(m_wall, m_pModule, m_buildingTypeId, CornerAddition(), m_mode, m_floorNumber,
                      m_airSpecificWeight);
    ShowResults();
}

void CWallDialog::ShowResults()
{
    m_pUi->lineEdit_4->setText(FormatValue(m_wall.WallSquareWithEmbrasure));
    // A wall type without a coefficient (a norm or a layer of 0) has no
    // loss to show.
    m_pUi->lineEdit_6->setText(WallCoefficient() == 0.0 ? QString() : FormatValue(m_wall.WallHeatLoss));
    m_pUi->lineEdit_7->setText(FormatValue(m_wall.WallHeatLossEmbrasure));
    m_pUi->lineEdit_8->setText(FormatValue(m_wall.WallAirLoss));
    m_pUi->lineEdit_9->setText(FormatValue(m_wall.WallHeatExpenditure));
    m_pUi->lineEdit_10->setText(FormatValue(m_wall.WallHeatExpenditureInfiltration));
}

void CWallDialog::UpdateGrossArea()
{
    // A wall 4 long and 2.5 high gets a gross area of 10. This replaces an area typed by hand,
    // while an area typed later stands until the length or height is next committed.
    m_wall.WallSquareWithoutEmbrasure = WorkedOutValue(m_wall.WallLength * m_wall.WallHeight);
    m_values["WallSquareWithoutEmbrasure"]->SetValue(m_wall.WallSquareWithoutEmbrasure);
    Recalculate();
}

void CWallDialog::OnCbnSelchangeComboType(int nPos)
{
    // The list is the view of the wall's type: an item chosen is picked.
    if (!m_updating && nPos >= 0)
        m_pWallType->Pick(m_pUi->m_pWallTypeCmb->itemData(nPos).toString());
}

bool CWallDialog::RunEmbrasureDialog(const CEmbrasureData& opening, CEmbrasureData& accepted)
{
    // The opening gets the wall's current direction, outdoor temperature and gross area, so edits
    // made in this dialog since SetWall already count in it.
    GetEmbrasureDialog()->SetEmbrasure(opening, m_buildingTypeId, m_floorNumber, CornerAddition(), 1, m_mode,
                                       m_airSpecificWeight, m_wall.CalculatedTemperatureOuter, m_wall.WallDirection,
                                       m_wall.WallSquareWithoutEmbrasure);
    if (GetEmbrasureDialog()->exec() != QDialog::Accepted)
        return false;
    // Written only after OK; on a cancel the caller's opening stays untouched.
    accepted = GetEmbrasureDialog()->GetEmbrasure();
    return true;
}

void CWallDialog::OnBnClickedBtnEmbrasureAdd()
{
    // An opening needs a wall area to fit into. Written as a negated comparison so that an area
    // that is not a number is refused as well.
    if (!(m_wall.WallSquareWithoutEmbrasure > 0.0))
    {
        ShowInformation(this, *m_pMessage, 52);
        return;
    }
    if (AddOpening(this, *m_pMessage, m_pUi->m_pEmbrasuresTableWidget, m_wall.Embrasures,
                   m_wall.WallSquareWithoutEmbrasure, m_defaultOpening, 44, OpeningRun(),
                   m_pModule && m_pModule->IsInfiltrationOn()))
        Recalculate();
}

void CWallDialog::OnBnClickedBtnEmbrasureModify()
{
    if (!(m_wall.WallSquareWithoutEmbrasure > 0.0))
    {
        ShowInformation(this, *m_pMessage, 52);
        return;
    }
    if (ModifyOpening(this, *m_pMessage, m_pUi->m_pEmbrasuresTableWidget, m_wall.Embrasures,
                      m_wall.WallSquareWithoutEmbrasure, 44, OpeningRun()))
        Recalculate();
}

TOpeningDialogRun CWallDialog::OpeningRun()
{
    // The callback holds this, so it must not outlive the dialog. It is used up within the call it
    // is passed to.
    return [this](const CEmbrasureData& proposal, CEmbrasureData& accepted) {
        return RunEmbrasureDialog(proposal, accepted);
    };
}

void CWallDialog::OnBnClickedBtnEmbrasureMod(int, int)
{
    OnBnClickedBtnEmbrasureModify();
}

void CWallDialog::OnBnClickedBtnEmbrasureDelete()
{
    if (DeleteOpening(this, *m_pMessage, m_pUi->m_pEmbrasuresTableWidget, m_wall.Embrasures))
        Recalculate();
}

void CWallDialog::OnBnClickedBtnShowWallStructure()
{
    // The layers come from the module's set, not from the list shown, so a type without a
    // construction there, such as the one by norms, has nothing to open.
    if (!m_pModule)
        return;
    const auto found = m_pModule->m_wallConstructions.find(CConstructionData(m_wall.WallName));
    if (found == m_pModule->m_wallConstructions.end() || !m_pModule->GetDatabases())
        return;
    ShowLayerList(m_pModule->GetDatabases()->GetMaterialDatabase(), found->Layers, this);
}

void CWallDialog::OnBnClickedBtnOk()
{
    // An edit still under way ends first (refused: the dialog stays).
    if (!m_values.FinishEdits())
        return;
    // A negative measure is no wall: its area would lower the room's loss.
    const bool negative =
        m_wall.WallSquareWithoutEmbrasure < 0.0 || m_wall.WallLength < 0.0 || m_wall.WallHeight < 0.0;
    // Either an area or both measures will do. A length of 4 with a height and an area of 0 is
    // refused, while an area of 10 alone passes.
    const bool given =
        m_wall.WallSquareWithoutEmbrasure != 0.0 || (m_wall.WallHeight != 0.0 && m_wall.WallLength != 0.0);
    if (negative || !given)
    {
        ShowInformation(this, *m_pMessage, 52);
        return;
    }
    // Openings larger than the wall would give a negative net area.
    CEmbrasureTotals start;
    // The check is against the gross area: on a wall of 10, openings of 12 in all would leave a
    // net area of -2.
    start.ElementSquare = m_wall.WallSquareWithoutEmbrasure;
    if (CopyOpeningsWithResults(m_wall.Embrasures.begin(), m_wall.Embrasures.end(), start).ExceedsElement())
    {
        ShowInformation(this, *m_pMessage, 61);
        return;
    }
    if (m_wall.WallName.isEmpty())
    {
        ShowInformation(this, *m_pMessage, 51);
        return;
    }
    accept();
}

} // namespace QuorelHeatLoss
