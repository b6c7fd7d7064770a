#pragma once

// What the dialog tests of the underfloor and wall heating modules share:
// a number field's range against the range its project reader takes, a
// value put where a record's element holds it, and the texts of a page or
// dialog whole at its opening size.

#include "ClosingRows.h"
#include "FieldValue.h"
#include "FieldRange.h"
#include "FieldTextFit.h"
#include "ReaderRange.h"
#include "SL_ModuleTest.h"

#include <QApplication>
#include <QDomElement>
#include <QFont>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <utility>

namespace SurfaceTest
{

// The refusal said before the question closing the dialog asked.
inline QString RefusalBeforeQuestion()
{
    const QStringList said = QuorelTest::AnsweredTexts();
    return said.value(said.size() - 2);
}

// The rows of a test of a record dialog's closing: 12.3456 typed by keys
// into its number field, another entry of its list picked, or nothing.
inline void AddClosingRows()
{
    QuorelTest::AddClosingRows({QStringLiteral("typed"), QStringLiteral("picked"), QStringLiteral("none")});
}

// The record dialog open() opens (answered while it holds up the test; list
// may be none),
// changed as the row says and closed: a change is asked about
// («Изменения не сохранены…»), «Нет» keeps the dialog with the change, «Да»
// closes it; untouched, it closes without a word.
inline void CheckClosingAsks(const std::function<void()>& open, const char* field, const char* list)
{
    QFETCH(QString, change);
    QFETCH(QString, close);
    QFETCH(int, answer);
    if (!list && change == QLatin1String("picked"))
        QSKIP("The dialog has no list to pick from.");
    const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
    bool stayed = false;
    bool kept = false;
    QuorelTest::AnswerNextDialogOf(QuorelModuleSkeleton::CRecordDialog::staticMetaObject, [&](QDialog* d) {
        QComboBox* combo = list ? Child<QComboBox>(d, list) : nullptr;
        const int given = combo ? combo->currentIndex() : -1;
        if (change == QLatin1String("typed"))
            QuorelTest::TypeOverAndTab(Child<QLineEdit>(d, field), QStringLiteral("12.3456"));
        else if (change == QLatin1String("picked"))
        {
            combo->setFocus();
            QTest::keyClick(combo, given == combo->count() - 1 ? Qt::Key_Up : Qt::Key_Down);
        }
        QuorelTest::CloseAsTold(d, Child<QPushButton>(d, "cancelButton"), change, close, answer, question);
        stayed = d->isVisible();
        kept = change == QLatin1String("typed") ? Child<QLineEdit>(d, field)->text() == QStringLiteral("12.3456")
                                                : combo && combo->currentIndex() != given;
        if (stayed)
            QuorelTest::RejectDiscarding(d);
    });
    open();
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(stayed, change != QLatin1String("none") && answer == QMessageBox::No);
    if (stayed)
        QVERIFY(kept);
    QCOMPARE(int(QuorelTest::AnsweredTexts().count(question)),
             change == QLatin1String("none") ? 0 : stayed ? 2 : 1);
}

// Enter on a value the field takes, typed by keys into the shown record
// dialog: it commits the value and presses only the accept button; no
// other window opens («Параметры слоя» would be refused) and the tables
// keep their rows.
inline void VerifyEnterPressesOnlyAccept(QDialog* dialog, const char* field, const QString& typed,
                                         std::initializer_list<const char*> tables)
{
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    int rows = 0;
    for (const char* table : tables)
        rows += Child<QTableWidget>(dialog, table)->rowCount();
    QuorelTest::RejectNextDialog(QStringLiteral("Параметры слоя"));
    QLineEdit* edit = Child<QLineEdit>(dialog, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(QuorelTest::PendingAnswers(), 1);
    QuorelTest::ClearAnswers();
    int rowsAfter = 0;
    for (const char* table : tables)
        rowsAfter += Child<QTableWidget>(dialog, table)->rowCount();
    QCOMPARE(rowsAfter, rows);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    dialog->hide();
}

// The range a window's number field takes: "m_pName", a line edit, or
// "m_pTable column", a column of a table. bound: the field has a range.
inline QuorelAuxiliary::CValueRange FieldRangeOf(QWidget* window, const QString& field, bool* bound)
{
    const QStringList parts = field.split(QLatin1Char(' '));
    if (parts.size() == 2)
    {
        // A column whose cells are views of values: the range of its values.
        const QTableWidget* table = window->findChild<QTableWidget*>(parts.first());
        if (const QuorelModuleSkeleton::CFieldValue* value =
                QuorelModuleSkeleton::FieldValueOfCell(table, 0, parts.last().toInt()))
        {
            if (bound)
                *bound = true;
            return value->Spec().range;
        }
        if (bound)
            *bound = false;
        return QuorelAuxiliary::AnyValue;
    }
    return QuorelModuleSkeleton::GetFieldRange(Child<QLineEdit>(window, qPrintable(field)), bound);
}

// The rows of a field-range test: each field ("m_pName", "m_pTable column",
// or "prefix m_pName" for a field of another window, see FieldWindow) and
// where the record's element holds its value (see WriteAtPath).
inline void AddFieldRows(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("path");
    for (const auto& row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << QString::fromLatin1(row.second);
}

// The window of a row's field: window, or other for a field named
// "prefix m_pName" (field is then the name alone).
inline QWidget* FieldWindow(QString& field, QWidget* window, const QString& prefix, QWidget* other)
{
    const QStringList parts = field.split(QLatin1Char(' '));
    if (parts.first() != prefix)
        return window;
    field = parts.last();
    return other;
}

// The field of the window has a range, and its project reader takes exactly
// that range: reads(text) puts the text where the reader reads the field's
// value and says whether the reader took it (see ReaderTakesRange).
template <class Reads>
void VerifyReaderTakesFieldRange(QWidget* window, const QString& field, Reads reads)
{
    bool bound = false;
    const QuorelAuxiliary::CValueRange range = FieldRangeOf(window, field, &bound);
    QVERIFY2(bound, qPrintable(field));
    QVERIFY(range.minimum < range.maximum);
    const QString failure = QuorelTest::ReaderTakesRange(range, reads);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Puts value where path says in a record's element: "Owner/Child", the value
// attribute of Child in the element named Owner (one of owners, else a
// child of record), or "Child@Attribute", that attribute of a child of
// record. False when there is no such Owner/Child.
inline bool WriteAtPath(const QString& path, const QString& value, const QMap<QString, QDomElement>& owners,
                        const QDomElement& record)
{
    if (path.contains(QLatin1Char('@')))
    {
        QDomElement element = record.firstChildElement(path.section(QLatin1Char('@'), 0, 0));
        element.setAttribute(path.section(QLatin1Char('@'), 1), value);
        return true;
    }
    const QString owner = path.section(QLatin1Char('/'), 0, 0);
    const QDomElement parent = owners.contains(owner) ? owners.value(owner) : record.firstChildElement(owner);
    QDomElement child = parent.firstChildElement(path.section(QLatin1Char('/'), 1));
    if (child.isNull())
        return false;
    child.setAttribute(QStringLiteral("value"), value);
    return true;
}

// A page or dialog at its opening size shows its texts whole: labels,
// buttons, group titles, table headers, and number fields wide enough for
// the widest value their range allows.
inline void VerifyTextsFit(QWidget* shown)
{
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList cut = QuorelTest::CutFieldTexts(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The windows of a surface-heating module whose texts must fit: its two
// pages, its room dialog and its other dialog (the loop dialog, the wall
// dialog), by the names of the rows.
inline void AddWindowRows(const char* other)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("font");
    for (const char* window : {"page 1", "page 2", "room dialog", other})
    {
        QTest::newRow(window) << QString::fromLatin1(window) << QString();
        // The fonts of the desktops the program is used on.
        for (const char* font : {"DejaVu Sans", "Liberation Sans"})
            QTest::addRow("%s, %s 9 pt", window, font) << QString::fromLatin1(window) << QString::fromLatin1(font);
    }
}

// The program's font for as long as it lives: the family named at 9 pt
// (none: the font the program starts with).
class CProgramFont
{
public:
    explicit CProgramFont(const QString& family) : m_kept(QApplication::font())
    {
        if (!family.isEmpty())
            QApplication::setFont(QFont(family, 9));
    }
    ~CProgramFont() { QApplication::setFont(m_kept); }

private:
    QFont m_kept;
};

template <class TModule>
QWidget* WindowOf(TModule& module, const QString& window, const std::function<QWidget*()>& other)
{
    if (window == QLatin1String("page 1"))
        return module.GetTab1();
    if (window == QLatin1String("page 2"))
        return module.GetTab2();
    if (window == QLatin1String("room dialog"))
        return module.GetTab1()->RoomDialog();
    return other();
}

} // namespace SurfaceTest
