#include "LoopsDialog.h"

#include "DatabaseMessage.h"
#include "LoopCalculation.h"
#include "XmlValue.h"
#include "ui_LoopsDialog.h"

#include <QMessageBox>

namespace QuorelCoolantDatabase
{

namespace
{

void SetResultPalette(QWidget* field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(222, 222, 222));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(222, 222, 222));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    field->setPalette(palette);
}

// Whole millimetres, towards zero, within the range of the field.
int WholeMillimetres(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 100000.0)
        return 100000;
    return static_cast<int>(value);
}

} // namespace

CLoopsDialog::CLoopsDialog(QWidget* parent) : QDialog(parent), m_loop(0), m_pForm(new Ui::CLoopsDialog)
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The fields take what the loop reader of the project takes back:
    // lengths in metres and the collector diameter in millimetres within
    // the length range, counts within the count range.
    for (QDoubleSpinBox* field : {m_pForm->loopLength, m_pForm->sectionLength, m_pForm->pipeLengthMZ,
                                  m_pForm->pipeLengthRZ})
        field->setRange(QuorelAuxiliary::LengthRange.minimum, QuorelAuxiliary::LengthRange.maximum);
    m_pForm->collectorDiam->setRange(int(QuorelAuxiliary::LengthRange.minimum),
                                     int(QuorelAuxiliary::LengthRange.maximum));
    for (QSpinBox* field : {m_pForm->numOtvod, m_pForm->numKalach, m_pForm->numConnectors})
        field->setRange(int(QuorelAuxiliary::CountRange.minimum), int(QuorelAuxiliary::CountRange.maximum));
    for (QWidget* field : {static_cast<QWidget*>(m_pForm->loopLenghtSumm), static_cast<QWidget*>(m_pForm->loopHeatPressure),
                           static_cast<QWidget*>(m_pForm->coolantExpenditure), static_cast<QWidget*>(m_pForm->coolantVelocity),
                           static_cast<QWidget*>(m_pForm->pressureLoss)})
        SetResultPalette(field);

    connect(m_pForm->radioButton1, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio1);
    connect(m_pForm->radioButton2, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio2);
    connect(m_pForm->radioButton3, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio3);
    connect(m_pForm->radioButton4, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio4);
    connect(m_pForm->radioButton5, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio5);
    connect(m_pForm->okButton, &QPushButton::clicked, this, &CLoopsDialog::slotClickedOk);
    connect(m_pForm->loopLength, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CLoopsDialog::slotChangeEbLoopLength);
    connect(m_pForm->collectorN, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CLoopsDialog::slotChangeEbCollectorId);
    connect(m_pForm->leadingSectionBox, &QCheckBox::clicked, this, &CLoopsDialog::slotCalculateClicked);
    for (QDoubleSpinBox* field : {m_pForm->loopLength, m_pForm->sectionLength})
        connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &CLoopsDialog::slotCalculateClicked);
    for (QSpinBox* field : {m_pForm->numOtvod, m_pForm->numKalach, m_pForm->numConnectors, m_pForm->collectorDiam})
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, &CLoopsDialog::slotCalculateClicked);
    for (QDoubleSpinBox* field : {m_pForm->pipeLengthMZ, m_pForm->pipeLengthRZ})
        connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &CLoopsDialog::slotCalculateClicked);
}

CLoopsDialog::~CLoopsDialog()
{
    delete m_pForm;
}

void CLoopsDialog::BlockInputSignals(bool block)
{
    const QList<QWidget*> fields = {m_pForm->loopLength,         m_pForm->sectionLength,
                                    m_pForm->numOtvod,           m_pForm->numKalach,
                                    m_pForm->numConnectors,      m_pForm->collectorN,
                                    m_pForm->collectorDiam,      m_pForm->loopLenghtSumm,
                                    m_pForm->loopHeatPressure,   m_pForm->coolantExpenditure,
                                    m_pForm->coolantVelocity,    m_pForm->pressureLoss,
                                    m_pForm->pipeLengthMZ,       m_pForm->pipeLengthRZ,
                                    m_pForm->leadingSectionBox};
    for (QWidget* field : fields)
        field->blockSignals(block);
}

