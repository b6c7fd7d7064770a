#include "CHeatFluxDialog.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "FieldRange.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "PipeDatabase.h"
#include "UserNumber.h"
#include "ui_CHeatFluxDialog.h"

namespace QuorelHeatingDevices
{

CHeatFluxDialog::CHeatFluxDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                 QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_CHeatFluxDialog), m_pModule(module), m_pMessages(messages)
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
    connect(m_pUi->widgetLenHorz, &QLineEdit::textChanged, this, &CHeatFluxDialog::slotCalculateResults);
    connect(m_pUi->widgetLenVert, &QLineEdit::textChanged, this, &CHeatFluxDialog::slotCalculateResults);
    connect(m_pUi->widgetPipeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotPipeComboChanged(ComboName(m_pUi->widgetPipeCmb, index)); });
    for (QLineEdit* edit : {m_pUi->widgetLenHorz, m_pUi->widgetLenVert})
        QuorelModuleSkeleton::SetFieldRange(edit, Ranges::PipeLength);
}

CHeatFluxDialog::~CHeatFluxDialog() = default;

void CHeatFluxDialog::SetData(double t1, double tRoom, double kPipe, const CHeatFluxData& run)
{
    m_t1 = t1;
    m_tRoom = tRoom;
    m_kPipe = kPipe;
    m_run = run;
    m_stored = run;
    QWidget* const widgets[] = {m_pUi->widgetHeatFlux, m_pUi->widgetLenHorz, m_pUi->widgetLenVert,
                                m_pUi->widgetPipeCmb};
    for (QWidget* widget : widgets)
        widget->blockSignals(true);
    m_pUi->widgetHeatFlux->setText(QuorelAuxiliary::ShownNumber(m_run.heatFlux, 2));
    m_pUi->widgetLenHorz->setText(QuorelAuxiliary::ShownNumber(m_run.lenHorz, 2));
    m_pUi->widgetLenVert->setText(QuorelAuxiliary::ShownNumber(m_run.lenVert, 2));
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetPipeDatabase())
        FillPipeCombo(m_pUi->widgetPipeCmb, databases->GetPipeDatabase()->GetPipes(), m_run.pipeType, StoredPipe());
    for (QWidget* widget : widgets)
        widget->blockSignals(false);
    slotPipeComboChanged(ComboName(m_pUi->widgetPipeCmb, m_pUi->widgetPipeCmb->currentIndex()));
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
        m_run.pipeDiamO = QuorelAuxiliary::UserDoubleOr(pipe->d_outside, 0.0);
        m_run.pipeDiamI = QuorelAuxiliary::UserDoubleOr(pipe->d_inside, 0.0);
        m_run.pipeLambda = QuorelAuxiliary::UserDoubleOr(pipe->lamda, 0.0);
    }
    m_pUi->widgetDiamOutside->setText(QuorelAuxiliary::ShownNumber(m_run.pipeDiamO, 2));
    m_pUi->widgetDiamInside->setText(QuorelAuxiliary::ShownNumber(m_run.pipeDiamI, 2));
    m_pUi->widgetLambda->setText(QuorelAuxiliary::ShownNumber(m_run.pipeLambda, 2));
    slotCalculateResults();
}

void CHeatFluxDialog::slotCalculateResults()
{
    // A length on its way to a number ("", "2,") counts as 0 until it is one;
    // OK refuses a text that is not a number.
    m_run.lenHorz = QuorelModuleSkeleton::GuardedFieldValueOr(m_pUi->widgetLenHorz, 0.0);
    m_run.lenVert = QuorelModuleSkeleton::GuardedFieldValueOr(m_pUi->widgetLenVert, 0.0);
    calcPipeHeatFlux(m_t1, m_tRoom, m_kPipe, m_run);
    m_pUi->widgetHeatFlux->setText(QuorelAuxiliary::ShownNumber(m_run.heatFlux, 2));
}

void CHeatFluxDialog::slotOkClicked()
{
    const std::pair<QLineEdit*, const QLabel*> fields[] = {{m_pUi->widgetLenHorz, m_pUi->gridLayout_len_label_0},
                                                           {m_pUi->widgetLenVert, m_pUi->gridLayout_len_label_1}};
    for (const auto& field : fields)
    {
        double value = 0.0;
        if (!field.first->text().trimmed().isEmpty()
            && !QuorelModuleSkeleton::ReadGuardedNumber(this, FieldTexts(*m_pMessages, field.second), field.first,
                                                        value))
            return;
    }
    accept();
}

} // namespace QuorelHeatingDevices
