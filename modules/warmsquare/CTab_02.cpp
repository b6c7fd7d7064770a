#include "CTab_02.h"

#include "CQuorelWarmSquare.h"
#include "CRecalculationRunner.h"
#include "CommonDatabaseSet.h"
#include "IReportManager.h"
#include "SL_LayerTable.h"
#include "WS_Calculation.h"
#include "WS_Fields.h"
#include "WS_Message.h"
#include "WS_Recalculation.h"
#include "UserNumber.h"
#include "WS_References.h"
#include "ui_WS_CTab02.h"

#include <QMessageBox>

#include <cmath>

namespace QuorelWarmSquare
{

namespace
{

// The heat report is section 2 of the module.
constexpr int HeatReportSection = 2;

// A result as the page and the report show it (ResultText): the same
// whether the results were just calculated or read from the project.
QString Shown(double value)
{
    return ResultText(value);
}

} // namespace

CTab_02::CLoopInputs CTab_02::LoopInputs() const
{
    const CSquareData& d = Data();
    const QuorelCoolantDatabase::CCoolantRow& c = d.CoolantParams;
    return {d.Results.Temp_prin, d.Results.Q_pog, c.T, c.C, c.RO, c.VZK};
}

bool CTab_02::CLoopInputs::operator==(const CLoopInputs& other) const
{
    return meanTemperature == other.meanTemperature && fluxPerMetre == other.fluxPerMetre
        && coolantT == other.coolantT && coolantC == other.coolantC && coolantRO == other.coolantRO
        && coolantVZK == other.coolantVZK;
}

CTab_02::CTab_02(CQuorelWarmSquare* module, QWidget* parent)
    : QDialog(parent)
    , m_pUi(new Ui::WS_CTab02)
    , m_pModule(module)
    , m_pMessage(module ? module->GetMessage().data() : nullptr)
    , m_values(this, &Fields(), m_pMessage ? m_pMessage->GetTitle() : QString())
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("CTab_02"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->isReadOnly())
            QuorelSurfaceLoops::SetReadOnlyColours(edit);
    m_pRunner = new CRecalculationRunner(this);

    connect(this, &QDialog::finished, this, &CTab_02::OnActivated);
    connect(m_pUi->m_pStopCalculateBtn_2, &QPushButton::clicked, this, &CTab_02::OnBnClickedStopReCalculateBtn);
    connect(m_pUi->m_pCalculateBtn_2, &QPushButton::clicked, this, &CTab_02::OnBnClickedReCalculateBtn);
    connect(m_pUi->m_pCalculateBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedCalculateBtn);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_02::OnBnClickedBtnReportExcel);
    // The target is a coolant temperature as the project stores one: taken
    // when the edit is finished; a text that is no number, or one outside
    // the range, is said naming the field, and the value in force is shown
    // again (the target and the coolant's properties never left it).
    QuorelModuleSkeleton::CFieldValue* target = m_values["Temp_prin"];
    target->Bind(m_pUi->lineEdit_24);
    connect(target, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CTab_02::OnTargetCommitted);
}

CTab_02::~CTab_02() = default;

CSquareData& CTab_02::Data() const
{
    return m_pModule->GetData();
}

void CTab_02::ShowMessage(int number)
{
    QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(number), QMessageBox::Ok);
}

void CTab_02::OnActivated(int nCode)
{
    if (nCode == QDialog::Accepted)
        ShowResults();
}

void CTab_02::ShowResults()
{
    const CSquareData& d = Data();
    ShowValues(d.Results, d.CalcSnowLevelShowFall, d.CalcSnowLevelShowMove);
    // Results out of date are shown empty (what the project holds of them
    // shows), and said, until the user calculates.
    const bool outOfDate = !ResultsCalculated(d);
    m_pUi->m_pResultsNotice->setText(outOfDate ? m_pMessage->GetText(36) : QString());
    m_pUi->m_pResultsNotice->setVisible(outOfDate);
}

void CTab_02::LoadPage()
{
    m_dTempPrin = Data().Results.Temp_prin;
    ShowResults();
}

void CTab_02::ShowStep(const CRecalculationStep& step)
{
    ShowValues(step.results, step.levelFall, step.levelMove);
}

