// Every number field of the snow-melting steps typed by key events, as a
// user types: a value the field takes, Tab, then a number past the field's
// range whose beginning the range takes ("1005" for a wind of at most
// 100 m/s: "100" is valid while it is typed), Tab. The refusal is said once,
// and the field, every other field of the step, the record and the saved
// project are back at the value in force before the refused edit.

#include "CQuorelWarmSquare.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "ExampleValues.h"
#include "ModalAnswerer.h"
#include "WS_TestModule.h"

#include <QApplication>
#include <QMessageBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWarmSquare;

namespace
{

QString ExamplePath()
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/warmsquare.xml");
}

// A field's text as the value it stands for: "-7" and "-7.00" alike.
QString ValueOf(const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number ? QString::number(value, 'g', 15) : text;
}

// What the step's fields show, by object name.
QStringList FieldTexts(QWidget* step)
{
    QStringList texts;
    for (const QLineEdit* edit : step->findChildren<QLineEdit*>())
        texts << edit->objectName() + QLatin1Char('=') + ValueOf(edit->text());
    texts.sort();
    return texts;
}

void TypeAndTab(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

} // namespace

class TestWarmSquareTyping : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquareTyping() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private:
    QTemporaryDir m_dir;

private slots:
    // The example's width typed over by keys, 10 → 12.3456 m, with the loops
    // the example holds: when the edit ends the page asks whether to drop
    // the hydraulic data. «Да» takes the width with its area (12.3456 · 12 =
    // 148.1472 m²) and drops the loops; «Нет» brings the width back whole
    // with its results: the area 10 · 12 = 120 m² and the loops worked out
    // for it, and the element a save writes is the example's.
    void hydraulicQuestionTakesTheWidthOrBringsItBack_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void hydraulicQuestionTakesTheWidthOrBringsItBack()
    {
        QFETCH(int, answer);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(OpenProject(*module, ExamplePath()));
        CTab_01* page = module->GetTab1();
        page->done(1);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        const CSquareData before = module->GetData();
        QCOMPARE(before.SquareWidth, 10.0);
        QCOMPARE(before.SquareLength, 12.0);
        QCOMPARE(before.SquareSquare, 120.0);
        QCOMPARE(before.Loops.size(), std::size_t(2));
        QuorelTest::ClearAnswers();
        const QString question = QStringLiteral("Удалить данные гидравлического расчета?");
        QuorelTest::ExpectMessageBox(question, QMessageBox::StandardButton(answer));
        QLineEdit* width = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_14"));
        QLineEdit* area = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_17"));
        QVERIFY(width && area);
        QuorelTest::TypeOverAndTab(width, QStringLiteral("12.3456"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{question});
        const CSquareData& d = module->GetData();
        if (answer == QMessageBox::Yes)
        {
            QCOMPARE(d.SquareWidth, 12.3456);
            QVERIFY(std::fabs(d.SquareSquare - 148.1472) < 1e-9);
            QVERIFY(d.Loops.empty());
            QCOMPARE(width->text(), QStringLiteral("12.3456"));
            page->hide();
            return;
        }
        QVERIFY(d == before);
        QCOMPARE(ValueOf(width->text()), QStringLiteral("10"));
        QCOMPARE(ValueOf(area->text()), QStringLiteral("120"));
        const QString saved = m_dir.filePath(QStringLiteral("no.xml"));
        QVERIFY(SaveProject(*module, saved));
        QCOMPARE(QuorelTest::ElementBytes(ReadAll(saved), "QuorelWarmSquare"),
                 QuorelTest::ElementBytes(QuorelTest::ExampleProjectBytes(QStringLiteral("warmsquare.xml")),
                                          "QuorelWarmSquare"));
        page->hide();
    }

    void refusedPastTheRangeKeepsTheValueInForce_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("refused");
        // Step 1: the snowfall column, the snow-transfer column, the area.
        QTest::newRow("snowfall air temperature") << 1 << "lineEdit_2" << "-7" << "2005";
        QTest::newRow("snowfall wind") << 1 << "lineEdit_4" << "3" << "1005";
        QTest::newRow("snowfall humidity") << 1 << "lineEdit_6" << "80" << "1005";
        QTest::newRow("snowfall intensity") << 1 << "lineEdit_8" << "0.05" << "105";
        QTest::newRow("snowfall air under the snow") << 1 << "lineEdit_12" << "-4" << "2005";
        QTest::newRow("transfer wind") << 1 << "lineEdit_5" << "5" << "1005";
        QTest::newRow("transfer humidity") << 1 << "lineEdit_7" << "70" << "1005";
        QTest::newRow("blizzard intensity") << 1 << "lineEdit_11" << "0.5" << "10005";
        QTest::newRow("blizzard intensity of the snowfall") << 1 << "lineEdit_10" << "0.6" << "10005";
        QTest::newRow("transfer design temperature") << 1 << "lineEdit_3" << "-30" << "2005";
        QTest::newRow("transfer air under the snow") << 1 << "lineEdit_13" << "-28" << "2005";
        QTest::newRow("pipe pitch") << 1 << "lineEdit_20" << "20" << "10005";
        QTest::newRow("width") << 1 << "lineEdit_14" << "12" << "10005";
        QTest::newRow("length") << 1 << "lineEdit_15" << "14" << "10005";
        QTest::newRow("fence height") << 1 << "lineEdit_16" << "1.2" << "1005";
        QTest::newRow("area") << 1 << "lineEdit_17" << "150" << "10000005";
        // Step 2: the coolant temperature aimed at.
        QTest::newRow("coolant target") << 2 << "lineEdit_24" << "45" << "2005";
        // Step 3: the temperature difference and the net pipe length.
        QTest::newRow("temperature difference") << 3 << "m_pTempDiff" << "12" << "1005";
        QTest::newRow("net pipe length") << 3 << "m_pCommonPipeLength" << "300" << "10000005";
    }

    void refusedPastTheRangeKeepsTheValueInForce()
    {
        QFETCH(int, step);
        QFETCH(QString, field);
        QFETCH(QString, valid);
        QFETCH(QString, refused);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(OpenProject(*module, ExamplePath()));
        QDialog* page = step == 1   ? static_cast<QDialog*>(module->GetTab1())
                        : step == 2 ? static_cast<QDialog*>(module->GetTab2())
                                    : static_cast<QDialog*>(module->GetTab3());
        // The hydraulic results the example holds are asked about once a
        // value they depend on changes: kept.
        for (int i = 0; i < 8; ++i)
            QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Удалить данные гидравлического расчета?"));
        page->done(1);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QVERIFY2(edit->isEnabled() && !edit->isReadOnly(), qPrintable(field));

        TypeAndTab(edit, valid);
        const QStringList validSaid = QuorelTest::AnsweredTexts();
        for (const QString& said : validSaid)
            QVERIFY2(!said.contains(QStringLiteral("Значение")), qPrintable(said));
        const QString inForce = edit->text();
        const QStringList shown = FieldTexts(page);
        const QString first = m_dir.filePath(QStringLiteral("valid.xml"));
        QVERIFY(SaveProject(*module, first));
        const QByteArray held = ReadAll(first);
        QVERIFY(!held.isEmpty());

        // A box the valid edit raised took the window's activation along.
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, refused);
        TypeAndTab(edit, refused);
        const QStringList said = QuorelTest::AnsweredTexts();
        QuorelTest::ClearAnswers();
        QVERIFY2(said.size() == 1 && said.first().contains(refused),
                 qPrintable(QStringLiteral("field shows \"%1\", said: %2")
                                .arg(edit->text(), said.join(QLatin1Char('\n')))));
        QCOMPARE(ValueOf(edit->text()), ValueOf(inForce));
        QCOMPARE(FieldTexts(page), shown);
        const QString second = m_dir.filePath(QStringLiteral("refused.xml"));
        QVERIFY(SaveProject(*module, second));
        QCOMPARE(QString::fromLatin1(ReadAll(second)), QString::fromLatin1(held));
        page->hide();
    }
};

QTEST_MAIN(TestWarmSquareTyping)
#include "tst_warmsquare_typing.moc"
