/*
 * Edits openings kept in named groups: combo 1 picks a group, combo 2 one of its openings, and a
 * one-row table shows the five values of that opening. LoadRecords() copies the records in and
 * fills the views from the top down, group names first, then opening names, then the table. The
 * combos hold names only, so the slots look the group and the opening up again by name before they
 * use them. A cell edit goes straight into the copied records once its text passes the range of
 * its column. A smaller dialog, shared by adding and renaming, collects the three parts an
 * opening's name is made of.
 */
#include "EmbrasureRedactorDialog.h"

#include "LevelBarConnections.h"
#include "ReferenceRanges.h"
#include "ShortTextDelegate.h"

namespace QuorelEmbrasureDatabase
{

namespace
{

// Takes const and non-const groups and returns the name itself, not a copy, so the same accessor
// serves for listing names and for renaming a group in place.
auto GroupName = [](auto& group) -> auto& { return group.Typ_perekr; };

CEmbrasureEntry* FindOpening(CEmbrasureGroup& group, const QString& name)
{
    return group.FindOpening(name);
}

// The five values of an opening in the order of the table's columns.
QString Value(const CEmbrasureEntry& e, int column)
{
    switch (column)
    {
    case 0:
        return e.GetD_vozduh1();
    case 1:
        return e.GetD_vozduh2();
    case 2:
        return e.GetD_vozduh3();
    case 3:
        return e.GetK_visoty();
    default:
        return e.GetK_teploperedachi();
    }
}

// The counterpart of Value(): both switches and RangeOf() must keep the same column order. The
// default branch takes whatever is not 0 to 3, so the column has to be checked against ValueCount
// before the call.
void SetValue(CEmbrasureEntry& e, int column, const QString& value)
{
    switch (column)
    {
    case 0:
        e.SetD_vozduh1(value);
        break;
    case 1:
        e.SetD_vozduh2(value);
        break;
    case 2:
        e.SetD_vozduh3(value);
        break;
    case 3:
        e.SetK_visoty(value);
        break;
    default:
        e.SetK_teploperedachi(value);
        break;
    }
}

// The columns the table is filled with and edits are accepted for. A larger count also needs new
// cases in Value(), SetValue() and RangeOf(), whose default would otherwise treat the extra column
// as column 4.
const int ValueCount = 5;

const QuorelDatabase::CNumberRange& RangeOf(int column)
{
    switch (column)
    {
    case 0:
    case 1:
    case 2:
        return QuorelDatabase::Ranges::AirPermeability;
    case 3:
        return QuorelDatabase::Ranges::HeightFactor;
    default:
        return QuorelDatabase::Ranges::HeatTransfer;
    }
}

} // namespace

// ---------------------------------------------------------------------------

CEmbrasureInputDialog::CEmbrasureInputDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    // OK goes to the check for ":" and not straight to accept(), so a refused text leaves the
    // dialog open.
    connect(m_pOKBtn, SIGNAL(clicked()), this, SLOT(slotClickedOk()));
    connect(m_pCancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
    QuorelRedactor::CentreOnScreen(this);
}

CEmbrasureInputDialog::~CEmbrasureInputDialog() = default;

// A text too long to be read is shown as a message quotes it; a field left
// as it was shown gives the whole text back.
void CEmbrasureInputDialog::setOpeningTexts(const QString& type, const QString& material, const QString& glass)
{
    // The order matters: 0, 1 and 2 are the indexes that openingType(), frameMaterial() and
    // glassType() pass to fieldText().
    m_givenTexts = QStringList{type.trimmed(), material.trimmed(), glass.trimmed()};
    m_pLineEditType->setText(QuorelRedactor::ShownText(m_givenTexts[0]));
    m_pLineEditMaterial->setText(QuorelRedactor::ShownText(m_givenTexts[1]));
    m_pLineEditGlass->setText(QuorelRedactor::ShownText(m_givenTexts[2]));
}

// Compares the field with the shown form of the text it was given. If they match, the user left it
// alone and the whole text is returned; otherwise the typed text is, trimmed. Before
// setOpeningTexts() has run, value() yields an empty string instead of failing on the index.
QString CEmbrasureInputDialog::fieldText(const QLineEdit* edit, int given) const
{
    const QString text = edit->text().trimmed();
    const QString whole = m_givenTexts.value(given);
    return text == QuorelRedactor::ShownText(whole).trimmed() ? whole : text;
}

QString CEmbrasureInputDialog::openingType() const
{
    return fieldText(m_pLineEditType, 0);
}

QString CEmbrasureInputDialog::frameMaterial() const
{
    return fieldText(m_pLineEditMaterial, 1);
}

QString CEmbrasureInputDialog::glassType() const
{
    return fieldText(m_pLineEditGlass, 2);
}

// A ":" inside a text would split the stored name into other pieces than
// type, frame material and glass, and the opening would be lost on saving.
void CEmbrasureInputDialog::slotClickedOk()
{
    // The first field with a ":" gets the message and the focus, and the later ones are not looked
    // at. An empty type is not refused here: the callers drop the request when they see it.
    for (QLineEdit* edit : {m_pLineEditType, m_pLineEditMaterial, m_pLineEditGlass})
    {
        if (edit->text().contains(QLatin1Char(':')))
        {
            QuorelRedactor::ShowInformation(
                this, QuorelRedactor::CMessage::Instance().GetText(QuorelRedactor::MsgColonInOpening));
            edit->setFocus();
            return;
        }
    }
    accept();
}

// ---------------------------------------------------------------------------

// The values of an opening kind compared for unsaved changes.
static auto RecordFields(const CEmbrasureEntry& r)
{
    using QuorelRedactor::NumberField;
    return std::make_tuple(r.GetName(), r.NameParts(), NumberField(r.GetD_vozduh1()), NumberField(r.GetD_vozduh2()),
                           NumberField(r.GetD_vozduh3()), NumberField(r.GetK_visoty()),
                           NumberField(r.GetK_teploperedachi()));
}

static auto RecordFields(const CEmbrasureGroup& r)
{
    // std::tie holds references, so the result is usable only as long as the group lives.
    return std::tie(r.Typ_perekr, r.GetOpenings());
}

CEmbrasureRedactorDialog::CEmbrasureRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    // Created once and owned by this window through its parent. As it is reused, its title and
    // texts must be set before each exec(), or those of the last use would show.
    m_pInputDialog = new CEmbrasureInputDialog(this);
    m_level1.duplicate = tr("Группа проемов с таким названием уже существует!");
    m_level2.duplicate = tr("Проем с таким названием уже существует!");
    m_level1.notFound = tr("Не удалось найти группу проемов %1!");
    m_level2.notFound = tr("Не удалось найти проем %1!");
    m_level1.deleteQuestion = tr("Подтверждаете удаление группы проемов?");
    m_level2.deleteQuestion = tr("Подтверждаете удаление проема?");
    m_level1.addTitle = tr("Добавление нового типа проемов");
    m_level1.renameTitle = tr("Изменение типа группы проемов");
    m_level2.addTitle = tr("Добавление нового типа проема");
    m_level2.renameTitle = tr("Изменение проема");

