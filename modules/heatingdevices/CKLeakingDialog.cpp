#include "CKLeakingDialog.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "ConnectionNodesDatabase.h"
#include "HD_Calculation.h"
#include "FieldRange.h"
#include "FieldWidth.h"
#include "WidgetWidth.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "RadiatorValvesDatabase.h"
#include "UserNumber.h"
#include "ui_DH_CKLeakingDialog.h"

#include <QBuffer>
#include <QImageReader>
#include <QMessageBox>

namespace QuorelHeatingDevices
{

namespace
{
const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& NoNodes()
{
    static const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry> none;
    return none;
}
} // namespace

CKLeakingDialog::CKLeakingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                 QWidget* parent)
    : QDialog(parent), m_pUi(new Ui_DH_CKLeakingDialog), m_pModule(module), m_pMessages(messages)
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->label_5->hide();
    m_pUi->widgetRate->hide();
    SetEditable(m_pUi->widgetLeaking, false);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CKLeakingDialog::slotOkClicked);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->widgetConnectionNode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotNodeChanged(m_pUi->widgetConnectionNode->itemText(index)); });
    connect(m_pUi->widgetCalcLeaking, &QGroupBox::clicked, this, &CKLeakingDialog::slotCalcClicked);
    for (QLineEdit* edit : {m_pUi->widgetInnerDiam1, m_pUi->widgetInnerDiam2, m_pUi->widgetInnerDiam3,
                            m_pUi->widgetKInput2, m_pUi->widgetKOutput2})
        connect(edit, &QLineEdit::textChanged, this, &CKLeakingDialog::slotCalculate);
    connect(m_pUi->widgetKInput, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotKInputChanged(m_pUi->widgetKInput->itemText(index)); });
    connect(m_pUi->widgetKOutput, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotKOutputChanged(m_pUi->widgetKOutput->itemText(index)); });
    connect(m_pUi->widgetLeaking, &QLineEdit::textChanged, this, &CKLeakingDialog::slotKLeakingChanged);
    QuorelModuleSkeleton::SetFieldRange(m_pUi->widgetLeaking, Ranges::FlowIn);
    for (QLineEdit* edit : {m_pUi->widgetInnerDiam1, m_pUi->widgetInnerDiam2, m_pUi->widgetInnerDiam3})
        QuorelModuleSkeleton::SetFieldRange(edit, Ranges::Diameter);
    for (QLineEdit* edit : {m_pUi->widgetKInput2, m_pUi->widgetKOutput2})
        QuorelModuleSkeleton::SetFieldRange(edit, Ranges::ValveCapacity);
    for (QLineEdit* edit : {m_pUi->widgetInnerDiam1, m_pUi->widgetInnerDiam2, m_pUi->widgetInnerDiam3,
                            m_pUi->widgetKInput2, m_pUi->widgetKOutput2, m_pUi->widgetLeaking})
        QuorelModuleSkeleton::FitFieldToRange(edit);
}

CKLeakingDialog::~CKLeakingDialog() = default;

void CKLeakingDialog::SetEditable(QLineEdit* edit, bool editable)
{
    if (editable)
    {
        edit->setReadOnly(false);
        edit->setPalette(m_pUi->widgetInnerDiam1->palette());
    }
    else
    {
        SetReadOnlyLook(edit, 222);
    }
}

void CKLeakingDialog::BlockInputs(bool block)
{
    QWidget* const widgets[] = {m_pUi->widgetConnectionNode, m_pUi->widgetLeaking,    m_pUi->widgetKInput,
                                m_pUi->widgetKOutput,        m_pUi->widgetKInput2,    m_pUi->widgetKOutput2,
                                m_pUi->widgetInnerDiam1,     m_pUi->widgetInnerDiam2, m_pUi->widgetInnerDiam3};
    for (QWidget* widget : widgets)
        widget->blockSignals(block);
}

void CKLeakingDialog::ResetWidgets()
{
    m_pUi->widgetNodeImage->setPixmap(QPixmap());
    for (QLineEdit* edit : {m_pUi->widgetRate, m_pUi->widgetLeaking, m_pUi->widgetInnerDiam1, m_pUi->widgetInnerDiam2,
                            m_pUi->widgetInnerDiam3, m_pUi->widgetKInput2, m_pUi->widgetKOutput2})
        edit->clear();
    m_pUi->widgetCalcLeaking->setEnabled(false);
    m_pUi->widgetCalcLeaking->setChecked(false);
    m_pUi->widgetKInput->clear();
    m_pUi->widgetKOutput->clear();
}

