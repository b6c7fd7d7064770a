#pragma once

#include "DatabaseSql.h"
#include "HeldBackRecords.h"
#include "MessageTable.h"
#include "ShortTextDelegate.h"

#include <QByteArray>
#include <QComboBox>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace QuorelModuleSkeleton
{
class CFieldValue;
}

class QDialog;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// What every reference database editor shares: the window set-up, the
// message boxes, the name prompt, reading numbers typed into cells, the
// combo and table fills, and the add, rename and delete of named entries
// on one level.
namespace QuorelRedactor
{

// Messages the editors show besides the texts of their own message sets.
enum MessageNumber
{
    MsgCaption = 0,
    MsgNotANumber = 1,
    MsgNotAnInteger = 2,
    MsgOutOfRange = 12,
    MsgValueRequired = 13,
    MsgCellRefused = 14,
    MsgDiscardChanges = 15,
    MsgRangeFromTo = 16,
    MsgRangeAbove = 17,
    MsgRowNamed = 18,
    MsgRowUnnamed = 19,
    MsgMoreRows = 20,
    MsgPartAboveTotal = 21,
    MsgNotAMark = 22,
    MsgDropRefused = 23,
    MsgGroupNumberTaken = 24,
    MsgNoDinFlow = 25,
    MsgFieldRefused = 26,
    MsgTypeNumberField = 27,
    MsgEmptyName = 3,
    MsgNotAPicture = 4,
    MsgGroupNumberMissing = 5,
    MsgColonInOpening = 6,
    MsgDuplicateBore = 7,
    MsgDuplicateDevice = 8,
    MsgCategoryExists = 9,
    MsgCategoryNotFound = 10,
    MsgDeleteCategory = 11
};

class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();
    static CMessage& Instance();
};

// "Редактор базы данных": the title of every message box of the editors.
QString Caption();

// Removes the context-help button, sets the window icon from
// <application dir>/Images/Quorel.png (a missing file gives no icon) and
// places the window as CentreOnScreen does.
void SetupRedactorWindow(QDialog* dialog);

// Moves a dialog, keeping its size, to the middle of the available area of
// the screen that shows its parent (the primary screen without a parent),
// its frame included; where it is larger than the area its title bar lies
// at the area's top.
void CentreOnScreen(QDialog* dialog);

// Message boxes owned by the editor, titled with its caption.
void ShowInformation(QWidget* parent, const QString& text);
void ShowCritical(QWidget* parent, const QString& text);
// The delete question (Yes and No); false only when the answer is No.
bool Confirm(QWidget* parent, const QString& text);

// Asks for a name ("Введите название:"). False when the user cancels, keeps
// the default, or leaves the text blank (the last after a message). The
// text is returned exactly as typed.
bool AskName(QWidget* parent, const QString& title, const QString& defaultText, QString& name);

// Numbers typed into cells: a decimal point or a decimal comma, no group
// separators, nothing that is not a finite number.
bool ReadDouble(const QString& text, double& value);
bool ReadInt(const QString& text, int& value);
// A number with the digits it has (no exponent, no trailing zeros), as a
// cell shows it and reads it back.
QString NumberText(double value);

// The values a quantity may take, as the messages name them: "от 0 до 100",
// "больше 0 и не больше 10000".
QString RangeText(const QuorelDatabase::CNumberRange& range);

// Reads a number cell within the range of its quantity (the range the
// database's loader checks the stored value with). A text that is no number
// or a number outside the range is refused where it is typed (RefuseCell):
// a message names the row, the column and the reason, the record keeps its
// value, the cell shows it again and the result is false. A
// cell read back fine loses its mark.
bool ReadDoubleCell(QWidget* parent, QTableWidget* table, int row, int column,
                    const QuorelDatabase::CNumberRange& range, double& value);
bool ReadIntCell(QWidget* parent, QTableWidget* table, int row, int column, const QuorelDatabase::CNumberRange& range,
                 int& value);
