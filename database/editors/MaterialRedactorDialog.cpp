/*
 * Edits groups of materials and the materials in them, working on the dialog's own copy in
 * m_records. Choosing a group refills the material combo, and choosing a material rebuilds the
 * table, whose single row holds the density and the conductivity of that material. A material's
 * name ends with its density, so a change of either goes through NameWithDensity and must reach
 * the record and the combo together, because lookups go by the name in the combo. Pressing OK
 * checks the refused cells first and then every stored material.
 */
#include "MaterialRedactorDialog.h"

#include "FieldValue.h"

#include "LevelBarConnections.h"
#include "ReferenceRanges.h"

namespace QuorelMaterialDatabase
{

namespace
{

auto GroupName = [](auto& group) -> auto& { return group.MaterialGroup; };
// GetName returns a reference that can be assigned to, so this accessor serves renaming as well as
// lookup.
auto MaterialName = [](auto& material) -> auto& { return material.GetName(); };

} // namespace

// The values of a group of materials compared for unsaved changes.
static auto RecordFields(const CMaterialEntry& r)
{
    using QuorelRedactor::NumberField;
    // K1 and K2 are stored as text; NumberField prepares them for the comparison, and its results
    // are kept by value. The name is only referred to.
    return std::make_tuple(std::cref(r.GetName()), NumberField(r.GetK1()), NumberField(r.GetK2()));
}

static auto RecordFields(const CMaterialGroup& r)
{
    return std::tie(r.MaterialGroup, r.GetMaterials());
}

namespace
{

// The number fields of the material table's columns: the density and the
// thermal conductivity (the columns' headers name them).
const QuorelModuleSkeleton::CFieldTable& MaterialFields()
{
    using QuorelDatabase::Ranges::MaterialConductivity;
    using QuorelDatabase::Ranges::MaterialDensity;
    // The order of the entries is the order of the table columns, since the constructor picks a
    // field by column index. The table is static, so pointers to its fields stay valid after the
    // call.
    static const QuorelModuleSkeleton::CFieldTable fields{
        {"K1", "", {MaterialDensity.min, MaterialDensity.max}, 1, false},
        {"K2", "", {MaterialConductivity.min, MaterialConductivity.max}, 4, false},
    };
    return fields;
}

} // namespace

CMaterialRedactorDialog::CMaterialRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.addTitle = tr("Добавление новой группы материалов");
    m_level1.renameTitle = tr("Изменение группы материалов");
    m_level1.duplicate = tr("Группа материалов с таким названием уже существует!");
    m_level2.duplicate = tr("Материал с таким названием уже существует!");
    m_level1.notFound = tr("Не удалось найти группу материалов %1!");
    m_level2.notFound = tr("Не удалось найти материал %1!");
    m_level1.deleteQuestion = tr("Подтверждаете удаление группы материалов?");
    m_level2.deleteQuestion = tr("Подтверждаете удаление материала?");
    m_level2.addTitle = tr("Добавление нового материала");
    m_level2.renameTitle = tr("Изменение материала");

    QuorelRedactor::ConnectLevelButtons<2>(this);
    QuorelRedactor::ConnectLevelViews<2>(this);
    // Columns without a number field get null instead of an index outside the vector.
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget, [](int column) -> const QuorelModuleSkeleton::CFieldSpec* {
        const std::vector<QuorelModuleSkeleton::CFieldSpec>& fields = MaterialFields().Fields();
        return column >= 0 && column < int(fields.size()) ? &fields[size_t(column)] : nullptr;
    });

    QuorelRedactor::CentreOnScreen(this);
}

CMaterialRedactorDialog::~CMaterialRedactorDialog() = default;

void CMaterialRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

// Replaces the old density at the end of a name with the new one: "Steel 7800" with old 7800 and
// new 7850 loses five characters and becomes "Steel 7850". An empty new density leaves the bare
// name.
QString CMaterialRedactorDialog::NameWithDensity(const QString& name, const QString& oldDensity,
                                                 const QString& density)
{
    QString base = name.trimmed();
    const QString oldTail = oldDensity.trimmed();
    // The space before the density is part of the test, so a name such as "Mix17800" is not cut in
    // the middle of a word.
    if (!oldTail.isEmpty() && base.endsWith(QLatin1Char(' ') + oldTail))
        base.chop(oldTail.size() + 1);
    base = base.trimmed();
    const QString tail = density.trimmed();
    return tail.isEmpty() ? base : base + QLatin1Char(' ') + tail;
}