void CKLeakingDialog::UpdateLeakingState()
{
    const bool readOnly =
        m_data.wasCalculated || (!m_pUi->widgetLeaking->text().isEmpty() && !m_data.wasEntered);
    SetEditable(m_pUi->widgetLeaking, !readOnly);
}

void CKLeakingDialog::ShowNodeImage(const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node)
{
    QByteArray bytes = node.image;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QImage image = reader.read();
    m_pUi->widgetNodeImage->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void CKLeakingDialog::FillValves(bool input)
{
    QComboBox* combo = input ? m_pUi->widgetKInput : m_pUi->widgetKOutput;
    QLineEdit* edit = input ? m_pUi->widgetKInput2 : m_pUi->widgetKOutput2;
    const QString word = input ? tr("вход") : tr("выход");
    combo->clear();
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetRadiatorValvesDatabase())
    {
        for (const QuorelRadiatorValvesDatabase::CRadiatorValveGroup& group :
             databases->GetRadiatorValvesDatabase()->GetGroups())
            for (const QuorelRadiatorValvesDatabase::CRadiatorValveEntry& valve : group.valves)
                if (valve.setupType.toLower().contains(word))
                    combo->addItem(valve.vendor + QStringLiteral(": ") + valve.model + QStringLiteral("; ")
                                       + valve.description,
                                   valve.koef);
    }
    QuorelAuxiliary::FitComboToItems(combo);
    if (combo->count() == 0)
    {
        SetEditable(edit, true);
        return;
    }
    if (input)
        slotKInputChanged(combo->currentText());
    else
        slotKOutputChanged(combo->currentText());
    SetEditable(edit, false);
}

bool CKLeakingDialog::SelectValve(bool input, const QString& mark)
{
    QComboBox* combo = input ? m_pUi->widgetKInput : m_pUi->widgetKOutput;
    const int index = combo->findText(mark, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

void CKLeakingDialog::SetData(int systemType, int group, const CKLeakingData& data)
{
    m_systemType = systemType;
    m_group = group;
    m_data = data;
    BlockInputs(true);
    m_pUi->widgetConnectionNode->clear();
    ResetWidgets();
    m_pUi->widgetCalcLeaking->setChecked(m_data.wasCalculated);
    m_pUi->widgetCalcLeaking->setEnabled(m_data.canCalculated);

    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const auto& nodes = databases && databases->GetConnectionNodesDatabase()
                            ? databases->GetConnectionNodesDatabase()->GetNodes()
                            : NoNodes();
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : nodes)
        if (node.sysNum == systemType)
            m_pUi->widgetConnectionNode->addItem(node.description);
    QuorelAuxiliary::FitComboToItems(m_pUi->widgetConnectionNode);
    const int index = m_pUi->widgetConnectionNode->findText(m_data.connectionNode,
                                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_pUi->widgetConnectionNode->setCurrentIndex(index >= 0 ? index : 0);

    m_pUi->widgetRate->setText(Fixed(m_data.rate));
    m_pUi->widgetInnerDiam1->setText(Fixed(m_data.diamInsideBranch));
    m_pUi->widgetInnerDiam2->setText(Fixed(m_data.diamInsideDevice));
    m_pUi->widgetInnerDiam3->setText(Fixed(m_data.diamInsideBypass));

    if (m_data.wasCalculated || m_data.wasEntered)
    {
        // The stored valves and capacities are shown as they were chosen;
        // a valve no longer in the database falls back to the first one.
        const CKLeakingData stored = m_data;
        m_pUi->widgetLeaking->setText(Fixed(m_data.kLeaking));
        FillValves(true);
        if (SelectValve(true, stored.valveInputMark))
        {
            m_data.valveInputMark = stored.valveInputMark;
            m_data.valveInputK = stored.valveInputK;
            m_pUi->widgetKInput2->setText(Fixed(stored.valveInputK));
        }
        if (m_pUi->widgetKInput2->text().isEmpty())
            m_pUi->widgetKInput2->setText(Fixed(m_data.valveInputK));
        FillValves(false);
        if (SelectValve(false, stored.valveOutputMark))
        {
            m_data.valveOutputMark = stored.valveOutputMark;
            m_data.valveOutputK = stored.valveOutputK;
            m_pUi->widgetKOutput2->setText(Fixed(stored.valveOutputK));
        }
        if (m_pUi->widgetKOutput2->text().isEmpty())
            m_pUi->widgetKOutput2->setText(Fixed(m_data.valveOutputK));
        UpdateLeakingState();
        for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : nodes)
            if (node.sysNum == systemType && node.description == m_data.connectionNode)
            {
                m_data.nodeKey = node.id + 1;
                ShowNodeImage(node);
                break;
            }
    }
    else
    {
        slotNodeChanged(m_pUi->widgetConnectionNode->currentText());
    }
    BlockInputs(false);
}

void CKLeakingDialog::slotNodeChanged(QString text)
{
    BlockInputs(true);
    m_data.connectionNode = text;
    m_data.wasEntered = m_data.wasCalculated = m_data.canCalculated = false;
    ResetWidgets();
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    const auto& nodes = databases && databases->GetConnectionNodesDatabase()
                            ? databases->GetConnectionNodesDatabase()->GetNodes()
                            : NoNodes();
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : nodes)
    {
        if (node.sysNum != m_systemType || node.description != text)
            continue;
        ShowNodeImage(node);
        m_data.rate = node.rate;
        m_data.nodeKey = node.id + 1;
        m_pUi->widgetRate->setText(Fixed(node.rate));
        if (node.leaking == 0.0)
        {
            m_pUi->widgetCalcLeaking->setEnabled(true);
            m_data.canCalculated = true;
            m_data.kLeaking = 0.0;
        }
        else
        {
            m_pUi->widgetLeaking->setText(Fixed(node.leaking));
            m_data.kLeaking = node.leaking;
        }
        UpdateLeakingState();
        FillValves(true);
        FillValves(false);
    }
    // With no node of this system the coefficient can still be typed.
    UpdateLeakingState();
    BlockInputs(false);
}

