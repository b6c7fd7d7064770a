#include "CKLeakingDialog.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "ConnectionNodesDatabase.h"
#include "HD_Calculation.h"
#include "HD_Fields.h"
#include "FieldWidth.h"
#include "WidgetWidth.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "RadiatorValvesDatabase.h"
#include "ReferenceCombo.h"
#include "UserNumber.h"
#include "ui_DH_CKLeakingDialog.h"

#include <QBuffer>
#include <QImageReader>
#include <QMessageBox>

#include <map>

namespace QuorelHeatingDevices
{

namespace
{
const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& NoNodes()
{
    static const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry> none;
    return none;
}

// The capacity of the valve an item of a valve list stands for.
const int ValveCapacityRole = Qt::UserRole + 1;

// A record holds a node of its own with its coefficient once it was
// accepted (OK refuses a coefficient of 0) or typed or calculated; a new
// record takes the node catalogue's values.
bool HoldsOwnNode(const CKLeakingData& data)
{
    return data.wasCalculated || data.wasEntered || data.kLeaking != 0.0;
}
} // namespace

CKLeakingDialog::CKLeakingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                 QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_DH_CKLeakingDialog), m_pModule(module),
      m_pMessages(messages), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->label_5->hide();
    m_pUi->widgetRate->hide();
    SetEditable(m_pUi->widgetLeaking, false);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CKLeakingDialog::slotOkClicked);
    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A choice is the chosen item's name (its data), never the text it shows.
    connect(m_pUi->widgetConnectionNode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CKLeakingDialog::slotNodeChanged);
    connect(m_pUi->widgetCalcLeaking, &QGroupBox::clicked, this, &CKLeakingDialog::slotCalcClicked);
    connect(m_pUi->widgetKInput, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CKLeakingDialog::slotKInputChanged);
    connect(m_pUi->widgetKOutput, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CKLeakingDialog::slotKOutputChanged);
    // The inputs of the calculation: each committed value is the record's,
    // and a calculated coefficient follows it.
    const std::pair<const char*, QLineEdit*> inputs[] = {
        {"diamInsideBranch", m_pUi->widgetInnerDiam1}, {"diamInsideDevice", m_pUi->widgetInnerDiam2},
        {"diamInsideBypass", m_pUi->widgetInnerDiam3}, {"valveInputK", m_pUi->widgetKInput2},
        {"valveOutputK", m_pUi->widgetKOutput2}};
    for (const auto& input : inputs)
    {
        QuorelModuleSkeleton::CFieldValue* value = m_values[input.first];
        value->Bind(input.second);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, key = input.first] {
            const QByteArray field(key);
            double& member = field == "diamInsideBranch" ? m_data.diamInsideBranch
                : field == "diamInsideDevice"            ? m_data.diamInsideDevice
                : field == "diamInsideBypass"            ? m_data.diamInsideBypass
                : field == "valveInputK"                 ? m_data.valveInputK
                                                         : m_data.valveOutputK;
            member = m_values[key]->ValueOr(0.0);
            if (m_data.wasCalculated)
                slotCalculate();
        });
    }
    // A coefficient typed is the record's, entered by hand.
    QuorelModuleSkeleton::CFieldValue* leaking = m_values["kLeaking"];
    leaking->Bind(m_pUi->widgetLeaking);
    connect(leaking, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, leaking] {
        m_data.kLeaking = leaking->ValueOr(0.0);
        m_data.wasEntered = true;
    });
    for (QLineEdit* edit : {m_pUi->widgetInnerDiam1, m_pUi->widgetInnerDiam2, m_pUi->widgetInnerDiam3,
                            m_pUi->widgetKInput2, m_pUi->widgetKOutput2, m_pUi->widgetLeaking})
        QuorelModuleSkeleton::FitFieldToRange(edit);
}

CKLeakingDialog::~CKLeakingDialog() = default;

QString CKLeakingDialog::EditedState() const
{
    return RecordText(m_data);
}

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
    m_pUi->widgetRate->clear();
    for (QuorelModuleSkeleton::CFieldValue* value : m_values.Values())
        value->SetNotGiven();
    m_pUi->widgetCalcLeaking->setEnabled(false);
    m_pUi->widgetCalcLeaking->setChecked(false);
    m_pUi->widgetKInput->clear();
    m_pUi->widgetKOutput->clear();
}

