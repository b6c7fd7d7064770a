#pragma once

// What a report prints beside what the pages and dialogs show: the numbers
// of the texts a window shows, and the check that a report's text of a value
// is one of the texts the windows show for that value.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>

namespace QuorelTest
{

// The numbers of a text as it shows them ("-3.50", "57", "0.01136"); a
// minus sign is a hyphen-minus or U+2212. A number joined to a word, to
// other digits or to a point ("м2", "16х2.0", "01-2024", "12.05.2024", the
// "1." of a numbered heading) is none.
inline QStringList NumberTokens(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("(?<![\\p{L}\\p{N}.,_/-])-?\\d+(?:\\.\\d+)?(?![\\p{L}\\p{N}.])(?!,\\d)"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString plain = text;
    plain.replace(QChar(0x2212), QLatin1Char('-'));
    QStringList tokens;
    for (auto it = number.globalMatch(plain); it.hasNext();)
        tokens << it.next().captured(0);
    return tokens;
}

// The numbers of a text that may stand for values: NumberTokens less the
// number of a numbered heading the text starts with ("1.1 Тип системы",
// "2. Расчет"; not "813.29 Вт").
inline QStringList ValueTokens(const QString& text)
{
    static const QRegularExpression heading(
        QStringLiteral("^\\s*(\\d{1,2}(?:\\.\\d{1,2})*)\\.?\\s+\\p{Lu}\\p{Ll}{2,}"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList tokens = NumberTokens(text);
    const QRegularExpressionMatch match = heading.match(text);
    if (match.hasMatch() && !tokens.isEmpty() && tokens.first() == match.captured(1))
        tokens.removeFirst();
    return tokens;
}

// The decimals of a number token (digits after its point).
inline int TokenDecimals(const QString& token)
{
    const int point = token.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : token.size() - point - 1;
}

// A value with that many decimals, as a page prints it (no minus sign
// before a value that rounds to zero).
inline QString FixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

// Whether a text with that many decimals shows the value: the value
// rounded to them, with its leading digit (the program never shows 0.5531
// as "1", nor 0.04 as "0.0": a value below 1 keeps its significant digits).
inline bool ShowsValue(const QString& text, double value)
{
    const int decimals = TokenDecimals(text);
    if (value != 0.0 && std::fabs(value) < 1.0 && decimals < -int(std::floor(std::log10(std::fabs(value)))))
        return false;
    return FixedText(value, decimals) == text;
}

// Whether two number tokens show one value: the one with fewer decimals is
// the other rounded to them ("45" and "45.00", "96.889" and "96.89"; not
// "1" and "1.5").
inline bool SameValueShown(const QString& a, const QString& b)
{
    const QString& finer = TokenDecimals(a) >= TokenDecimals(b) ? a : b;
    const QString& coarser = &finer == &a ? b : a;
    return ShowsValue(coarser, finer.toDouble());
}

// The texts a window shows now: of its visible line edits, labels (rich
// text as the reader sees it), spin boxes, text boxes, the current item of
// its combo boxes, and every cell and header of its tables and trees.
inline QStringList ShownTexts(const QWidget* top)
{
    QStringList texts;
    auto visible = [top](const QWidget* widget) { return widget == top || widget->isVisibleTo(top); };
    for (const QLineEdit* edit : top->findChildren<QLineEdit*>())
        if (visible(edit) && !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())
            && !qobject_cast<const QComboBox*>(edit->parentWidget()))
            texts << edit->text();
    for (const QLabel* label : top->findChildren<QLabel*>())
        if (visible(label))
            texts << (Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                         : label->text());
    for (const QAbstractSpinBox* box : top->findChildren<QAbstractSpinBox*>())
        if (visible(box))
            texts << box->text();
    for (const QTextEdit* edit : top->findChildren<QTextEdit*>())
        if (visible(edit))
            texts << edit->toPlainText();
    for (const QPlainTextEdit* edit : top->findChildren<QPlainTextEdit*>())
        if (visible(edit))
            texts << edit->toPlainText();
    for (const QComboBox* combo : top->findChildren<QComboBox*>())
        if (visible(combo))
            texts << combo->currentText();
    for (const QAbstractItemView* view : top->findChildren<QAbstractItemView*>())
    {
        // A combo box's list is shown only when it opens.
        bool inCombo = false;
        for (const QObject* parent = view->parent(); parent && !inCombo; parent = parent->parent())
            inCombo = qobject_cast<const QComboBox*>(parent) != nullptr;
        const QAbstractItemModel* model = view->model();
        if (inCombo || !model || !visible(view))
            continue;
        std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row)
                for (int column = 0; column < model->columnCount(parent); ++column)
                {
                    const QModelIndex index = model->index(row, column, parent);
                    texts << index.data(Qt::DisplayRole).toString();
                    if (column == 0 && model->hasChildren(index))
                        collect(index);
                }
        };
        collect(QModelIndex());
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
    }
    return texts;
}

// The number texts the windows of a module showed, and the check of a
// report's texts against them.
// Whether a number token is read as a designer reads a number: no binary
// noise (12 or more significant digits, as 0.09882100000000002 or
// 1.0666666666666667) and no tail of zeros after the point (20.00, 0.0).
inline bool ReadableToken(const QString& token)
{
    QString digits = token;
    digits.remove(QLatin1Char('-'));
    if (digits.contains(QLatin1Char('.')) && digits.endsWith(QLatin1Char('0')))
        return false;
    digits.remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return digits.size() < 12;
}

class CShownNumbers
{
public:
    void Add(const QStringList& texts)
    {
        for (const QString& text : texts)
            for (const QString& token : NumberTokens(text))
                m_tokens.insert(token);
    }
    void AddWindow(const QWidget* top) { Add(ShownTexts(top)); }
    int Count() const { return int(m_tokens.size()); }

    // The texts the windows show for the value the report's token shows:
    // those that show the same value, with their own decimals. Empty when
    // no window shows the value.
    QStringList ShownFor(const QString& token) const
    {
        QStringList shown;
        for (const QString& candidate : m_tokens)
            if (SameValueShown(candidate, token))
                shown << candidate;
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // The same for a number the report holds at full precision: the texts
    // that are the value itself with their decimals.
    QStringList ShownFor(double value) const
    {
        QStringList shown;
        for (const QString& candidate : m_tokens)
            if (ShowsValue(candidate, value))
                shown << candidate;
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // Empty when the report's text is what a window shows for its value,
    // or no window shows the value; otherwise a line saying what the
    // windows show instead.
    QString Mismatch(const QString& where, const QString& printed, const QStringList& shown) const
    {
        if (shown.isEmpty() || shown.contains(printed))
            return QString();
        return QStringLiteral("%1 prints «%2» where the pages and dialogs show «%3»")
            .arg(where, printed, shown.join(QStringLiteral("», «")));
    }

    // The tokens shown that no designer reads so (ReadableToken), sorted.
    QStringList Unreadable() const
    {
        QStringList unreadable;
        for (const QString& token : m_tokens)
            if (!ReadableToken(token))
                unreadable << token;
        std::sort(unreadable.begin(), unreadable.end());
        return unreadable;
    }

private:
    QSet<QString> m_tokens;
};

} // namespace QuorelTest