    QuorelRedactor::ConnectLevelButtons<2>(this);
    QuorelRedactor::ConnectLevelViews<2>(this);
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget);

    QuorelRedactor::CentreOnScreen(this);
}

CEmbrasureRedactorDialog::~CEmbrasureRedactorDialog() = default;

void CEmbrasureRedactorDialog::reject()
{
    // Returning without the base call keeps the window open.
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CEmbrasureRedactorDialog::LoadRecords(const std::vector<CEmbrasureGroup>& records)
{
    m_records = records;
    // Has to follow the assignment, so that the comparison for unsaved changes starts from the
    // records just loaded.
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CEmbrasureRedactorDialog::clearTable()
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
}

void CEmbrasureRedactorDialog::fillFirstCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox2);
    clearTable();
    QuorelRedactor::SetComboItems(m_pComboBox1, QuorelRedactor::NamesOf(m_records, GroupName));
    // The slots ignore their index argument and read the current name from the combo, so -1 simply
    // means "refresh".
    slotComboChanged1(-1);
}

// The result points into the m_records vector, so adding or deleting a group can invalidate it.
// Fetch it anew after such a change.
CEmbrasureGroup* CEmbrasureRedactorDialog::currentGroup()
{
    return QuorelRedactor::FindCurrent(this, m_level1, m_records, m_pComboBox1, GroupName);
}

