#include "CHeatFluxDialog.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "HD_Fields.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "PipeDatabase.h"
#include "ReferenceNumber.h"
#include "UserNumber.h"
#include "ui_CHeatFluxDialog.h"

namespace QuorelHeatingDevices
{

CHeatFluxDialog::CHeatFluxDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                 QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_CHeatFluxDialog), m_pModule(module),
      m_pMessages(messages), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : {m_pUi->widgetDiamOutside, m_pUi->widgetDiamInside, m_pUi->widgetLambda,
                            m_pUi->widgetHeatFlux})
        SetReadOnlyLook(edit, 211);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CHeatFluxDialog::slotOkClicked);
    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->widgetPipeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotPipeComboChanged(ComboName(m_pUi->widgetPipeCmb, index)); });
    const std::pair<const char*, QLineEdit*> lengths[] = {{"runLenHorz", m_pUi->widgetLenHorz},
                                                          {"runLenVert", m_pUi->widgetLenVert}};
    for (const auto& length : lengths)
    {
        QuorelModuleSkeleton::CFieldValue* value = m_values[length.first];
        value->Bind(length.second);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, key = length.first](double v) {
            (qstrcmp(key, "runLenHorz") == 0 ? m_run.lenHorz : m_run.lenVert) = v;
            slotCalculateResults();
        });
    }
}

CHeatFluxDialog::~CHeatFluxDialog() = default;

void CHeatFluxDialog::SetData(double t1, double tRoom, double kPipe, const CHeatFluxData& run)
{
    m_t1 = t1;
    m_tRoom = tRoom;
    m_kPipe = kPipe;
    m_run = run;
    m_stored = run;
    m_pUi->widgetHeatFlux->setText(ResultNumber(m_run.heatFlux));
    m_values["runLenHorz"]->SetValue(m_run.lenHorz);
    m_values["runLenVert"]->SetValue(m_run.lenVert);
    m_values.MarkShown();
    m_pUi->widgetPipeCmb->blockSignals(true);
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetPipeDatabase())
        FillPipeCombo(m_pUi->widgetPipeCmb, databases->GetPipeDatabase()->GetPipes(), m_run.pipeType, StoredPipe());
    m_pUi->widgetPipeCmb->blockSignals(false);
    slotPipeComboChanged(ComboName(m_pUi->widgetPipeCmb, m_pUi->widgetPipeCmb->currentIndex()));
}

QString CHeatFluxDialog::EditedState() const
{
    return RecordText(m_run);
}

bool CHeatFluxDialog::StoredPipe() const
{
    return m_stored.pipeDiamO != 0.0 || m_stored.pipeDiamI != 0.0 || m_stored.pipeLambda != 0.0;
}

void CHeatFluxDialog::slotPipeComboChanged(QString text)
{
    m_run.pipeType = text;
    m_run.pipeDiamO = m_run.pipeDiamI = m_run.pipeLambda = 0.0;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelPipeDatabase::CPipeEntry* pipe =
        databases && databases->GetPipeDatabase() ? databases->GetPipeDatabase()->FindPipe(text) : nullptr;
    // The run's own pipe keeps the numbers it was sized with; another pipe
    // takes the pipe database's.
    if (text == m_stored.pipeType && StoredPipe())
    {
        m_run.pipeDiamO = m_stored.pipeDiamO;
        m_run.pipeDiamI = m_stored.pipeDiamI;
        m_run.pipeLambda = m_stored.pipeLambda;
    }
    else if (pipe)
    {
        QuorelDatabase::CReferenceNumbers numbers;
        ReadPipeNumbers(*pipe, numbers, m_run.pipeDiamO, m_run.pipeDiamI, m_run.pipeLambda);
        numbers.Say(this, m_pMessages->GetTitle());
    }
    m_pUi->widgetDiamOutside->setText(QuorelAuxiliary::ShownValue(m_run.pipeDiamO, 2));
    m_pUi->widgetDiamInside->setText(QuorelAuxiliary::ShownValue(m_run.pipeDiamI, 2));
    m_pUi->widgetLambda->setText(QuorelAuxiliary::ShownValue(m_run.pipeLambda, 2));
    slotCalculateResults();
}

void CHeatFluxDialog::slotCalculateResults()
{
    // The lengths committed; a length being typed counts once its edit ends.
    calcPipeHeatFlux(m_t1, m_tRoom, m_kPipe, m_run);
    m_pUi->widgetHeatFlux->setText(ResultNumber(m_run.heatFlux));
}

void CHeatFluxDialog::slotOkClicked()
{
    // An edit under way ends first; OK reads the values, never the texts.
    if (!m_values.FinishEdits() || !m_values.SayBeyondRange())
        return;
    accept();
}

} // namespace QuorelHeatingDevices
