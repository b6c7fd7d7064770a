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
#include "ReferenceNumber.h"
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
    connect(m_pUi->widgetPipeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotPipeComboChanged(ComboName(m_pUi->widgetPipeCmb, index)); });
    connect(m_pUi->widgetIzolationCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotHeaterComboChanged(ComboName(m_pUi->widgetIzolationCmb, index)); });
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

void CSectionHeatingDialog::BlockAllSignals(bool block)
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        if (qobject_cast<QComboBox*>(widget))
            widget->blockSignals(block);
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
    BlockAllSignals(true);
    m_section = section;
    m_stored = section;
    ShowInputs(startCalculated);
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetPipeDatabase())
        FillPipeCombo(m_pUi->widgetPipeCmb, databases->GetPipeDatabase()->GetPipes(), m_section.pipeType,
                      StoredPipe());
    if (databases && databases->GetMaterialDatabase())
    {
        const QuorelMaterialDatabase::CMaterialGroup* group =
            databases->GetMaterialDatabase()->FindGroup(InsulationGroupName());
        if (group)
            FillInsulationCombo(m_pUi->widgetIzolationCmb, group->GetMaterials(), m_section.izolationType,
                                m_stored.izolationLamda != 0.0);
    }
    BlockAllSignals(false);
    slotPipeComboChanged(ComboName(m_pUi->widgetPipeCmb, m_pUi->widgetPipeCmb->currentIndex()));
    slotHeaterComboChanged(ComboName(m_pUi->widgetIzolationCmb, m_pUi->widgetIzolationCmb->currentIndex()));
    slotDropResults();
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

bool CSectionHeatingDialog::StoredPipe() const
{
    return m_stored.pipeDiamO != 0.0 || m_stored.pipeDiamI != 0.0 || m_stored.pipeLambda != 0.0;
}

void CSectionHeatingDialog::slotPipeComboChanged(QString text)
{
    m_section.pipeType = text;
    // The section's own pipe keeps the numbers it was sized with; another
    // pipe takes the pipe database's.
    if (text == m_stored.pipeType && StoredPipe())
    {
        m_section.pipeDiamO = m_stored.pipeDiamO;
        m_section.pipeDiamI = m_stored.pipeDiamI;
        m_section.pipeLambda = m_stored.pipeLambda;
        ShowPipe();
        return;
    }
    m_section.pipeDiamO = m_section.pipeDiamI = m_section.pipeLambda = 0.0;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelPipeDatabase::CPipeEntry* pipe =
        databases && databases->GetPipeDatabase() ? databases->GetPipeDatabase()->FindPipe(text) : nullptr;
    if (pipe)
    {
        QuorelDatabase::CReferenceNumbers numbers;
        ReadPipeNumbers(*pipe, numbers, m_section.pipeDiamO, m_section.pipeDiamI, m_section.pipeLambda);
        numbers.Say(this, m_pMessages->GetTitle());
    }
    ShowPipe();
}

void CSectionHeatingDialog::ShowPipe()
{
    m_pUi->widgetDiamOutside->setText(QuorelAuxiliary::ShownValue(m_section.pipeDiamO, 2));
    m_pUi->widgetDiamInside->setText(QuorelAuxiliary::ShownValue(m_section.pipeDiamI, 2));
    m_pUi->widgetLambda->setText(QuorelAuxiliary::ShownValue(m_section.pipeLambda, 2));
    slotDropResults();
}

void CSectionHeatingDialog::slotHeaterComboChanged(QString text)
{
    m_section.izolationType = text;
    // The section's own insulation keeps its conductivity.
    if (text == m_stored.izolationType && m_stored.izolationLamda != 0.0)
    {
        m_section.izolationLamda = m_stored.izolationLamda;
        m_pUi->widgetKIzolation->setText(QuorelAuxiliary::ShownValue(m_section.izolationLamda, 3));
        slotDropResults();
        return;
    }
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelMaterialDatabase::CMaterialGroup* group =
        databases && databases->GetMaterialDatabase()
            ? databases->GetMaterialDatabase()->FindGroup(InsulationGroupName())
            : nullptr;
    if (group)
    {
        // A conductivity the database holds as no number within its range
        // is said, naming the material, and taken as none.
        const QuorelMaterialDatabase::CMaterialEntry* material = group->FindMaterial(text);
        QuorelDatabase::CReferenceNumbers numbers;
        m_section.izolationLamda = material ? numbers.Read(material->GetK2(), QuorelDatabase::Ranges::MaterialConductivity,
                                                           material->GetName(), QStringLiteral("K2"))
                                            : 0.0;
        numbers.Say(this, m_pMessages->GetTitle());
    }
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
