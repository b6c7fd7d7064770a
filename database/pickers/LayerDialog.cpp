#include "LayerDialog.h"

#include "ChoiceValue.h"
#include "DatabaseMessage.h"
#include "DatabaseSql.h"
#include "FieldValue.h"
#include "FieldWidth.h"
#include "MaterialDatabase.h"
#include "RedactorFrame.h"
#include "ShortTextDelegate.h"
#include "ShortValue.h"
#include "UserNumber.h"
#include "WidgetWidth.h"
#include "XmlValue.h"
#include "ui_LayerDialog.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include <cmath>

namespace QuorelMaterialDatabase
{

namespace
{

// The lists show a name or a value too long to be read (a damaged one of a
// megabyte) as a message quotes it; an item's data is the whole name of its
// group or material.
QString Shown(const QString& text)
{
    return QuorelRedactor::ShownText(text);
}

// The whole name of an item, as the editors keep it beside the text shown.
using QuorelRedactor::ComboItemName;
using QuorelRedactor::ComboName;

// The group of the database whose trimmed name is name, as the picker lists it.
const CMaterialGroup* FindListedGroup(const CMaterialDatabase* database, const QString& name)
{
    if (!database)
        return nullptr;
    for (const CMaterialGroup& group : database->GetMaterialGroups())
        if (group.GetName().trimmed() == name)
            return &group;
    return nullptr;
}

// The material of that group whose trimmed name is name.
const CMaterialEntry* FindListedMaterial(const CMaterialDatabase* database, const QString& group,
                                         const QString& name)
{
    const CMaterialGroup* found = FindListedGroup(database, group);
    if (!found || name.isEmpty())
        return nullptr;
    for (const CMaterialEntry& material : found->GetMaterials())
        if (material.GetName().trimmed() == name)
            return &material;
    return nullptr;
}

// The group and the material a layer's text "group: material" names, each
// trimmed; a text that does not split so is a material without a group.
bool SplitLayerText(const QString& layerMaterial, QString& group, QString& material)
{
    const QStringList parts = layerMaterial.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const bool grouped = parts.size() == 2;
    group = grouped ? parts.at(0).trimmed() : QString();
    material = (grouped ? parts.at(1) : layerMaterial).trimmed();
    return grouped;
}

// The picker's two numbers, as the layer reader of a project reads them
// back (attributes of the layer element), and its two choices: the
// material, stored in the layer's text "group: material" (attribute
// "LayerMaterial"), chosen from the materials of the group chosen (the
// group the text names). Both lists are the database's names.
const QuorelModuleSkeleton::CFieldTable& LayerFields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        {
            {"Lambda", "Коэффициент теплопроводности слоя, Вт/м К", QuorelAuxiliary::LayerConductivityRange, 3,
             true},
            {"Thickness", "Толщина слоя, см", QuorelAuxiliary::LayerThicknessRange, 2, true},
        },
        {
            {"LayerGroup", "Группа материалов", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
            {"LayerMaterial", "Материал слоя", nullptr, QuorelModuleSkeleton::EUnknownName::Keep},
        }};
    return fields;
}

void SetPaletteColours(QWidget* widget, QPalette::ColorRole role, const QColor& active, const QColor& disabled)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, active);
    palette.setColor(QPalette::Inactive, role, active);
    palette.setColor(QPalette::Disabled, role, disabled);
    widget->setPalette(palette);
}

} // namespace

