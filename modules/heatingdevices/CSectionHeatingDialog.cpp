#include "CSectionHeatingDialog.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "HD_DialogSupport.h"
#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "MaterialDatabase.h"
#include "PipeDatabase.h"
#include "ReferenceCombo.h"
#include "ReferenceNumber.h"
#include "WidgetWidth.h"
#include "ReferenceRanges.h"
#include "UserNumber.h"
#include "ui_DH_CSectionHeatingDialog.h"

#include <QMessageBox>

namespace QuorelHeatingDevices
{

CSectionHeatingDialog::CSectionHeatingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                             QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_DH_CSectionHeatingDialog), m_section(-1),
      m_pModule(module), m_pMessages(messages), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : {m_pUi->widgetKIzolation, m_pUi->widgetFlow, m_pUi->widgetVelocity, m_pUi->widgetTempEnd})
        SetReadOnlyLook(edit, 212);
    for (QLineEdit* edit : {m_pUi->widgetDiamOutside, m_pUi->widgetDiamInside, m_pUi->widgetLambda})
        SetReadOnlyLook(edit, 211);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CSectionHeatingDialog::slotOkClicked);
    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->calcButton, &QPushButton::clicked, this, &CSectionHeatingDialog::slotCalculateResults);
    // The pipe and insulation lists are the views of the section's pipe
    // and insulation: one picked takes the base's numbers; the one shown
    // picked again the numbers the section was shown with.
    m_pPipe = m_values.Choice("pipeType");
    m_pPipe->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pPipe->AddDependent([this] {
        const CSectionData shown = m_section;
        return std::function<void()>([this, shown] {
            m_section.pipeDiamO = shown.pipeDiamO;
            m_section.pipeDiamI = shown.pipeDiamI;
            m_section.pipeLambda = shown.pipeLambda;
        });
    });
    m_pPipe->Bind(m_pUi->widgetPipeCmb);
    connect(m_pPipe, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_section.pipeType = name; });
    connect(m_pPipe, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CSectionHeatingDialog::slotPipePicked);
    connect(m_pPipe, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, &CSectionHeatingDialog::ShowPipe);
    m_pInsulation = m_values.Choice("izolationType");
    m_pInsulation->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pInsulation->AddDependent([this] {
        const double lambda = m_section.izolationLamda;
        return std::function<void()>([this, lambda] { m_section.izolationLamda = lambda; });
    });
    m_pInsulation->Bind(m_pUi->widgetIzolationCmb);
    connect(m_pInsulation, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_section.izolationType = name; });
    connect(m_pInsulation, &QuorelModuleSkeleton::CChoiceValue::Picked, this,
            &CSectionHeatingDialog::slotHeaterPicked);
    connect(m_pInsulation, &QuorelModuleSkeleton::CChoiceValue::PutBack, this,
            &CSectionHeatingDialog::ShowInsulation);
    BindInputs();
}

CSectionHeatingDialog::~CSectionHeatingDialog() = default;

void CSectionHeatingDialog::BindInputs()
{
    // Every input is refused where its edit ends, naming it; the section
    // and its results follow committed values only.
    const auto bind = [this](const char* key, QLineEdit* edit, std::function<void(double)> write) {
        QuorelModuleSkeleton::CFieldValue* value = m_values[key];
        value->Bind(edit);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, write](double number) {
            write(number);
            slotDropResults();
        });
    };
    // The number takes no part in the calculation: the results stay.
    QuorelModuleSkeleton::CFieldValue* id = m_values["id"];
    id->Bind(m_pUi->widgetSectionId);
    connect(id, &QuorelModuleSkeleton::CFieldValue::Committed, this,
            [this](double number) { m_section.id = int(number); });
    bind("tempBeg", m_pUi->widgetTempBeg, [this](double v) { m_section.tempBeg = v; });
    bind("heatLoad", m_pUi->widgetHeatLoad, [this](double v) { m_section.heatLoad = v; });
    bind("tempEnv", m_pUi->widgetTempEnv, [this](double v) { m_section.tempEnv = v; });
    bind("lenHorz", m_pUi->widgetLenHorz, [this](double v) { m_section.lenHorz = v; });
    bind("lenVert", m_pUi->widgetLenVert, [this](double v) { m_section.lenVert = v; });
    bind("lenComm", m_pUi->widgetLenComm, [this](double v) { m_section.lenComm = v; });
    bind("izolationWidth", m_pUi->widgetWIzolation, [this](double v) { m_section.izolationWidth = v; });
}

void CSectionHeatingDialog::ShowInputs(bool startCalculated)
{
    m_values["id"]->SetValue(m_section.id);
    if (startCalculated)
        m_values["tempBeg"]->SetCalculated(m_section.tempBeg);
    else
        m_values["tempBeg"]->SetValue(m_section.tempBeg);
    m_values["heatLoad"]->SetValue(m_section.heatLoad);
    m_values["tempEnv"]->SetValue(m_section.tempEnv);
    m_values["lenHorz"]->SetValue(m_section.lenHorz);
    m_values["lenVert"]->SetValue(m_section.lenVert);
    m_values["lenComm"]->SetValue(m_section.lenComm);
    m_values["izolationWidth"]->SetValue(m_section.izolationWidth);
    m_values.MarkShown();
}

