#include "CSectionHeatingDialog.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "FieldRange.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "FieldGuard.h"
#include "MaterialDatabase.h"
#include "PipeDatabase.h"
#include "UserNumber.h"
#include "ui_DH_CSectionHeatingDialog.h"

#include <QMessageBox>

namespace QuorelHeatingDevices
{

CSectionHeatingDialog::CSectionHeatingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                             QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_DH_CSectionHeatingDialog), m_section(-1), m_pModule(module), m_pMessages(messages)
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : {m_pUi->widgetKIzolation, m_pUi->widgetFlow, m_pUi->widgetVelocity, m_pUi->widgetTempEnd})
        SetReadOnlyLook(edit, 212);
    for (QLineEdit* edit : {m_pUi->widgetDiamOutside, m_pUi->widgetDiamInside, m_pUi->widgetLambda})
        SetReadOnlyLook(edit, 211);
    for (QLineEdit* edit : {m_pUi->widgetTempBeg, m_pUi->widgetHeatLoad, m_pUi->widgetTempEnv, m_pUi->widgetLenHorz,
                            m_pUi->widgetLenVert, m_pUi->widgetLenComm, m_pUi->widgetWIzolation})
        connect(edit, &QLineEdit::textChanged, this, &CSectionHeatingDialog::slotDropResults);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CSectionHeatingDialog::slotOkClicked);
    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->calcButton, &QPushButton::clicked, this, &CSectionHeatingDialog::slotCalculateResults);
    connect(m_pUi->widgetPipeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotPipeComboChanged(ComboName(m_pUi->widgetPipeCmb, index)); });
    connect(m_pUi->widgetIzolationCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotHeaterComboChanged(ComboName(m_pUi->widgetIzolationCmb, index)); });
    // The inputs keep what is typed, red while it is refused; the
    // calculation and OK say the first refused one.
    QuorelModuleSkeleton::CFieldGuard guard = FieldTexts(*m_pMessages);
    guard.checkOnOk = true;
    for (QLineEdit* edit : {m_pUi->widgetTempBeg, m_pUi->widgetTempEnv})
        QuorelModuleSkeleton::GuardNumberField(edit, Ranges::Temperature, guard);
    QuorelModuleSkeleton::GuardNumberField(m_pUi->widgetHeatLoad, Ranges::HeatLoad, guard);
    for (QLineEdit* edit : {m_pUi->widgetLenHorz, m_pUi->widgetLenVert, m_pUi->widgetLenComm})
        QuorelModuleSkeleton::GuardNumberField(edit, Ranges::PipeLength, guard);
    QuorelModuleSkeleton::GuardNumberField(m_pUi->widgetWIzolation, Ranges::InsulationWidth, guard);
    // The section number is a whole number, refused where it is typed.
    guard.checkOnOk = false;
    guard.wholeNumber = true;
    QuorelModuleSkeleton::GuardNumberField(m_pUi->widgetSectionId, Ranges::SectionNumber, guard);
}

CSectionHeatingDialog::~CSectionHeatingDialog() = default;

void CSectionHeatingDialog::BlockAllSignals(bool block)
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))
            widget->blockSignals(block);
}

void CSectionHeatingDialog::ShowInputs()
{
    m_pUi->widgetSectionId->setText(QString::number(m_section.id));
    m_pUi->widgetTempBeg->setText(QuorelAuxiliary::ShownNumber(m_section.tempBeg, 2));
    m_pUi->widgetHeatLoad->setText(QuorelAuxiliary::ShownNumber(m_section.heatLoad, 2));
    m_pUi->widgetTempEnv->setText(QuorelAuxiliary::ShownNumber(m_section.tempEnv, 2));
    m_pUi->widgetLenHorz->setText(QuorelAuxiliary::ShownNumber(m_section.lenHorz, 2));
    m_pUi->widgetLenVert->setText(QuorelAuxiliary::ShownNumber(m_section.lenVert, 2));
    m_pUi->widgetLenComm->setText(QuorelAuxiliary::ShownNumber(m_section.lenComm, 2));
    m_pUi->widgetWIzolation->setText(QuorelAuxiliary::ShownNumber(m_section.izolationWidth, 2));
}

bool CSectionHeatingDialog::ReadSectionId(int& id)
{
    double value = 0.0;
    if (!QuorelModuleSkeleton::CheckGuardedField(m_pUi->widgetSectionId, value))
        return false;
    id = int(value);
    return true;
}

