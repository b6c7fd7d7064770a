#include "Converters.h"
#include "DewPonitDialog.h"
#include "FieldValue.h"
#include "KvConversionDialog.h"
#include "ModalAnswerer.h"
#include "Translations.h"

#include <QFileDialog>
#include <QMessageBox>

#include <QtTest>

#include <memory>

using Quorel::CCalcResult;

namespace
{

// The tools' windows, shown and active, with their fields 1 to 3 (the
// dew point's third is its result).
std::unique_ptr<QDialog> OpenTool(const QString& tool)
{
    std::unique_ptr<QDialog> dialog;
    if (tool == QLatin1String("kv"))
        dialog.reset(new Quorel::KvConversionDialog);
    else
        dialog.reset(new Quorel::DewPonitDialog);
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog;
}

QLineEdit* Field(QDialog* dialog, int field)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_%1").arg(field));
}

QStringList Shown(QDialog* dialog)
{
    return {Field(dialog, 1)->text(), Field(dialog, 2)->text(), Field(dialog, 3)->text()};
}

// Types text by keys over what the field holds (none: the field
// emptied), the edit not ended.
void TypeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// The same, the edit ended by key.
void Type(QLineEdit* edit, const QString& text, Qt::Key key = Qt::Key_Tab)
{
    TypeOver(edit, text);
    QTest::keyClick(edit, key);
}

// Every field of a tool that is a view of a value holds what it shows:
// no value when it is empty, the number shown with every digit.
void VerifyValuesAsShown(QDialog* dialog)
{
    for (int field = 1; field <= 3; ++field)
    {
        const QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(Field(dialog, field));
        if (!value)
            continue;
        const QString shown = Field(dialog, field)->text();
        QVERIFY2(value->IsGiven() == !shown.isEmpty(), qPrintable(QStringLiteral("field %1").arg(field)));
        if (!shown.isEmpty())
            QCOMPARE(value->Value(), shown.toDouble());
    }
}

// The tools start with d 20, Kv 5 (ζ = 0.001597·20⁴/5² = 255.52/25 =
// 10.2208, shown 10.22) and 20 °C, 50 % (dew point 9.25, see dewPoint).
QStringList StartTexts(const QString& tool)
{
    return tool == QLatin1String("kv") ? QStringList{"20", "5", "10.22"} : QStringList{"20", "50", "9.25"};
}

} // namespace

