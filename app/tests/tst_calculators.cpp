#include "Converters.h"
#include "DewPonitDialog.h"
#include "KvConversionDialog.h"
#include "ModalAnswerer.h"
#include "Translations.h"

#include <QFileDialog>
#include <QMessageBox>

#include <QtTest>

using Quorel::CCalcResult;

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

    void dewPointDialog()
    {
        Quorel::DewPonitDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Температура точки росы"));
        QVERIFY(dialog.lineEdit_3->isReadOnly());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.lineEdit_3->palette().color(QPalette::Active, QPalette::Base), QColor(211, 211, 211));
        QTest::keyClicks(dialog.lineEdit_1, QStringLiteral("0"));
        QCOMPARE(dialog.lineEdit_3->text(), QString());
        QTest::keyClicks(dialog.lineEdit_2, QStringLiteral("50"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("-9.17"));
        dialog.lineEdit_2->setText(QStringLiteral("150"));
        QCOMPARE(dialog.lineEdit_3->text(), QString());
        QVERIFY(!dialog.m_pMessageLabel->text().isEmpty());
        dialog.lineEdit_2->setText(QStringLiteral("50"));
        dialog.lineEdit_1->setText(QStringLiteral("20"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("9.25"));
        QVERIFY(dialog.m_pMessageLabel->text().isEmpty());
        QVERIFY(!dialog.m_pOkBtn->icon().isNull());
    }

    void kvDialog()
    {
        Quorel::KvConversionDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Конвертация Кv – КМС"));
        dialog.lineEdit_1->setText(QStringLiteral("20"));
        QTest::keyClicks(dialog.lineEdit_2, QStringLiteral("5"));
        QCOMPARE(dialog.lineEdit_2->text(), QStringLiteral("5"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("10.22"));
        // Typing ζ rewrites Kv only.
        dialog.lineEdit_3->setText(QStringLiteral("10"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("10"));
        QCOMPARE(dialog.lineEdit_2->text(), QStringLiteral("5.06"));
        // A new diameter converts again from the value typed last (ζ 10):
        // Kv = 0.04·25²/√10 = 7.91.
        dialog.lineEdit_1->setText(QStringLiteral("25"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("10"));
        QCOMPARE(dialog.lineEdit_2->text(), QStringLiteral("7.91"));
        // Without a diameter there is no result, not 0.00.
        dialog.lineEdit_1->setText(QString());
        QCOMPARE(dialog.lineEdit_2->text(), QString());
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("10"));
        dialog.lineEdit_1->setText(QStringLiteral("25"));
        dialog.lineEdit_3->setText(QStringLiteral("-1"));
        QCOMPARE(dialog.lineEdit_2->text(), QString());
        QVERIFY(!dialog.m_pMessageLabel->text().isEmpty());
        QCOMPARE(dialog.lineEdit_2->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    }

    // A small coefficient is shown with its digits, not cut to two
    // decimals: d 15 mm, 0.001597·15⁴ = 80.848125;
    // Kv 40: ζ = 80.848125/1600 = 0.050530; Kv 150: ζ = 80.848125/22500 = 0.0035933;
    // ζ 0.05053 back: Kv = 0.04·225/√0.05053 = 9/0.224789 = 40.04.
    void kvDialogShowsSmallValuesWhole()
    {
        Quorel::KvConversionDialog dialog;
        QTest::keyClicks(dialog.lineEdit_1, QStringLiteral("15"));
        QTest::keyClicks(dialog.lineEdit_2, QStringLiteral("40"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("0.05053"));
        dialog.lineEdit_2->clear();
        QTest::keyClicks(dialog.lineEdit_2, QStringLiteral("150"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("0.003593"));
        dialog.lineEdit_3->clear();
        QTest::keyClicks(dialog.lineEdit_3, QStringLiteral("0.05053"));
        QCOMPARE(dialog.lineEdit_2->text(), QStringLiteral("40.04"));
        QVERIFY(dialog.m_pMessageLabel->text().isEmpty());
    }

    // A refused text is said when its edit ends, naming the field; the
    // field and the result return to the value in force; Enter on it leaves
    // the tool open.
    void kvDialogRefusesTypedTexts_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("«%1»:\n%2");
        const QString diameter = QStringLiteral("Внутренний диаметр трубопровода, мм");
        QTest::newRow("diameter abc") << 1 << "abc"
                                      << refused.arg(diameter, QStringLiteral("Значение \"abc\" не является числом!"));
        QTest::newRow("diameter -5")
            << 1 << "-5" << refused.arg(diameter, QStringLiteral("Значение -5 вне допустимых пределов: от 0 до 10000."));
        QTest::newRow("Kv 99999999")
            << 2 << "99999999"
            << refused.arg(QStringLiteral("Кv, м3/час"),
                           QStringLiteral("Значение 99999999 вне допустимых пределов: от 0 до 10000."));
        QTest::newRow("Kv abc") << 2 << "abc"
                                << refused.arg(QStringLiteral("Кv, м3/час"),
                                               QStringLiteral("Значение \"abc\" не является числом!"));
        QTest::newRow("KMS abc") << 3 << "abc"
                                 << refused.arg(QStringLiteral("КМС"), QStringLiteral("Значение \"abc\" не является числом!"));
    }

    void kvDialogRefusesTypedTexts()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QuorelTest::ClearAnswers();
        Quorel::KvConversionDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // d 20, Kv 5: ζ = 0.001597·160000/25 = 10.2208 (shown 10.22).
        dialog.lineEdit_1->setFocus();
        QTest::keyClicks(dialog.lineEdit_1, QStringLiteral("20"));
        dialog.lineEdit_2->setFocus();
        QTest::keyClicks(dialog.lineEdit_2, QStringLiteral("5"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("10.22"));
        // Tab ends the edit of Kv: 5 is in force.
        QTest::keyClick(dialog.lineEdit_2, Qt::Key_Tab);
        QLineEdit* edit = field == 1 ? dialog.lineEdit_1 : field == 2 ? dialog.lineEdit_2 : dialog.lineEdit_3;
        const QString inForce = edit->text();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QuorelTest::ExpectMessageBox(typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QStringList said;
        for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
            said << shown.text;
        QCOMPARE(said, QStringList{message});
        QCOMPARE(edit->text(), inForce);
        QCOMPARE(dialog.lineEdit_1->text(), QStringLiteral("20"));
        // ζ back at 10.22 converts again: Kv = 0.04·400/√10.22 = 16/3.19687 = 5.0049,
        // shown 5 (no tail of zeros).
        QCOMPARE(dialog.lineEdit_2->text(), QStringLiteral("5"));
        QCOMPARE(dialog.lineEdit_3->text(), QStringLiteral("10.22"));
        QuorelTest::ClearAnswers();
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
        // The longest message of each tool fits above the buttons.
        // The texts are set while the fields are not being edited (the focus
        // is on the button): a field that takes only numbers would refuse
        // them at the end of an edit.
        Quorel::KvConversionDialog kv;
        kv.show();
        kv.m_pOkBtn->setFocus();
        kv.lineEdit_1->setText(QStringLiteral("двадцать"));
        kv.lineEdit_3->setText(QStringLiteral("10"));
        Quorel::DewPonitDialog dew;
        dew.show();
        dew.m_pOkBtn->setFocus();
        dew.lineEdit_1->setText(QStringLiteral("20"));
        dew.lineEdit_2->setText(QStringLiteral("много"));
        for (QDialog* dialog : {static_cast<QDialog*>(&kv), static_cast<QDialog*>(&dew)})
        {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("m_pMessageLabel"));
            auto* button = dialog->findChild<QPushButton*>(QStringLiteral("m_pOkBtn"));
            QVERIFY(!label->text().isEmpty());
            QCoreApplication::processEvents();
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
            QVERIFY(label->geometry().bottom() < button->geometry().top());
        }
    }
};

QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
