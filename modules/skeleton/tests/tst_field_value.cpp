// The value object of a record field and the record dialog: what a view
// shows, what an edit commits or refuses, and when closing asks.

#include "FieldKeys.h"
#include "FieldValue.h"
#include "ModalAnswerer.h"
#include "RecordDialog.h"
#include "TypedNumberBox.h"
#include "XmlValue.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

using QuorelModuleSkeleton::CFieldSpec;
using QuorelModuleSkeleton::CFieldTable;
using QuorelModuleSkeleton::CFieldValue;
using QuorelModuleSkeleton::CRecordDialog;

namespace
{

const CFieldTable kFields{
    {"Length", "Длина участка", QuorelAuxiliary::LengthRange, 2, false},
    {"Count", "Количество приборов", QuorelAuxiliary::CountRange, 0, false},
    {"Height", "Высота", QuorelAuxiliary::LengthRange, 2, true},
};

// A dialog with one field, a tick, a note, a table, an add button and OK:
// each writes the dialog's record as it changes, and the record is what
// the dialog compares.
class CProbeDialog : public CRecordDialog
{
public:
    CProbeDialog() : values(this, &kFields, QStringLiteral("Проверка"))
    {
        setWindowTitle(QStringLiteral("Участок"));
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("length"));
        other = new QLineEdit(this);
        other->setObjectName(QStringLiteral("other"));
        tick = new QCheckBox(QStringLiteral("Угловое"), this);
        table = new QTableWidget(1, 1, this);
        add = new QPushButton(QStringLiteral("Добавить"), this);
        ok = new QPushButton(QStringLiteral("Принять"), this);
        for (QWidget* widget : std::initializer_list<QWidget*>{edit, other, tick, table, add, ok})
            layout->addWidget(widget);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(add, &QPushButton::clicked, this, [this] { table->insertRow(table->rowCount()); });
        length = values["Length"];
        length->SetValue(12.3456);
        length->Bind(edit);
        connect(length, &CFieldValue::Committed, this, [this](double value) { record.length = value; });
        connect(tick, &QCheckBox::toggled, this, [this](bool on) { record.corner = on; });
        connect(other, &QLineEdit::textEdited, this, [this](const QString& text) { record.note = text; });
        connect(add, &QPushButton::clicked, this, [this] { ++record.rows; });
        connect(table, &QTableWidget::itemChanged, this,
                [this](QTableWidgetItem* item) { record.cell = item->text(); });
        SetAcceptButton(ok);
    }

    QString EditedState() const override
    {
        return QStringList{QString::number(record.length, 'g', 17), QString::number(record.corner), record.note,
                           QString::number(record.rows), record.cell}
            .join(QLatin1Char('\n'));
    }

    struct
    {
        double length = 12.3456;
        bool corner = false;
        QString note;
        int rows = 1;
        QString cell;
    } record;
    QuorelModuleSkeleton::CFieldValues values;
    CFieldValue* length = nullptr;
    QLineEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    QCheckBox* tick = nullptr;
    QTableWidget* table = nullptr;
    QPushButton* add = nullptr;
    QPushButton* ok = nullptr;
};

// A dialog whose widgets write its record as they change: its changes are
// the record's (the tick and the length), not its widgets'. A widget that is
// no view of the record (a note) changes nothing.
class CRecordProbeDialog : public CRecordDialog
{
public:
    CRecordProbeDialog() : values(this, &kFields, QStringLiteral("Проверка"))
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        note = new QLineEdit(this);
        tick = new QCheckBox(QStringLiteral("Угловое"), this);
        for (QWidget* widget : std::initializer_list<QWidget*>{edit, note, tick})
            layout->addWidget(widget);
        length = values["Length"];
        length->SetValue(record.length);
        length->Bind(edit);
        connect(length, &CFieldValue::Committed, this, [this](double value) { record.length = value; });
        connect(tick, &QCheckBox::toggled, this, [this](bool on) { record.corner = on; });
    }

    QString EditedState() const override
    {
        return QString::number(record.length, 'g', 17) + QLatin1Char(' ') + QString::number(record.corner);
    }

    struct
    {
        double length = 12.3456;
        bool corner = false;
    } record;
    QuorelModuleSkeleton::CFieldValues values;
    CFieldValue* length = nullptr;
    QLineEdit* edit = nullptr;
    QLineEdit* note = nullptr;
    QCheckBox* tick = nullptr;
};