void CSectionHeatingDialog::SetData(const CSectionData& section, bool startCalculated)
{
    m_section = section;
    ShowInputs(startCalculated);
    // The section's pipe and insulation as stored: one the base lacks (or
    // none) is shown so, never another in its place. One of the base the
    // section holds no numbers for (a new section) takes the base's.
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    QStringList pipes;
    if (databases && databases->GetPipeDatabase())
        for (const QuorelPipeDatabase::CPipeEntry& pipe : databases->GetPipeDatabase()->GetPipes())
            pipes << pipe.pipeType;
    QStringList insulations;
    if (databases && databases->GetMaterialDatabase())
        if (const QuorelMaterialDatabase::CMaterialGroup* group =
                databases->GetMaterialDatabase()->FindGroup(InsulationGroupName()))
            for (const QuorelMaterialDatabase::CMaterialEntry& material : group->GetMaterials())
                insulations << material.GetName();
    m_pPipe->SetNames(pipes);
    m_pPipe->SetValue(m_section.pipeType);
    m_pInsulation->SetNames(insulations);
    m_pInsulation->SetValue(m_section.izolationType);
    QuorelAuxiliary::FitComboToItems(m_pUi->widgetPipeCmb);
    QuorelAuxiliary::FitComboToItems(m_pUi->widgetIzolationCmb);
    if (m_section.pipeDiamO == 0.0 && m_section.pipeDiamI == 0.0 && m_section.pipeLambda == 0.0
        && m_pPipe->IsListed())
        TakePipeNumbers(m_section.pipeType);
    if (m_section.izolationLamda == 0.0 && m_pInsulation->IsListed())
        TakeInsulationNumber(m_section.izolationType);
    ShowPipe();
    ShowInsulation();
    // What the choices show now is the section the dialog was given (the
    // dialog takes its record as shown when it opens).
    m_values.MarkShown();
}

QString CSectionHeatingDialog::EditedState() const
{
    return RecordText(m_section);
}

void CSectionHeatingDialog::slotDropResults()
{
    m_calculated = false;
    m_pUi->widgetFlow->clear();
    m_pUi->widgetVelocity->clear();
    m_pUi->widgetTempEnd->clear();
}

void CSectionHeatingDialog::slotPipePicked(const QString& name)
{
    TakePipeNumbers(name);
    ShowPipe();
}

void CSectionHeatingDialog::TakePipeNumbers(const QString& name)
{
    m_section.pipeDiamO = m_section.pipeDiamI = m_section.pipeLambda = 0.0;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelPipeDatabase::CPipeEntry* pipe =
        databases && databases->GetPipeDatabase() ? databases->GetPipeDatabase()->FindPipe(name) : nullptr;
    if (!pipe)
        return;
    QuorelDatabase::CReferenceNumbers numbers;
    ReadPipeNumbers(*pipe, numbers, m_section.pipeDiamO, m_section.pipeDiamI, m_section.pipeLambda);
    numbers.Say(this, m_pMessages->GetTitle());
}

void CSectionHeatingDialog::ShowPipe()
{
    m_pUi->widgetDiamOutside->setText(QuorelAuxiliary::ShownValue(m_section.pipeDiamO, 2));
    m_pUi->widgetDiamInside->setText(QuorelAuxiliary::ShownValue(m_section.pipeDiamI, 2));
    m_pUi->widgetLambda->setText(QuorelAuxiliary::ShownValue(m_section.pipeLambda, 2));
    slotDropResults();
}

void CSectionHeatingDialog::slotHeaterPicked(const QString& name)
{
    TakeInsulationNumber(name);
    ShowInsulation();
}

void CSectionHeatingDialog::TakeInsulationNumber(const QString& name)
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelMaterialDatabase::CMaterialGroup* group =
        databases && databases->GetMaterialDatabase()
            ? databases->GetMaterialDatabase()->FindGroup(InsulationGroupName())
            : nullptr;
    if (!group)
        return;
    // A conductivity the database holds as no number within its range is
    // said, naming the material, and taken as none.
    const QuorelMaterialDatabase::CMaterialEntry* material = group->FindMaterial(name);
    QuorelDatabase::CReferenceNumbers numbers;
    m_section.izolationLamda = material ? numbers.Read(material->GetK2(), QuorelDatabase::Ranges::MaterialConductivity,
                                                       material->GetName(), QStringLiteral("K2"))
                                        : 0.0;
    numbers.Say(this, m_pMessages->GetTitle());
}

void CSectionHeatingDialog::ShowInsulation()
{
    m_pUi->widgetKIzolation->setText(QuorelAuxiliary::ShownValue(m_section.izolationLamda, 3));
    slotDropResults();
}

void CSectionHeatingDialog::slotCalculateResults()
{
    // An edit under way ends first: a refused text is said and calculates
    // nothing; a taken one is in the section.
    if (!m_values.FinishEdits())
        return;
    m_section.tempEnd = m_section.flow = m_section.velocity = 0.0;
    calcPipeSection(m_pModule ? m_pModule->GetData() : CHeatingDevicesData(), m_section);
    m_pUi->widgetFlow->setText(ResultNumber(m_section.flow));
    m_pUi->widgetVelocity->setText(ResultNumber(m_section.velocity));
    m_pUi->widgetTempEnd->setText(ResultNumber(m_section.tempEnd));
    m_calculated = true;
}

void CSectionHeatingDialog::slotOkClicked()
{
    // An edit under way ends first (a taken text drops the results: they
    // no longer follow the inputs).
    if (!m_values.FinishEdits())
        return;
    if (!m_calculated)
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(25), QMessageBox::Ok);
        return;
    }
    // The number takes no part in the calculation; a number another section
    // has is refused here, so nothing typed is lost.
    if (m_takenIds.contains(m_section.id))
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(23), QMessageBox::Ok);
        m_pUi->widgetSectionId->setFocus();
        return;
    }
    accept();
}

} // namespace QuorelHeatingDevices