// A number kept as text: an empty cell stays empty (unless the range
// requires a value), a number is stored trimmed with a decimal point (so
// "0,5" and "0.5" both become "0.5"), anything else is refused as above.
bool ReadNumberTextCell(QWidget* parent, QTableWidget* table, int row, int column,
                        const QuorelDatabase::CNumberRange& range, QString& value);
// The message of a refused cell: its row, its column and the reason.
QString CellRefusalText(const QTableWidget* table, int row, int column, const QString& reason);
// Refuses the cell's text with that reason for a check of the editor's own.
// A text typed into the cell's editor goes: the message names the row and
// the column, and the cell shows the value in force again (the record
// keeps it). A text set otherwise stays, marked as above, and the message
// says the reason. After the message the
// refused cell is current and the table has the keyboard.
void RefuseCell(QWidget* parent, QTableWidget* table, int row, int column, const QString& reason);
// Makes a cell current and gives the table the keyboard, now and once the
// cell edit that is being committed has closed (an edit closed with Tab
// would move on).
void ReturnToCell(QTableWidget* table, int row, int column);
// Marks the cell's text refused with that reason without a message (a value
// found wrong when OK checks the records).
void MarkCellRefused(QTableWidget* table, int row, int column, const QString& reason);
// Takes the refusal mark off a cell.
void ClearCellRefusal(QTableWidget* table, int row, int column);
// Whether the cell keeps a refused text.
bool IsCellRefused(const QTableWidget* table, int row, int column);

// A refused text is typed text: before the editor shows another entry in
// its table (another entry chosen in a combo, or an entry added), which
// would drop it, the user is asked, as closing asks. True when the table
// may change (nothing refused, or the answer Yes, which forgets the refused
// texts); on No the combos show the entry they showed when the text was
// refused, the refused cell (or the id field) has the keyboard and the
// result is false.
bool MayDropRefusedText(QWidget* editor);
// Forgets the refused texts of the editor's table and id field (the entry
// they were typed for is gone).
void ForgetRefusedTexts(QWidget* editor);
// OK is refused while a cell of the table keeps a refused text: the first
// such cell is made current and its reason said again. True when refused.
bool RefuseWhileCellsRefused(QWidget* parent, QTableWidget* table);

// OK's check of a stored number shown in a cell: a value its range refuses
// (also a value never given, shown as an empty cell) marks the cell, makes
// it current and says why, naming the row and the column. True when
// refused.
bool RefuseStoredNumber(QWidget* parent, QTableWidget* table, int row, int column, double value,
                        const QuorelDatabase::CNumberRange& range);
// The same for a number kept as text (an empty text is a value not given).
bool RefuseStoredText(QWidget* parent, QTableWidget* table, int row, int column, const QString& text,
                      const QuorelDatabase::CNumberRange& range);
// OK's refusal of a cell for a check of the editor's own, as above.
bool RefuseStoredCell(QWidget* parent, QTableWidget* table, int row, int column, const QString& reason);

// Unsaved changes: what the records as they stand hold that the records
// as they were loaded (or last accepted) do not, or typed text the editor
// shows and would throw away (a refused text kept marked, a type number
// being typed). Cancel, Escape or closing the window then asks before the
// changes go. Every editor tracks its records (TrackRecords, below) when it
// loads them: the one record tracker compares the records as shown with the
// records now, as text, so an edit refused, a value typed as it was, or a
// row added and removed again leaves nothing to ask about.
QUOREL_DATABASE_EXPORT bool HasChanges(const QWidget* editor);
bool MayDiscardChanges(QDialog* editor);

// Records as text, value by value (AppendValue), as the tracker compares
// them: numbers with every digit they have (a value not given is the same
// as a value not given), texts as texts, pictures byte for byte, lists item
// by item in their order. A record type names its values with a function
// RecordFields(const Record&) in its own namespace, returning what
// AppendValue writes (a tuple of its members, std::tie, or of the values
// its getters give); a number kept as text is named NumberField(text),
// written as a number when it is one ("1.50" is "1.5"), a text as
// TextField(text).
struct CTextValue
{
    const QString* text;
    bool number;
};
inline CTextValue NumberField(const QString& text) { return {&text, true}; }
inline CTextValue TextField(const QString& text) { return {&text, false}; }