void CTab_02::ShowValues(const CSnowMeltResult& r, double levelFall, double levelMove)
{
    Ui::WS_CTab02& ui = *m_pUi;
    ui.lineEdit_1->setText(Shown(r.Q_nagrev_sneg));
    ui.lineEdit_3->setText(Shown(r.Q_plav_sneg));
    ui.lineEdit_5->setText(Shown(r.Q_tal_sneg));
    ui.lineEdit_7->setText(Shown(r.Q_isp_sneg));
    ui.lineEdit_9->setText(Shown(r.Q_konv_sneg));
    ui.lineEdit_11->setText(Shown(r.Q_rad_sneg));
    ui.lineEdit_13->setText(Shown(r.Q_ud_sneg));
    ui.lineEdit_2->setText(Shown(r.Q_nagrev_perenos));
    ui.lineEdit_4->setText(Shown(r.Q_plav_perenos));
    ui.lineEdit_6->setText(Shown(r.Q_tal_perenos));
    ui.lineEdit_8->setText(Shown(r.Q_isp_perenos));
    ui.lineEdit_10->setText(Shown(r.Q_konv_perenos));
    ui.lineEdit_12->setText(Shown(r.Q_rad_perenos));
    ui.lineEdit_14->setText(Shown(r.Q_ud_perenos));
    ui.lineEdit_15->setText(Shown(r.Q_raschet));
    ui.lineEdit_16->setText(Shown(r.Kpd * 100.0)); // stored as a fraction, shown in percent
    ui.lineEdit_17->setText(Shown(r.T_plav_sneg));
    ui.lineEdit_18->setText(Shown(r.T_plav_perenos));
    ui.lineEdit_19->setText(Shown(r.T_naled_sneg));
    ui.lineEdit_20->setText(Shown(r.T_naled_perenos));
    ui.lineEdit_21->setText(Shown(r.T_pl_sneg));
    ui.lineEdit_22->setText(Shown(r.T_pl_perenos));
    ui.lineEdit_23->setText(Shown(r.Temp_tn));
    if (std::isfinite(r.Temp_prin))
        m_values["Temp_prin"]->SetValue(r.Temp_prin);
    else
        m_values["Temp_prin"]->SetNotGiven();
    ui.lineEdit_25->setText(Shown(r.Q_fakt_verh));
    ui.lineEdit_26->setText(Shown(r.Q_poln));
    ui.lineEdit_27->setText(Shown(r.Q_summ));
    ui.lineEdit_28->setText(Shown(r.Q_pog));
    ui.lineEdit_29->setText(SnowLayerText(levelFall));
    ui.lineEdit_30->setText(SnowLayerText(levelMove));
    ui.lineEdit_31->setText(Shown(r.T_pl_MAX));
}

void CTab_02::OnBnClickedCalculateBtn()
{
    if (m_pRunner->IsRunning())
        return;
    CSquareData& d = Data();
    const CSquareData shown = d;
    const CLoopInputs before = LoopInputs();
    const ESnowMeltStatus status = CalculateSnowMelt(d, QuorelMaterialDatabase::LayerSetResistance(d.LayersUnder),
                                                   QuorelMaterialDatabase::LayerSetResistance(d.LayersOver));
    if (status != ESnowMeltStatus::Ok)
    {
        // The layer resistances are the record's even so.
        if (!SameRecord(shown, d))
            m_pModule->DataChanged();
        if (status == ESnowMeltStatus::MissingFenceHeight)
            QMessageBox::critical(this, m_pMessage->GetTitle(),
                                  m_pMessage->GetText(MessageNumberFor(status)).arg(d.Scheme.Description),
                                  QMessageBox::Ok);
        else
            ShowMessage(MessageNumberFor(status));
        return;
    }
    m_dTempPrin = d.Results.Temp_prin;
    // A coolant the database does not hold keeps the project's properties.
    FindCoolantRow(m_pModule->GetDatabases(), d.CoolantType, d.Results.Temp_prin, d.CoolantParams);
    // Results worked again as the record holds them change nothing.
    if (!SameRecord(shown, d))
        m_pModule->DataChanged();
    ShowResults();
    // Results the loops were calculated with, worked again alike, leave
    // their hydraulic results valid: nothing to ask.
    if (!(LoopInputs() == before))
        AskDeleteLoops();
}

void CTab_02::OnBnClickedReCalculateBtn()
{
    if (m_pRunner->IsRunning())
        return;
    // A target still being typed is taken (or refused) first.
    if (!m_values.FinishEdits())
        return;
    // The search starts from results worked on the inputs in force.
    if (!ResultsCalculated(Data()))
    {
        ShowMessage(37);
        return;
    }
    m_bStopRequested = false;
    CSquareData& d = Data();
    const CSquareData shown = d;
    const CLoopInputs before = LoopInputs();
    const CRecalculationOutcome outcome =
        m_pRunner->Run(d, RecalculationMode(d), m_dTempPrin, m_bStopRequested, m_pMessage->GetTitle(),
                       [this](const CRecalculationStep& step) { ShowStep(step); });
    ShowResults();
    if (!SameRecord(shown, d))
        m_pModule->DataChanged();
    if (const int message = MessageNumberFor(outcome))
        ShowMessage(message);
    // A search refused before its first step, or one that ends where the
    // loops were calculated, changed nothing the loops depend on.
    if ((outcome.end != ERecalculationEnd::Refused || outcome.iterations > 0) && !(LoopInputs() == before))
        AskDeleteLoops();
}

void CTab_02::OnBnClickedStopReCalculateBtn()
{
    m_bStopRequested = true;
}

void CTab_02::OnTargetCommitted(double value)
{
    m_dTempPrin = value;
    const CSquareData shown = Data();
    FindCoolantRow(m_pModule->GetDatabases(), Data().CoolantType, value, Data().CoolantParams);
    if (!SameRecord(shown, Data()))
        m_pModule->DataChanged();
    AskDeleteLoops();
}

void CTab_02::AskDeleteLoops()
{
    CSquareData& d = Data();
    if (d.Loops.empty())
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(18),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes)
    {
        d.Loops.clear();
        m_pModule->DataChanged();
    }
}

void CTab_02::StartHeatReport(QuorelInterfaces::ReportOutput kind)
{
    if (!m_pModule->StartReport(HeatReportSection, kind))
        QMessageBox::critical(this, m_pMessage->GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance), QMessageBox::Ok);
}

void CTab_02::OnBnClickedBtnReport()
{
    StartHeatReport(QuorelInterfaces::ReportPreview);
}

void CTab_02::OnBnClickedBtnReportPDF()
{
    StartHeatReport(QuorelInterfaces::ReportPdf);
}

void CTab_02::OnBnClickedBtnReportExcel()
{
    StartHeatReport(QuorelInterfaces::ReportWorkbook);
}

} // namespace QuorelWarmSquare
