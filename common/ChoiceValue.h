#pragma once

#include "QuorelExport.h"

#include "FieldValue.h"

#include <QDomElement>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace QuorelModuleSkeleton
{

// A stored name its list lacks, or an empty one, that a choice of the Keep
// policy kept as stored: where it is (the element's path below "root" and
// the attribute, "value" for a value element), what it is and whose it is.
// The reader hands it to the module, which says it once.
struct CKeptName
{
    QString element;
    QString attribute;
    QString text;
    QString caption;
};

// The sentence that says a kept name: «caption» "text" (element, attribute):
// not in the program's list, kept as stored.
QUOREL_COMMON_EXPORT QString KeptNameText(const CKeptName& kept);

// What reading a choice met.
enum class EChoiceRead
{
    Missing, // no element (an older file): the value in force stays, no word
    Listed,  // a name of the list: taken
    Kept,    // a name the list lacks, or an empty one, kept as stored (noted in kept)
    Refused  // the same refused: said (NoteReadRefusal), *wellFormed cleared, the value in force stays
};

// The one reader rule of a choice: the name stored in the "value" attribute
// of the child element named by the spec's key (ReadChoiceValue), or in the
// spec's attribute of the element itself (ReadChoiceAttribute). names: the
// list (the spec's fixed texts when empty and the spec has them). A name of
// the list is taken; one it lacks, or an empty one, is kept and noted in
// kept (EUnknownName::Keep) or refused aloud naming element and attribute
// (EUnknownName::Refuse: "тип труб не задан", "тип труб "X" программе
// неизвестен"); never a default in its place.
QUOREL_COMMON_EXPORT EChoiceRead ReadChoiceValue(const QDomElement& parent, const CChoiceSpec& spec,
                                                 const QStringList& names, QString& value, bool* wellFormed,
                                                 std::vector<CKeptName>* kept = nullptr);
QUOREL_COMMON_EXPORT EChoiceRead ReadChoiceAttribute(const QDomElement& element, const CChoiceSpec& spec,
                                                     const QStringList& names, QString& value, bool* wellFormed,
                                                     std::vector<CKeptName>* kept = nullptr);
// The one reader rule of a tick: 0 or 1; anything else is refused aloud with
// its element and attribute, *wellFormed cleared and the value in force
// kept; a missing element or attribute keeps it without a word. False when
// refused.
QUOREL_COMMON_EXPORT bool ReadFlagValue(const QDomElement& parent, const CFlagSpec& spec, bool& value,
                                        bool* wellFormed);
QUOREL_COMMON_EXPORT bool ReadFlagAttribute(const QDomElement& element, const CFlagSpec& spec, bool& value,
                                            bool* wellFormed);

// How an item of a list shows a name (whole when no function is given).
using CItemText = std::function<QString(const QString& name)>;
// The mark of a name the list lacks: " (нет в базе)".
QUOREL_COMMON_EXPORT QString UnknownNameMark();
// Fills a combo box with the names (each once, in order, each item's data
// its name) and makes name current; a name the list lacks is listed last,
// marked (UnknownNameMark, dark red) and current; an empty name leaves no
// item current. Never another name in its place. The combo's signals are
// blocked while it is filled.
QUOREL_COMMON_EXPORT void FillChoiceCombo(QComboBox* combo, const QStringList& names, const QString& name,
                                          const CItemText& itemText = CItemText());
// Appends a name the list lacks, marked, shown as shown (the name when
// null); gives its index.
QUOREL_COMMON_EXPORT int AddUnknownChoiceItem(QComboBox* combo, const QString& name, const QString& shown = QString(),
                                              const CItemText& itemText = CItemText());

// The one home of a choice of a record: the chosen name, with the list it
// is chosen from. A combo box is its view: filled from the list, a name
// the list lacks shown marked «<name> (нет в базе)», never replaced by
// another; a pick of the user writes the record (Chosen). The value
// remembers the record it was shown with (SetValue, MarkShown): a pick of
// another name fills what follows the choice from the list's entry
// (Picked); the shown name picked again brings back what its dependents
// showed (their values and the record's, through their Committed and the
// put-back functions), without code of the dialog's own (PutBack).
class QUOREL_COMMON_EXPORT CChoiceValue : public QObject
{
    Q_OBJECT

public:
    CChoiceValue(const CChoiceSpec& spec, QObject* parent = nullptr);

    const CChoiceSpec& Spec() const { return m_spec; }
    void SetTitle(const QString& title) { m_title = title; }
    QString Title() const { return m_title; }
    // The field table the choice is declared in (for sweeps); null: none.
    void SetTable(const CFieldTable* table) { m_table = table; }
    const CFieldTable* Table() const { return m_table; }

    // The list: the spec's fixed texts, or the reference names given here
    // (given names replace the fixed texts). Views are filled again.
    void SetNames(const QStringList& names);
    QStringList Names() const;
    void SetItemText(CItemText itemText);
    // Whether a view offers the name the record was shown with when the
    // list lacks it (marked, to be picked again): yes by default; a list
    // that follows another choice (a subgroup's, of the group chosen)
    // offers only its own names.
    void SetOffersShownName(bool offers);
    // How an item shows a name the list lacks, whole (the name and
    // UnknownNameMark when none is given).
    void SetUnknownItemText(CItemText unknownText);
    // An empty name (a record that holds none) listed as a name the list
    // lacks, current while it is the value and there to be picked again
    // while it is the name shown; by default an empty name leaves no item
    // current.
    void SetEmptyListed(bool listed);

    // The record's name (read from the record): every view shows it, a name
    // the list lacks marked; no signal. It is the record as shown: what the
    // dependents show now is remembered (MarkShown).
    void SetValue(const QString& name);
    // A name the program gives while the record stays the one shown (a rule
    // of the dialog's): shown, not remembered as shown; no signal.
    void ShowValue(const QString& name);
    QString Value() const { return m_value; }
    // The name the record was shown with.
    QString ShownValue() const { return m_shown; }
    // Whether the name is one of the list's (an empty one is not).
    bool IsListed() const;
    // A name the list lacks (or an empty one), as the reader notes it.
    CKeptName Kept(const QString& element = QString(), const QString& attribute = QString()) const;

    // What follows the choice: a number of the record filled from the
    // list's entry. When the shown name is picked again it shows the value
    // it was shown with again, and the record takes it (Committed).
    void AddDependent(CFieldValue* value);
    // Anything else that follows it: remember() runs when the record is
    // shown and gives what brings that state back.
    void AddDependent(std::function<std::function<void()>()> remember);
    // What is shown now is the record as shown: the name and its
    // dependents' values.
    void MarkShown();

    // A combo box becomes a view (and stays one until it is bound to
    // another value).
    void Bind(QComboBox* combo);
    // The user's pick, as a view takes it (tests and views): the record is
    // written (Chosen), then what follows either filled (Picked) or put back
    // (PutBack).
    void Pick(const QString& name);

signals:
    // The user picked a name: write it to the record.
    void Chosen(const QString& name);
    // The user picked a name other than the one shown: fill what follows it.
    void Picked(const QString& name);
    // The user picked the shown name again: its dependents show and hold
    // what they were shown with.
    void PutBack(const QString& name);

private:
    void ShowInViews();
    void Fill(QComboBox* combo) const;

    CChoiceSpec m_spec;
    QString m_title;
    const CFieldTable* m_table = nullptr;
    QStringList m_names;
    bool m_namesGiven = false;
    bool m_offersShown = true;
    CItemText m_itemText;
    CItemText m_unknownText;
    bool m_emptyListed = false;
    QString m_value;
    QString m_shown;
    std::vector<QPointer<QComboBox>> m_views;
    std::vector<QPointer<CFieldValue>> m_numbers;
    std::vector<std::function<std::function<void()>()>> m_remembers;
    std::vector<std::function<void()>> m_putBacks;
    bool m_filling = false;
};

// The one home of a tick of a record: 0 or 1. A check box is its view; a
// tick of the user writes the record (Committed).
class QUOREL_COMMON_EXPORT CFlagValue : public QObject
{
    Q_OBJECT

public:
    CFlagValue(const CFlagSpec& spec, QObject* parent = nullptr);

    const CFlagSpec& Spec() const { return m_spec; }
    void SetTable(const CFieldTable* table) { m_table = table; }
    const CFieldTable* Table() const { return m_table; }

    // The record's tick: every view shows it; no signal.
    void SetValue(bool on);
    bool Value() const { return m_value; }

    void Bind(QAbstractButton* box);
    // Views of other kinds: a list of two items, off and on («Нет», «Да»),
    // the item's index the tick; a radio button checked while the tick is
    // off, beside its partner bound by Bind before it (the pair is one
    // switch: a key or a click on either switches it).
    void Bind(QComboBox* list);
    void BindOff(QAbstractButton* button);

signals:
    // The user ticked or cleared the box: write it to the record.
    void Committed(bool on);

private:
    void ShowInViews();

    CFlagSpec m_spec;
    const CFieldTable* m_table = nullptr;
    bool m_value = false;
    std::vector<QPointer<QAbstractButton>> m_views;
    std::vector<QPointer<QAbstractButton>> m_offViews;
    std::vector<QPointer<QComboBox>> m_lists;
};

// The choice and the tick a widget is a view of (sweeps and tests); null
// when none.
QUOREL_COMMON_EXPORT CChoiceValue* ChoiceValueOf(const QWidget* view);
QUOREL_COMMON_EXPORT CFlagValue* FlagValueOf(const QWidget* view);

// The record of a dialog that is its values: every number (given or not,
// every digit), choice and tick of the values owned by owner's window, as
// text (what a record dialog compares when it keeps no record of its own).
QUOREL_COMMON_EXPORT QString ValuesRecordText(const QWidget* owner);

} // namespace QuorelModuleSkeleton
