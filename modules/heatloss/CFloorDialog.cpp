#include "CFloorDialog.h"

#include "CQuorelHeatLoss.h"
#include "CommonDatabaseSet.h"
#include "HL_Calculation.h"
#include "HL_Fields.h"
#include "FieldWidth.h"
#include "HL_DialogSupport.h"
#include "HL_ListRoutines.h"
#include "HL_Ranges.h"
#include "HL_Xml.h"
#include "ui_HL_CFloorDialog.h"

#include <QApplication>

namespace QuorelHeatLoss
{

namespace
{
// The five values of a type by norms: K1..K4 and n.
CEmbrasureTypeValues NormValues(double k1, double k2, double k3, double k4, double n)
{
    CEmbrasureTypeValues values;
    values.EmbrasureTypeKHeight = k1;
    values.EmbrasureTypeK1 = k2;
    values.EmbrasureTypeK2 = k3;
    values.EmbrasureTypeK3 = k4;
    values.EmbrasureTypeKHeatTransfer = n;
    return values;
}
} // namespace

CFloorDialog::CFloorDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : CRecordDialog(parent),
      m_pUi(new Ui::HL_CFloorDialog),
      module(module),
      messages(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetResultLook(m_pUi->lineEdit_7);
    // Each number field is a view of the floor's value, within the range the
    // project reader takes back; the floor follows what is committed.
    auto take = [this](double CFloorData::*member) {
        return TakeInto(this, floor, member, &CFloorDialog::Recalculate);
    };
    BindFields(m_values, this,
               {{"FloorSquare", m_pUi->lineEdit_1, take(&CFloorData::FloorSquare)},
                {"FloorSquare1", m_pUi->lineEdit_2, take(&CFloorData::FloorSquare1)},
                {"FloorSquare2", m_pUi->lineEdit_3, take(&CFloorData::FloorSquare2)},
                {"FloorSquare3", m_pUi->lineEdit_4, take(&CFloorData::FloorSquare3)},
                {"FloorSquare4", m_pUi->lineEdit_5, take(&CFloorData::FloorSquare4)},
                {"CalculatedTemperatureOuter", m_pUi->lineEdit_6, take(&CFloorData::CalculatedTemperatureOuter)}});
    // Wide enough for the largest area a zone takes.
    for (QLineEdit* edit : {m_pUi->lineEdit_1, m_pUi->lineEdit_2, m_pUi->lineEdit_3, m_pUi->lineEdit_4, m_pUi->lineEdit_5})
        QuorelModuleSkeleton::FitFieldToRange(edit);
    SetAcceptButton(m_pUi->m_pOkBtn);

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CFloorDialog::OnBnClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pShowFloorStructureBtn, &QPushButton::clicked, this,
            &CFloorDialog::OnBnClickedBtnShowFloorStructure);
    // The tick is the view of the floor's way of giving its type, the two
    // buttons of whether it lies over an overlap or on the ground; each
    // list the view of the floor's type in the list of that kind and way
    // (constructions of step 2 or kinds by norms), each a value of its own:
    // a kind or way chosen again shows the type the floor was shown with.
    m_pNormal = m_values.Flag("NormalFloor");
    m_pNormal->Bind(m_pUi->m_pFloorTypeOnNormChb);
    connect(m_pNormal, &QuorelModuleSkeleton::CFlagValue::Committed, this,
            &CFloorDialog::OnBnClickedCheckFloorTypeOnNorm);
    m_pOverlap = m_values.Flag("FloorDataOverlape");
    m_pOverlap->Bind(m_pUi->radioButton_1);
    m_pOverlap->BindOff(m_pUi->radioButton_2);
    connect(m_pOverlap, &QuorelModuleSkeleton::CFlagValue::Committed, this, &CFloorDialog::OnBnClickedOverlape);
    for (int overlap = 0; overlap < 2; ++overlap)
        for (int norms = 0; norms < 2; ++norms)
        {
            QuorelModuleSkeleton::CChoiceValue* type =
                overlap == 0 && norms == 0 ? m_values.Choice("FloorName")
                                           : new QuorelModuleSkeleton::CChoiceValue(Fields().Choice("FloorName"), this);
            type->SetTable(&Fields());
            type->SetTitle(messages->GetTitle());
            type->SetItemText(&ShownName);
            m_pTypes[overlap][norms] = type;
            connect(type, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CFloorDialog::OnTypeChosen);
        }
}

CFloorDialog::~CFloorDialog()
{
    delete m_pUi;
}

