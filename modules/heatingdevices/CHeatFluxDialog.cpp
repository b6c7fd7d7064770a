#include "CHeatFluxDialog.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "HD_Fields.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "PipeDatabase.h"
#include "ReferenceCombo.h"
#include "ReferenceNumber.h"
#include "WidgetWidth.h"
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
    // The pipe list is the view of the run's pipe: a pipe picked takes the
    // pipe base's numbers; the pipe shown picked again the numbers the run
    // was shown with.
    m_pPipe = m_values.Choice("pipeType");
    m_pPipe->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pPipe->AddDependent([this] {
        const CHeatFluxData shown = m_run;
        return std::function<void()>([this, shown] {
            m_run.pipeDiamO = shown.pipeDiamO;
            m_run.pipeDiamI = shown.pipeDiamI;
            m_run.pipeLambda = shown.pipeLambda;
        });
    });
    m_pPipe->Bind(m_pUi->widgetPipeCmb);
    connect(m_pPipe, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_run.pipeType = name; });
    connect(m_pPipe, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CHeatFluxDialog::slotPipePicked);
    connect(m_pPipe, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, &CHeatFluxDialog::ShowPipe);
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
    m_values["runLenHorz"]->SetValue(m_run.lenHorz);
    m_values["runLenVert"]->SetValue(m_run.lenVert);
    // The run's pipe as stored: one the pipe base lacks (or none) is shown
    // so, never another in its place. A run that holds no numbers of its
    // own for a pipe of the base (a new one) takes the base's.
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    QStringList names;
    if (databases && databases->GetPipeDatabase())
        for (const QuorelPipeDatabase::CPipeEntry& pipe : databases->GetPipeDatabase()->GetPipes())
            names << pipe.pipeType;
    m_pPipe->SetNames(names);
    m_pPipe->SetValue(m_run.pipeType);
    QuorelAuxiliary::FitComboToItems(m_pUi->widgetPipeCmb);
    if (m_run.pipeDiamO == 0.0 && m_run.pipeDiamI == 0.0 && m_run.pipeLambda == 0.0 && m_pPipe->IsListed())
        TakePipeNumbers(m_run.pipeType);
    ShowPipe();
    // What the choice shows now is the run the dialog was given (the
    // dialog takes its record as shown when it opens).
    m_values.MarkShown();
}

QString CHeatFluxDialog::EditedState() const
{
    return RecordText(m_run);
}

void CHeatFluxDialog::slotPipePicked(const QString& name)
{
    TakePipeNumbers(name);
    ShowPipe();
}

void CHeatFluxDialog::TakePipeNumbers(const QString& name)
{
    m_run.pipeDiamO = m_run.pipeDiamI = m_run.pipeLambda = 0.0;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const QuorelPipeDatabase::CPipeEntry* pipe =
        databases && databases->GetPipeDatabase() ? databases->GetPipeDatabase()->FindPipe(name) : nullptr;
    if (!pipe)
        return;
    QuorelDatabase::CReferenceNumbers numbers;
    ReadPipeNumbers(*pipe, numbers, m_run.pipeDiamO, m_run.pipeDiamI, m_run.pipeLambda);
    numbers.Say(this, m_pMessages->GetTitle());
}

void CHeatFluxDialog::ShowPipe()
{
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