void CKLeakingDialog::UpdateLeakingState()
{
    const bool readOnly =
        m_data.wasCalculated || (m_values["kLeaking"]->IsGiven() && !m_data.wasEntered);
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

void CKLeakingDialog::FillValves(bool input, bool stored)
{
    QComboBox* combo = input ? m_pUi->widgetKInput : m_pUi->widgetKOutput;
    QLineEdit* edit = input ? m_pUi->widgetKInput2 : m_pUi->widgetKOutput2;
    const QString word = input ? tr("вход") : tr("выход");
    QStringList names;
    std::map<QString, double> capacities;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetRadiatorValvesDatabase())
    {
        for (const QuorelRadiatorValvesDatabase::CRadiatorValveGroup& group :
             databases->GetRadiatorValvesDatabase()->GetGroups())
            for (const QuorelRadiatorValvesDatabase::CRadiatorValveEntry& valve : group.valves)
                if (valve.setupType.toLower().contains(word))
                {
                    const QString name =
                        valve.vendor + QStringLiteral(": ") + valve.model + QStringLiteral("; ") + valve.description;
                    names << name;
                    capacities.emplace(name, valve.koef);
                }
    }
    // The record's valve with its own capacity: a valve the database lacks
    // stays the record's, marked.
    const QString& mark = input ? m_stored.valveInputMark : m_stored.valveOutputMark;
    const double capacity = input ? m_stored.valveInputK : m_stored.valveOutputK;
    QuorelDatabase::FillReferenceCombo(combo, names, stored ? mark : QString(), stored);
    for (int i = 0; i < combo->count(); ++i)
    {
        const auto found = capacities.find(QuorelDatabase::ReferenceComboName(combo, i));
        combo->setItemData(i, found != capacities.end() ? found->second : capacity, ValveCapacityRole);
    }
    QuorelAuxiliary::FitComboToItems(combo);
    QuorelModuleSkeleton::CFieldValue* value = m_values[input ? "valveInputK" : "valveOutputK"];
    if (names.isEmpty())
    {
        SetEditable(edit, true);
        if (stored)
            value->SetValue(capacity);
        return;
    }
    SetEditable(edit, false);
    if (stored)
    {
        // A record without a valve on this side keeps none until one is
        // chosen.
        if (mark.isEmpty())
            combo->setCurrentIndex(-1);
        value->SetValue(capacity);
        return;
    }
    if (input)
        slotKInputChanged(combo->currentIndex());
    else
        slotKOutputChanged(combo->currentIndex());
}

void CKLeakingDialog::ShowStoredNode(const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& nodes)
{
    // The record's node, valves and coefficients as they were chosen, typed
    // or calculated.
    m_data = m_stored;
    ResetWidgets();
    m_pUi->widgetCalcLeaking->setChecked(m_data.wasCalculated);
    m_pUi->widgetCalcLeaking->setEnabled(m_data.canCalculated);
    m_pUi->widgetRate->setText(QuorelAuxiliary::ShownValue(m_data.rate, 2));
    m_values["diamInsideBranch"]->SetValue(m_data.diamInsideBranch);
    m_values["diamInsideDevice"]->SetValue(m_data.diamInsideDevice);
    m_values["diamInsideBypass"]->SetValue(m_data.diamInsideBypass);
    m_values["kLeaking"]->SetValue(m_data.kLeaking);
    FillValves(true, true);
    FillValves(false, true);
    UpdateLeakingState();
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : nodes)
        if (node.sysNum == m_systemType && node.description == m_data.connectionNode)
        {
            m_data.nodeKey = node.id + 1;
            ShowNodeImage(node);
            break;
        }
}

void CKLeakingDialog::SetData(int systemType, int group, const CKLeakingData& data)
{
    m_systemType = systemType;
    m_group = group;
    m_data = data;
    m_stored = data;
    m_storedOwn = HoldsOwnNode(data);
    BlockInputs(true);
    ResetWidgets();
    m_pUi->widgetCalcLeaking->setChecked(m_data.wasCalculated);
    m_pUi->widgetCalcLeaking->setEnabled(m_data.canCalculated);

    // The nodes of the system; the record's node the catalogue lacks stays
    // the record's, marked, when it holds values of its own.
    const auto& nodes = Nodes();
    QStringList names;
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : nodes)
        if (node.sysNum == systemType)
            names << node.description;
    QuorelDatabase::FillReferenceCombo(m_pUi->widgetConnectionNode, names, m_data.connectionNode, m_storedOwn);
    QuorelAuxiliary::FitComboToItems(m_pUi->widgetConnectionNode);

    if (m_storedOwn)
        ShowStoredNode(nodes);
    else
    {
        m_pUi->widgetRate->setText(QuorelAuxiliary::ShownValue(m_data.rate, 2));
        m_values["diamInsideBranch"]->SetValue(m_data.diamInsideBranch);
        m_values["diamInsideDevice"]->SetValue(m_data.diamInsideDevice);
        m_values["diamInsideBypass"]->SetValue(m_data.diamInsideBypass);
        slotNodeChanged(m_pUi->widgetConnectionNode->currentIndex());
    }
    BlockInputs(false);
    m_values.MarkShown();
}