CLayerDialog::CLayerDialog(CMaterialDatabase* database, QWidget* parent)
    : CRecordDialog(parent), m_pForm(new Ui::CLayerDialog), m_pDatabase(database)
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetAcceptButton(m_pForm->okButton);
    SetPaletteColours(m_pForm->m_pWeight, QPalette::Base, QColor(211, 211, 211), QColor(236, 233, 216));
    SetPaletteColours(m_pForm->m_pLabelComment, QPalette::WindowText, QColor(170, 0, 0), QColor(118, 118, 117));
    connect(m_pForm->okButton, &QPushButton::clicked, this, &CLayerDialog::slotClickedBtnOk);

    m_values = std::make_unique<QuorelModuleSkeleton::CFieldValues>(this, &LayerFields(), windowTitle());
    // The conductivity and the thickness within the ranges the project's
    // layer reader takes back: a refused text is said naming the field when
    // its edit ends and the field shows its value in force again; a value
    // left empty or 0 is said at "Принять".
    m_pLambdaValue = (*m_values)["Lambda"];
    m_pThicknessValue = (*m_values)["Thickness"];
    for (const auto& entry : {std::make_pair(m_pLambdaValue, m_pForm->m_pK),
                              std::make_pair(m_pThicknessValue, m_pForm->m_pThickness)})
    {
        entry.first->SetTitle(windowTitle());
        entry.first->Bind(entry.second);
        QuorelModuleSkeleton::FitFieldToRange(entry.second, 3);
    }

    // The group and the material are views of the layer's choices; the
    // material list follows the group. The layer's conductivity follows
    // both: picked anew, a material takes the database's; the group and
    // material the layer was shown with picked again bring back the
    // conductivity it was shown with.
    m_pGroupValue = m_values->Choice("LayerGroup");
    m_pMaterialValue = m_values->Choice("LayerMaterial");
    m_pGroupValue->SetItemText([](const QString& name) { return Shown(name); });
    // A stored group the database lacks is listed as it is (its material
    // says it is missing).
    m_pGroupValue->SetUnknownItemText([](const QString& name) { return Shown(name); });
    for (QuorelModuleSkeleton::CChoiceValue* choice : {m_pGroupValue, m_pMaterialValue})
    {
        choice->SetTitle(windowTitle());
        choice->AddDependent(m_pLambdaValue);
    }
    m_pGroupValue->Bind(m_pForm->m_pGroupLayerCmb);
    m_pMaterialValue->Bind(m_pForm->m_pLayerCmb);
    connect(m_pGroupValue, &QuorelModuleSkeleton::CChoiceValue::Picked, this, [this] {
        listMaterials(QString());
        showMaterialValues(true);
    });
    connect(m_pGroupValue, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, [this] {
        // The material the layer was shown with, and its conductivity
        // (brought back by the group's dependents).
        listMaterials(m_pMaterialValue->ShownValue());
        showMaterialValues(!m_pLambdaValue->IsGiven());
    });
    connect(m_pMaterialValue, &QuorelModuleSkeleton::CChoiceValue::Picked, this, [this] { showMaterialValues(true); });
    connect(m_pMaterialValue, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, [this] {
        // The name shown picked again under another group is another
        // material: the database's conductivity.
        const bool shownGroup = m_pGroupValue->Value() == m_pGroupValue->ShownValue();
        showMaterialValues(!shownGroup || !m_pLambdaValue->IsGiven());
    });
}

CLayerDialog::~CLayerDialog()
{
    delete m_pForm;
}

void CLayerDialog::setLayerValues(const QString& group, const QString& material, double thickness,
                                  double lambdaLimit)
{
    m_bStoredLayer = false;
    m_storedText.clear();
    prepare(lambdaLimit);
    QStringList groups;
    if (m_pDatabase)
        for (const CMaterialGroup& entry : m_pDatabase->GetMaterialGroups())
            groups << entry.GetName().trimmed();
    // The preset group (or the first one) and the preset material (or the
    // group's first one).
    const QString preset = group.trimmed();
    const QString chosen = groups.contains(preset) ? preset : groups.value(0);
    const QStringList materials = groupMaterials(chosen, QString(), nullptr);
    const QString name = material.trimmed();
    showRun(groups, chosen, materials.contains(name) ? name : materials.value(0), thickness, std::nullopt);
}

void CLayerDialog::setStoredLayer(const QString& layerMaterial, double thickness, double lambda, double lambdaLimit)
{
    // The text is "group: material"; a text that does not split so is a
    // material name without a group.
    QString group;
    QString material;
    const bool grouped = SplitLayerText(layerMaterial, group, material);
    m_bStoredLayer = true;
    m_storedText = layerMaterial;
    const bool groupMissing = !grouped || !FindListedGroup(m_pDatabase, group);
    const bool missing = groupMissing || !FindListedMaterial(m_pDatabase, group, material);
    prepare(lambdaLimit);
    if (missing)
    {
        const QString note = tr("Материала слоя нет в базе материалов:\nпоказаны название, теплопроводность и "
                                "толщина слоя из проекта.");
        const QString limit = m_pForm->m_pLabelComment->text();
        m_pForm->m_pLabelComment->setText(limit.isEmpty() ? note : limit + QLatin1Char('\n') + note);
    }
    QStringList groups;
    if (m_pDatabase)
        for (const CMaterialGroup& entry : m_pDatabase->GetMaterialGroups())
            groups << entry.GetName().trimmed();
    // A stored layer whose group the database lacks is listed under its
    // own group, first.
    const QString groupItem = grouped ? group : tr("(без группы)");
    if (groupMissing)
        groups.prepend(groupItem);
    showRun(groups, groupItem, material, thickness, lambda);
}

void CLayerDialog::prepare(double lambdaLimit)
{
    m_lambdaLimit = lambdaLimit;
    if (lambdaLimit == -1.0)
        m_pForm->m_pLabelComment->setText(QString());
    else
        m_pForm->m_pLabelComment->setText(
            tr("Используются только материалы с %1 < %2").arg(tr("λ")).arg(lambdaLimit, 0, 'g', -1));
    m_layerMaterial.clear();
    m_lambda = 0.0;
}

