/*
 * Keeps one named choice or one on/off flag as a value apart from the widgets that show it, and
 * reads both kinds from XML. A value fills its bound widgets with their signals blocked, so only a
 * user's change comes back through the connected lambdas, which store it, refresh the other views
 * and emit. Each bound widget carries its value in a dynamic property, and that property decides
 * who may refresh it after a rebind. A choice also remembers the name it was last set with and the
 * state of its dependents then, so that picking that name again restores them.
 */
#include "ChoiceValue.h"

#include "XmlValue.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

#include <algorithm>

namespace QuorelModuleSkeleton
{

namespace
{

const char* const ChoiceProperty = "quorelChoiceValue";
const char* const FlagProperty = "quorelFlagValue";

constexpr QuorelAuxiliary::CValueRange FlagRange{0.0, 1.0, true};

QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

// A stored name by the one rule (holder holds it in attribute).
EChoiceRead ReadName(const QDomElement& holder, const QString& attribute, const CChoiceSpec& spec,
                     const QStringList& names, QString& value, bool* wellFormed, std::vector<CKeptName>* kept)
{
    const QString text = holder.attribute(attribute);
    // An empty names list falls back to the spec's own list only when the spec is fixed; otherwise
    // nothing counts as listed and the outcome rests on spec.unknown.
    const QStringList list = names.isEmpty() && spec.IsFixed() ? spec.names() : names;
    if (!text.isEmpty() && list.contains(text))
    {
        value = text;
        return EChoiceRead::Listed;
    }
    // An empty text is kept too, so a holder without the attribute ends here as Kept with an empty
    // value.
    if (spec.unknown == EUnknownName::Keep)
    {
        value = text;
        if (kept)
            kept->push_back({QuorelAuxiliary::ElementPath(holder), attribute, text, spec.Caption()});
        return EChoiceRead::Kept;
    }
    const QString what = spec.Caption();
    const QString reason = text.isEmpty() ? Tr("%1 не задан").arg(what)
                                          : Tr("%1 \"%2\" программе неизвестен").arg(what, text);
    QuorelAuxiliary::NoteReadRefusal(holder, attribute, text, nullptr, reason);
    // The flag is only ever lowered, so one flag can gather the result of several reads. On a
    // refusal value stays as the caller had it.
    if (wellFormed)
        *wellFormed = false;
    return EChoiceRead::Refused;
}

QString ItemText(const CItemText& itemText, const QString& name)
{
    return itemText ? itemText(name) : name;
}

// The window a value belongs to: that of the first widget among its
// owners.
const QWidget* OwnerWindow(const QObject* value)
{
    // The search starts at the parent because the value itself is no widget. With no widget among
    // the owners the result is null, which matches no real window.
    const QObject* owner = value->parent();
    while (owner && !owner->isWidgetType())
        owner = owner->parent();
    return owner ? static_cast<const QWidget*>(owner)->window() : nullptr;
}

} // namespace

QString KeptNameText(const CKeptName& kept)
{
    // All four texts go into one arg() call, which replaces them in a single pass: a stored name
    // that itself contains "%3" is shown as it is and not filled in.
    return Tr("%1: \"%2\" нет в списке программы, сохранено как записано (элемент <%3>, атрибут \"%4\")")
        .arg(kept.caption, kept.text, kept.element, kept.attribute);
}

// Missing means that the element is absent, and then value, wellFormed and kept are untouched. An
// element that is there without its "value" attribute is not Missing: it is read as an empty name
// and is kept or refused.
EChoiceRead ReadChoiceValue(const QDomElement& parent, const CChoiceSpec& spec, const QStringList& names,
                            QString& value, bool* wellFormed, std::vector<CKeptName>* kept)
{
    const QDomElement element = parent.firstChildElement(spec.Key());
    if (element.isNull())
        return EChoiceRead::Missing;
    return ReadName(element, QStringLiteral("value"), spec, names, value, wellFormed, kept);
}

EChoiceRead ReadChoiceAttribute(const QDomElement& element, const CChoiceSpec& spec, const QStringList& names,
                                QString& value, bool* wellFormed, std::vector<CKeptName>* kept)
{
    if (!element.hasAttribute(spec.Key()))
        return EChoiceRead::Missing;
    return ReadName(element, spec.Key(), spec, names, value, wellFormed, kept);
}

bool ReadFlagValue(const QDomElement& parent, const CFlagSpec& spec, bool& value, bool* wellFormed)
{
    bool taken = true;
    // The present value goes in as the default, 1 or 0, and any result other than 0 is on. taken
    // starts as true, so the read counts as taken unless the helper clears it.
    value = QuorelAuxiliary::ReadValueIntInRange(parent, spec.Key(), FlagRange, &taken, value ? 1 : 0) != 0;
    if (!taken && wellFormed)
        *wellFormed = false;
    return taken;
}

bool ReadFlagAttribute(const QDomElement& element, const CFlagSpec& spec, bool& value, bool* wellFormed)
{
    bool taken = true;
    value = QuorelAuxiliary::ReadAttributeIntInRange(element, spec.Key(), FlagRange, &taken, value ? 1 : 0) != 0;
    if (!taken && wellFormed)
        *wellFormed = false;
    return taken;
}

QString UnknownNameMark()
{
    return Tr(" (нет в базе)");
}

int AddUnknownChoiceItem(QComboBox* combo, const QString& name, const QString& shown, const CItemText& itemText)
{
    const QSignalBlocker blocker(combo);
    // A null shown means "show the name itself"; an empty but non-null one would stay empty. The
    // item data holds the bare name without the mark, since that is what findData and a pick work
    // with.
    combo->addItem(ItemText(itemText, shown.isNull() ? name : shown) + UnknownNameMark(), name);
    const int index = combo->count() - 1;
    combo->setItemData(index, QColor(Qt::darkRed), Qt::ForegroundRole);
    return index;
}

// Rebuilds the list without duplicates and selects name, adding it as a marked item when the list
// lacks it. For names A, B, A and name C the items are A, B and the marked C, with index 2
// current.
void FillChoiceCombo(QComboBox* combo, const QStringList& names, const QString& name, const CItemText& itemText)
{
    const QSignalBlocker blocker(combo);
    QStringList unique;
    for (const QString& entry : names)
        if (!unique.contains(entry))
            unique << entry;
    combo->clear();
    for (const QString& entry : unique)
        combo->addItem(ItemText(itemText, entry), entry);
    if (!name.isEmpty() && !unique.contains(name))
        AddUnknownChoiceItem(combo, name, QString(), itemText);
    // An empty name needs -1 set explicitly, because QComboBox makes the first item added to an
    // empty list current by itself.
    combo->setCurrentIndex(name.isEmpty() ? -1 : combo->findData(name));
}

// ---------------------------------------------------------------------------

CChoiceValue::CChoiceValue(const CChoiceSpec& spec, QObject* parent) : QObject(parent), m_spec(spec) {}

void CChoiceValue::SetNames(const QStringList& names)
{
    m_names = names;
    // From here on the given list counts even when it is empty: Names() no longer falls back to
    // the spec's fixed list.
    m_namesGiven = true;
    ShowInViews();
}

QStringList CChoiceValue::Names() const
{
    if (m_namesGiven || !m_spec.IsFixed())
        return m_names;
    return m_spec.names();
}

void CChoiceValue::SetItemText(CItemText itemText)
{
    m_itemText = std::move(itemText);
    ShowInViews();
}

void CChoiceValue::SetOffersShownName(bool offers)
{
    m_offersShown = offers;
    ShowInViews();
}

void CChoiceValue::SetUnknownItemText(CItemText unknownText)
{
    m_unknownText = std::move(unknownText);
    ShowInViews();
}

void CChoiceValue::SetEmptyListed(bool listed)
{
    m_emptyListed = listed;
    ShowInViews();
}

void CChoiceValue::SetValue(const QString& name)
{
    // Shown as the record's name: a name shown before it is listed no more.
    m_value = name;
    // The mark comes before the refresh because Fill compares m_shown with the value. Dependents
    // are remembered as they are at this moment, so they need the record's numbers before this
    // call if a later put-back is to restore those.
    MarkShown();
    ShowInViews();
}

// Changes the value but not the remembered name or the put-backs, unlike SetValue. Picking the
// remembered name afterwards still restores the dependents.
void CChoiceValue::ShowValue(const QString& name)
{
    m_value = name;
    ShowInViews();
}

bool CChoiceValue::IsListed() const
{
    // An empty name is never listed, even if the list contains an empty entry.
    return !m_value.isEmpty() && Names().contains(m_value);
}

CKeptName CChoiceValue::Kept(const QString& element, const QString& attribute) const
{
    return {element, attribute.isEmpty() ? QStringLiteral("value") : attribute, m_value, m_spec.Caption()};
}

// Adding a dependent takes the whole mark anew: the present value becomes the remembered name, and
// dependents added earlier are remembered again in their present state.
void CChoiceValue::AddDependent(CFieldValue* value)
{
    m_numbers.emplace_back(value);
    MarkShown();
}

// remember is called at every mark and returns the function that restores what it saw. Both must
// be callable, as neither is checked before the call.
void CChoiceValue::AddDependent(std::function<std::function<void()>()> remember)
{
    m_remembers.push_back(std::move(remember));
    MarkShown();
}

void CChoiceValue::MarkShown()
{
    m_shown = m_value;
    m_putBacks.clear();
    for (const QPointer<CFieldValue>& number : m_numbers)
    {
        if (!number)
            continue;
        // The put-back may run long after the mark, so it holds a guarded pointer and does nothing
        // if the number has been destroyed since.
        QPointer<CFieldValue> value = number;
        const bool given = number->IsGiven();
        const bool calculated = number->IsCalculated();
        const double shown = number->Value();
        m_putBacks.push_back([value, given, calculated, shown] {
            if (!value)
                return;
            if (!given)
            {
                value->SetNotGiven();
                return;
            }
            // Given and calculated numbers go back by different setters so that the number regains
            // its kind as well as its amount. Committed then tells the listeners; the branch for a
            // number not given returns before that.
            if (calculated)
                value->SetCalculated(shown);
            else
                value->SetValue(shown);
            emit value->Committed(shown);
        });
    }
    for (const auto& remember : m_remembers)
        m_putBacks.push_back(remember());
}

void CChoiceValue::Bind(QComboBox* combo)
{
    if (!combo)
        return;
    // A combo serves one choice at a time. The former value loses its connection and its view
    // entry, or a pick would still change it; binding again to the same value returns early and so
    // makes no second connection.
    if (CChoiceValue* before = ChoiceValueOf(combo))
    {
        if (before == this)
            return;
        disconnect(combo, nullptr, before, nullptr);
        before->m_views.erase(std::remove(before->m_views.begin(), before->m_views.end(), combo),
                              before->m_views.end());
    }
    combo->setProperty(ChoiceProperty, QVariant::fromValue<QObject*>(this));
    m_views.emplace_back(combo);
    Fill(combo);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, combo](int index) {
        // Index -1 means no item is current and is not a pick. m_filling shuts out changes caused
        // by the refresh itself.
        if (m_filling || index < 0)
            return;
        const QString name = combo->itemData(index).toString();
        if (name != m_value)
            Pick(name);
    });
}