void CLoopsDialog::setLoopInputs(const std::set<CCollectorData>& collectors, const double& tempDiff,
                                 const CCoolantRow& coolantRow, const CLoopData& loop, const double& heatFluxMain,
                                 const double& pipeDiamInside, const double& pipeUndulation,
                                 const double& pipeLengthCommon, const double& heatFluxEdge,
                                 const double& squareEdge, const double& pipeStepEdge, const double& squareMain)
{
    m_loop = loop;
    m_coolantRow = coolantRow;
    m_tempDiff = tempDiff;
    m_heatFluxMain = heatFluxMain;
    m_heatFluxEdge = heatFluxEdge;
    m_pipeDiamInside = pipeDiamInside;
    m_pipeUndulation = pipeUndulation;
    m_pipeLengthCommon = pipeLengthCommon;
    m_squareEdge = squareEdge;
    m_squareMain = squareMain;
    m_pipeStepEdge = pipeStepEdge;
    if (&collectors != &m_collectors)
        m_collectors = collectors;

    BlockInputSignals(true);
    m_pForm->loopLength->setValue(m_loop.LoopLength);
    m_pForm->sectionLength->setValue(m_loop.SectionsLeadingLength);
    m_pForm->numOtvod->setValue(m_loop.NumPipeBends);
    m_pForm->numKalach->setValue(m_loop.NumKalatchs);
    m_pForm->numConnectors->setValue(m_loop.NumJoints);
    m_pForm->collectorN->setValue(m_loop.IdCollector > 100000u ? 100000 : static_cast<int>(m_loop.IdCollector));
    m_pForm->collectorDiam->setValue(WholeMillimetres(m_loop.DiamCollector));
    m_pForm->loopLenghtSumm->setValue(m_loop.LoopLengthSumm);
    m_pForm->loopHeatPressure->setValue(m_loop.LoopHeatLoad);
    m_pForm->coolantExpenditure->setValue(m_loop.Expenditure);
    m_pForm->coolantVelocity->setValue(m_loop.Velocity);
    m_pForm->pressureLoss->setValue(m_loop.LoopPressureLoss);
    m_pForm->pipeLengthMZ->setValue(m_loop.PipeLengthM);
    m_pForm->pipeLengthRZ->setValue(m_loop.PipeLengthR);
    m_pForm->leadingSectionBox->setChecked(m_loop.IsLeadingSecUsed);
    BlockInputSignals(false);

    if (m_loop.HideZoneChoice)
    {
        // Without an edge zone the whole loop lies in the main zone: a new
        // loop length must not be split by the choice of an earlier loop.
        // The lengths of the record stay until the loop length changes.
        m_pForm->groupBox_3->hide();
        m_pForm->radioButton2->setChecked(true);
        m_pForm->radioButton4->setChecked(true);
        EnableZoneButtons(true);
        m_pForm->pipeLengthMZ->setEnabled(false);
        m_pForm->pipeLengthRZ->setEnabled(false);
    }
    else
        RestoreZoneChoice();

    adjustSize();
    slotChangeEbCollectorId(m_pForm->collectorN->value());
}

void CLoopsDialog::RestoreZoneChoice()
{
    switch (m_loop.RadioID)
    {
    case ZoneProportional:
        m_pForm->groupBox_3->show();
        m_pForm->radioButton1->setChecked(true);
        slotClickedRadio1();
        break;
    case ZoneSeparateMain:
        m_pForm->groupBox_3->show();
        m_pForm->radioButton2->setChecked(true);
        slotClickedRadio2();
        break;
    case ZoneGiven:
        m_pForm->groupBox_3->show();
        m_pForm->radioButton3->setChecked(true);
        slotClickedRadio3();
        break;
    case ZoneMain:
    case ZoneSeparateEdge:
        // A loop of its own in one zone: separate edge-zone loops with the
        // zone the loop was saved with.
        m_pForm->groupBox_3->show();
        m_pForm->radioButton2->setChecked(true);
        EnableZoneButtons(true);
        if (m_loop.RadioID == ZoneSeparateEdge)
        {
            m_pForm->radioButton5->setChecked(true);
            slotClickedRadio5();
        }
        else
        {
            m_pForm->radioButton4->setChecked(true);
            slotClickedRadio4();
        }
        break;
    default:
        break;
    }
}

void CLoopsDialog::EnableZoneButtons(bool zoneButtons)
{
    m_pForm->radioButton4->setEnabled(zoneButtons);
    m_pForm->radioButton5->setEnabled(zoneButtons);
}

void CLoopsDialog::ShowZoneLengths()
{
    BlockInputSignals(true);
    m_pForm->pipeLengthMZ->setValue(m_loop.PipeLengthM);
    m_pForm->pipeLengthRZ->setValue(m_loop.PipeLengthR);
    BlockInputSignals(false);
}