// Shows the not-found message itself, so callers just return on null.
CEmbrasureEntry* CEmbrasureRedactorDialog::currentOpening(CEmbrasureGroup& group)
{
    CEmbrasureEntry* opening = FindOpening(group, QuorelRedactor::ComboName(m_pComboBox2));
    if (!opening)
        QuorelRedactor::ShowNotFound(this, m_level2, QuorelRedactor::ComboName(m_pComboBox2));
    return opening;
}

void CEmbrasureRedactorDialog::slotClickedOk()
{
    // Accepted edits are already in m_records, so nothing is collected here; only a cell whose
    // text was refused holds the window open.
    if (!QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget))
        accept();
}

void CEmbrasureRedactorDialog::slotAddToCombo1()
{
    // The last lambda refreshes combo 2 and the table, which must follow the group that is now
    // current.
    QuorelRedactor::AddNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName,
        [](const QString& name) { return CEmbrasureGroup(name); }, [this] { slotComboChanged1(-1); });
}

void CEmbrasureRedactorDialog::slotDelToCombo1()
{
    QuorelRedactor::DeleteNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName, [this] { slotComboChanged1(-1); });
}

void CEmbrasureRedactorDialog::slotModToCombo1()
{
    // No refresh is passed: the openings and their values stay the same when only the group's name
    // changes.
    QuorelRedactor::RenameNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName);
}

void CEmbrasureRedactorDialog::slotAddToCombo2()
{
    m_pInputDialog->setWindowTitle(m_level2.addTitle);
    m_pInputDialog->setOpeningTexts(QString(), QString(), QString());
    if (m_pInputDialog->exec() != QDialog::Accepted)
        return;
    const QString type = m_pInputDialog->openingType();
    const QString material = m_pInputDialog->frameMaterial();
    const QString glass = m_pInputDialog->glassType();
    // Only the type is required; frame material and glass may stay empty.
    if (type.isEmpty())
        return;
    CEmbrasureGroup* group = currentGroup();
    if (!group)
        return;
    CEmbrasureEntry opening;
    opening.SetNameParts(type, material, glass);
    // The full name is compared, not the type alone: a window with a wooden frame and single glass
    // can stand beside one with a wooden frame and double glass.
    if (group->FindOpening(opening.GetName()))
    {
        QuorelRedactor::ShowInformation(this, m_level2.duplicate);
        return;
    }
    // Asked before the group is changed, so a refusal leaves the records and the combo as they
    // were.
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    group->AddOpening(opening);
    QuorelRedactor::AppendComboItem(m_pComboBox2, opening.GetName());
    slotComboChanged2(-1);
    QuorelRedactor::FocusAddedEntry(this);
}

void CEmbrasureRedactorDialog::slotModToCombo2()
{
    // Looks up without messages, unlike currentGroup(): with no opening to rename, the button does
    // nothing.
    CEmbrasureGroup* group = QuorelRedactor::FindNamed(m_records, QuorelRedactor::ComboName(m_pComboBox1), GroupName);
    CEmbrasureEntry* shown = group ? group->FindOpening(QuorelRedactor::ComboName(m_pComboBox2)) : nullptr;
    if (!shown)
        return;
    // value() gives an empty text for a part the name does not have.
    const QStringList parts = shown->NameParts();
    m_pInputDialog->setWindowTitle(m_level2.renameTitle);
    m_pInputDialog->setOpeningTexts(parts.value(0), parts.value(1), parts.value(2));
    if (m_pInputDialog->exec() != QDialog::Accepted)
        return;
    const QString type = m_pInputDialog->openingType();
    if (type.isEmpty())
        return;
    // Looked up again after the modal dialog, so no pointer taken before exec() is used for the
    // change.
    group = currentGroup();
    if (!group)
        return;
    // A scratch entry that only serves to build the new name for the duplicate check; it is not
    // stored.
    CEmbrasureEntry renamed;
    renamed.SetNameParts(type, m_pInputDialog->frameMaterial(), m_pInputDialog->glassType());
    if (group->FindOpening(renamed.GetName()))
    {
        QuorelRedactor::ShowInformation(this, m_level2.duplicate);
        return;
    }
    CEmbrasureEntry* opening = group->FindOpening(QuorelRedactor::ComboName(m_pComboBox2));
    if (!opening)
    {
        QuorelRedactor::ShowNotFound(this, m_level2, QuorelRedactor::ComboName(m_pComboBox2));
        return;
    }
    // Renamed in place, so the five values stay with the opening and the table needs no refill.
    opening->SetNameParts(type, m_pInputDialog->frameMaterial(), m_pInputDialog->glassType());
    QuorelRedactor::ReplaceCurrentComboItem(m_pComboBox2, opening->GetName());
}