// Chosen is emitted for every pick, then either Picked or PutBack. After SetValue("A") with a
// dependent number at 5, picking B emits Picked and leaves the mark alone; picking A again sets
// the number back to 5 and emits PutBack.
void CChoiceValue::Pick(const QString& name)
{
    m_value = name;
    ShowInViews();
    emit Chosen(name);
    if (name != m_shown)
    {
        emit Picked(name);
        return;
    }
    // Runs on a copy, because a listener of a restored number may call SetValue or AddDependent,
    // and MarkShown would then clear m_putBacks in the middle of the loop.
    const std::vector<std::function<void()>> putBacks = m_putBacks;
    for (const auto& putBack : putBacks)
        putBack();
    emit PutBack(name);
}

void CChoiceValue::Fill(QComboBox* combo) const
{
    // QSignalBlocker restores the state it found, so the blockers inside the helpers leave the
    // combo blocked until this one ends. The index set below therefore reaches no listener.
    const QSignalBlocker blocker(combo);
    FillChoiceCombo(combo, Names(), m_value, m_itemText);
    // The name the record was shown with stays to be picked again.
    if (m_offersShown && !m_shown.isEmpty() && m_shown != m_value && combo->findData(m_shown) < 0)
        AddUnknownChoiceItem(combo, m_shown, QString(), m_itemText);
    if (m_emptyListed && (m_value.isEmpty() || m_shown.isEmpty()) && combo->findData(QString(QLatin1String(""))) < 0)
    {
        // The empty name would show as nothing but the mark, so it is shown as a pair of quotes.
        // FillChoiceCombo left the index at -1 for an empty value; the new item takes its place.
        const int empty = AddUnknownChoiceItem(combo, QString(QLatin1String("")), QStringLiteral("\"\""), m_itemText);
        if (m_value.isEmpty())
            combo->setCurrentIndex(empty);
    }
    if (!m_unknownText)
        return;
    // Replaces the whole text of each unlisted item, mark included. The item data stays, so such
    // an item can still be picked by its name.
    const QStringList names = Names();
    for (int index = 0; index < combo->count(); ++index)
    {
        const QString name = combo->itemData(index).toString();
        if (!names.contains(name))
            combo->setItemText(index, m_unknownText(name));
    }
}

