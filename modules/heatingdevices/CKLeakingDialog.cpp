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
    connect(m_pUi->widgetCalcLeaking, &QGroupBox::clicked, this, &CKLeakingDialog::slotCalcClicked);
    // The node list is the view of the record's node: a node picked takes
    // the catalogue's values; the node shown picked again brings back the
    // record it was shown with, whatever another node left on the way.
    m_pNode = m_values.Choice("connectionNode");
    m_pNode->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pNode->AddDependent([this] {
        const CKLeakingData shown = m_data;
        return std::function<void()>([this, shown] {
            m_data = shown;
            ShowRecord();
        });
    });
    m_pNode->Bind(m_pUi->widgetConnectionNode);
    connect(m_pNode, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_data.connectionNode = name; });
    connect(m_pNode, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CKLeakingDialog::NodePicked);
    // The valve lists are the views of the record's valves: a valve picked
    // takes the base's capacity; the valve shown picked again the capacity
    // it was shown with.
    m_pInputValve = m_values.Choice("valveInputMark");
    m_pOutputValve = m_values.Choice("valveOutputMark");
    for (const bool input : {true, false})
    {
        QuorelModuleSkeleton::CChoiceValue* valve = Valve(input);
        valve->SetItemText(&QuorelDatabase::ReferenceItemText);
        // The capacity and the coefficient calculated with it as shown.
        valve->AddDependent([this, input] {
            const double capacity = input ? m_data.valveInputK : m_data.valveOutputK;
            const double coefficient = m_data.kLeaking;
            const bool given = m_values[input ? "valveInputK" : "valveOutputK"]->IsGiven();
            const bool coefficientGiven = m_values["kLeaking"]->IsGiven();
            return std::function<void()>([this, input, capacity, coefficient, given, coefficientGiven] {
                (input ? m_data.valveInputK : m_data.valveOutputK) = capacity;
                QuorelModuleSkeleton::CFieldValue* value = m_values[input ? "valveInputK" : "valveOutputK"];
                if (given)
                    value->SetValue(capacity);
                else
                    value->SetNotGiven();
                if (!m_data.wasCalculated)
                    return;
                m_data.kLeaking = coefficient;
                if (coefficientGiven)
                    m_values["kLeaking"]->SetValue(coefficient);
                else
                    m_values["kLeaking"]->SetNotGiven();
            });
        });
        valve->Bind(input ? m_pUi->widgetKInput : m_pUi->widgetKOutput);
        connect(valve, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, [this, input](const QString& name) {
            (input ? m_data.valveInputMark : m_data.valveOutputMark) = name;
        });
        connect(valve, &QuorelModuleSkeleton::CChoiceValue::Picked, this,
                [this, input](const QString& name) { ValvePicked(input, name); });
    }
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

void CKLeakingDialog::FillValveLists()
{
    m_capacities.clear();
    for (const bool input : {true, false})
    {
        const QString word = input ? tr("вход") : tr("выход");
        QStringList names;
        CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
        if (databases && databases->GetRadiatorValvesDatabase())
        {
            for (const QuorelRadiatorValvesDatabase::CRadiatorValveGroup& group :
                 databases->GetRadiatorValvesDatabase()->GetGroups())
                for (const QuorelRadiatorValvesDatabase::CRadiatorValveEntry& valve : group.valves)
                    if (valve.setupType.toLower().contains(word))
                    {
                        const QString name = valve.vendor + QStringLiteral(": ") + valve.model + QStringLiteral("; ")
                            + valve.description;
                        names << name;
                        m_capacities.emplace(name, valve.koef);
                    }
        }
        Valve(input)->SetNames(names);
        // Without valves in the base the capacity is typed.
        SetEditable(input ? m_pUi->widgetKInput2 : m_pUi->widgetKOutput2, names.isEmpty());
    }
}

void CKLeakingDialog::ShowValveCapacities()
{
    // A side without a valve shows no capacity until one is chosen (or,
    // without valves in the base, typed).
    for (const bool input : {true, false})
    {
        QuorelModuleSkeleton::CChoiceValue* valve = Valve(input);
        valve->ShowValue(input ? m_data.valveInputMark : m_data.valveOutputMark);
        QuorelModuleSkeleton::CFieldValue* value = m_values[input ? "valveInputK" : "valveOutputK"];
        const double capacity = input ? m_data.valveInputK : m_data.valveOutputK;
        if (valve->Value().isEmpty() && !valve->Names().isEmpty())
            value->SetNotGiven();
        else
            value->SetValue(capacity);
        QuorelAuxiliary::FitComboToItems(input ? m_pUi->widgetKInput : m_pUi->widgetKOutput);
    }
}