class TestCalculators : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    // Expected values worked out by hand from
    // γ = ln(φ/100) + 17.27·T/(T + 237.7), t_d = 237.7·γ/(17.27 − γ).
    void dewPoint_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hasMessage");

        QTest::newRow("20 °C, 50 %") << "20" << "50" << "9.25" << false;
        QTest::newRow("0 °C, 50 %") << "0" << "50" << "-9.17" << false;
        QTest::newRow("0 °C, 100 %") << "0" << "100" << "0" << false;
        QTest::newRow("20 °C, 100 % gives the air temperature") << "20" << "100" << "20" << false;
        QTest::newRow("-10 °C, 80 %") << "-10" << "80" << "-12.78" << false;
        QTest::newRow("25.5 °C, 65 %") << "25.5" << "65" << "18.43" << false;
        QTest::newRow("blank temperature") << "" << "50" << "" << false;
        QTest::newRow("spaces only") << "  " << "50" << "" << false;
        QTest::newRow("blank humidity") << "20" << "" << "" << false;
        QTest::newRow("humidity 0") << "20" << "0" << "" << true;
        QTest::newRow("humidity above 100") << "20" << "100.5" << "" << true;
        QTest::newRow("negative humidity") << "20" << "-5" << "" << true;
        QTest::newRow("temperature at the pole of the formula") << "-237.7" << "50" << "" << true;
        QTest::newRow("temperature below the pole") << "-300" << "50" << "" << true;
        QTest::newRow("text for temperature") << "abc" << "50" << "" << true;
        // γ = ln 0.5 + 17.27·20.5/258.2 = 0.678019; t_d = 237.7·γ/(17.27 − γ) = 9.71.
        QTest::newRow("decimal comma") << "20,5" << "50" << "9.71" << false;
        QTest::newRow("decimal comma in both") << " 20,5 " << "50,0" << "9.71" << false;
        QTest::newRow("infinite humidity") << "20" << "inf" << "" << true;
    }

    void dewPoint()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QFETCH(QString, shown);
        QFETCH(bool, hasMessage);
        const CCalcResult result = Quorel::CDewPoint::Calculate(temperature, humidity);
        QCOMPARE(result.ShownText(), shown);
        QCOMPARE(!result.message.isEmpty(), hasMessage);
        QVERIFY(!result.ShownText().contains(QLatin1String("nan")) && !result.ShownText().contains(QLatin1String("inf")));
    }

    // ζ = 0.001597·d⁴/Kv² and Kv = 0.04·d²/√ζ, worked out by hand.
    void kvConversion_data()
    {
        QTest::addColumn<bool>("fromKv");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hasMessage");

        QTest::newRow("d 20, Kv 5") << true << "20" << "5" << "10.22" << false;
        QTest::newRow("d 15, Kv 2.5") << true << "15" << "2.5" << "12.94" << false;
        QTest::newRow("d 20, ζ 10") << false << "20" << "10" << "5.06" << false;
        QTest::newRow("d 32, ζ 4") << false << "32" << "4" << "20.48" << false;
        QTest::newRow("Kv 0 empties ζ") << true << "20" << "0" << "" << false;
        QTest::newRow("ζ 0 empties Kv") << false << "20" << "0" << "" << false;
        QTest::newRow("Kv empty") << true << "20" << "" << "" << false;
        QTest::newRow("no diameter, no result") << true << "" << "5" << "" << false;
        QTest::newRow("diameter 0, no result") << false << "0" << "5" << "" << false;
        // 0.001597·20⁴/2.5² = 255.52/6.25 = 40.88
        QTest::newRow("decimal comma") << true << "20" << "2,5" << "40.88" << false;
        // Below 1 the result keeps four significant digits:
        // 0.001597·15⁴ = 0.001597·50625 = 80.848125; /40² = 80.848125/1600 = 0.050530078
        QTest::newRow("d 15, Kv 40") << true << "15" << "40" << "0.05053" << false;
        // 80.848125/150² = 80.848125/22500 = 0.003593250
        QTest::newRow("d 15, Kv 150") << true << "15" << "150" << "0.003593" << false;
        // 0.04·5²/√10 = 1/3.16227766 = 0.316227766
        QTest::newRow("d 5, ζ 10") << false << "5" << "10" << "0.3162" << false;
        // ... and no more digits than it has: 0.04·2²/√4 = 0.16/2 = 0.08, 0.04·5²/√4 = 0.5
        QTest::newRow("d 2, ζ 4") << false << "2" << "4" << "0.08" << false;
        QTest::newRow("d 5, ζ 4") << false << "5" << "4" << "0.5" << false;
        QTest::newRow("negative ζ") << false << "20" << "-4" << "" << true;
        QTest::newRow("negative Kv") << true << "20" << "-5" << "" << true;
        QTest::newRow("negative diameter") << true << "-20" << "5" << "" << true;
        QTest::newRow("text for diameter") << false << "двадцать" << "10" << "" << true;
        QTest::newRow("text for Kv") << true << "20" << "x" << "" << true;
    }

    void kvConversion()
    {
        QFETCH(bool, fromKv);
        QFETCH(QString, diameter);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(bool, hasMessage);
        const CCalcResult result = fromKv ? Quorel::CKvConversion::ZetaFromKv(diameter, value)
                                          : Quorel::CKvConversion::KvFromZeta(diameter, value);
        QCOMPARE(result.ShownText(), shown);
        QCOMPARE(!result.message.isEmpty(), hasMessage);
    }

    // An edit of every input ended by Tab or Enter: a refused text is said
    // naming the field and quoting the text, and the field and the results
    // show the values in force again; an emptied input is no value and its
    // results go blank; a number with more digits than the field shows is
    // held and converted with all of them; Enter presses no button.
    void toolInputEndsEdit_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("shown");

        const QString refused = QStringLiteral("«%1»:\n%2");
        const QString notNumber = QStringLiteral("Значение \"abc\" не является числом!");
        const QString past = QStringLiteral("Значение %1 вне допустимых пределов: от %2 до %3.");
        const QString diameter = QStringLiteral("Внутренний диаметр трубопровода, мм");
        const QString kv = QStringLiteral("Кv, м3/час");
        const QString zeta = QStringLiteral("КМС");
        const QStringList kvStart = StartTexts(QStringLiteral("kv"));
        QTest::newRow("Kv tool: diameter past its range + Tab")
            << "kv" << 1 << "100005" << false << refused.arg(diameter, past.arg("100005", "0", "10000")) << kvStart;
        QTest::newRow("Kv tool: Kv past its range + Tab")
            << "kv" << 2 << "100005" << false << refused.arg(kv, past.arg("100005", "0", "10000")) << kvStart;
        QTest::newRow("Kv tool: ζ past its range + Tab")
            << "kv" << 3 << "1000005" << false << refused.arg(zeta, past.arg("1000005", "0", "100000")) << kvStart;
        QTest::newRow("Kv tool: diameter abc + Enter") << "kv" << 1 << "abc" << true << refused.arg(diameter, notNumber) << kvStart;
        QTest::newRow("Kv tool: Kv abc + Enter") << "kv" << 2 << "abc" << true << refused.arg(kv, notNumber) << kvStart;
        QTest::newRow("Kv tool: ζ abc + Enter") << "kv" << 3 << "abc" << true << refused.arg(zeta, notNumber) << kvStart;
        // Emptied: no value, and no result from it (never 0).
        QTest::newRow("Kv tool: diameter emptied") << "kv" << 1 << "" << false << QString() << QStringList{"", "5", ""};
        QTest::newRow("Kv tool: Kv emptied") << "kv" << 2 << "" << false << QString() << QStringList{"20", "", ""};
        // ζ given (as none) last: Kv is converted from it.
        QTest::newRow("Kv tool: ζ emptied") << "kv" << 3 << "" << false << QString() << QStringList{"20", "", ""};
        // d = 20.123456789: d² = 404.95351314, d⁴ = 163987.3478;
        // ζ = 0.001597·163987.3478/25 = 261.887794/25 = 10.4755 → 10.48
        // (d cut to 20.12 would give 10.468 → 10.47).
        QTest::newRow("Kv tool: diameter with many digits")
            << "kv" << 1 << "20.123456789" << false << QString() << QStringList{"20.123456789", "5", "10.48"};
        // Kv = 5.123456789: Kv² = 26.2498095; ζ = 255.52/26.2498095 = 9.7342 → 9.73
        // (Kv cut to 5.12: 255.52/26.2144 = 9.7473 → 9.75).
        QTest::newRow("Kv tool: Kv with many digits")
            << "kv" << 2 << "5.123456789" << false << QString() << QStringList{"20", "5.123456789", "9.73"};
        // ζ = 0.987654321: √ζ = 0.99380799; Kv = 0.04·400/0.99380799 = 16/0.99380799 = 16.0997 → 16.1
        // (ζ cut to 0.99: 16/0.9949874 = 16.0806 → 16.08).
        QTest::newRow("Kv tool: ζ with many digits")
            << "kv" << 3 << "0.987654321" << false << QString() << QStringList{"20", "16.1", "0.987654321"};
        // Kv 8: ζ = 255.52/64 = 3.9925 → 3.99; Enter ends the edit, closes nothing.
        QTest::newRow("Kv tool: Kv + Enter") << "kv" << 2 << "8" << true << QString() << QStringList{"20", "8", "3.99"};

        const QString air = QStringLiteral("Температура воздуха, °С");
        const QString humidity = QStringLiteral("Относительная влажность воздуха, %");
        const QStringList dewStart = StartTexts(QStringLiteral("dew"));
        QTest::newRow("dew point: air temperature past its range + Tab")
            << "dew" << 1 << "2005" << false << refused.arg(air, past.arg("2005", "-100", "200")) << dewStart;
        QTest::newRow("dew point: humidity past its range + Tab")
            << "dew" << 2 << "1005" << false << refused.arg(humidity, past.arg("1005", "0", "100")) << dewStart;
        QTest::newRow("dew point: air temperature abc + Enter")
            << "dew" << 1 << "abc" << true << refused.arg(air, notNumber) << dewStart;
        QTest::newRow("dew point: humidity abc + Enter")
            << "dew" << 2 << "abc" << true << refused.arg(humidity, notNumber) << dewStart;
        QTest::newRow("dew point: air temperature emptied") << "dew" << 1 << "" << false << QString() << QStringList{"", "50", ""};
        QTest::newRow("dew point: humidity emptied") << "dew" << 2 << "" << false << QString() << QStringList{"20", "", ""};
        // T = 25.555555555: 17.27·T/(T + 237.7) = 441.3444/263.2556 = 1.676487;
        // γ = ln 0.5 + 1.676487 = -0.693147 + 1.676487 = 0.983340;
        // t_d = 237.7·0.983340/(17.27 − 0.983340) = 233.7399/16.286660 = 14.3516 → 14.35
        // (T cut to 25.56 gives 14.3557 → 14.36).
        QTest::newRow("dew point: air temperature with many digits")
            << "dew" << 1 << "25.555555555" << false << QString() << QStringList{"25.555555555", "50", "14.35"};
        // φ = 60.444444444 at 20 °C: ln 0.60444444 = -0.503446; 17.27·20/257.7 = 1.340318;
        // γ = 0.836873; t_d = 237.7·0.836873/(17.27 − 0.836873) = 198.9247/16.433127 = 12.1051 → 12.11
        // (φ cut to 60.44 gives 12.1040 → 12.1).
        QTest::newRow("dew point: humidity with many digits")
            << "dew" << 2 << "60.444444444" << false << QString() << QStringList{"20", "60.444444444", "12.11"};
        // 0 °C, 50 %: -9.17 (see dewPoint).
        QTest::newRow("dew point: air temperature + Enter")
            << "dew" << 1 << "0" << true << QString() << QStringList{"0", "50", "-9.17"};
    }

    void toolInputEndsEdit()
    {
        QFETCH(QString, tool);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, refusal);
        QFETCH(QStringList, shown);
        const std::unique_ptr<QDialog> dialog = OpenTool(tool);
        QVERIFY(dialog);
        Type(Field(dialog.get(), 1), QStringLiteral("20"));
        Type(Field(dialog.get(), 2), tool == QLatin1String("kv") ? QStringLiteral("5") : QStringLiteral("50"));
        QCOMPARE(Shown(dialog.get()), StartTexts(tool));
        VerifyValuesAsShown(dialog.get());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

        int pressed = 0;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::clicked, this, [&pressed] { ++pressed; });
        QLineEdit* edit = Field(dialog.get(), field);
        TypeOver(edit, typed);
        if (!refusal.isEmpty())
            QuorelTest::ExpectMessageBox(refusal);
        QTest::keyClick(edit, enter ? Qt::Key_Return : Qt::Key_Tab);
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QVERIFY(dialog->isVisible());
        QCOMPARE(pressed, 0);
        QCOMPARE(dialog->result(), 0);
        QCOMPARE(Shown(dialog.get()), shown);
        VerifyValuesAsShown(dialog.get());
        // Left untouched, nothing changes.
        for (int other = 1; other <= 3; ++other)
            if (!Field(dialog.get(), other)->isReadOnly())
            {
                Field(dialog.get(), other)->setFocus();
                QTest::keyClick(Field(dialog.get(), other), Qt::Key_Tab);
            }
        QCOMPARE(Shown(dialog.get()), shown);
        VerifyValuesAsShown(dialog.get());
    }

    // A tool closed while a field holds a text it would refuse goes without
    // a word: the edit that ends as the window goes reaches neither the
    // value nor the tool (whose own part is gone by then: the sanitizer
    // build reports the call if it does).
    void toolClosedWhileTyping_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("field");
        QTest::newRow("kv: diameter") << QStringLiteral("kv") << 1;
        QTest::newRow("kv: Kv") << QStringLiteral("kv") << 2;
        QTest::newRow("kv: zeta") << QStringLiteral("kv") << 3;
        QTest::newRow("dew point: air temperature") << QStringLiteral("dew") << 1;
        QTest::newRow("dew point: humidity") << QStringLiteral("dew") << 2;
    }

    void toolClosedWhileTyping()
    {
        QFETCH(QString, tool);
        QFETCH(int, field);
        std::unique_ptr<QDialog> dialog = OpenTool(tool);
        QVERIFY(dialog);
        QLineEdit* edit = Field(dialog.get(), field);
        TypeOver(edit, QStringLiteral("abc"));
        QVERIFY(edit->hasFocus());
        dialog.reset();
        QCoreApplication::processEvents();
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // Results follow the text as it is typed while the field takes it; a
    // text it would refuse shows the results of the values in force; the
    // values change when the edit ends.
    void kvResultsFollowTyping()
    {
        const std::unique_ptr<QDialog> dialog = OpenTool(QStringLiteral("kv"));
        QVERIFY(dialog);
        QLineEdit* diameter = Field(dialog.get(), 1);
        QLineEdit* kv = Field(dialog.get(), 2);
        QLineEdit* zeta = Field(dialog.get(), 3);
        Type(diameter, QStringLiteral("20"));
        // Typed, not yet ended: ζ = 255.52/25 = 10.2208 → 10.22.
        TypeOver(kv, QStringLiteral("5"));
        QCOMPARE(zeta->text(), QStringLiteral("10.22"));
        QTest::keyClick(kv, Qt::Key_Tab);
        QCOMPARE(Shown(dialog.get()), (QStringList{"20", "5", "10.22"}));
        // Kv 8: ζ = 255.52/64 = 3.9925 → 3.99 while it is typed, Kv still 5.
        TypeOver(kv, QStringLiteral("8"));
        QCOMPARE(zeta->text(), QStringLiteral("3.99"));
        QCOMPARE(QuorelModuleSkeleton::FieldValueOf(kv)->Value(), 5.0);
        // 80000 is past the range: ζ of the Kv in force.
        QTest::keyClicks(kv, QStringLiteral("0000"));
        QCOMPARE(zeta->text(), QStringLiteral("10.22"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(kv, Qt::Key_Backspace);
        QCOMPARE(zeta->text(), QStringLiteral("3.99"));
        QTest::keyClick(kv, Qt::Key_Tab);
        QCOMPARE(Shown(dialog.get()), (QStringList{"20", "8", "3.99"}));
        VerifyValuesAsShown(dialog.get());
        // ζ typed: Kv = 0.04·400/√16 = 16/4 = 4 follows it; a text that is no
        // number shows the Kv in force again.
        TypeOver(zeta, QStringLiteral("16"));
        QCOMPARE(kv->text(), QStringLiteral("4"));
        QCOMPARE(QuorelModuleSkeleton::FieldValueOf(kv)->Value(), 8.0);
        QTest::keyClicks(zeta, QStringLiteral("a"));
        QCOMPARE(kv->text(), QStringLiteral("8"));
        QTest::keyClick(zeta, Qt::Key_Backspace);
        QCOMPARE(kv->text(), QStringLiteral("4"));
        QTest::keyClick(zeta, Qt::Key_Tab);
        QCOMPARE(Shown(dialog.get()), (QStringList{"20", "4", "16"}));
        VerifyValuesAsShown(dialog.get());
        // A new diameter converts again from the value given last (ζ 16):
        // Kv = 0.04·10²/4 = 1, while it is typed and after.
        TypeOver(diameter, QStringLiteral("10"));
        QCOMPARE(kv->text(), QStringLiteral("1"));
        QTest::keyClick(diameter, Qt::Key_Tab);
        QCOMPARE(Shown(dialog.get()), (QStringList{"10", "1", "16"}));
        VerifyValuesAsShown(dialog.get());
        // Without a diameter there is no result, not 0.
        Type(diameter, QString());
        QCOMPARE(Shown(dialog.get()), (QStringList{"", "", "16"}));
        VerifyValuesAsShown(dialog.get());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // A small coefficient is shown with its digits, not cut to two
    // decimals: d 15 mm, 0.001597·15⁴ = 80.848125;
    // Kv 40: ζ = 80.848125/1600 = 0.050530; Kv 150: ζ = 80.848125/22500 = 0.0035933;
    // ζ 0.05053 back: Kv = 0.04·225/√0.05053 = 9/0.224789 = 40.04.
    void kvDialogShowsSmallValuesWhole()
    {
        const std::unique_ptr<QDialog> dialog = OpenTool(QStringLiteral("kv"));
        QVERIFY(dialog);
        Type(Field(dialog.get(), 1), QStringLiteral("15"));
        Type(Field(dialog.get(), 2), QStringLiteral("40"));
        QCOMPARE(Field(dialog.get(), 3)->text(), QStringLiteral("0.05053"));
        Type(Field(dialog.get(), 2), QStringLiteral("150"));
        QCOMPARE(Field(dialog.get(), 3)->text(), QStringLiteral("0.003593"));
        Type(Field(dialog.get(), 3), QStringLiteral("0.05053"));
        QCOMPARE(Field(dialog.get(), 2)->text(), QStringLiteral("40.04"));
        VerifyValuesAsShown(dialog.get());
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("m_pMessageLabel"))->text().isEmpty());
    }

    void dewPointDialog()
    {
        Quorel::DewPonitDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Температура точки росы"));
        QVERIFY(dialog.lineEdit_3->isReadOnly());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.lineEdit_3->palette().color(QPalette::Active, QPalette::Base), QColor(211, 211, 211));
        QVERIFY(!dialog.m_pOkBtn->icon().isNull());
        QVERIFY(!dialog.m_pOkBtn->isDefault() && !dialog.m_pOkBtn->autoDefault());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The dew point follows the text as it is typed.
        Type(dialog.lineEdit_1, QStringLiteral("0"));
        QCOMPARE(dialog.lineEdit_3->text(), QString());
        TypeOver(dialog.lineEdit_2, QStringLiteral("50"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("-9.17"));
        QTest::keyClick(dialog.lineEdit_2, Qt::Key_Tab);
        // A humidity of 0 is in the field's range, but gives no dew point.
        Type(dialog.lineEdit_2, QStringLiteral("0"));
        QCOMPARE(dialog.lineEdit_3->text(), QString());
        QCOMPARE(dialog.m_pMessageLabel->text(),
                 QStringLiteral("Относительная влажность должна быть больше 0 и не больше 100 %."));
        Type(dialog.lineEdit_2, QStringLiteral("50"));
        TypeOver(dialog.lineEdit_1, QStringLiteral("20"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("9.25"));
        QVERIFY(dialog.m_pMessageLabel->text().isEmpty());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    void kvDialog()
    {
        Quorel::KvConversionDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Конвертация Кv – КМС"));
        QVERIFY(!dialog.m_pOkBtn->isDefault() && !dialog.m_pOkBtn->autoDefault());
        QCOMPARE(dialog.lineEdit_2->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        // Every input starts with no value.
        for (QLineEdit* edit : {dialog.lineEdit_1, dialog.lineEdit_2, dialog.lineEdit_3})
        {
            QVERIFY(QuorelModuleSkeleton::FieldValueOf(edit));
            QVERIFY(!QuorelModuleSkeleton::FieldValueOf(edit)->IsGiven());
            QVERIFY(edit->text().isEmpty());
        }
    }

    void qtTextsInRussian()
    {
        // Debian's Qt translations are installed with the program.
        QVERIFY(Quorel::InstallTranslations(*QCoreApplication::instance()) >= 1);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
    }

    void messageLinesAreNotCut()
    {
        // The longest message the dew point gives fits above the buttons
        // (the Kv conversion of numbers its fields take always gives a
        // value or none).
        Quorel::DewPonitDialog dew;
        dew.show();
        QVERIFY(QTest::qWaitForWindowActive(&dew));
        Type(dew.lineEdit_1, QStringLiteral("20"));
        Type(dew.lineEdit_2, QStringLiteral("0"));
        QVERIFY(QTest::qWaitForWindowExposed(&dew));
        QVERIFY(!dew.m_pMessageLabel->text().isEmpty());
        QCoreApplication::processEvents();
        QLabel* label = dew.m_pMessageLabel;
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(label->geometry().bottom() < dew.m_pOkBtn->geometry().top());
    }
};

QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