void CChoiceValue::ShowInViews()
{
    m_filling = true;
    // Entries of destroyed combos have become null and are dropped here. The owner check below
    // skips a combo whose property names another value.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), nullptr), m_views.end());
    for (const QPointer<QComboBox>& combo : m_views)
        if (combo && ChoiceValueOf(combo) == this)
            Fill(combo);
    m_filling = false;
}

// ---------------------------------------------------------------------------

CFlagValue::CFlagValue(const CFlagSpec& spec, QObject* parent) : QObject(parent), m_spec(spec) {}

void CFlagValue::SetValue(bool on)
{
    m_value = on;
    ShowInViews();
}

void CFlagValue::Bind(QAbstractButton* box)
{
    if (!box)
        return;
    if (CFlagValue* before = FlagValueOf(box))
    {
        if (before == this)
            return;
        disconnect(box, nullptr, before, nullptr);
        before->m_views.erase(std::remove(before->m_views.begin(), before->m_views.end(), box),
                              before->m_views.end());
    }
    box->setProperty(FlagProperty, QVariant::fromValue<QObject*>(this));
    // Must come before setChecked, which a button that is not checkable ignores.
    box->setCheckable(true);
    m_views.emplace_back(box);
    {
        const QSignalBlocker blocker(box);
        box->setChecked(m_value);
    }
    connect(box, &QAbstractButton::toggled, this, [this](bool on) {
        // A toggle that already agrees with the value is no change, so nothing is emitted.
        if (on == m_value)
            return;
        m_value = on;
        ShowInViews();
        emit Committed(on);
    });
}