void CFloorDialog::SetFloor(const CFloorData& f, const int& value, const CModeData& mode, const double& area,
                            const double& temperature)
{
    floor = f;
    buildingTypeId = value;
    roomArea = area;
    roomMode = mode;
    floor.CalculatedTemperatureOuter = temperature;
    if (floor.FloorSquare == 0.0)
        floor.FloorSquare = roomArea;
    if (floor.FloorSquare2 + floor.FloorSquare1 + floor.FloorSquare3 + floor.FloorSquare4 == 0.0)
        floor.FloorSquare1 = roomArea;

    // A required resistance of 0 gives no coefficient (0), never an infinite one.
    const CBuildingTypeNorms& norms = roomMode.Norms;
    overlapNormTypes.clear();
    groundNormTypes.clear();
    // Keyed by the untranslated kinds the ceilings and floors store (shown translated).
    auto key = [](const char* text) { return QString::fromUtf8(text); };
    overlapNormTypes[key("Перекрытие над проездом")] =
        NormValues(CoefficientFromResistance(norms.CoveringPassage), 0, 0, 0, 1);
    overlapNormTypes[key("Перекрытие над холодным подвалом, сообщающимся с наружным воздухом")] =
        NormValues(CoefficientFromResistance(norms.CoveringBasement), 0, 0, 0, 0.9);
    overlapNormTypes[key("Перекрытие чердачное")] = NormValues(CoefficientFromResistance(norms.CoveringLoft), 0, 0, 0, 0.9);
    overlapNormTypes[key("Перекрытие над неотапливаемым подвалом со световыми проемами в стенах")] =
        NormValues(CoefficientFromResistance(norms.CoveringBasement1), 0, 0, 0, 0.75);
    overlapNormTypes[key("Перекрытие над неотапливаемыми подвалами без световых проемов в стенах")] =
        NormValues(CoefficientFromResistance(norms.CoveringBasement2), 0, 0, 0, 0.6);
    overlapNormTypes[key("Перекрытие над техническим подпольем, расположенным ниже уровня земли")] =
        NormValues(CoefficientFromResistance(norms.CoveringBasement3), 0, 0, 0, 0.4);
    overlapNormTypes[key("Перекрытие межэтажное")] = NormValues(CoefficientFromResistance(norms.CoveringLoft), 0, 0, 0, 1);
    groundNormTypes[key("Полы по грунту")] = NormValues(0.476, 0.233, 0.116, 0.07, 1);

    filling = true;
    m_pNormal->SetValue(floor.NormalFloor);
    m_pOverlap->SetValue(floor.FloorDataOverlape);
    static const TConstructionSet none;
    TypeValue(true, false)->SetNames(OfferedNames(module ? module->m_ceilingConstructions : none));
    TypeValue(false, false)->SetNames(OfferedNames(module ? module->m_floorConstructions : none));
    TypeValue(true, true)->SetNames(OfferedNames(overlapNormTypes));
    TypeValue(false, true)->SetNames(OfferedNames(groundNormTypes));
    // A new floor (no type yet) takes the first of its list.
    if (floor.FloorName.isEmpty())
        floor.FloorName = TypeValue()->Names().value(0);
    for (QuorelModuleSkeleton::CChoiceValue* type :
         {TypeValue(true, false), TypeValue(false, false), TypeValue(true, true), TypeValue(false, true)})
        type->SetValue(type == TypeValue() ? floor.FloorName : QString());
    BindTypeLists();
    EnableKindBoxes();

    ShowHeatLoss();
    m_values["FloorSquare"]->SetValue(floor.FloorSquare);
    m_values["FloorSquare1"]->SetValue(floor.FloorSquare1);
    m_values["FloorSquare2"]->SetValue(floor.FloorSquare2);
    m_values["FloorSquare3"]->SetValue(floor.FloorSquare3);
    m_values["FloorSquare4"]->SetValue(floor.FloorSquare4);
    m_values["CalculatedTemperatureOuter"]->SetValue(floor.CalculatedTemperatureOuter);
    filling = false;
    Recalculate();
    // What the dialog shows now is the floor it was given.
    MarkShown();
}

QString CFloorDialog::EditedState() const
{
    return RecordText(floor);
}

QuorelModuleSkeleton::CChoiceValue* CFloorDialog::TypeValue(bool overlap, bool norms) const
{
    return m_pTypes[overlap ? 1 : 0][norms ? 1 : 0];
}

QuorelModuleSkeleton::CChoiceValue* CFloorDialog::TypeValue() const
{
    return TypeValue(floor.FloorDataOverlape, floor.NormalFloor);
}

void CFloorDialog::BindTypeLists()
{
    TypeValue(true, floor.NormalFloor)->Bind(m_pUi->m_pOverlapeCmb);
    TypeValue(false, floor.NormalFloor)->Bind(m_pUi->m_pGroundCmb);
}

void CFloorDialog::EnableKindBoxes()
{
    m_pUi->m_pGroupBoxOverlape->setEnabled(floor.FloorDataOverlape);
    m_pUi->m_pGroupBoxGround->setEnabled(!floor.FloorDataOverlape);
}