const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& CKLeakingDialog::Nodes() const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    return databases && databases->GetConnectionNodesDatabase() ? databases->GetConnectionNodesDatabase()->GetNodes()
                                                                : NoNodes();
}

void CKLeakingDialog::slotNodeChanged(int index)
{
    BlockInputs(true);
    const QString name = QuorelDatabase::ReferenceComboName(m_pUi->widgetConnectionNode, index);
    const auto& nodes = Nodes();
    if (m_storedOwn && name == m_stored.connectionNode)
    {
        // The record's own node again: its own values again.
        ShowStoredNode(nodes);
        BlockInputs(false);
        return;
    }
    m_data.connectionNode = name;
    m_data.wasEntered = m_data.wasCalculated = m_data.canCalculated = false;
    ResetWidgets();
    // Another node than the record's starts its calculation's inputs empty,
    // as its fields show.
    if (name != m_stored.connectionNode)
    {
        m_data.diamInsideBranch = m_data.diamInsideDevice = m_data.diamInsideBypass = 0.0;
        m_data.valveInputK = m_data.valveOutputK = 0.0;
    }
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : nodes)
    {
        if (node.sysNum != m_systemType || node.description != name)
            continue;
        ShowNodeImage(node);
        m_data.rate = node.rate;
        m_data.nodeKey = node.id + 1;
        m_pUi->widgetRate->setText(QuorelAuxiliary::ShownValue(node.rate, 2));
        if (node.leaking == 0.0)
        {
            m_pUi->widgetCalcLeaking->setEnabled(true);
            m_data.canCalculated = true;
            m_data.kLeaking = 0.0;
        }
        else
        {
            m_data.kLeaking = node.leaking;
            m_values["kLeaking"]->SetValue(m_data.kLeaking);
        }
        UpdateLeakingState();
        FillValves(true, false);
        FillValves(false, false);
    }
    // With no node of this system the coefficient can still be typed.
    UpdateLeakingState();
    BlockInputs(false);
}

void CKLeakingDialog::slotKInputChanged(int index)
{
    if (index < 0)
        return;
    m_data.valveInputK = m_pUi->widgetKInput->itemData(index, ValveCapacityRole).toDouble();
    m_data.valveInputMark = QuorelDatabase::ReferenceComboName(m_pUi->widgetKInput, index);
    m_values["valveInputK"]->SetValue(m_data.valveInputK);
}

void CKLeakingDialog::slotKOutputChanged(int index)
{
    if (index < 0)
        return;
    m_data.valveOutputK = m_pUi->widgetKOutput->itemData(index, ValveCapacityRole).toDouble();
    m_data.valveOutputMark = QuorelDatabase::ReferenceComboName(m_pUi->widgetKOutput, index);
    m_values["valveOutputK"]->SetValue(m_data.valveOutputK);
}

void CKLeakingDialog::slotCalcClicked(bool val)
{
    m_data.wasCalculated = val;
    m_values["kLeaking"]->SetNotGiven();
    m_data.kLeaking = 0.0;
    UpdateLeakingState();
    if (val)
        slotCalculate();
}

void CKLeakingDialog::slotCalculate()
{
    // The inputs as committed (an empty one is 0).
    m_data.kLeaking = calcFlowInCoefficient(m_data, m_group);
    m_values["kLeaking"]->SetValue(m_data.kLeaking);
}

void CKLeakingDialog::slotOkClicked()
{
    // An edit under way ends first; OK reads the values, never the texts.
    if (!m_values.FinishEdits() || !m_values.SayBeyondRange())
        return;
    // The record's coefficient keeps every digit it has.
    const QuorelModuleSkeleton::CFieldValue* leaking = m_values["kLeaking"];
    if (!leaking->IsGiven() || leaking->Value() == 0.0)
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(24), QMessageBox::Ok);
        m_pUi->widgetLeaking->setFocus();
        return;
    }
    m_data.kLeaking = leaking->Value();
    accept();
}

} // namespace QuorelHeatingDevices