void CFlagValue::Bind(QComboBox* list)
{
    if (!list)
        return;
    if (CFlagValue* before = FlagValueOf(list))
    {
        if (before == this)
            return;
        disconnect(list, nullptr, before, nullptr);
        before->m_lists.erase(std::remove(before->m_lists.begin(), before->m_lists.end(), list),
                              before->m_lists.end());
    }
    list->setProperty(FlagProperty, QVariant::fromValue<QObject*>(this));
    m_lists.emplace_back(list);
    {
        const QSignalBlocker blocker(list);
        // Entry 0 is off and entry 1 is on. The list needs its entries before it is bound, as none
        // are added here.
        list->setCurrentIndex(m_value ? 1 : 0);
    }
    connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index < 0 || (index != 0) == m_value)
            return;
        m_value = index != 0;
        ShowInViews();
        emit Committed(m_value);
    });
}

void CFlagValue::BindOff(QAbstractButton* button)
{
    if (!button)
        return;
    // The pair is one switch through the value: a key or a click on either
    // button switches it (no button stays checked by an exclusive group).
    button->setAutoExclusive(false);
    // Reaches only the buttons bound so far, so the "on" button has to be bound before its "off"
    // partner.
    for (const QPointer<QAbstractButton>& view : m_views)
        if (view)
            view->setAutoExclusive(false);
    button->setCheckable(true);
    m_offViews.emplace_back(button);
    {
        const QSignalBlocker blocker(button);
        button->setChecked(!m_value);
    }
    connect(button, &QAbstractButton::toggled, this, [this](bool on) {
        // This button shows the opposite of the value. With the value on, checking it gives on ==
        // m_value, so the value turns off and the refresh unchecks the partner.
        if (on != m_value)
            return;
        m_value = !on;
        ShowInViews();
        emit Committed(m_value);
    });
}