void AppendValue(QString& text, double value);
inline void AppendValue(QString& text, int value)
{
    text += QString::number(value) + QLatin1Char(';');
}
void AppendValue(QString& text, const QString& value);
void AppendValue(QString& text, const QStringList& value);
void AppendValue(QString& text, const QByteArray& value);
void AppendValue(QString& text, const QVariant& value);
void AppendValue(QString& text, const CTextValue& value);
template <class T>
void AppendValue(QString& text, const std::vector<T>& items);
template <class T, class Less>
void AppendValue(QString& text, const std::set<T, Less>& items);
template <class T>
void AppendValue(QString& text, const QuorelDatabase::CHeldBack<T>& held);
template <class... T>
void AppendValue(QString& text, const std::tuple<T...>& values);
template <class Record>
auto AppendValue(QString& text, const Record& record) -> decltype(RecordFields(record), void());

template <class Items>
void AppendItems(QString& text, const Items& items)
{
    text += QLatin1Char('[') + QString::number(items.size()) + QLatin1Char(':');
    for (const auto& item : items)
        AppendValue(text, item);
    text += QLatin1Char(']');
}

template <class T>
void AppendValue(QString& text, const std::vector<T>& items)
{
    AppendItems(text, items);
}

template <class T, class Less>
void AppendValue(QString& text, const std::set<T, Less>& items)
{
    AppendItems(text, items);
}

template <class T>
void AppendValue(QString& text, const QuorelDatabase::CHeldBack<T>& held)
{
    AppendValue(text, held.index);
    AppendValue(text, held.item);
}

template <class Tuple, size_t... I>
void AppendTuple(QString& text, const Tuple& values, std::index_sequence<I...>)
{
    text += QLatin1Char('(');
    (void)std::initializer_list<int>{(AppendValue(text, std::get<I>(values)), 0)...};
    text += QLatin1Char(')');
}

template <class... T>
void AppendValue(QString& text, const std::tuple<T...>& values)
{
    AppendTuple(text, values, std::index_sequence_for<T...>());
}

template <class Record>
auto AppendValue(QString& text, const Record& record) -> decltype(RecordFields(record), void())
{
    AppendValue(text, RecordFields(record));
}

// The records as text.
template <class Records>
QString RecordsText(const Records& records)
{
    QString text;
    AppendValue(text, records);
    return text;
}

// The editor's records are tracked from now on by the one record tracker:
// the editor is changed while the text of the records as they stand (text)
// differs from that of the records loaded, and after OK (the records
// saved) what they hold then is what is compared with. Called when the
// editor loads its records.
void TrackRecordText(QWidget* editor, const QString& loaded, std::function<QString()> text);

template <class Records>
void TrackRecords(QWidget* editor, const Records& loaded, std::function<Records()> standing)
{
    TrackRecordText(editor, RecordsText(loaded), [standing] { return RecordsText(standing()); });
}

// The same for an editor whose records stand in a member of its own (that
// stays where it is).
template <class Records>
void TrackRecords(QWidget* editor, const Records& records)
{
    const Records* current = &records;
    TrackRecordText(editor, RecordsText(records), [current] { return RecordsText(*current); });
}

// The record table acts on what the user selected: a click on a row header
// selects that row (Ctrl and Shift add rows), and Enter commits the cell
// being edited or, outside an edit, moves to the cell below; Enter never
// reaches the dialog's buttons (no button of the editor is a default
// button). Long texts are measured and shown cut short (CShortTextDelegate).
// fields: the number fields of the table's columns, from the editor's field
// table (the value object of a committed cell is made of its column's).
void SetupRecordTable(QTableWidget* table, CColumnField fields = CColumnField());