bool CSectionHeatingDialog::ReadInputs()
{
    QLineEdit* const fields[7] = {m_pUi->widgetTempBeg, m_pUi->widgetHeatLoad,   m_pUi->widgetWIzolation,
                                  m_pUi->widgetTempEnv, m_pUi->widgetLenHorz,    m_pUi->widgetLenVert,
                                  m_pUi->widgetLenComm};
    if (!QuorelModuleSkeleton::CheckGuardedFields({m_pUi->widgetSectionId, fields[0], fields[1], fields[2],
                                                   fields[3], fields[4], fields[5], fields[6]}))
        return false;
    int id = 0;
    QuorelModuleSkeleton::GuardedFieldCount(m_pUi->widgetSectionId, id);
    double values[7] = {};
    for (int i = 0; i < 7; ++i)
        QuorelModuleSkeleton::GuardedFieldValue(fields[i], values[i]);
    m_section.id = id;
    m_section.tempBeg = values[0];
    m_section.heatLoad = values[1];
    m_section.izolationWidth = values[2];
    m_section.tempEnv = values[3];
    m_section.lenHorz = values[4];
    m_section.lenVert = values[5];
    m_section.lenComm = values[6];
    return true;
}

void CSectionHeatingDialog::SetData(const CSectionData& section)
{
    BlockAllSignals(true);
    m_section = section;
    m_stored = section;
    ShowInputs();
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
    // What the dialog filled in is in force; nothing shows as refused.
    QuorelModuleSkeleton::RememberFieldTexts(this);
}

void CSectionHeatingDialog::slotDropResults()
{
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
        m_section.pipeDiamO = QuorelAuxiliary::UserDoubleOr(pipe->d_outside, 0.0);
        m_section.pipeDiamI = QuorelAuxiliary::UserDoubleOr(pipe->d_inside, 0.0);
        m_section.pipeLambda = QuorelAuxiliary::UserDoubleOr(pipe->lamda, 0.0);
    }
    ShowPipe();
}

void CSectionHeatingDialog::ShowPipe()
{
    m_pUi->widgetDiamOutside->setText(QuorelAuxiliary::ShownNumber(m_section.pipeDiamO, 2));
    m_pUi->widgetDiamInside->setText(QuorelAuxiliary::ShownNumber(m_section.pipeDiamI, 2));
    m_pUi->widgetLambda->setText(QuorelAuxiliary::ShownNumber(m_section.pipeLambda, 2));
    slotDropResults();
}

void CSectionHeatingDialog::slotHeaterComboChanged(QString text)
{
    m_section.izolationType = text;
    // The section's own insulation keeps its conductivity.
    if (text == m_stored.izolationType && m_stored.izolationLamda != 0.0)
    {
        m_section.izolationLamda = m_stored.izolationLamda;
        m_pUi->widgetKIzolation->setText(QuorelAuxiliary::ShownNumber(m_section.izolationLamda, 3));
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
        const QuorelMaterialDatabase::CMaterialEntry* material = group->FindMaterial(text);
        m_section.izolationLamda = material ? QuorelAuxiliary::UserDoubleOr(material->GetK2(), 0.0) : 0.0;
    }
    m_pUi->widgetKIzolation->setText(QuorelAuxiliary::ShownNumber(m_section.izolationLamda, 3));
    slotDropResults();
}

void CSectionHeatingDialog::slotCalculateResults()
{
    if (!ReadInputs())
        return;
    m_section.tempEnd = m_section.flow = m_section.velocity = 0.0;
    calcPipeSection(m_pModule ? m_pModule->GetData() : CHeatingDevicesData(), m_section);
    m_pUi->widgetFlow->setText(QuorelAuxiliary::ShownNumber(m_section.flow, 3));
    m_pUi->widgetVelocity->setText(QuorelAuxiliary::ShownNumber(m_section.velocity, 3));
    m_pUi->widgetTempEnd->setText(QuorelAuxiliary::ShownNumber(m_section.tempEnd, 2));
}

void CSectionHeatingDialog::slotOkClicked()
{
    if (m_pUi->widgetFlow->text().isEmpty() || m_pUi->widgetVelocity->text().isEmpty()
        || m_pUi->widgetTempEnd->text().isEmpty())
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(25), QMessageBox::Ok);
        return;
    }
    // The number takes no part in the calculation: it is read as it stands,
    // and a number another section has is refused here, so nothing typed is
    // lost.
    int id = 0;
    if (!ReadSectionId(id))
        return;
    if (m_takenIds.contains(id))
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(23), QMessageBox::Ok);
        m_pUi->widgetSectionId->setFocus();
        return;
    }
    m_section.id = id;
    accept();
}

} // namespace QuorelHeatingDevices