void CMaterialRedactorDialog::LoadRecords(const std::vector<CMaterialGroup>& records)
{
    m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

// The combo and table below are emptied before the groups are listed, and the explicit slot call
// then fills them for the current group.
void CMaterialRedactorDialog::fillFirstCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox2);
    QuorelRedactor::ClearTable(m_pDataTableWidget);
    QuorelRedactor::SetComboItems(m_pComboBox1, QuorelRedactor::NamesOf(m_records, GroupName));
    slotComboChanged1(-1);
}

// The pointer leads into m_records and holds until a group is added or removed.
CMaterialGroup* CMaterialRedactorDialog::currentGroup()
{
    return QuorelRedactor::FindCurrent(this, m_level1, m_records, m_pComboBox1, GroupName);
}

CMaterialEntry* CMaterialRedactorDialog::currentMaterial(CMaterialGroup& group)
{
    return QuorelRedactor::FindCurrent(this, m_level2, group.GetMaterials(), m_pComboBox2, MaterialName);
}

void CMaterialRedactorDialog::slotClickedOk()
{
    // Refused cells come first because their text never reached the records, so the check of the
    // stored materials could not see it.
    if (QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget))
        return;
    if (!refuseUnusableMaterial())
        accept();
}

// A material the next load would not take (a conductivity not given, a
// value out of its range) is shown and refused.
bool CMaterialRedactorDialog::refuseUnusableMaterial()
{
    // Choosing combo items below runs the combo slots while this loop holds references into
    // m_records. That works because those slots refill widgets and leave the records alone.
    for (const CMaterialGroup& group : m_records)
    {
        for (const CMaterialEntry& material : group.GetMaterials())
        {
            if (material.IsUsable())
                continue;
            // The refusal is shown in a table cell, and the table holds the current material only,
            // so the group and then the material have to be chosen first. A combo that already
            // shows the right name is left alone.
            if (QuorelRedactor::ComboName(m_pComboBox1) != group.MaterialGroup)
                QuorelRedactor::ChooseComboItem(m_pComboBox1, group.MaterialGroup);
            if (QuorelRedactor::ComboName(m_pComboBox2) != material.GetName())
                QuorelRedactor::ChooseComboItem(m_pComboBox2, material.GetName());
            if (m_pDataTableWidget->rowCount() != 1)
                continue;
            // The density is tried first, and the conductivity only if the density was not
            // refused, so one cell is reported at a time.
            if (QuorelRedactor::RefuseStoredText(this, m_pDataTableWidget, 0, 0, material.GetK1(),
                                                 QuorelDatabase::Ranges::MaterialDensity)
                || QuorelRedactor::RefuseStoredText(this, m_pDataTableWidget, 0, 1, material.GetK2(),
                                                    QuorelDatabase::Ranges::MaterialConductivity))
                return true;
        }
    }
    return false;
}

void CMaterialRedactorDialog::slotAddToCombo1()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName,
        [](const QString& name) { return CMaterialGroup(name); }, [this] { slotComboChanged1(-1); });
}

void CMaterialRedactorDialog::slotAddToCombo2()
{
    // A new material starts without numbers, so OK is refused until its conductivity is given.
    QuorelRedactor::AddNamedEntry(
        this, m_level2, m_pComboBox2,
        [this]() -> std::vector<CMaterialEntry>* {
            CMaterialGroup* group = currentGroup();
            return group ? &group->GetMaterials() : nullptr;
        },
        MaterialName, [](const QString& name) { return CMaterialEntry(name, QString(), QString()); },
        [this] { slotComboChanged2(-1); });
}

void CMaterialRedactorDialog::slotDelToCombo1()
{
    // The materials go with their group, which holds them; the refresh then refills the second
    // combo.
    QuorelRedactor::DeleteNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName, [this] { slotComboChanged1(-1); });
}

void CMaterialRedactorDialog::slotDelToCombo2()
{
    QuorelRedactor::DeleteNamedEntry(
        this, m_level2, m_pComboBox2,
        [this]() -> std::vector<CMaterialEntry>* {
            CMaterialGroup* group = currentGroup();
            return group ? &group->GetMaterials() : nullptr;
        },
        MaterialName, [this] { slotComboChanged2(-1); });
}

void CMaterialRedactorDialog::slotModToCombo1()
{
    QuorelRedactor::RenameNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName);
}