// Opens a cell for typing: it becomes current and is scrolled into view,
// the table takes the keyboard and the cell's editor opens (where the cell
// can be edited).
void EditCell(QTableWidget* table, int row, int column);
// The first shown column of a row, opened for typing (a new row's first
// cell).
void EditFirstCell(QTableWidget* table, int row);
// Where typing goes on after an entry was added on a level: the first cell
// of the record table's first row (an editor whose entries are records
// shows the new one as that row), or, with an empty table, the id field of
// an editor whose groups carry a number.
void FocusAddedEntry(QWidget* editor);
// The rows the user selected, ascending: every row with a selected cell (a
// row header selects all of its cells).
QList<int> SelectedRows(const QTableWidget* table);
// The delete question for the selected rows: the editor's question, then one
// line per row naming what goes ("Строка 8: <name>"). False on No.
bool ConfirmRowsDelete(QWidget* parent, const QString& question, const QList<int>& rows,
                       const std::function<QString(int)>& nameOfRow);

// The delete question of a named entry: the editor's question, then the
// entry's name (as a message quotes it) on a line of its own; the question
// alone for an entry without a name.
QString DeleteEntryQuestion(const QString& question, const QString& name);

// Table helpers; the writes run with the table's signals blocked.
void ClearTable(QTableWidget* table);
void SetCellText(QTableWidget* table, int row, int column, const QString& text);
QString CellText(const QTableWidget* table, int row, int column);
// Columns and rows as large as their contents; columns wider than their
// header then give up what lies beyond the view, now and whenever the view
// changes size, so that every header is in view.
void FitTable(QTableWidget* table);

// Combo helpers; the writes run with the combo's signals blocked. An item
// keeps the whole name as its data and shows it as a table cell shows a
// text (ShownText: a text too long to be read is shown as a message quotes
// it), so that neither the combo nor its size hint holds a damaged name of
// a megabyte; the names below are always whole.
void SetComboItems(QComboBox* combo, const QStringList& names);
void ClearCombo(QComboBox* combo);
void AppendComboItem(QComboBox* combo, const QString& name);
void ReplaceCurrentComboItem(QComboBox* combo, const QString& name);
void RemoveCurrentComboItem(QComboBox* combo);
// The whole name of the current item (empty without one), of an item, and
// the first item of that name (-1 when there is none).
QUOREL_DATABASE_EXPORT QString ComboName(const QComboBox* combo);
QUOREL_DATABASE_EXPORT QString ComboItemName(const QComboBox* combo, int index);
int FindComboName(const QComboBox* combo, const QString& name);
// Makes the item of that name current as the user would (the combo's slot
// runs); false when there is none.
bool ChooseComboItem(QComboBox* combo, const QString& name);