void CLayerDialog::showRun(const QStringList& groups, const QString& group, const QString& material,
                           double thickness, std::optional<double> lambda)
{
    m_thickness = thickness;
    m_pGroupValue->SetNames(groups);
    m_pGroupValue->SetValue(group);
    m_pMaterialValue->SetValue(material);
    listMaterials(material);
    if (lambda)
        m_pLambdaValue->SetValue(*lambda);
    showMaterialValues(!lambda);
    m_pThicknessValue->SetValue(thickness);
    // What the values show now is the layer as shown: the group and the
    // material picked again bring back its conductivity.
    m_values->MarkShown();
}

QStringList CLayerDialog::groupMaterials(const QString& group, const QString& keep,
                                         QHash<QString, QString>* lambdas) const
{
    QStringList names;
    const CMaterialGroup* found = FindListedGroup(m_pDatabase, group);
    if (!found)
        return names;
    for (const CMaterialEntry& material : found->GetMaterials())
    {
        const QString name = material.GetName().trimmed();
        if (name.isEmpty())
            continue;
        if (m_lambdaLimit != -1.0 && name != keep
            && !(QuorelDatabase::ParseDatabaseNumber(material.GetK2()).value_or(0.0) < m_lambdaLimit))
            continue;
        names << name;
        if (lambdas)
            lambdas->insert(name, material.GetK2());
    }
    return names;
}

int CLayerDialog::findMaterialIndex(QComboBox* box, const QString& name) const
{
    for (int i = 0; i < box->count(); ++i)
    {
        if (ComboItemName(box, i) == name)
            return i;
    }
    return -1;
}

void CLayerDialog::listMaterials(const QString& material)
{
    // The stored layer's own material is listed even where the limit would
    // leave it out (the limit governs what is chosen anew), and one the
    // database lacks is listed marked, while its group is chosen.
    const bool shownGroup = m_pGroupValue->Value() == m_pGroupValue->ShownValue();
    const QString keep = m_bStoredLayer && shownGroup ? m_pMaterialValue->ShownValue() : QString();
    QHash<QString, QString> lambdas;
    const QStringList names = groupMaterials(m_pGroupValue->Value(), keep, &lambdas);
    const QString lambda = tr("λ");
    m_pMaterialValue->SetOffersShownName(m_bStoredLayer && shownGroup);
    m_pMaterialValue->SetItemText([lambdas, lambda](const QString& name) {
        const auto found = lambdas.constFind(name);
        if (found == lambdas.constEnd())
            return Shown(name);
        return Shown(name) + QStringLiteral(" (") + lambda + QStringLiteral(" = ") + Shown(*found) + QLatin1Char(')');
    });
    m_pMaterialValue->SetNames(names);
    const bool kept = !keep.isEmpty() && material == keep;
    m_pMaterialValue->ShowValue(kept || names.contains(material) ? material : names.value(0));
    QuorelAuxiliary::FitComboToItems(m_pForm->m_pLayerCmb);
}

bool CLayerDialog::storedChoice() const
{
    return m_bStoredLayer && m_pGroupValue->Value() == m_pGroupValue->ShownValue()
        && m_pMaterialValue->Value() == m_pMaterialValue->ShownValue();
}

void CLayerDialog::showMaterialValues(bool databaseLambda)
{
    const CMaterialEntry* material =
        FindListedMaterial(m_pDatabase, m_pGroupValue->Value(), m_pMaterialValue->Value());
    // The values are read as numbers only: one too long to be read is none.
    // The stored layer's material the database lacks has no weight shown.
    m_pForm->m_pWeight->setText(material ? Shown(material->GetK1())
                                         : storedChoice() ? QString() : QStringLiteral("0"));
    if (!databaseLambda)
        return;
    if (material)
        showDatabaseLambda(material->GetK2());
    else
        m_pLambdaValue->SetValue(0.0);
}

void CLayerDialog::showDatabaseLambda(const QString& text)
{
    const std::optional<double> lambda = QuorelDatabase::ParseDatabaseNumber(text);
    if (lambda && std::isfinite(*lambda))
    {
        m_pLambdaValue->SetValue(*lambda);
        return;
    }
    // No number: nothing is given, and the field shows what the database
    // holds ("Принять" refuses it naming the field).
    m_pLambdaValue->SetNotGiven();
    m_pForm->m_pK->setText(Shown(text));
}

