#pragma once

#include "QuorelExport.h"

#include "XmlValue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractSpinBox;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace QuorelModuleSkeleton
{

class CChoiceValue;
class CFlagValue;

// One number field of a record, declared once in the module's field table:
// the record's element or attribute that holds it, the name the user reads,
// the range its reader and every view take, the decimals a view shows at
// most (a value with more digits shows them all) and whether the field may
// stay empty ("not given").
struct CFieldSpec
{
    const char* key = "";
    const char* caption = "";
    QuorelAuxiliary::CValueRange range = QuorelAuxiliary::AnyValue;
    int decimals = 2;
    bool optional = false;

    QString Caption() const { return QString::fromUtf8(caption); }
    QString Key() const { return QString::fromLatin1(key); }
};

// What the reader does with a stored name its list lacks (or an empty one):
// keeps it as stored and says it once (the record holds values of its own
// for it), or refuses it aloud, naming element and attribute, and the
// value in force stays. Never a default in its place.
enum class EUnknownName
{
    Keep,
    Refuse
};

// One choice of a record, declared once in the module's field table: the
// element or attribute that holds the chosen name, what the user reads it
// as (refusals name it), its list (fixed texts, in their order; null: the
// names of a reference list the module gives its value, SetNames) and the
// policy for a stored name the list lacks.
struct CChoiceSpec
{
    const char* key = "";
    const char* caption = "";
    QStringList (*names)() = nullptr;
    EUnknownName unknown = EUnknownName::Keep;

    QString Caption() const { return QString::fromUtf8(caption); }
    QString Key() const { return QString::fromLatin1(key); }
    // Whether the list is fixed texts (not reference names).
    bool IsFixed() const { return names != nullptr; }
};

// One tick of a record (stored 0 or 1), declared once in the field table.
struct CFlagSpec
{
    const char* key = "";
    const char* caption = "";

    QString Caption() const { return QString::fromUtf8(caption); }
    QString Key() const { return QString::fromLatin1(key); }
};

// A module's field table: every number field, choice and tick of its
// records, once. A table of numbers only is written as a list of fields;
// with choices and ticks: CFieldTable({fields...}, {choices...}, {ticks...}).
class QUOREL_COMMON_EXPORT CFieldTable
{
public:
    CFieldTable(std::initializer_list<CFieldSpec> fields, std::initializer_list<CChoiceSpec> choices = {},
                std::initializer_list<CFlagSpec> flags = {})
        : m_fields(fields), m_choices(choices), m_flags(flags)
    {
    }
    const std::vector<CFieldSpec>& Fields() const { return m_fields; }
    const std::vector<CChoiceSpec>& Choices() const { return m_choices; }
    const std::vector<CFlagSpec>& Flags() const { return m_flags; }
    // The field of a key; a key the table lacks is a programming error and
    // gives an empty field of any value.
    const CFieldSpec& Field(const char* key) const;
    bool Has(const char* key) const;
    // The choice and the tick of a key (a key the table lacks: a
    // programming error, an empty one).
    const CChoiceSpec& Choice(const char* key) const;
    const CFlagSpec& Flag(const char* key) const;
    bool HasChoice(const char* key) const;
    bool HasFlag(const char* key) const;

private:
    std::vector<CFieldSpec> m_fields;
    std::vector<CChoiceSpec> m_choices;
    std::vector<CFlagSpec> m_flags;
};

// How a number is shown in a view of a field: with the digits it has up to
// the field's decimals, and every further digit a value the user gave has
// (123.456 in a field of two decimals), never a tail of zeros, never the
// binary noise of its double (at most 15 significant digits: 0.098821 for
// 0.09882100000000002); empty for no value.
QUOREL_COMMON_EXPORT QString FieldValueText(double value, int decimals);
// The two ways a designer reads a value, wherever it is shown (dialogs,
// pages, tables, reports):
// - given (typed, or stored as typed): the digits it was given, at most 15
//   significant, no exponent, no tail of zeros (12.3456, 0.098821);
// - calculated by the program: as results are shown, at most three
//   decimals, a value below 1 with up to four significant digits, no tail
//   of zeros (0.06052, 1.962, 24.3).
// Both give an empty text for a value that is no finite number.
QUOREL_COMMON_EXPORT QString GivenText(double value);
QUOREL_COMMON_EXPORT QString ResultText(double value);

// The message a text typed into a field gets (empty: taken), and the number
// (left alone when refused); an empty text of an optional field is taken as
// "not given" (*given false).
QUOREL_COMMON_EXPORT QString FieldTextMessage(const CFieldSpec& spec, const QString& text, double& value,
                                              bool* given = nullptr);

// The one home of a typed number: the committed value of a record field,
// with every digit it has. Line edits, number boxes and table cells are
// views of it: they show the value, hold the text while it is typed, and
// when the edit ends either commit what was typed (Committed) or, when it
// is refused, say the refusal naming the field (and row) and quoting the
// text, and show the value in force again; the value, and so every result
// calculated from it, never holds a prefix of a refused text. Enter never
// reaches a dialog's button from a refused text.
class QUOREL_COMMON_EXPORT CFieldValue : public QObject
{
    Q_OBJECT

public:
    CFieldValue(const CFieldSpec& spec, QObject* parent = nullptr);

    const CFieldSpec& Spec() const { return m_spec; }

    // The title of refusal warnings (the module's); without one, the
    // window's title. A row name (a table's row, a device) is said after
    // the field's name.
    void SetTitle(const QString& title) { m_title = title; }
    QString Title() const { return m_title; }
    void SetRowName(const QString& row) { m_rowName = row; }
    // The name the user reads in place of the spec's caption (a number box
    // that is its own value names its field so).
    void SetCaption(const QString& caption) { m_caption = caption; }
    // The range and the decimals of a value that is no field of a table (a
    // number box's own, which follows the box's range).
    void SetRange(const QuorelAuxiliary::CValueRange& range, int decimals);
    // The module's own refusal of a number the range takes: its message,
    // empty when the number is taken.
    void SetCheck(std::function<QString(double value)> check) { m_check = std::move(check); }

    bool IsGiven() const { return m_given; }
    double Value() const { return m_value; }
    // The value, or fallback when none is given.
    double ValueOr(double fallback) const { return m_given ? m_value : fallback; }

    // The program's value (read from the record): every view shows it; not
    // a commit, so nothing recalculates and nothing counts as changed.
    // SetValue shows a value given by the user (stored as typed) with the
    // digits it was given; SetCalculated one the program calculated (a flow
    // that follows a typed heat flux) as results are shown. The value keeps
    // every digit either way; a commit makes it given.
    void SetValue(double value);
    void SetCalculated(double value);
    bool IsCalculated() const { return m_given && m_calculated; }
    void SetNotGiven();

    // What follows the value and is no value of its own (a section's
    // coolant properties at its temperature): remember() runs when the
    // record is shown (MarkShown) and gives what brings that state back. The
    // value the record was shown with typed again runs it before Committed,
    // so that the record holds again what it held with it.
    void AddDependent(std::function<std::function<void()>()> remember);
    // What the value and its dependents hold now is the record as shown.
    void MarkShown();
    // Whether the value is the one the record was shown with.
    bool IsShownValue() const;

    // Views. A line edit is the view of one value: binding it to this one
    // ends its view of another.
    void Bind(QLineEdit* edit);
    void Bind(QAbstractSpinBox* box);
    void BindCell(QTableWidget* table, int row, int column);
    // The text every view shows for the value.
    QString Text() const;

    // Whether a view holds text that is still being typed (no commit yet).
    bool IsEditing() const;
    // Whether an edit under way holds a text other than the value's (text
    // typed back to the value's is none).
    bool HoldsTypedText() const;
    // Ends an edit under way as leaving the view would (OK pressed while a
    // field still has the focus): true when nothing is left refused.
    bool FinishEdit();
    // A value the program gave beyond the field's range (a record made
    // elsewhere), which every view shows whole: said like a refused text,
    // over the view, which takes the focus; false when said. A value whose
    // views are all disabled is not said.
    bool SayBeyondRange();

    // What a text would be: the message (empty when taken).
    QString Message(const QString& text) const;
    // What a text typed into a view would be: a number box also refuses
    // more decimals than it keeps (a fraction where it keeps none).
    QString MessageFor(const QWidget* view, const QString& text) const;
    // An edit of a view ended with this text: it is committed, or refused
    // (said over the view when showRefusal) and every view shows the value
    // in force again. False when refused. A view that is no line edit,
    // number box or cell of this value's (a number box that is its own
    // value) ends its edits so.
    bool TakeText(QWidget* view, const QString& text, bool showRefusal);
    // The refusal as said: «caption» (row): message.
    QString RefusalText(const QString& text) const;

signals:
    // An edit ended accepted with another value: write it to the record
    // and recalculate.
    void Committed(double value);
    // An edit ended refused: the views show the value in force again.
    void Refused(const QString& text);

private:
    friend class CFieldView;
    // An edit of a view ended with text: commit, refuse or leave alone.
    // Returns false when refused.
    bool EndEdit(QWidget* view, const QString& text, bool showRefusal);
    void ShowInViews(QWidget* except = nullptr);
    // The message of a typed text, with the digits a view keeps when one is
    // named.
    QString TextMessage(const QWidget* view, const QString& text) const;
    // A message as said: «caption» (row): message.
    QString Said(const QString& message) const;
    QString Caption() const { return m_caption.isEmpty() ? m_spec.Caption() : m_caption; }

    CFieldSpec m_spec;
    QString m_title;
    QString m_rowName;
    QString m_caption;
    std::function<QString(double)> m_check;
    double m_value = 0.0;
    bool m_given = false;
    bool m_calculated = false;
    std::vector<QObject*> m_views;
    bool m_warning = false;
    std::vector<std::function<std::function<void()>()>> m_remembers;
    std::vector<std::function<void()>> m_putBacks;
    double m_shownValue = 0.0;
    bool m_shownGiven = false;
    bool m_isShown = false;
};

// The value objects of one dialog or page: made from the module's field
// table, found by key, shown and finished at OK together.
class QUOREL_COMMON_EXPORT CFieldValues
{
public:
    explicit CFieldValues(QObject* owner, const CFieldTable* table = nullptr, const QString& title = QString());
    // The value of a field of the table (made on first use).
    CFieldValue* operator[](const char* key);
    // A value of a field the table does not hold (a tool's own input).
    CFieldValue* Add(const CFieldSpec& spec);
    const std::vector<CFieldValue*>& Values() const { return m_values; }
    // The value of a choice and of a tick of the table (made on first use).
    CChoiceValue* Choice(const char* key);
    CFlagValue* Flag(const char* key);
    const std::vector<CChoiceValue*>& ChoiceValues() const { return m_choices; }
    const std::vector<CFlagValue*>& FlagValues() const { return m_flags; }
    const CFieldTable* Table() const { return m_table; }
    // What the values show now is the record as shown: a choice picked
    // again later brings back what its dependent values show now, and so
    // does a number typed back to the value it was shown with.
    void MarkShown();
    // OK: every edit under way ends; false when one was refused.
    bool FinishEdits();
    // OK: the first value given beyond its range is said (SayBeyondRange);
    // false when one was.
    bool SayBeyondRange();

private:
    QObject* m_owner;
    const CFieldTable* m_table;
    QString m_title;
    std::vector<CFieldValue*> m_values;
    std::vector<CChoiceValue*> m_choices;
    std::vector<CFlagValue*> m_flags;
};

// The value object a widget or table cell is a view of (for sweeps and
// tests); null when none.
QUOREL_COMMON_EXPORT CFieldValue* FieldValueOf(const QWidget* view);
QUOREL_COMMON_EXPORT CFieldValue* FieldValueOfCell(const QTableWidget* table, int row, int column);

} // namespace QuorelModuleSkeleton