// The id field of a group ("Номер типа"): a whole number within the range of
// type numbers; an empty field reads as no number (-1). Enter in it ends
// the edit and presses no button; the end of an edit (Enter, or the
// keyboard leaving the field) refuses aloud, naming the field, a text that
// is no such number (the field then shows the number in force again) and
// says a number another group holds.
void SetupGroupIdField(QLineEdit* edit);
// The value the id field is a view of (made with the field's set-up): the
// group's number in force, given to the group when an edit ends accepted
// (Committed), never a text on its way to a number.
QuorelModuleSkeleton::CFieldValue* GroupIdValue(QLineEdit* edit);
void ShowGroupId(QLineEdit* edit, int groupId);
int ReadGroupId(const QString& text);
// A number typed into the id field that another group holds (groupName: the
// first such group): the field keeps the text, marked, with the reason as
// its tooltip, and the group keeps its number. With an empty name the mark
// goes.
void MarkGroupIdTaken(QLineEdit* edit, int groupId, const QString& groupName);
// Whether the id field keeps a refused number; its reason.
bool IsGroupIdRefused(const QLineEdit* edit);
// OK is refused while the id field keeps a refused number: it is said
// again and the field gets the keyboard. True when refused.
bool RefuseWhileGroupIdRefused(QWidget* parent, QLineEdit* idField);
// The group without a number that refuses OK: it is made current in the
// combo, a message names it and the id field gets the focus.
void ShowGroupNumberMissing(QWidget* parent, QComboBox* combo, QLineEdit* idField, const QString& name);
// The message on a number another group holds; the id field then gets the
// keyboard.
void ShowGroupNumberTaken(QWidget* parent, QLineEdit* idField, int number, const QString& holder);
// The first group other than `self` that holds the number, or null.
template <class List, class Self>
auto GroupHoldingNumber(List& list, const Self* self, int number) -> decltype(&*list.begin())
{
    if (number < 0)
        return nullptr;
    for (auto& group : list)
    {
        if (&group != self && group.groupId == number)
            return &group;
    }
    return nullptr;
}
// OK is refused while two groups hold one number: the second of them is
// made current, a message names both and the id field gets the keyboard.
template <class List, class Name>
bool RefuseRepeatedGroupNumber(QWidget* parent, QComboBox* combo, QLineEdit* idField, const List& list,
                               Name nameOf)
{
    for (auto second = list.begin(); second != list.end(); ++second)
    {
        if (second->groupId < 0)
            continue;
        for (auto first = list.begin(); first != second; ++first)
        {
            if (first->groupId != second->groupId)
                continue;
            ChooseComboItem(combo, nameOf(*second));
            ShowGroupNumberTaken(parent, idField, second->groupId, nameOf(*first));
            return true;
        }
    }
    return false;
}
// True, after ShowGroupNumberMissing for the first of them, when a group
// has no number (an id below 0).
template <class List, class Name>
bool RefuseGroupWithoutNumber(QWidget* parent, QComboBox* combo, QLineEdit* idField, const List& list, Name nameOf)
{
    for (const auto& group : list)
    {
        if (group.groupId >= 0)
            continue;
        ShowGroupNumberMissing(parent, combo, idField, nameOf(group));
        return true;
    }
    return false;
}

// Sketches: the bytes of one picture file kept with a record.
// The picture of the bytes, whatever their format; null when they do not
// decode.
QPixmap DecodeSketch(const QByteArray& bytes);
// The picture encoded in the given format ("bmp", "png"); empty for a null
// picture.
QByteArray EncodeSketch(const QPixmap& picture, const char* format);
// Asks for a picture file ("Открыть эскиз", the application directory, the
// filter). False when the user cancels, or after a message when the file is
// not a picture; otherwise the picture and its bytes in the given format.
bool AskSketchFile(QWidget* parent, const QString& filter, const char* format, QPixmap& picture, QByteArray& bytes);
// The sketch cell: the bytes as the cell's picture, the text beside it.
void SetSketchCell(QTableWidget* table, int row, int column, const QByteArray& bytes,
                   const QString& text = QString());
void SetSketchPicture(QTableWidget* table, int row, int column, const QPixmap& picture);
// The context menu "Добавить эскиз" / "Удалить эскиз" of a table.
void AddSketchActions(QTableWidget* table, QDialog* editor, const char* addSlot, const char* deleteSlot);

// ---------------------------------------------------------------------------
// Named entries of one level.

// The texts of one level.
struct CLevelTexts
{
    QString addTitle;
    QString renameTitle;
    QString duplicate;
    QString notFound;          // with %1
    QString deleteQuestion;
};

// The message set of the one-level editors ("Категория с таким именем уже
// существует!" and so on) with the level's own add and rename titles.
CLevelTexts CategoryTexts(const QString& addTitle, const QString& renameTitle);

template <class List, class Name>
auto FindNamed(List& list, const QString& name, Name nameOf) -> decltype(&*list.begin())
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return nameOf(e) == name; });
    return it == list.end() ? nullptr : &*it;
}

