#include "LayerDialog.h"

#include "DatabaseMessage.h"
#include "DatabaseSql.h"
#include "MaterialDatabase.h"
#include "WidgetWidth.h"
#include "XmlValue.h"
#include "ui_LayerDialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTableWidget>

#include <cmath>

namespace QuorelMaterialDatabase
{

namespace
{

// The material name of an item text "name (λ = K2)": the text before the
// last "(" less the blank in front of it; a text without "(" stays whole.
QString MaterialOfItem(const QString& text)
{
    return text.left(text.lastIndexOf(QLatin1Char('(')) - 1);
}

// A number typed into a field: a decimal comma is taken as a point.
bool ReadNumber(const QString& text, double& value)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    value = trimmed.toDouble(&ok);
    if (!ok)
        value = QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value))
    {
        value = 0.0;
        return false;
    }
    return true;
}

double CellNumber(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return 0.0;
    double value = 0.0;
    ReadNumber(item->text(), value);
    return value;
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
    : QDialog(parent), m_pForm(new Ui::CLayerDialog), m_pDatabase(database)
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetPaletteColours(m_pForm->m_pWeight, QPalette::Base, QColor(211, 211, 211), QColor(236, 233, 216));
    SetPaletteColours(m_pForm->m_pLabelComment, QPalette::WindowText, QColor(170, 0, 0), QColor(118, 118, 117));

    connect(m_pForm->m_pGroupLayerCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLayerDialog::slotGroupChanged);
    connect(m_pForm->m_pLayerCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLayerDialog::slotMaterialChanged);
    connect(m_pForm->okButton, &QPushButton::clicked, this, &CLayerDialog::slotClickedBtnOk);
}

CLayerDialog::~CLayerDialog()
{
    delete m_pForm;
}

void CLayerDialog::setLayerValues(const QString& group, const QString& material, double thickness,
                                  double lambdaLimit)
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
    m_pForm->m_pThickness->setText(QString::number(thickness, 'f', 2));

    fillLayerGroups();
}