void CLoopsDialog::slotClickedRadio1()
{
    EnableZoneButtons(false);
    m_pForm->pipeLengthMZ->setEnabled(false);
    m_pForm->pipeLengthRZ->setEnabled(false);
    m_loop.PipeLengthR = CLoopCalculation::ProportionalEdgeLength(m_loop.LoopLength, m_squareEdge,
                                                                  m_pipeLengthCommon, m_pipeStepEdge);
    m_loop.PipeLengthM = m_loop.LoopLength - m_loop.PipeLengthR;
    ShowZoneLengths();
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio2()
{
    EnableZoneButtons(true);
    m_pForm->pipeLengthMZ->setEnabled(false);
    m_pForm->pipeLengthRZ->setEnabled(false);
    m_pForm->radioButton4->setChecked(true);
    slotClickedRadio4();
}

void CLoopsDialog::slotClickedRadio3()
{
    EnableZoneButtons(false);
    m_pForm->pipeLengthMZ->setEnabled(true);
    m_pForm->pipeLengthRZ->setEnabled(true);
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio4()
{
    if (m_pForm->radioButton4->isChecked())
    {
        m_loop.PipeLengthR = 0.0;
        m_loop.PipeLengthM = m_loop.LoopLength;
    }
    ShowZoneLengths();
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio5()
{
    if (m_pForm->radioButton5->isChecked())
    {
        m_loop.PipeLengthR = m_loop.LoopLength;
        m_loop.PipeLengthM = 0.0;
    }
    ShowZoneLengths();
    slotCalculateClicked();
}

void CLoopsDialog::slotChangeEbLoopLength(double value)
{
    m_loop.LoopLength = value > m_pipeLengthCommon ? 0.0 : value;
    if (m_pForm->radioButton2->isChecked())
    {
        // Separate edge-zone loops: the loop stays in the zone it is in.
        if (m_pForm->radioButton5->isChecked())
            slotClickedRadio5();
        else
            slotClickedRadio2();
    }
    else if (m_pForm->radioButton3->isChecked())
        slotClickedRadio3();
    else
        slotClickedRadio1();
}

void CLoopsDialog::slotChangeEbCollectorId(int number)
{
    m_loop.DiamCollector = 0.0;
    m_loop.IdCollector = number < 0 ? 0u : static_cast<unsigned int>(number);
    const auto collector = m_collectors.find(CCollectorData(number));
    if (collector != m_collectors.end())
        m_loop.DiamCollector = collector->DiamCollector;
    m_pForm->collectorDiam->setValue(WholeMillimetres(m_loop.DiamCollector));
    slotCalculateClicked();
}

void CLoopsDialog::slotCalculateClicked()
{
    m_loop.LoopLength = m_pForm->loopLength->value();
    m_loop.SectionsLeadingLength = m_pForm->sectionLength->value();
    m_loop.NumPipeBends = m_pForm->numOtvod->value();
    m_loop.NumKalatchs = m_pForm->numKalach->value();
    m_loop.NumJoints = m_pForm->numConnectors->value();
    m_loop.IdCollector = static_cast<unsigned int>(m_pForm->collectorN->value());
    m_loop.DiamCollector = m_pForm->collectorDiam->value();
    m_loop.PipeLengthM = m_pForm->pipeLengthMZ->value();
    m_loop.PipeLengthR = m_pForm->pipeLengthRZ->value();

    CLoopCalculationInputs inputs;
    inputs.SpecificHeat = m_coolantRow.GetC();
    inputs.Density = m_coolantRow.GetRO();
    inputs.Viscosity = m_coolantRow.GetVZK();
    inputs.TempDiff = m_tempDiff;
    inputs.HeatFluxMain = m_heatFluxMain;
    inputs.HeatFluxEdge = m_heatFluxEdge;
    inputs.PipeDiamInside = m_pipeDiamInside;
    inputs.PipeRoughness = m_pipeUndulation;
    inputs.LeadingSectionsHeat = m_pForm->leadingSectionBox->isChecked();
    CLoopCalculation(inputs).Calculate(m_loop);

    m_pForm->loopLenghtSumm->setValue(m_loop.LoopLengthSumm);
    m_pForm->loopHeatPressure->setValue(m_loop.LoopHeatLoad);
    m_pForm->coolantExpenditure->setValue(m_loop.Expenditure);
    m_pForm->coolantVelocity->setValue(m_loop.Velocity);
    m_pForm->pressureLoss->setValue(m_loop.LoopPressureLoss);
}

int CLoopsDialog::CheckedZoneChoice() const
{
    if (m_pForm->radioButton1->isChecked())
        return ZoneProportional;
    if (m_pForm->radioButton2->isChecked())
        return m_pForm->radioButton5->isChecked() ? ZoneSeparateEdge : ZoneSeparateMain;
    if (m_pForm->radioButton3->isChecked())
        return ZoneGiven;
    if (m_pForm->radioButton4->isChecked())
        return ZoneMain;
    return ZoneSeparateEdge;
}

void CLoopsDialog::slotClickedOk()
{
    m_loop.RadioID = CheckedZoneChoice();
    m_loop.IsLeadingSecUsed = m_pForm->leadingSectionBox->isChecked();
    if (m_pForm->collectorDiam->value() == 0)
    {
        QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
        QMessageBox::critical(this, messages.GetTitle(), messages.GetText(QuorelDatabase::MsgCollectorDiameterZero),
                              QMessageBox::Ok);
        return;
    }
    if (m_acceptCheck && !m_acceptCheck(m_loop, this))
        return;
    accept();
}

} // namespace QuorelCoolantDatabase