void CFlagValue::ShowInViews()
{
    for (const QPointer<QAbstractButton>& box : m_views)
    {
        if (!box || FlagValueOf(box) != this || box->isChecked() == m_value)
            continue;
        const QSignalBlocker blocker(box);
        box->setChecked(m_value);
    }
    for (const QPointer<QAbstractButton>& button : m_offViews)
    {
        if (!button || button->isChecked() == !m_value)
            continue;
        const QSignalBlocker blocker(button);
        button->setChecked(!m_value);
    }
    for (const QPointer<QComboBox>& list : m_lists)
    {
        if (!list || FlagValueOf(list) != this || list->currentIndex() == (m_value ? 1 : 0))
            continue;
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(m_value ? 1 : 0);
    }
}

CChoiceValue* ChoiceValueOf(const QWidget* view)
{
    return view ? qobject_cast<CChoiceValue*>(view->property(ChoiceProperty).value<QObject*>()) : nullptr;
}

CFlagValue* FlagValueOf(const QWidget* view)
{
    return view ? qobject_cast<CFlagValue*>(view->property(FlagProperty).value<QObject*>()) : nullptr;
}

// Writes one record per value, numbers first, then choices, then flags, so that two states of a
// form can be compared as text.
QString ValuesRecordText(const QWidget* owner)
{
    QString text;
    if (!owner)
        return text;
    const QWidget* window = owner->window();
    // findChildren also descends into dialogs owned by the widget; their values belong to another
    // window and are left out.
    const auto own = [window](const QObject* value) { return OwnerWindow(value) == window; };
    for (const CFieldValue* value : owner->findChildren<CFieldValue*>())
        if (own(value))
            text += value->Spec().Key() + QLatin1Char('=')
                + (value->IsGiven() ? QString::number(value->Value(), 'g', 17) : QString()) + QLatin1Char('\n');
    for (const CChoiceValue* value : owner->findChildren<CChoiceValue*>())
        if (own(value))
            text += value->Spec().Key() + QLatin1Char('=') + QString::number(value->Value().size())
                + QLatin1Char(':') + value->Value() + QLatin1Char('\n');
    for (const CFlagValue* value : owner->findChildren<CFlagValue*>())
        if (own(value))
            text += value->Spec().Key() + QLatin1Char('=') + QString::number(value->Value() ? 1 : 0)
                + QLatin1Char('\n');
    return text;
}

} // namespace QuorelModuleSkeleton