void CKLeakingDialog::slotKInputChanged(QString text)
{
    const int index = m_pUi->widgetKInput->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
    {
        qCritical("[ERROR] text not found %s", qPrintable(text));
        return;
    }
    m_data.valveInputK = m_pUi->widgetKInput->itemData(index).toDouble();
    m_data.valveInputMark = text;
    m_pUi->widgetKInput2->setText(Fixed(m_data.valveInputK));
}

void CKLeakingDialog::slotKOutputChanged(QString text)
{
    const int index = m_pUi->widgetKOutput->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
    {
        qCritical("[ERROR] text not found %s", qPrintable(text));
        return;
    }
    m_data.valveOutputK = m_pUi->widgetKOutput->itemData(index).toDouble();
    m_data.valveOutputMark = text;
    m_pUi->widgetKOutput2->setText(Fixed(m_data.valveOutputK));
}

void CKLeakingDialog::slotKLeakingChanged(QString text)
{
    Q_UNUSED(text);
    m_data.wasEntered = true;
}

void CKLeakingDialog::slotCalcClicked(bool val)
{
    m_data.wasCalculated = val;
    m_pUi->widgetLeaking->clear();
    m_data.kLeaking = 0.0;
    UpdateLeakingState();
    if (val)
        slotCalculate();
}

void CKLeakingDialog::slotCalculate()
{
    // Fields on their way to a number count as 0 until they are one.
    // (A number outside its field's range counts as 0 as well; OK names it.)
    m_data.diamInsideBranch = FieldNumberOr(m_pUi->widgetInnerDiam1, 0.0);
    m_data.diamInsideDevice = FieldNumberOr(m_pUi->widgetInnerDiam2, 0.0);
    m_data.diamInsideBypass = FieldNumberOr(m_pUi->widgetInnerDiam3, 0.0);
    m_data.valveInputK = FieldNumberOr(m_pUi->widgetKInput2, 0.0);
    m_data.valveOutputK = FieldNumberOr(m_pUi->widgetKOutput2, 0.0);
    m_data.kLeaking = calcFlowInCoefficient(m_data, m_group);
    m_pUi->widgetLeaking->setText(Fixed(m_data.kLeaking));
}

void CKLeakingDialog::slotOkClicked()
{
    double value = 0.0;
    const QString text = m_pUi->widgetLeaking->text();
    if (text.trimmed().isEmpty())
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(24), QMessageBox::Ok);
        return;
    }
    if (m_data.wasCalculated)
    {
        // The inputs of the calculated coefficient within their ranges.
        for (QLineEdit* edit : {m_pUi->widgetInnerDiam1, m_pUi->widgetInnerDiam2, m_pUi->widgetInnerDiam3,
                                m_pUi->widgetKInput2, m_pUi->widgetKOutput2})
        {
            double input = 0.0;
            if (!edit->text().trimmed().isEmpty() && !ReadFieldNumber(this, *m_pMessages, edit, input))
                return;
        }
    }
    if (!ReadFieldNumber(this, *m_pMessages, m_pUi->widgetLeaking, value))
        return;
    if (value == 0.0)
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(24), QMessageBox::Ok);
        return;
    }
    m_data.kLeaking = value;
    accept();
}

} // namespace QuorelHeatingDevices