void CLayerDialog::fillLayerGroups()
{
    QStringList names;
    if (m_pDatabase)
    {
        for (const CMaterialGroup& group : m_pDatabase->GetMaterialGroups())
            names << group.GetName().trimmed();
    }
    m_pForm->m_pGroupLayerCmb->clear();
    m_pForm->m_pGroupLayerCmb->addItems(names);
    if (m_pForm->m_pGroupLayerCmb->count() > 0)
    {
        const int index = m_pForm->m_pGroupLayerCmb->findText(m_groupName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_pForm->m_pGroupLayerCmb->setCurrentIndex(index < 0 ? 0 : index);
    }
}

int CLayerDialog::findMaterialIndex(QComboBox* box, const QString& name) const
{
    for (int i = 0; i < box->count(); ++i)
    {
        if (MaterialOfItem(box->itemText(i)) == name)
            return i;
    }
    return -1;
}

void CLayerDialog::fillMaterials(const CMaterialGroup& group)
{
    const QString lambda = tr("λ");
    QStringList items;
    for (const CMaterialEntry& material : group.GetMaterials())
    {
        const QString name = material.GetName().trimmed();
        if (name.isEmpty())
            continue;
        if (m_lambdaLimit != -1.0 && !(QuorelDatabase::ParseDatabaseNumber(material.GetK2()).value_or(0.0) < m_lambdaLimit))
            continue;
        items << name + QStringLiteral(" (") + lambda + QStringLiteral(" = ") + material.GetK2() + QLatin1Char(')');
    }
    m_pForm->m_pLayerCmb->clear();
    m_pForm->m_pLayerCmb->addItems(items);
    QuorelAuxiliary::FitComboToItems(m_pForm->m_pLayerCmb);
    if (m_pForm->m_pLayerCmb->count() > 0)
    {
        const int index = findMaterialIndex(m_pForm->m_pLayerCmb, m_materialName);
        m_pForm->m_pLayerCmb->setCurrentIndex(index < 0 ? 0 : index);
    }
}

void CLayerDialog::slotGroupChanged(int)
{
    if (!m_pDatabase)
        return;
    const CMaterialGroup* group = m_pDatabase->FindGroup(m_pForm->m_pGroupLayerCmb->currentText());
    if (group)
        fillMaterials(*group);
}

void CLayerDialog::slotMaterialChanged(int)
{
    m_pForm->m_pK->setText(QStringLiteral("0"));
    m_pForm->m_pWeight->setText(QStringLiteral("0"));
    if (!m_pDatabase)
        return;
    const CMaterialGroup* group = m_pDatabase->FindGroup(m_pForm->m_pGroupLayerCmb->currentText());
    if (!group)
        return;
    const CMaterialEntry* material = group->FindMaterial(MaterialOfItem(m_pForm->m_pLayerCmb->currentText()));
    if (!material)
        return;
    m_pForm->m_pWeight->setText(material->GetK1());
    m_pForm->m_pK->setText(material->GetK2());
}

void CLayerDialog::slotClickedBtnOk()
{
    // A layer must have a usable conductivity and thickness: the
    // construction's resistance divides by the one and multiplies the other.
    double lambda = 0.0;
    double thickness = 0.0;
    QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
    if (!ReadNumber(m_pForm->m_pK->text(), lambda) || lambda <= 0.0)
    {
        QMessageBox::warning(this, messages.GetTitle(), messages.GetText(QuorelDatabase::MsgLayerLambdaInvalid),
                             QMessageBox::Ok);
        m_pForm->m_pK->setFocus();
        return;
    }
    if (!ReadNumber(m_pForm->m_pThickness->text(), thickness) || thickness < 0.0)
    {
        QMessageBox::warning(this, messages.GetTitle(),
                             messages.GetText(QuorelDatabase::MsgLayerThicknessInvalid), QMessageBox::Ok);
        m_pForm->m_pThickness->setFocus();
        return;
    }

    // Within the ranges the construction-layer reader of a project takes
    // back (thickness in cm, conductivity in W/(m K)).
    const struct
    {
        QLineEdit* field;
        double value;
        QuorelAuxiliary::CValueRange range;
    } bounded[] = {{m_pForm->m_pK, lambda, QuorelAuxiliary::NonNegative},
                   {m_pForm->m_pThickness, thickness, QuorelAuxiliary::LengthRange}};
    for (const auto& entry : bounded)
        if (entry.value > entry.range.maximum)
        {
            QMessageBox::warning(this, messages.GetTitle(),
                                 QCoreApplication::translate("QApplication",
                                                             "Значение %1 вне допустимых пределов: от %2 до %3.")
                                     .arg(entry.field->text().trimmed())
                                     .arg(entry.range.minimum, 0, 'f', 0)
                                     .arg(entry.range.maximum, 0, 'f', 0),
                                 QMessageBox::Ok);
            entry.field->setFocus();
            return;
        }

    m_lambda = lambda;
    m_thickness = thickness;
    m_groupName = m_pForm->m_pGroupLayerCmb->currentText();
    m_materialName = MaterialOfItem(m_pForm->m_pLayerCmb->currentText());
    m_layerMaterial = m_groupName + QStringLiteral(": ") + m_materialName;
    accept();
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

void CMaterialDatabase::GetSelectedLayerMaterial(QString& layerMaterial, double& lambda, double& thickness)
{
    const CLayerDialog* dialog = GetLayerDialog();
    if (!dialog)
        return;
    layerMaterial = dialog->getLayerMaterial();
    lambda = dialog->getLambda();
    thickness = dialog->getThickness();
}

double SumLayerResistance(const QTableWidget* layerTable)
{
    if (!layerTable || layerTable->columnCount() != 3)
        return 0.0;
    double sum = 0.0;
    for (int row = 0; row < layerTable->rowCount(); ++row)
    {
        const double thickness = CellNumber(layerTable, row, 1);
        const double lambda = CellNumber(layerTable, row, 2);
        if (lambda > 0.0)
            sum += thickness * 0.01 / lambda;
    }
    return sum;
}

} // namespace QuorelMaterialDatabase