void CLayerDialog::slotClickedBtnOk()
{
    // An edit under way ends as leaving its field would (a refused text is
    // said naming its field).
    if (!m_pLambdaValue->FinishEdit())
        return;
    if (!m_pThicknessValue->FinishEdit())
        return;
    // A layer must have a usable conductivity and thickness: the
    // construction's resistance divides by the one and multiplies the other.
    // The warnings carry the picker's own title, the window the user is in.
    QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
    const double lambda = m_pLambdaValue->ValueOr(0.0);
    const double thickness = m_pThicknessValue->ValueOr(0.0);
    if (!(lambda > 0.0))
    {
        QMessageBox::warning(this, windowTitle(), messages.GetText(QuorelDatabase::MsgLayerLambdaInvalid),
                             QMessageBox::Ok);
        m_pForm->m_pK->setFocus();
        return;
    }
    // A layer is thicker than nothing.
    if (!(thickness > 0.0))
    {
        QMessageBox::warning(this, windowTitle(),
                             messages.GetText(QuorelDatabase::MsgLayerThicknessInvalid), QMessageBox::Ok);
        m_pForm->m_pThickness->setFocus();
        return;
    }
    // A database's conductivity beyond what a project's layer reader takes
    // back (typed numbers are refused where they are typed).
    const QString beyond = m_pLambdaValue->Message(m_pLambdaValue->Text());
    if (!beyond.isEmpty())
    {
        QMessageBox::warning(this, windowTitle(), m_pLambdaValue->RefusalText(m_pLambdaValue->Text()),
                             QMessageBox::Ok);
        m_pForm->m_pK->setFocus();
        return;
    }

    // The values keep every digit they were given or typed with: a value
    // left as shown is the value the layer had.
    m_lambda = lambda;
    m_thickness = thickness;
    m_layerMaterial = chosenText();
    accept();
}

QString CLayerDialog::chosenText() const
{
    // The stored layer keeps its text as it was written.
    if (storedChoice())
        return m_storedText;
    return m_pGroupValue->Value() + QStringLiteral(": ") + m_pMaterialValue->Value();
}

QString CLayerDialog::EditedState() const
{
    const auto number = [](const QuorelModuleSkeleton::CFieldValue* value) {
        return value && value->IsGiven() ? QString::number(value->Value(), 'g', 17) : QString();
    };
    return chosenText() + QLatin1Char('\n') + number(m_pLambdaValue) + QLatin1Char('\n') + number(m_pThicknessValue);
}

bool CMaterialDatabase::SelectLayerMaterial(const QString& group, const QString& material, const double& thickness,
                                            const double& lambdaLimit)
{
    CLayerDialog* dialog = GetLayerDialog();
    if (!dialog)
        return false;
    dialog->setLayerValues(group, material, thickness, lambdaLimit);
    return dialog->exec() == QDialog::Accepted;
}

bool EditStoredLayer(CMaterialDatabase& database, QString& layerMaterial, double& thickness, double& lambda,
                     double lambdaLimit)
{
    CLayerDialog* dialog = database.GetLayerDialog();
    if (!dialog)
        return false;
    dialog->setStoredLayer(layerMaterial, thickness, lambda, lambdaLimit);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    layerMaterial = dialog->getLayerMaterial();
    lambda = dialog->getLambda();
    thickness = dialog->getThickness();
    return true;
}

QString LayerNumberText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    return QuorelModuleSkeleton::FieldValueText(value, decimals);
}

QString LayerThicknessText(double thickness)
{
    return LayerNumberText(thickness, 2);
}

QString LayerLambdaText(double lambda)
{
    return LayerNumberText(lambda, 3);
}

void CMaterialDatabase::GetSelectedLayerMaterial(QString& layerMaterial, double& lambda, double& thickness)
{
    const CLayerDialog* dialog = GetLayerDialog();
    if (!dialog)
        return;
    layerMaterial = dialog->getLayerMaterial();
    lambda = dialog->getLambda();
    thickness = dialog->getThickness();
}

bool LayerMaterialMissing(const CMaterialDatabase* database, const QString& layerMaterial)
{
    QString group;
    QString name;
    return !SplitLayerText(layerMaterial, group, name) || !FindListedMaterial(database, group, name);
}

std::optional<double> DatabaseLayerLambda(const CMaterialDatabase* database, const QString& layerMaterial)
{
    QString group;
    QString name;
    if (!SplitLayerText(layerMaterial, group, name))
        return std::nullopt;
    const CMaterialEntry* material = FindListedMaterial(database, group, name);
    if (!material)
        return std::nullopt;
    const std::optional<double> lambda = QuorelDatabase::ParseDatabaseNumber(material->GetK2());
    if (!lambda || !std::isfinite(*lambda) || !(*lambda > 0.0))
        return std::nullopt;
    return lambda;
}

} // namespace QuorelMaterialDatabase