// A window with a typed real box (reading a decimal point) and a field to
// leave it for.
struct CBoxWindow : QDialog
{
    CBoxWindow()
    {
        auto* layout = new QVBoxLayout(this);
        box = new QuorelAuxiliary::CTypedRealBox(this);
        box->setLocale(QLocale::c());
        layout->addWidget(box);
        layout->addWidget(new QLineEdit(this));
    }
    QuorelAuxiliary::CTypedRealBox* box = nullptr;
};

void EndWithTab(QLineEdit* edit)
{
    QuorelTest::LeaveField(edit);
}

} // namespace

class TestFieldValue : public QObject
{
    Q_OBJECT

private slots:
    void init() { QuorelTest::ClearAnswers(); }
    void cleanup() { QuorelTest::ClearAnswers(); }

    // A stored value shows every digit it has, never a tail of zeros.
    void shownText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("more digits kept") << 12.3456 << 2 << QStringLiteral("12.3456");
        QTest::newRow("no tail of zeros") << 150.0 << 2 << QStringLiteral("150");
        QTest::newRow("half") << 7.5 << 3 << QStringLiteral("7.5");
        QTest::newRow("start temperature") << 87.456 << 2 << QStringLiteral("87.456");
        QTest::newRow("negative") << -3.5 << 2 << QStringLiteral("-3.5");
        QTest::newRow("small") << 0.01136 << 5 << QStringLiteral("0.01136");
        // The binary noise of a double is no digit the user gave: 0.098821
        // typed, stored as 0.09882100000000002 by a sum, shows as typed.
        QTest::newRow("binary noise") << 0.09882100000000002 << 4 << QStringLiteral("0.098821");
        QTest::newRow("noise above one") << 24.300000000000004 << 2 << QStringLiteral("24.3");
        // Fifteen significant digits at most, no exponent.
        QTest::newRow("sixteen digits") << 1.961938395134393 << 2 << QStringLiteral("1.96193839513439");
        QTest::newRow("large") << 123456789.125 << 2 << QStringLiteral("123456789.125");
        QTest::newRow("tiny") << 0.000012345 << 2 << QStringLiteral("0.000012345");
    }
    void shownText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QuorelModuleSkeleton::FieldValueText(value, decimals), text);
        QCOMPARE(QuorelModuleSkeleton::GivenText(value), text);
    }

    // A calculated value shows as results do: three decimals at most, four
    // significant digits below 1, no tail of zeros.
    void resultText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("volume flow") << 0.06051637776953191 << QStringLiteral("0.06052");
        QTest::newRow("mass flow") << 0.05980288967562913 << QStringLiteral("0.0598");
        QTest::newRow("snowfall wind 3.2 / 3") << 3.2 / 3.0 << QStringLiteral("1.067");
        QTest::newRow("door k") << 0.8207547169811319 << QStringLiteral("0.8208");
        QTest::newRow("opening k") << 1.961938395134393 << QStringLiteral("1.962");
        QTest::newRow("pipe length") << 24.300155520995336 << QStringLiteral("24.3");
        QTest::newRow("start temperature") << 89.5815795801538 << QStringLiteral("89.582");
        QTest::newRow("whole") << 160.0 << QStringLiteral("160");
        QTest::newRow("negative") << -28242.4 << QStringLiteral("-28242.4");
    }
    void resultText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QuorelModuleSkeleton::ResultText(value), text);
    }

    // A value the program calculated shows as a result in its views and
    // keeps every digit; a commit makes it a given value again.
    void calculatedValueShowsAsResult()
    {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        QuorelModuleSkeleton::CFieldSpec spec{"Flow", "Объемный", {0.0, 1e6}, 4, false};
        QuorelModuleSkeleton::CFieldValue value(spec);
        value.Bind(edit);
        value.SetCalculated(0.06051637776953191);
        QCOMPARE(edit->text(), QStringLiteral("0.06052"));
        QCOMPARE(value.Value(), 0.06051637776953191);
        QVERIFY(value.IsCalculated());
        int commits = 0;
        QObject::connect(&value, &QuorelModuleSkeleton::CFieldValue::Committed, [&] { ++commits; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Passing through the field untouched keeps every digit.
        edit->setFocus();
        QApplication::processEvents();
        other->setFocus();
        QApplication::processEvents();
        QCOMPARE(commits, 0);
        QCOMPARE(value.Value(), 0.06051637776953191);
        // Typed, it is the user's value and shows as typed.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("0.0612345"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(commits, 1);
        QVERIFY(!value.IsCalculated());
        QCOMPARE(edit->text(), QStringLiteral("0.0612345"));
    }

    // What an ended edit does to the value, the view and the record.
    void endedEdit_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("more digits") << QByteArray("Length") << QStringLiteral("12,3456") << true << 12.3456
                                     << QString();
        QTest::newRow("prefix valid, past the range")
            << QByteArray("Length") << QStringLiteral("100005") << false << 7.0
            << QStringLiteral("«Длина участка»:\nЗначение 100005 вне допустимых пределов: от 0 до 10000.");
        QTest::newRow("below the minimum") << QByteArray("Length") << QStringLiteral("-1") << false << 7.0
                                           << QStringLiteral("«Длина участка»:\nЗначение -1 вне допустимых "
                                                             "пределов: от 0 до 10000.");
        QTest::newRow("fraction in a count") << QByteArray("Count") << QStringLiteral("2.5") << false << 7.0
                                             << QStringLiteral("«Количество приборов»:\nЗначение \"2.5\" не "
                                                               "является целым числом!");
        QTest::newRow("no number") << QByteArray("Length") << QStringLiteral("abc") << false << 7.0
                                   << QStringLiteral("«Длина участка»:\nЗначение \"abc\" не является числом!");
        QTest::newRow("emptied") << QByteArray("Length") << QString() << false << 7.0
                                 << QStringLiteral("«Длина участка»:\nЗначение не задано.");
    }
    void endedEdit()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(double, value);
        QFETCH(QString, said);

        QDialog window;
        auto* edit = new QLineEdit(&window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(edit);
        CFieldValue field(kFields.Field(key.constData()), &window);
        field.SetTitle(QStringLiteral("Проверка"));
        field.SetValue(7);
        field.Bind(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy committed(&field, &CFieldValue::Committed);
        edit->setFocus();
        edit->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, typed);
        if (!taken)
            QuorelTest::ExpectMessageBox(said);
        EndWithTab(edit);
        QCOMPARE(field.Value(), value);
        QCOMPARE(edit->text(), field.Text());
        QCOMPARE(committed.count(), taken ? 1 : 0);
        QCOMPARE(QuorelTest::AnsweredTexts(), said.isEmpty() ? QStringList() : QStringList{said});
        if (!taken)
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Проверка"));
    }

    // An optional field emptied is "not given", and it says nothing.
    void optionalFieldEmptied()
    {
        QLineEdit edit;
        CFieldValue field(kFields.Field("Height"));
        field.SetValue(2.7);
        field.Bind(&edit);
        QSignalSpy committed(&field, &CFieldValue::Committed);
        edit.clear();
        emit edit.textEdited(QString());
        QuorelTest::LeaveField(&edit);
        QVERIFY(!field.IsGiven());
        QCOMPARE(committed.count(), 1);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(field.ValueOr(-1.0), -1.0);
    }

    // Leaving a field untouched keeps the stored value with every digit.
    void untouchedKeepsTheStoredValue()
    {
        QLineEdit edit;
        CFieldValue field(kFields.Field("Length"));
        field.SetValue(12.3456);
        field.Bind(&edit);
        QSignalSpy committed(&field, &CFieldValue::Committed);
        QuorelTest::LeaveField(&edit);
        QCOMPARE(field.Value(), 12.3456);
        QCOMPARE(committed.count(), 0);
    }

    // A field bound to a second value is that value's view alone: an edit
    // commits it and leaves the first one as it was, and only one refusal
    // is said.
    void fieldBoundAgainIsTheViewOfOneValue()
    {
        QLineEdit edit;
        CFieldValue first(kFields.Field("Length"));
        first.SetValue(10);
        first.Bind(&edit);
        CFieldValue second(kFields.Field("Length"));
        second.SetValue(15);
        second.Bind(&edit);
        QCOMPARE(edit.text(), QStringLiteral("15"));
        QCOMPARE(QuorelModuleSkeleton::FieldValueOf(&edit), &second);
        QSignalSpy firstCommitted(&first, &CFieldValue::Committed);
        edit.setText(QStringLiteral("12.3456"));
        emit edit.textEdited(edit.text());
        QuorelTest::LeaveField(&edit);
        QCOMPARE(second.Value(), 12.3456);
        QCOMPARE(first.Value(), 10.0);
        QCOMPARE(firstCommitted.count(), 0);
        first.SetValue(11);
        QCOMPARE(edit.text(), QStringLiteral("12.3456"));
        edit.setText(QStringLiteral("abc"));
        emit edit.textEdited(edit.text());
        QuorelTest::ExpectMessageBox(QStringLiteral("«Длина участка»:\nЗначение \"abc\""));
        QuorelTest::LeaveField(&edit);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(second.Value(), 12.3456);
    }

    // A module's own check refuses a number the range takes.
    void moduleCheckRefuses()
    {
        QLineEdit edit;
        CFieldValue field(kFields.Field("Length"));
        field.SetValue(15);
        field.SetCheck([](double value) {
            return value == 0.0 ? QStringLiteral("Перепад не может быть нулевым.") : QString();
        });
        field.Bind(&edit);
        edit.setText(QStringLiteral("0"));
        emit edit.textEdited(edit.text());
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Длина участка»:"));
        QuorelTest::LeaveField(&edit);
        QCOMPARE(field.Value(), 15.0);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("«Длина участка»:\nПерепад не может быть нулевым.")});
    }

    // Enter on a refused text says the refusal and presses no button; on a
    // taken text it commits and presses only the accept button.
    void enterPressesOnlyTheAcceptButton()
    {
        CProbeDialog dialog;
        QSignalSpy added(dialog.add, &QPushButton::clicked);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.add->isDefault());
        QVERIFY(!dialog.add->autoDefault());
        QVERIFY(dialog.ok->isDefault());

        dialog.edit->setFocus();
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("abc"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Длина участка»:"));
        QTest::keyClick(dialog.edit, Qt::Key_Return);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(added.count(), 0);
        QCOMPARE(dialog.length->Value(), 12.3456);
        QCOMPARE(dialog.edit->text(), QStringLiteral("12.3456"));

        // The focus on the add button: Enter still does not press it.
        dialog.add->setFocus();
        QTest::keyClick(dialog.add, Qt::Key_Return);
        QCOMPARE(added.count(), 0);

        dialog.edit->setFocus();
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("8,5"));
        QTest::keyClick(dialog.edit, Qt::Key_Return);
        QCOMPARE(dialog.length->Value(), 8.5);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(added.count(), 0);
    }

    // Any change asks before Cancel, Escape or closing; «Нет» keeps the
    // dialog with what was typed, «Да» closes it; untouched closes at once.
    void closingAsksAfterAChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("close");
        QTest::newRow("nothing, Escape") << 0 << 0;
        QTest::newRow("typed value, Escape") << 1 << 0;
        QTest::newRow("typed value, close") << 1 << 1;
        QTest::newRow("typed, not yet ended, cancel") << 2 << 2;
        QTest::newRow("ticked, Escape") << 3 << 0;
        QTest::newRow("row added, close") << 4 << 1;
        QTest::newRow("other text, cancel") << 5 << 2;
    }
    void closingAsksAfterAChange()
    {
        QFETCH(int, change);
        QFETCH(int, close);
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes})
        {
            QuorelTest::ClearAnswers();
            CProbeDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            switch (change)
            {
            case 1:
                dialog.edit->setFocus();
                dialog.edit->selectAll();
                QTest::keyClicks(dialog.edit, QStringLiteral("7"));
                EndWithTab(dialog.edit);
                QCOMPARE(dialog.length->Value(), 7.0);
                break;
            case 2:
                dialog.edit->setFocus();
                dialog.edit->selectAll();
                QTest::keyClicks(dialog.edit, QStringLiteral("7"));
                break;
            case 3:
                dialog.tick->click();
                break;
            case 4:
                dialog.add->click();
                break;
            case 5:
                QTest::keyClicks(dialog.other, QStringLiteral("Riser"));
                break;
            default:
                break;
            }
            QCOMPARE(dialog.HasChanges(), change != 0);
            if (change != 0)
                QuorelTest::AnswerNextMessageBox(answer, QStringLiteral("Изменения не сохранены. Закрыть окно и отказаться от них?"));
            switch (close)
            {
            case 0:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
            case 1:
                dialog.close();
                break;
            default:
                dialog.reject();
                break;
            }
            if (change == 0)
            {
                QVERIFY(!dialog.isVisible());
                QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
                break;
            }
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{CRecordDialog::DefaultDiscardQuestion()});
            QCOMPARE(dialog.isVisible(), answer == QMessageBox::No);
            if (change == 2 && answer == QMessageBox::No)
                QCOMPARE(dialog.edit->text(), QStringLiteral("7"));
        }
    }

    // A dialog kept and filled again for another record: what it shows at
    // its next show is what it was given, closed untouched without a word.
    void reusedDialogRemembersAfresh()
    {
        CProbeDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.tick->click();
        QTest::keyClick(dialog.ok, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());

        // Filled with the next record (untouched by the user), shown again.
        dialog.length->SetValue(4.5);
        dialog.add->click();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.HasChanges());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

        // A change there still asks.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.tick->click();
        QVERIFY(dialog.HasChanges());
        QuorelTest::ExpectMessageBox(CRecordDialog::DefaultDiscardQuestion(), QMessageBox::Yes);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{CRecordDialog::DefaultDiscardQuestion()});
    }

    // A table cell being typed in when the dialog is cancelled: the cell's
    // editor closes behind the question, and «Нет» keeps the dialog.
    void cellEditorOpenWhenCancelled()
    {
        CProbeDialog dialog;
        dialog.table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.table->setCurrentCell(0, 0);
        dialog.table->editItem(dialog.table->item(0, 0));
        QLineEdit* editor = dialog.table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("12.3456"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_COMPARE(dialog.table->item(0, 0)->text(), QStringLiteral("12.3456"));
        dialog.table->editItem(dialog.table->item(0, 0));
        QuorelTest::ExpectMessageBox(CRecordDialog::DefaultDiscardQuestion(), QMessageBox::No);
        dialog.reject();
        QVERIFY(dialog.isVisible());
        QuorelTest::ExpectMessageBox(CRecordDialog::DefaultDiscardQuestion(), QMessageBox::Yes);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    // A dialog that holds its record is changed while the record differs
    // from the one it was shown with, or while a text typed differs from
    // its field's value: a tick toggled twice, a value typed over by the one
    // it replaced, a text typed back before leaving the field, and a widget
    // the record does not hold are no change.
    void recordDialogChangedByItsRecord()
    {
        CRecordProbeDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.HasChanges());

        dialog.tick->click();
        QVERIFY(dialog.HasChanges());
        dialog.tick->click();
        QVERIFY(!dialog.HasChanges());

        QTest::keyClicks(dialog.note, QStringLiteral("Riser"));
        QVERIFY(!dialog.HasChanges());

        // Typing: a change until the text is that of the value again.
        dialog.edit->setFocus();
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("7"));
        QVERIFY(dialog.HasChanges());
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("12.3456"));
        QVERIFY(!dialog.HasChanges());

        // Committed: the record differs, and typed back it does not.
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("7"));
        QuorelTest::LeaveField(dialog.edit);
        QCOMPARE(dialog.record.length, 7.0);
        QVERIFY(dialog.HasChanges());
        dialog.edit->setFocus();
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("12.3456"));
        QuorelTest::LeaveField(dialog.edit);
        QCOMPARE(dialog.record.length, 12.3456);
        QVERIFY(!dialog.HasChanges());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A typed value set back is no change.
    void valueTypedBackIsNoChange()
    {
        CProbeDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.edit->setFocus();
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("7"));
        EndWithTab(dialog.edit);
        QVERIFY(dialog.HasChanges());
        dialog.edit->setFocus();
        dialog.edit->selectAll();
        QTest::keyClicks(dialog.edit, QStringLiteral("12.3456"));
        EndWithTab(dialog.edit);
        QVERIFY(!dialog.HasChanges());
    }

    // The dialog of a sub-record opened from a record dialog (its child
    // window) holds its own inputs and values: what is typed there, or left
    // there after it was cancelled, is no change of the record dialog.
    void subDialogIsNoChangeOfItsOwner()
    {
        CProbeDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CProbeDialog* sub = new CProbeDialog;
        sub->setParent(&dialog, sub->windowFlags());
        sub->show();
        QVERIFY(QTest::qWaitForWindowExposed(sub));
        sub->edit->setFocus();
        sub->edit->selectAll();
        QTest::keyClicks(sub->edit, QStringLiteral("7"));
        EndWithTab(sub->edit);
        sub->tick->click();
        QTest::keyClicks(sub->other, QStringLiteral("Riser"));
        QVERIFY(sub->HasChanges());
        QVERIFY(!dialog.HasChanges());
        sub->hide();
        QVERIFY(!dialog.HasChanges());
        dialog.tick->click();
        QVERIFY(dialog.HasChanges());
    }

    // A table cell is a view: a refused text is said naming field and row,
    // and the cell shows the value in force.
    void cellViews()
    {
        QTableWidget table(3, 2);
        table.setVerticalHeaderLabels({QStringLiteral("Прибор 1"), QStringLiteral("Прибор 2"),
                                       QStringLiteral("Прибор 3")});
        CFieldValue count(kFields.Field("Count"));
        count.SetTitle(QStringLiteral("Проверка"));
        count.SetValue(4);
        count.BindCell(&table, 1, 1);
        QCOMPARE(table.item(1, 1)->text(), QStringLiteral("4"));
        QSignalSpy committed(&count, &CFieldValue::Committed);

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Количество приборов» (Прибор 2):"));
        table.item(1, 1)->setText(QStringLiteral("abc"));
        QCOMPARE(table.item(1, 1)->text(), QStringLiteral("4"));
        QCOMPARE(count.Value(), 4.0);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("«Количество приборов» (Прибор 2):\nЗначение \"abc\" не является числом!")});

        table.item(1, 1)->setText(QStringLiteral("12"));
        QCOMPARE(count.Value(), 12.0);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(QuorelModuleSkeleton::FieldValueOfCell(&table, 1, 1), &count);
        QVERIFY(!QuorelModuleSkeleton::FieldValueOfCell(&table, 0, 1));

        // The program's value is shown in the cell without a commit.
        count.SetValue(3);
        QCOMPARE(table.item(1, 1)->text(), QStringLiteral("3"));
        QCOMPARE(committed.count(), 1);
    }

    // A bound cell goes with its row and column as rows and columns come
    // and go; a cell whose row went is bound no more, so a text set where it
    // stood (a table refilled with other records) never reaches its value.
    void cellFollowsItsRow_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::newRow("rows") << true;
        QTest::newRow("columns") << false;
    }

    void cellFollowsItsRow()
    {
        QFETCH(bool, rows);
        QTableWidget table(4, 4);
        CFieldValue first(kFields.Field("Count"));
        CFieldValue second(kFields.Field("Count"));
        first.SetValue(4);
        second.SetValue(6);
        const auto at = [rows](int place) { return rows ? std::make_pair(place, 1) : std::make_pair(1, place); };
        first.BindCell(&table, at(1).first, at(1).second);
        second.BindCell(&table, at(2).first, at(2).second);
        QSignalSpy committed(&second, &CFieldValue::Committed);

        // One inserted before both: they move down (right) by one.
        rows ? table.insertRow(0) : table.insertColumn(0);
        QCOMPARE(QuorelModuleSkeleton::FieldValueOfCell(&table, at(2).first, at(2).second), &first);
        QCOMPARE(QuorelModuleSkeleton::FieldValueOfCell(&table, at(3).first, at(3).second), &second);
        QVERIFY(!QuorelModuleSkeleton::FieldValueOfCell(&table, at(1).first, at(1).second));
        table.item(at(3).first, at(3).second)->setText(QStringLiteral("7"));
        QCOMPARE(second.Value(), 7.0);
        QCOMPARE(committed.count(), 1);

        // The first one's row (column) removed: the second moves up to its
        // place; the first is bound nowhere.
        rows ? table.removeRow(2) : table.removeColumn(2);
        QCOMPARE(QuorelModuleSkeleton::FieldValueOfCell(&table, at(2).first, at(2).second), &second);
        QVERIFY(!QuorelModuleSkeleton::FieldValueOfCell(&table, at(3).first, at(3).second));
        // Refilled: a text set where the removed ones stood reaches no value.
        while (rows ? table.rowCount() > 0 : table.columnCount() > 0)
            rows ? table.removeRow(0) : table.removeColumn(0);
        rows ? table.setRowCount(4) : table.setColumnCount(4);
        for (int place = 0; place < 4; ++place)
            table.setItem(at(place).first, at(place).second, new QTableWidgetItem(QStringLiteral("9")));
        QCOMPARE(first.Value(), 4.0);
        QCOMPARE(second.Value(), 7.0);
        QCOMPARE(committed.count(), 1);
    }

    // A typed box is a view too: a stored value with more digits than the
    // box keeps is kept untouched, and a typed one committed.
    void boxViews()
    {
        QDialog window;
        auto* box = new QuorelAuxiliary::CTypedRealBox(&window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(box);
        CFieldValue length(kFields.Field("Length"), &window);
        length.SetValue(12.3456);
        length.Bind(box);
        QCOMPARE(box->decimals(), 2);
        QCOMPARE(box->maximum(), QuorelAuxiliary::LengthRange.maximum);
        QCOMPARE(QuorelModuleSkeleton::FieldValueOf(box), &length);
        QSignalSpy committed(&length, &CFieldValue::Committed);
        QuorelTest::LeaveField(box);
        QCOMPARE(length.Value(), 12.3456);
        QCOMPARE(committed.count(), 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("8,25"));
        QuorelTest::LeaveField(box);
        QCOMPARE(length.Value(), 8.25);
        QCOMPARE(committed.count(), 1);

        // A number past the range typed key by key (its prefix 10000 is
        // within it) and the box left: refused naming the field, and the
        // value kept.
        const QString refusal =
            QStringLiteral("«Длина участка»:\nЗначение 100005 вне допустимых пределов: от 0 до 10000.");
        QuorelTest::ExpectMessageBox(refusal);
        QuorelTest::TypeOverAndLeave(box, QStringLiteral("100005"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(length.Value(), 8.25);
        QCOMPARE(box->value(), 8.25);
        QCOMPARE(committed.count(), 1);
    }

    // A bound box shows its value's text, by the display rule: a given
    // value with the digits given (12.3456 in a box of two decimals, 20
    // without a tail of zeros), a calculated one as results show; passing
    // through the box keeps every digit.
    void boxShowsItsValuesText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("shown");
        QTest::newRow("given, more digits") << 12.3456 << false << "12.3456";
        QTest::newRow("given, whole") << 20.0 << false << "20";
        QTest::newRow("given, binary noise") << 0.09882100000000002 << false << "0.098821";
        QTest::newRow("calculated") << 0.06051637776953191 << true << "0.06052";
        QTest::newRow("calculated, long") << 24.300155520995336 << true << "24.3";
    }

    void boxShowsItsValuesText()
    {
        QFETCH(double, value);
        QFETCH(bool, calculated);
        QFETCH(QString, shown);
        CBoxWindow window;
        QuorelAuxiliary::CTypedRealBox* box = window.box;
        CFieldValue length(kFields.Field("Length"), &window);
        length.Bind(box);
        if (calculated)
            length.SetCalculated(value);
        else
            length.SetValue(value);
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->StoredValue(), value);
        QSignalSpy committed(&length, &CFieldValue::Committed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        QuorelTest::LeaveField(box);
        QVERIFY(length.FinishEdit());
        QCOMPARE(committed.count(), 0);
        QCOMPARE(length.Value(), value);
        QCOMPARE(length.IsCalculated(), calculated);
        QCOMPARE(box->text(), shown);
    }

    // A bound box has one refusal, its value's: the value object says it,
    // naming the field and the row, and sends Refused with the text typed;
    // a box's own limits (the decimals it keeps) and the module's check are
    // said so too. The value and the box keep the value in force.
    void boxRefusesThroughItsValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("no number") << "12abc" << "«Длина участка» (Стояк 2):\nЗначение \"12abc\" не является числом!";
        QTest::newRow("too precise") << "8.255"
                                     << "«Длина участка» (Стояк 2):\nЗначение \"8.255\" задано слишком точно: после "
                                        "запятой допускается не более 2 знаков.";
        QTest::newRow("past the range") << "-3" << "«Длина участка» (Стояк 2):\nЗначение -3 вне допустимых пределов";
        QTest::newRow("module's check") << "7" << "«Длина участка» (Стояк 2):\nНе больше длины ветки.";
    }

    void boxRefusesThroughItsValue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        CBoxWindow window;
        window.setWindowTitle(QStringLiteral("Участок"));
        QuorelAuxiliary::CTypedRealBox* box = window.box;
        CFieldValue length(kFields.Field("Length"), &window);
        length.SetTitle(QStringLiteral("Проверка"));
        length.SetRowName(QStringLiteral("Стояк 2"));
        length.SetCheck([](double value) {
            return value > 6.0 && value < 8.0 ? QStringLiteral("Не больше длины ветки.") : QString();
        });
        length.SetValue(12.3456);
        length.Bind(box);
        QSignalSpy committed(&length, &CFieldValue::Committed);
        QSignalSpy refused(&length, &CFieldValue::Refused);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, said);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY2(QUOREL_ANSWERED_TEXT(0).startsWith(said), qPrintable(QUOREL_ANSWERED_TEXT(0)));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Проверка"));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), typed);
        QCOMPARE(committed.count(), 0);
        QCOMPARE(length.Value(), 12.3456);
        QCOMPARE(box->text(), QStringLiteral("12.3456"));
        QCOMPARE(box->StoredValue(), 12.3456);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }

    // A record dialog kept for the next record, closed by Escape and «Да»
    // while a box was being typed in: in the next record's run a value
    // typed, kept by «Нет» to the question, is taken by OK (the edit thrown
    // away left nothing behind in the box).
    void boxTypedAfterAnEditThrownAway()
    {
        CProbeDialog dialog;
        auto* box = new QuorelAuxiliary::CTypedRealBox(&dialog);
        // The box takes what is typed when the edit ends, not key by key.
        box->setKeyboardTracking(false);
        dialog.layout()->addWidget(box);
        CFieldValue* height = dialog.values["Height"];
        height->Bind(box);
        const QString question = CRecordDialog::DefaultDiscardQuestion();
        // A record of 3 m shown, a text typed over it (the edit not ended),
        // Escape pressed and the question answered.
        const auto typeAndEscape = [&](const QString& text, QMessageBox::StandardButton answer) {
            height->SetValue(3.0);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
            QuorelTest::ExpectMessageBox(question, answer);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(dialog.isVisible(), answer == QMessageBox::No);
        };
        typeAndEscape(QStringLiteral("4.5"), QMessageBox::Yes);
        QCOMPARE(height->Value(), 3.0);

        // The next record: «Нет» keeps the text typed, and OK takes it.
        typeAndEscape(QStringLiteral("7.25"), QMessageBox::No);
        QCOMPARE(box->text(), QStringLiteral("7.25"));
        QVERIFY(height->FinishEdit());
        QCOMPARE(height->Value(), 7.25);
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{question, question}));
        dialog.done(QDialog::Accepted);
    }

    // A box shows a stored count beyond the field's range whole and keeps
    // it untouched (never the range's bound without a word); a count typed
    // beyond the range is refused naming the field, under the title given,
    // and the stored count is shown again.
    void boxShowsAValueBeyondItsRangeWhole()
    {
        QDialog window;
        auto* box = new QuorelAuxiliary::CTypedCountBox(&window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(box);
        auto* other = new QLineEdit(&window);
        window.layout()->addWidget(other);
        CFieldValue count(kFields.Field("Count"), &window);
        count.SetTitle(QStringLiteral("Проверка"));
        // 1000000 + 5 beyond the largest count.
        const double beyond = QuorelAuxiliary::CountRange.maximum + 5.0;
        count.SetValue(beyond);
        count.Bind(box);
        QSignalSpy committed(&count, &CFieldValue::Committed);
        QCOMPARE(box->value(), int(beyond));
        QCOMPARE(box->text(), QString::number(int(beyond)));
        QVERIFY(count.FinishEdit());
        QuorelTest::LeaveField(box);
        QCOMPARE(count.Value(), beyond);
        QCOMPARE(committed.count(), 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        box->selectAll();
        const QString typed = QString::number(int(beyond) - 1);
        QuorelTest::ExpectMessageBox(QStringLiteral("«Количество приборов»:\nЗначение %1 вне допустимых пределов")
                                         .arg(typed));
        QTest::keyClicks(box, typed);
        QuorelTest::LeaveField(box);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Проверка"));
        QCOMPARE(count.Value(), beyond);
        QCOMPARE(box->text(), QString::number(int(beyond)));
        QCOMPARE(committed.count(), 0);

        // OK says it as a refusal of its text and gives the box the focus.
        QuorelTest::ExpectMessageBox(
            QStringLiteral("«Количество приборов»:\nЗначение %1 вне допустимых пределов").arg(int(beyond)));
        QVERIFY(!count.SayBeyondRange());
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
        QCOMPARE(count.Value(), beyond);

        // A count within the range is taken, and the box is bound to the
        // field's range again.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("12"));
        QuorelTest::LeaveField(box);
        QCOMPARE(count.Value(), 12.0);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(box->maximum(), int(QuorelAuxiliary::CountRange.maximum));
        QVERIFY(count.SayBeyondRange());
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
    }
};

QTEST_MAIN(TestFieldValue)
#include "tst_field_value.moc"