inline void ShowNotFound(QWidget* parent, const CLevelTexts& texts, const QString& name)
{
    ShowInformation(parent, texts.notFound.arg(QuorelDatabase::ShortValue(name), 0, QLatin1Char(' ')));
}

// The entry named by the combo's current text, or null after the level's
// not-found message.
template <class List, class Name>
auto FindCurrent(QWidget* parent, const CLevelTexts& texts, List& list, const QComboBox* combo, Name nameOf)
    -> decltype(&*list.begin())
{
    const QString name = ComboName(combo);
    auto* entry = FindNamed(list, name, nameOf);
    if (!entry)
        ShowNotFound(parent, texts, name);
    return entry;
}

// Asks for a name (AskName with that title and default) that the list
// getList finds (null: it has shown its message) does not hold yet. The
// list, or null when there is no name, no list, or the name is taken (after
// the duplicate message).
template <class GetList, class Name>
auto AskFreeName(QWidget* parent, const CLevelTexts& texts, const QString& title, const QString& defaultText,
                 GetList getList, Name nameOf, QString& name) -> decltype(getList())
{
    if (!AskName(parent, title, defaultText, name))
        return nullptr;
    auto* list = getList();
    if (list && FindNamed(*list, name, nameOf))
    {
        ShowInformation(parent, texts.duplicate);
        return nullptr;
    }
    return list;
}

// Adds an entry named by the user at the end of the list that getList finds
// (null: it has shown its message) and makes it current in the combo;
// refresh then shows it, and the keyboard goes where typing goes on
// (FocusAddedEntry). A refused text the editor shows is asked about before
// the entry is added.
template <class GetList, class Name, class Make>
bool AddNamedEntry(QWidget* parent, const CLevelTexts& texts, QComboBox* combo, GetList getList, Name nameOf,
                   Make make, const std::function<void()>& refresh)
{
    QString name;
    auto* list = AskFreeName(parent, texts, texts.addTitle, QString(), getList, nameOf, name);
    if (!list || !MayDropRefusedText(parent))
        return false;
    list->push_back(make(name));
    AppendComboItem(combo, name);
    refresh();
    FocusAddedEntry(parent);
    return true;
}

// Renames the entry of the combo's current text; nothing below is refilled.
template <class GetList, class Name>
bool RenameNamedEntry(QWidget* parent, const CLevelTexts& texts, QComboBox* combo, GetList getList, Name nameOf)
{
    const QString oldName = ComboName(combo);
    QString name;
    auto* list = AskFreeName(parent, texts, texts.renameTitle, oldName, getList, nameOf, name);
    if (!list)
        return false;
    auto* entry = FindNamed(*list, oldName, nameOf);
    if (!entry)
    {
        ShowNotFound(parent, texts, oldName);
        return false;
    }
    nameOf(*entry) = name;
    ReplaceCurrentComboItem(combo, name);
    return true;
}

// Deletes the entry of the combo's current text, with everything below it.
template <class GetList, class Name>
bool DeleteNamedEntry(QWidget* parent, const CLevelTexts& texts, QComboBox* combo, GetList getList, Name nameOf,
                      const std::function<void()>& refresh)
{
    // The question names the entry that goes, as the row questions name
    // their rows.
    if (!Confirm(parent, DeleteEntryQuestion(texts.deleteQuestion, ComboName(combo))))
        return false;
    auto* list = getList();
    if (!list)
        return false;
    const QString name = ComboName(combo);
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& e) { return nameOf(e) == name; });
    if (it == list->end())
    {
        ShowNotFound(parent, texts, name);
        return false;
    }
    list->erase(it);
    // What was refused went with the entry.
    ForgetRefusedTexts(parent);
    RemoveCurrentComboItem(combo);
    refresh();
    return true;
}

template <class List, class Name>
QStringList NamesOf(const List& list, Name nameOf)
{
    QStringList names;
    for (const auto& entry : list)
        names << nameOf(entry);
    return names;
}

} // namespace QuorelRedactor