void CKLeakingDialog::ShowRecord()
{
    // The record's node, valves and coefficients as they were chosen, typed
    // or calculated.
    m_pUi->widgetNodeImage->setPixmap(QPixmap());
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : Nodes())
        if (node.sysNum == m_systemType && node.description == m_data.connectionNode)
        {
            m_data.nodeKey = node.id + 1;
            ShowNodeImage(node);
            break;
        }
    m_pNode->ShowValue(m_data.connectionNode);
    m_pUi->widgetCalcLeaking->setChecked(m_data.wasCalculated);
    m_pUi->widgetCalcLeaking->setEnabled(m_data.canCalculated);
    m_pUi->widgetRate->setText(QuorelAuxiliary::ShownValue(m_data.rate, 2));
    m_values["diamInsideBranch"]->SetValue(m_data.diamInsideBranch);
    m_values["diamInsideDevice"]->SetValue(m_data.diamInsideDevice);
    m_values["diamInsideBypass"]->SetValue(m_data.diamInsideBypass);
    m_values["kLeaking"]->SetValue(m_data.kLeaking);
    ShowValveCapacities();
    UpdateLeakingState();
}

void CKLeakingDialog::SetData(int systemType, int group, const CKLeakingData& data)
{
    m_systemType = systemType;
    m_group = group;
    m_data = data;

    // The nodes of the system; the record's node as stored: one the
    // catalogue lacks (or none) is shown so, never another in its place.
    QStringList names;
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : Nodes())
        if (node.sysNum == systemType)
            names << node.description;
    m_pNode->SetNames(names);
    m_pNode->SetValue(m_data.connectionNode);
    QuorelAuxiliary::FitComboToItems(m_pUi->widgetConnectionNode);
    FillValveLists();
    m_pInputValve->SetValue(m_data.valveInputMark);
    m_pOutputValve->SetValue(m_data.valveOutputMark);

    // A record that holds a node of its own shows it; a new one takes the
    // catalogue's values of its node (none for a node the catalogue lacks,
    // or none chosen: the coefficient is typed).
    if (HoldsOwnNode(m_data))
        ShowRecord();
    else
        TakeNode(m_data.connectionNode, false);
    // What the choices show now is the record the dialog was given (the
    // dialog takes its record as shown when it opens).
    m_values.MarkShown();
}

const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& CKLeakingDialog::Nodes() const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    return databases && databases->GetConnectionNodesDatabase() ? databases->GetConnectionNodesDatabase()->GetNodes()
                                                                : NoNodes();
}

void CKLeakingDialog::NodePicked(const QString& name)
{
    TakeNode(name, true);
}

void CKLeakingDialog::TakeNode(const QString& name, bool picked)
{
    m_data.wasEntered = m_data.wasCalculated = m_data.canCalculated = false;
    m_pUi->widgetNodeImage->setPixmap(QPixmap());
    m_pUi->widgetRate->clear();
    for (QuorelModuleSkeleton::CFieldValue* value : m_values.Values())
        value->SetNotGiven();
    m_pUi->widgetCalcLeaking->setEnabled(false);
    m_pUi->widgetCalcLeaking->setChecked(false);
    // Another node than the record's starts its calculation's inputs empty,
    // as its fields show, and takes the first valves of the base.
    if (picked)
    {
        m_data.diamInsideBranch = m_data.diamInsideDevice = m_data.diamInsideBypass = 0.0;
        for (const bool input : {true, false})
        {
            const QStringList valves = Valve(input)->Names();
            (input ? m_data.valveInputMark : m_data.valveOutputMark) = valves.value(0);
            const auto found = m_capacities.find(valves.value(0));
            (input ? m_data.valveInputK : m_data.valveOutputK) = found != m_capacities.end() ? found->second : 0.0;
        }
    }
    for (const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node : Nodes())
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
        break;
    }
    ShowValveCapacities();
    // With no node of this system the coefficient can still be typed.
    UpdateLeakingState();
}

void CKLeakingDialog::ValvePicked(bool input, const QString& name)
{
    const auto found = m_capacities.find(name);
    const double capacity = found != m_capacities.end() ? found->second : 0.0;
    (input ? m_data.valveInputK : m_data.valveOutputK) = capacity;
    m_values[input ? "valveInputK" : "valveOutputK"]->SetValue(capacity);
    if (m_data.wasCalculated)
        slotCalculate();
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
