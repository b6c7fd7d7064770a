#include "LayerDialog.h"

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
// back (attributes of the layer element).
const QuorelModuleSkeleton::CFieldTable& LayerFields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        {"Lambda", "Коэффициент теплопроводности слоя, Вт/м К", QuorelAuxiliary::LayerConductivityRange, 3, true},
        {"Thickness", "Толщина слоя, см", QuorelAuxiliary::LayerThicknessRange, 2, true},
    };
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

    connect(m_pForm->m_pGroupLayerCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLayerDialog::slotGroupChanged);
    connect(m_pForm->m_pLayerCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLayerDialog::slotMaterialChanged);
    connect(m_pForm->okButton, &QPushButton::clicked, this, &CLayerDialog::slotClickedBtnOk);
    // The conductivity and the thickness within the ranges the project's
    // layer reader takes back: a refused text is said naming the field when
    // its edit ends and the field shows its value in force again; a value
    // left empty or 0 is said at "Принять".
    m_pLambdaValue = new QuorelModuleSkeleton::CFieldValue(LayerFields().Field("Lambda"), this);
    m_pThicknessValue = new QuorelModuleSkeleton::CFieldValue(LayerFields().Field("Thickness"), this);
    for (const auto& entry : {std::make_pair(m_pLambdaValue, m_pForm->m_pK),
                              std::make_pair(m_pThicknessValue, m_pForm->m_pThickness)})
    {
        entry.first->SetTitle(windowTitle());
        entry.first->Bind(entry.second);
        QuorelModuleSkeleton::FitFieldToRange(entry.second, 3);
    }
}

CLayerDialog::~CLayerDialog()
{
    delete m_pForm;
}

void CLayerDialog::setLayerValues(const QString& group, const QString& material, double thickness,
                                  double lambdaLimit)
{
    m_bStoredLayer = false;
    m_bStoredMissing = false;
    m_bStoredGroupMissing = false;
    prepare(group, material, thickness, lambdaLimit);
    m_pThicknessValue->SetValue(thickness);
    fillLayerGroups();
}

void CLayerDialog::setStoredLayer(const QString& layerMaterial, double thickness, double lambda, double lambdaLimit)
{
    // The text is "group: material"; a text that does not split so is a
    // material name without a group.
    const bool grouped = SplitLayerText(layerMaterial, m_storedGroup, m_storedMaterial);
    m_bStoredLayer = true;
    m_storedText = layerMaterial;
    m_storedLambda = lambda;
    m_bStoredGroupMissing = !grouped || !FindListedGroup(m_pDatabase, m_storedGroup);
    m_bStoredMissing = m_bStoredGroupMissing || !FindListedMaterial(m_pDatabase, m_storedGroup, m_storedMaterial);
    m_storedGroupItem = grouped ? m_storedGroup : tr("(без группы)");

    prepare(m_storedGroupItem, m_storedMaterial, thickness, lambdaLimit);
    if (m_bStoredMissing)
    {
        const QString note = tr("Материала слоя нет в базе материалов:\nпоказаны название, теплопроводность и "
                                "толщина слоя из проекта.");
        const QString limit = m_pForm->m_pLabelComment->text();
        m_pForm->m_pLabelComment->setText(limit.isEmpty() ? note : limit + QLatin1Char('\n') + note);
    }
    m_pThicknessValue->SetValue(thickness);
    fillLayerGroups();
}

void CLayerDialog::prepare(const QString& group, const QString& material, double thickness, double lambdaLimit)
{
    m_groupName = group.trimmed();
    m_materialName = material.trimmed();
    m_lambdaLimit = lambdaLimit;

    if (lambdaLimit == -1.0)
        m_pForm->m_pLabelComment->setText(QString());
    else
        m_pForm->m_pLabelComment->setText(
            tr("Используются только материалы с %1 < %2").arg(tr("λ")).arg(lambdaLimit, 0, 'g', -1));

    m_layerMaterial.clear();
    m_lambda = 0.0;
    m_thickness = thickness;
}

QString CLayerDialog::storedMaterialItem() const
{
    return Shown(m_storedMaterial) + QStringLiteral(" (") + tr("нет в базе") + QLatin1Char(')');
}

bool CLayerDialog::storedChoice() const
{
    return m_bStoredLayer && m_pForm->m_pLayerCmb->currentIndex() >= 0
        && ComboName(m_pForm->m_pGroupLayerCmb) == m_storedGroupItem
        && ComboName(m_pForm->m_pLayerCmb) == m_storedMaterial;
}