// The new name carries the material's density once, as the list shows it
// after the table is saved and read again.
void CMaterialRedactorDialog::slotModToCombo2()
{
    const QString oldName = QuorelRedactor::ComboName(m_pComboBox2);
    QString typed;
    if (!QuorelRedactor::AskName(this, m_level2.renameTitle, oldName, typed))
        return;
    CMaterialGroup* group = currentGroup();
    if (!group)
        return;
    CMaterialEntry* material = QuorelRedactor::FindNamed(group->GetMaterials(), oldName, MaterialName);
    // Without a material the density is empty, and the typed name is used as it stands.
    const QString density = material ? material->GetK1() : QString();
    // The same density is passed as old and new: for 7800, both "Steel" and "Steel 7800" give
    // "Steel 7800".
    const QString name = NameWithDensity(typed, density, density);
    // An unchanged name ends here; the duplicate test below would otherwise find the material
    // itself.
    if (name == oldName)
        return;
    if (QuorelRedactor::FindNamed(group->GetMaterials(), name, MaterialName))
    {
        QuorelRedactor::ShowInformation(this, m_level2.duplicate);
        return;
    }
    if (!material)
    {
        QuorelRedactor::ShowNotFound(this, m_level2, oldName);
        return;
    }
    material->GetName() = name;
    QuorelRedactor::ReplaceCurrentComboItem(m_pComboBox2, name);
}

void CMaterialRedactorDialog::slotComboChanged1(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    QuorelRedactor::ClearCombo(m_pComboBox2);
    // Without groups slotComboChanged2 is not reached, so the table is cleared here.
    if (m_records.empty())
    {
        QuorelRedactor::ClearTable(m_pDataTableWidget);
        return;
    }
    CMaterialGroup* group = currentGroup();
    if (!group)
        return;
    QuorelRedactor::SetComboItems(m_pComboBox2, QuorelRedactor::NamesOf(group->GetMaterials(), MaterialName));
    slotComboChanged2(-1);
}

void CMaterialRedactorDialog::slotComboChanged2(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    QuorelRedactor::ClearTable(m_pDataTableWidget);
    if (m_records.empty())
        return;
    CMaterialGroup* group = currentGroup();
    // A group without materials is a normal state and leaves the table empty, with no not-found
    // message.
    if (!group || group->GetMaterials().empty())
        return;
    const CMaterialEntry* material = currentMaterial(*group);
    if (!material)
        return;
    QTableWidget* table = m_pDataTableWidget;
    // With signals on, each setItem would enter slotTableCellChanged as if typed, and an empty
    // number of a new material could be refused while the row is being filled.
    const bool blocked = table->blockSignals(true);
    table->insertRow(0);
    table->setItem(0, 0, new QTableWidgetItem(material->GetK1()));
    table->setItem(0, 1, new QTableWidgetItem(material->GetK2()));
    table->blockSignals(blocked);
    QuorelRedactor::FitTable(table);
}

// Writes an accepted number into the current material. A conductivity is simply stored, while a
// density also renames the material and can therefore be refused for a clash of names.
void CMaterialRedactorDialog::slotTableCellChanged(int row, int column)
{
    CMaterialGroup* group = currentGroup();
    if (!group)
        return;
    CMaterialEntry* material = currentMaterial(*group);
    if (!material || m_pDataTableWidget->rowCount() != 1 || row != 0)
        return;
    // A reference into the record, so the assignments below change the material itself.
    QString& field = column == 0 ? material->GetK1() : material->GetK2();
    const QuorelDatabase::CNumberRange& range =
        column == 0 ? QuorelDatabase::Ranges::MaterialDensity : QuorelDatabase::Ranges::MaterialConductivity;
    QString value;
    if (!QuorelRedactor::ReadNumberTextCell(this, m_pDataTableWidget, row, column, range, value))
        return;
    if (column != 0)
    {
        field = value;
        return;
    }
    // Must run before field is overwritten, since field still holds the old density that has to be
    // taken off the name.
    const QString name = NameWithDensity(material->GetName(), field, value);
    // The first test lets through a density that leaves the name as it is; the search would
    // otherwise find this same material.
    if (name != material->GetName() && QuorelRedactor::FindNamed(group->GetMaterials(), name, MaterialName))
    {
        QuorelRedactor::RefuseCell(this, m_pDataTableWidget, row, column, m_level2.duplicate);
        return;
    }
    // The density, the name and the combo item change together. With the old name left in the
    // combo, the next currentMaterial call would not find the record.
    field = value;
    material->GetName() = name;
    QuorelRedactor::ReplaceCurrentComboItem(m_pComboBox2, name);
}

} // namespace QuorelMaterialDatabase