void CEmbrasureRedactorDialog::slotDelToCombo2()
{
    if (!QuorelRedactor::Confirm(
            this, QuorelRedactor::DeleteEntryQuestion(m_level2.deleteQuestion, QuorelRedactor::ComboName(m_pComboBox2))))
        return;
    CEmbrasureGroup* group = currentGroup();
    // currentOpening() is called for its check and message; the removal itself goes by name.
    if (!group || !currentOpening(*group))
        return;
    group->RemoveOpening(QuorelRedactor::ComboName(m_pComboBox2));
    // Must come before the refresh: slotComboChanged2() would otherwise ask about a refused text
    // belonging to the opening just deleted.
    QuorelRedactor::ForgetRefusedTexts(this);
    QuorelRedactor::RemoveCurrentComboItem(m_pComboBox2);
    slotComboChanged2(-1);
}

void CEmbrasureRedactorDialog::slotComboChanged1(int)
{
    // Comes before anything is cleared, so the table still holds the refused text if the user
    // chooses to keep it.
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    QuorelRedactor::ClearCombo(m_pComboBox2);
    clearTable();
    // An empty database is a normal state: without this return, currentGroup() would report a
    // group as not found.
    if (m_records.empty())
        return;
    CEmbrasureGroup* group = currentGroup();
    if (!group)
        return;
    QStringList names;
    for (const CEmbrasureEntry& opening : group->GetOpenings())
        names << opening.GetName();
    QuorelRedactor::SetComboItems(m_pComboBox2, names);
    slotComboChanged2(-1);
}

void CEmbrasureRedactorDialog::slotComboChanged2(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    clearTable();
    if (m_records.empty())
        return;
    CEmbrasureGroup* group = currentGroup();
    // A group without openings just leaves the table empty, with no not-found message.
    if (!group || group->GetOpenings().empty())
        return;
    const CEmbrasureEntry* opening = currentOpening(*group);
    if (!opening)
        return;
    QTableWidget* table = m_pDataTableWidget;
    // Setting items emits cellChanged, which would reach slotTableCellChanged() as if the user had
    // typed. The earlier blocking state is restored afterwards, not simply switched off.
    const bool blocked = table->blockSignals(true);
    table->insertRow(0);
    for (int column = 0; column < ValueCount; ++column)
        table->setItem(0, column, new QTableWidgetItem(Value(*opening, column)));
    table->blockSignals(blocked);
    QuorelRedactor::FitTable(table);
}

void CEmbrasureRedactorDialog::slotTableCellChanged(int row, int column)
{
    CEmbrasureGroup* group = currentGroup();
    if (!group)
        return;
    CEmbrasureEntry* opening = currentOpening(*group);
    // Only the single row and the five value columns are accepted, which keeps the default
    // branches of RangeOf() and SetValue() to column 4.
    if (!opening || m_pDataTableWidget->rowCount() != 1 || row != 0 || column < 0 || column >= ValueCount)
        return;
    QString value;
    // A refused text never reaches the record, which keeps its last accepted value. An edit in
    // column 3, for example, is checked against HeightFactor and stored by SetK_visoty(), leaving
    // the other four values untouched.
    if (QuorelRedactor::ReadNumberTextCell(this, m_pDataTableWidget, row, column, RangeOf(column), value))
        SetValue(*opening, column, value);
}

} // namespace QuorelEmbrasureDatabase