void CLayerDialog::fillLayerGroups()
{
    QStringList names;
    if (m_pDatabase)
    {
        for (const CMaterialGroup& group : m_pDatabase->GetMaterialGroups())
            names << group.GetName().trimmed();
    }
    // A stored layer whose group the database lacks is listed under its
    // own group, first.
    if (m_bStoredLayer && m_bStoredGroupMissing)
        names.prepend(m_storedGroupItem);
    QComboBox* combo = m_pForm->m_pGroupLayerCmb;
    combo->clear();
    for (const QString& name : names)
        combo->addItem(Shown(name), name);
    if (combo->count() > 0)
    {
        int index = 0;
        for (int i = 0; i < combo->count(); ++i)
        {
            if (ComboItemName(combo, i) == m_groupName)
            {
                index = i;
                break;
            }
        }
        combo->setCurrentIndex(index);
    }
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

void CLayerDialog::fillMaterials(const CMaterialGroup& group)
{
    const QString lambda = tr("λ");
    // The stored layer's own material is listed even where the limit would
    // leave it out (the limit governs what is chosen anew); one the database
    // lacks is listed first under its stored name.
    const bool storedGroup = m_bStoredLayer && group.GetName().trimmed() == m_storedGroup;
    QStringList items;
    QStringList names;
    if (storedGroup && m_bStoredMissing)
    {
        items << storedMaterialItem();
        names << m_storedMaterial;
    }
    for (const CMaterialEntry& material : group.GetMaterials())
    {
        const QString name = material.GetName().trimmed();
        if (name.isEmpty())
            continue;
        if (m_lambdaLimit != -1.0 && !(storedGroup && name == m_storedMaterial)
            && !(QuorelDatabase::ParseDatabaseNumber(material.GetK2()).value_or(0.0) < m_lambdaLimit))
            continue;
        items << Shown(name) + QStringLiteral(" (") + lambda + QStringLiteral(" = ") + Shown(material.GetK2())
                     + QLatin1Char(')');
        names << name;
    }
    m_pForm->m_pLayerCmb->clear();
    for (int i = 0; i < items.size(); ++i)
        m_pForm->m_pLayerCmb->addItem(items[i], names[i]);
    QuorelAuxiliary::FitComboToItems(m_pForm->m_pLayerCmb);
    if (m_pForm->m_pLayerCmb->count() > 0)
    {
        const int index = findMaterialIndex(m_pForm->m_pLayerCmb, m_materialName);
        m_pForm->m_pLayerCmb->setCurrentIndex(index < 0 ? 0 : index);
    }
}

void CLayerDialog::slotGroupChanged(int)
{
    if (m_bStoredLayer && m_bStoredGroupMissing && ComboName(m_pForm->m_pGroupLayerCmb) == m_storedGroupItem)
    {
        m_pForm->m_pLayerCmb->clear();
        m_pForm->m_pLayerCmb->addItem(storedMaterialItem(), m_storedMaterial);
        QuorelAuxiliary::FitComboToItems(m_pForm->m_pLayerCmb);
        m_pForm->m_pLayerCmb->setCurrentIndex(0);
        return;
    }
    if (!m_pDatabase)
        return;
    const CMaterialGroup* group = m_pDatabase->FindGroup(ComboName(m_pForm->m_pGroupLayerCmb));
    if (group)
        fillMaterials(*group);
}

void CLayerDialog::slotMaterialChanged(int)
{
    if (storedChoice())
    {
        // The stored layer's own conductivity; the weight from the database
        // where it has the material.
        m_pLambdaValue->SetValue(m_storedLambda);
        const CMaterialEntry* material =
            m_bStoredMissing ? nullptr : FindListedMaterial(m_pDatabase, m_storedGroup, m_storedMaterial);
        m_pForm->m_pWeight->setText(material ? Shown(material->GetK1()) : QString());
        return;
    }
    m_pLambdaValue->SetValue(0.0);
    m_pForm->m_pWeight->setText(QStringLiteral("0"));
    if (!m_pDatabase)
        return;
    const CMaterialGroup* group = m_pDatabase->FindGroup(ComboName(m_pForm->m_pGroupLayerCmb));
    if (!group)
        return;
    const CMaterialEntry* material = group->FindMaterial(ComboName(m_pForm->m_pLayerCmb));
    if (!material)
        return;
    // The values are read as numbers only: one too long to be read is none.
    m_pForm->m_pWeight->setText(Shown(material->GetK1()));
    showDatabaseLambda(material->GetK2());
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
    if (storedChoice())
    {
        // The stored layer keeps its text as it was written.
        m_groupName = m_storedGroup;
        m_materialName = m_storedMaterial;
        m_layerMaterial = m_storedText;
    }
    else
    {
        m_groupName = ComboName(m_pForm->m_pGroupLayerCmb);
        m_materialName = ComboName(m_pForm->m_pLayerCmb);
        m_layerMaterial = m_groupName + QStringLiteral(": ") + m_materialName;
    }
    accept();
}

QString CLayerDialog::EditedState() const
{
    const QString text = storedChoice()
        ? m_storedText
        : ComboName(m_pForm->m_pGroupLayerCmb) + QStringLiteral(": ") + ComboName(m_pForm->m_pLayerCmb);
    const auto number = [](const QuorelModuleSkeleton::CFieldValue* value) {
        return value && value->IsGiven() ? QString::number(value->Value(), 'g', 17) : QString();
    };
    return text + QLatin1Char('\n') + number(m_pLambdaValue) + QLatin1Char('\n') + number(m_pThicknessValue);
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
