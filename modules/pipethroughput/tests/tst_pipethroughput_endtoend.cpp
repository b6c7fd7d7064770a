// The running program's path, headless: the module manager loads the project
// settings and pipe-throughput plug-ins; on the page a user lists steel pipes
// for a heating system, saves, reopens the project unchanged, types a
// velocity and a temperature difference of their own, saves and reopens
// again, and prints the report to PDF and to a workbook. Everything is
// reached through the widgets by their object names, as a user reaches it.

#include "ExampleValues.h"
#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "RecordingReportManager.h"
#include "ReportTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Пропускная способность труб");
const char kElement[] = "QuorelPipeThroughput";
const QString kSteel = QStringLiteral("Стальные водогазопроводные");
const QString kHeating = QStringLiteral("Отопление жилых зданий на участках без регулировочной арматуры");

QStringList Row(QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

void Type(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace

class TestPipeThroughputEndToEnd : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    void userPath()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelPipeThroughput.so"), 20, kModuleName, program))
            return;
        QuorelInterfaces::IQuorelModuleManager* manager = program.manager;
        QuorelInterfaces::IQuorelAddonModule* module = program.module;
        QWidget* page = program.page;
        manager->NewProject();

        // Steel pipes for a residential heating system without regulating fittings: 1.5 m/s, 20 degC.
        Child<QComboBox>(page, "pipeType")->setCurrentText(kSteel);
        Child<QComboBox>(page, "systemType")->setCurrentText(kHeating);
        auto* velocity = Child<QDoubleSpinBox>(page, "velocity");
        auto* delta = Child<QDoubleSpinBox>(page, "delta");
        QCOMPARE(velocity->value(), 1.5);
        QCOMPARE(delta->value(), 20.0);
        QTableWidget* table = Child<QTableWidget>(page, "pipeExposuresTable");
        QCOMPARE(table->rowCount(), 8);
        // flow = (d/100)^2 * 7.85 * 1.5; power = flow * 4.187 * 20; Re = 1.5 d 0.001 / 1.01e-6;
        // b = 1 + lg Re / lg(500 d / 0.2); A = lg(3.7 d / 0.2);
        // lambda = (0.5 (b/2 + (2 - b) 1.312 A / (lg Re - 1)) / A)^2; loss = lambda * 1000 * 1125 / d
        // 1/2", d 15.7: flow 0.290242, power 24.3049, Re 23316.8, b 1.95077, A 2.46307, lambda 0.043094, loss 3087.97
        QCOMPARE(Row(table, 0), (QStringList{"1/2", "15.7", "0.2902", "24.305", "3087.97"}));
        // 1 1/4", d 35.9: flow 1.517574, power 127.0816, Re 53316.8, b 1.95434, A 2.82227, lambda 0.032817, loss 1028.395
        QCOMPARE(Row(table, 3), (QStringList{"1 1/4", "35.9", "1.518", "127.082", "1028.395"}));
        // 2", d 53: flow 3.307598, power 276.9782, Re 78712.9, b 1.95585, A 2.99145, lambda 0.029203, loss 619.866
        QCOMPARE(Row(table, 5), (QStringList{"2", "53", "3.308", "276.978", "619.866"}));
        // 3", d 80.5: flow 7.630494, power 638.9776, Re 119554.5, b 1.95736, A 3.17297, lambda 0.025947, loss 362.618
        QCOMPARE(Row(table, 7), (QStringList{"3", "80.5", "7.63", "638.978", "362.618"}));
        QVERIFY(module->IsModified());

        // Saved and reopened: the same page, and saved again the same bytes.
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(manager->SaveProject(path));
        QVERIFY(!module->IsModified());
        const QByteArray saved = ModuleElement(ReadAll(path), kElement);
        QVERIFY(!saved.isEmpty());
        // "Стальные" in Windows-1251.
        QVERIFY(saved.contains(QByteArray("\xD1\xF2\xE0\xEB\xFC\xED\xFB\xE5")));
        manager->NewProject();
        QCOMPARE(table->rowCount(), 5);
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(Child<QComboBox>(page, "pipeType")->currentText(), kSteel);
        QCOMPARE(Child<QComboBox>(page, "systemType")->currentText(), kHeating);
        QCOMPARE(Row(table, 7), (QStringList{"3", "80.5", "7.63", "638.978", "362.618"}));
        QVERIFY(!module->IsModified());
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(manager->SaveProject(again));
        QCOMPARE(ModuleElement(ReadAll(again), kElement), saved);

        // A velocity and a temperature difference of the user's own survive saving and reopening.
        Child<QCheckBox>(page, "systemTypeCheckBox")->setChecked(false);
        Type(velocity, QStringLiteral("1,2"));
        Type(delta, QStringLiteral("30"));
        // 1/2": flow 0.024649 * 7.85 * 1.2 = 0.232194, power * 4.187 * 30 = 29.1659; Re 18653.5, lg Re 4.27076,
        // b = 1 + 4.27076 / 4.59384 = 1.92967, A 2.46307, lambda 0.044086, loss 0.044086 * 1000 * 720 / 15.7 = 2021.76
        QCOMPARE(Row(table, 0), (QStringList{"1/2", "15.7", "0.2322", "29.166", "2021.761"}));
        const QString typed = dir.filePath(QStringLiteral("typed.xml"));
        QVERIFY(manager->SaveProject(typed));
        manager->NewProject();
        QVERIFY(manager->OpenProject(typed));
        QVERIFY(!Child<QCheckBox>(page, "systemTypeCheckBox")->isChecked());
        QCOMPARE(velocity->value(), 1.2);
        QCOMPARE(delta->value(), 30.0);
        // 3": flow 0.648025 * 7.85 * 1.2 = 6.104395, power 766.77; Re 95643.6, b 1.93908, A 3.17297,
        // lambda 0.026510, loss 0.026510 * 1000 * 720 / 80.5 = 237.11
        QCOMPARE(Row(table, 7), (QStringList{"3", "80.5", "6.104", "766.773", "237.112"}));
        const QString typedAgain = dir.filePath(QStringLiteral("typed-again.xml"));
        QVERIFY(manager->SaveProject(typedAgain));
        QCOMPARE(ModuleElement(ReadAll(typedAgain), kElement), ModuleElement(ReadAll(typed), kElement));

        // The report as a PDF file and as a workbook.
        if (QuorelTest::HaveTool(QStringLiteral("pdftotext")))
        {
            const QString base = dir.filePath(QStringLiteral("report"));
            QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
            Child<QPushButton>(page, "reportPDFBtn")->click();
            const QString file = base + QStringLiteral(".pdf");
            QCOMPARE(QuorelTest::PdfPageCount(file), 1);
            const QString text = QuorelTest::PdfPageText(file, 1);
            for (const QString& expected : {QStringLiteral("Пропускная способность труб"), kSteel,
                                            QStringLiteral("0.2322"), QStringLiteral("2021.761"),
                                            QStringLiteral("766.773")})
                QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        }
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        Child<QPushButton>(page, "reportExcelBtn")->click();
        const QString shown = QUOREL_ANSWERED_TEXT(-1);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(/[^\\n]+\\.xlsx)")).match(shown);
        QVERIFY2(match.hasMatch(), qPrintable(shown));
        const QString workbook = match.captured(1);
        QVERIFY(QFileInfo(workbook).size() > 0);
        if (QuorelTest::HaveTool(QStringLiteral("unzip")))
        {
            const QByteArray strings = QuorelTest::ReadZipEntry(workbook, QStringLiteral("xl/sharedStrings.xml"));
            const QByteArray sheet = QuorelTest::ReadZipEntry(workbook, QStringLiteral("xl/worksheets/sheet1.xml"));
            QVERIFY(QString::fromUtf8(strings + sheet).contains(QStringLiteral("Таблица допустимых расходов")));
        }
        QFile::remove(workbook);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        delete manager;
    }

    // The manual's example with one choice emptied or named as the program
    // does not know it: the open says so, naming the element, the attribute
    // and the text, and the new project's choice takes its place (the box
    // says that too); the page shows and calculates what the settings hold,
    // and the save writes it. Nothing is replaced without a word.
    void storedChoiceEmptyOrUnknownIsSaid_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("inForce");
        const QString pex = QStringLiteral("Металлополимерные PEX-AL-PEX");
        const QString coldWater = QStringLiteral("Водопровод холодной воды");
        QTest::newRow("pipe type empty") << "PipeType" << "" << "тип труб не задан" << pex;
        QTest::newRow("pipe type unknown") << "PipeType" << "Чугунные" << "тип труб \"Чугунные\" программе неизвестен"
                                           << pex;
        QTest::newRow("system type empty") << "SystemType" << "" << "тип системы не задан" << coldWater;
    }

    void storedChoiceEmptyOrUnknownIsSaid()
    {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(QString, said);
        QFETCH(QString, inForce);
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelPipeThroughput.so"), 20, kModuleName, program))
            return;
        QuorelInterfaces::IQuorelModuleManager* manager = program.manager;
        QWidget* page = program.page;
        const QString path = dir.filePath(QStringLiteral("changed.xml"));
        {
            const QString project =
                ProjectWithValue(ExampleProjectBytes(QStringLiteral("pipethroughput.xml")),
                                 QStringLiteral("QuorelPipeThroughput/ProjectData/") + element, QStringLiteral("value"),
                                 text);
            QVERIFY(!project.isEmpty());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QuorelAuxiliary::ToProjectFileBytes(project));
        }
        const QString where = QStringLiteral("элемент <QuorelPipeThroughput/ProjectData/%1>, атрибут \"value\": %2.")
                                  .arg(element, said);
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, where);
        manager->OpenProject(path);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY2(QUOREL_ANSWERED_TEXT(-1).contains(QStringLiteral("заменено значением нового проекта")),
                 qPrintable(QUOREL_ANSWERED_TEXT(-1)));

        // The page shows the choice in force and lists its sizes: the new
        // project's PEX-AL-PEX has five; the example's steel pipes eight.
        auto* pipeType = Child<QComboBox>(page, "pipeType");
        auto* systemType = Child<QComboBox>(page, "systemType");
        QTableWidget* table = Child<QTableWidget>(page, "pipeExposuresTable");
        QCOMPARE((element == QLatin1String("PipeType") ? pipeType : systemType)->currentText(), inForce);
        QCOMPARE(table->rowCount(), pipeType->currentText() == kSteel ? 8 : 5);

        // The save holds what the page shows and said, the rest as the example.
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QString savedText = QuorelAuxiliary::FromProjectFileBytes(ReadAll(saved));
        QVERIFY2(savedText.contains(QStringLiteral("<%1 value=\"%2\"/>").arg(element, inForce)), qPrintable(savedText));
        const QString other = element == QLatin1String("PipeType") ? QStringLiteral("SystemType") : QStringLiteral("PipeType");
        const QString example = element == QLatin1String("PipeType") ? kHeating : kSteel;
        QVERIFY2(savedText.contains(QStringLiteral("<%1 value=\"%2\"/>").arg(other, example)), qPrintable(savedText));
        delete manager;
    }
};

QTEST_MAIN(TestPipeThroughputEndToEnd)
#include "tst_pipethroughput_endtoend.moc"