void CFloorDialog::GetFloorCoefficients(double& n, double& k1, double& k2, double& k3, double& k4)
{
    n = k1 = k2 = k3 = k4 = 0.0;
    if (floor.NormalFloor)
    {
        const std::map<QString, CEmbrasureTypeValues>& table =
            floor.FloorDataOverlape ? overlapNormTypes : groundNormTypes;
        const auto found = table.find(floor.FloorName);
        if (found == table.end())
        {
            ShowCritical(this, *messages, 22, floor.FloorName);
            return;
        }
        k1 = found->second.EmbrasureTypeKHeight;
        if (!floor.FloorDataOverlape)
        {
            k2 = found->second.EmbrasureTypeK1;
            k3 = found->second.EmbrasureTypeK2;
            k4 = found->second.EmbrasureTypeK3;
        }
        n = found->second.EmbrasureTypeKHeatTransfer;
        return;
    }
    if (!module)
        return;
    const TConstructionSet& set = floor.FloorDataOverlape ? module->m_ceilingConstructions : module->m_floorConstructions;
    if (set.empty())
        return;
    const auto found = set.find(CConstructionData(floor.FloorName));
    if (found == set.end())
    {
        ShowCritical(this, *messages, 20, floor.FloorName);
        return;
    }
    const std::vector<double>& k = found->KHeatTransmission;
    if (floor.FloorDataOverlape && k.size() == 1)
    {
        k1 = k[0];
        n = found->ConstructionKn;
    }
    else if (!floor.FloorDataOverlape && k.size() == 4)
    {
        k1 = k[0];
        k2 = k[1];
        k3 = k[2];
        k4 = k[3];
        n = 1.0;
    }
    else
    {
        ShowCritical(this, *messages, 20, floor.FloorName);
    }
}

void CFloorDialog::Recalculate()
{
    GetFloorCoefficients(floor.FloorK, floor.KHeatTransfer1, floor.KHeatTransfer2, floor.KHeatTransfer3,
                         floor.KHeatTransfer4);
    CalculateFloor(floor, roomMode);
    ShowHeatLoss();
}

void CFloorDialog::ShowHeatLoss()
{
    // A type without coefficients (a norm of 0, no construction) has no loss to show.
    const bool known = floor.FloorDataOverlape ? floor.KHeatTransfer1 != 0.0 && floor.FloorK != 0.0
                                               : (floor.KHeatTransfer1 != 0.0 || floor.KHeatTransfer2 != 0.0
                                                  || floor.KHeatTransfer3 != 0.0 || floor.KHeatTransfer4 != 0.0);
    m_pUi->lineEdit_7->setText(known ? FormatValue(floor.HeatLoss) : QString());
}

void CFloorDialog::OnTypeChosen(const QString& name)
{
    if (filling || sender() != TypeValue())
        return;
    floor.FloorName = name;
    Recalculate();
}

void CFloorDialog::FollowKind()
{
    // The list of the kind and way the floor now has shows the type the
    // floor was shown with in it, else its first; the type shown is the
    // type used.
    BindTypeLists();
    EnableKindBoxes();
    QuorelModuleSkeleton::CChoiceValue* type = TypeValue();
    const QString name = type->ShownValue().isEmpty() ? type->Names().value(0) : type->ShownValue();
    type->ShowValue(name);
    floor.FloorName = name;
    Recalculate();
}

void CFloorDialog::OnBnClickedOverlape(bool overlap)
{
    if (filling)
        return;
    floor.FloorDataOverlape = overlap;
    FollowKind();
}

void CFloorDialog::OnBnClickedCheckFloorTypeOnNorm(bool normal)
{
    if (filling)
        return;
    floor.NormalFloor = normal;
    FollowKind();
}

void CFloorDialog::OnBnClickedBtnOk()
{
    // An edit still under way ends first (refused: the dialog stays).
    if (!m_values.FinishEdits())
        return;
    // A negative area would lower the room's loss: it is no area either.
    bool refused = false;
    if (floor.FloorDataOverlape)
        refused = !(floor.FloorSquare > 0.0);
    else
        refused = floor.FloorSquare1 < 0.0 || floor.FloorSquare2 < 0.0 || floor.FloorSquare3 < 0.0
                  || floor.FloorSquare4 < 0.0
                  || floor.FloorSquare2 + floor.FloorSquare1 + floor.FloorSquare3 + floor.FloorSquare4 == 0.0;
    if (refused)
    {
        ShowInformation(this, *messages, 47);
        return;
    }
    if (floor.FloorName.isEmpty())
    {
        ShowInformation(this, *messages, 50);
        return;
    }
    accept();
}

void CFloorDialog::OnBnClickedBtnShowFloorStructure()
{
    if (!module || !module->GetDatabases())
        return;
    const TConstructionSet& set = floor.FloorDataOverlape ? module->m_ceilingConstructions : module->m_floorConstructions;
    const auto found = set.find(CConstructionData(floor.FloorName));
    if (found == set.end())
        return;
    ShowLayerList(module->GetDatabases()->GetMaterialDatabase(), found->Layers, this);
}

} // namespace QuorelHeatLoss
