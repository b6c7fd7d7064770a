// The running program's path, headless: the module manager loads the project
// settings and heating-devices plug-ins; on the page a one-pipe branch of
// three devices and a two-pipe branch are added with devices and nodes of the
// reference database, calculated, saved, reopened unchanged and reported to
// PDF and to a workbook. Everything is reached through the widgets by their
// object names, as a user reaches it.

#include "FieldKeys.h"
#include "HD_Xml.h"
#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "ProjectFileText.h"
#include "ReportTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelHeatingDevices;

using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Отопительные приборы");
const char kElement[] = "QuorelHeatingDevices";

// Types a text into a field as a user does, over what it shows, and ends
// the edit as leaving the field does (Tab where the field has the focus).
void TypeInField(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    // A letter beyond ASCII is a key event with its text.
    for (const QChar c : text)
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QuorelTest::LeaveField(edit);
}

// Row r, column c of the device table: types a value.
void Type(QTableWidget* table, int row, int column, const QString& text)
{
    table->item(row, column)->setText(text);
}

QPushButton* CellButton(QTableWidget* table, int row, int column)
{
    return table->cellWidget(row, column)->findChild<QPushButton*>();
}

// The flow-in coefficient dialog: a node by its name; a node without a
// catalogue coefficient is calculated from the given diameters.
void AnswerNode(const QString& node, bool calculate)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Расчет коэффициента затекания"), [node, calculate](QDialog* dialog) {
        Child<QComboBox>(dialog, "widgetConnectionNode")->setCurrentText(node);
        if (calculate)
        {
            Child<QGroupBox>(dialog, "widgetCalcLeaking")->setChecked(true);
            QMetaObject::invokeMethod(dialog, "slotCalcClicked", Q_ARG(bool, true));
            // The inlet valve of the larger capacity (Kv 1.5).
            Child<QComboBox>(dialog, "widgetKInput")->setCurrentIndex(1);
            Child<QLineEdit>(dialog, "widgetInnerDiam1")->setText(QStringLiteral("21.2"));
            Child<QLineEdit>(dialog, "widgetInnerDiam2")->setText(QStringLiteral("15.7"));
            Child<QLineEdit>(dialog, "widgetInnerDiam3")->setText(QStringLiteral("15.7"));
        }
        Child<QPushButton>(dialog, "okButton")->click();
    });
}

// The start-temperature dialog answered with a typed temperature.
void AnswerTemperature(const QString& temperature)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Расчет температуры"), [temperature](QDialog* dialog) {
        Child<QLineEdit>(dialog, "widgetInputTemp")->setText(temperature);
        Child<QPushButton>(dialog, "okButton")->click();
    });
}

} // namespace

class TestHeatingDevicesEndToEnd : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    void userPath()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelHeatingDevices.so"), 18, kModuleName, program))
            return;
        QuorelInterfaces::IQuorelModuleManager* manager = program.manager;
        QWidget* page = program.page;
        manager->NewProject();
        QCOMPARE(Child<QComboBox>(page, "coolantTypeCmb")->currentText(), QStringLiteral("Вода"));

        // The one-pipe riser: start 95 °C, three devices (the second a cast-iron
        // radiator), room 20 °C, loads 1000, 1200 and 800 W; the first device on a
        // node with a closing section calculated from its diameters, the others
        // on flow-through nodes.
        QuorelTest::AnswerNextDialog(QStringLiteral("Ветки"), [](QDialog* dialog) {
            Child<QLineEdit>(dialog, "widgetVetkaId")->setText(QStringLiteral("Стояк 1"));
            TypeInField(Child<QLineEdit>(dialog, "widgetKolPrib"), QStringLiteral("3"));
            AnswerTemperature(QStringLiteral("95"));
            Child<QPushButton>(dialog, "btnCalcT1Vet")->click();
            QTableWidget* table = Child<QTableWidget>(dialog, "tableWidget");
            qobject_cast<QComboBox*>(table->cellWidget(2, 1))
                ->setCurrentText(QStringLiteral("Чугунные секционные радиаторы"));
            const char* const loads[] = {"1000", "1200", "800"};
            for (int column = 0; column < 3; ++column)
                Type(table, 10, column, QStringLiteral("20"));
            for (int column = 0; column < 3; ++column)
                Type(table, 11, column, QString::fromLatin1(loads[column]));
            AnswerNode(QStringLiteral("Узел с замыкающим участком, расчетная схема 17 (образец)"), true);
            CellButton(table, 12, 0)->click();
            for (int column = 1; column < 3; ++column)
            {
                AnswerNode(QStringLiteral("Проточный узел однотрубного вертикального стояка (образец)"), false);
                CellButton(table, 12, column)->click();
            }
            Child<QPushButton>(dialog, "calcButton")->click();
            Child<QPushButton>(dialog, "okButton")->click();
        });
        Child<QPushButton>(page, "m_pAddBranchBtn")->click();

        // The two-pipe branch: two devices fed at 90 °C, a typed flow-in coefficient.
        QuorelTest::AnswerNextDialog(QStringLiteral("Ветки"), [](QDialog* dialog) {
            Child<QComboBox>(dialog, "widgetTypVet")->setCurrentIndex(0);
            TypeInField(Child<QLineEdit>(dialog, "widgetKolPrib"), QStringLiteral("2"));
            QTableWidget* table = Child<QTableWidget>(dialog, "tableWidget");
            for (int column = 0; column < 2; ++column)
                Type(table, 10, column, QStringLiteral("18"));
            for (int column = 0; column < 2; ++column)
                Type(table, 11, column, QStringLiteral("1500"));
            // Every flow-in coefficient first: the inlet needs them all.
            for (int column = 0; column < 2; ++column)
            {
                QuorelTest::AnswerNextDialog(QStringLiteral("Расчет коэффициента затекания"), [](QDialog* node) {
                    Child<QLineEdit>(node, "widgetLeaking")->setText(QStringLiteral("1"));
                    Child<QPushButton>(node, "okButton")->click();
                });
                CellButton(table, 12, column)->click();
            }
            for (int column = 0; column < 2; ++column)
            {
                AnswerTemperature(QStringLiteral("90"));
                CellButton(table, 13, column)->click();
            }
            Child<QPushButton>(dialog, "calcButton")->click();
            Child<QPushButton>(dialog, "okButton")->click();
        });
        Child<QPushButton>(page, "m_pAddBranchBtn")->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QTableWidget* branches = Child<QTableWidget>(page, "m_pBranchesTable");
        QCOMPARE(branches->rowCount(), 2);
        QCOMPARE(branches->item(0, 0)->text(), QStringLiteral("Стояк 1"));
        QCOMPARE(branches->item(0, 2)->text(), QStringLiteral("3000"));
        QCOMPARE(branches->item(0, 3)->text(), QStringLiteral("95"));
        QCOMPARE(branches->item(1, 4)->text(), QStringLiteral("Двухтрубная вертикальная"));

        // Saved, the results are in the file.
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(manager->SaveProject(path));
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(path))));
        CHeatingDevicesData saved;
        ReadHeatingDevicesData(document, saved);
        QCOMPARE(saved.branches.size(), std::size_t(2));
        const CBranchData& riser = saved.branches[0];
        QCOMPARE(riser.branchTypeIdx, 3);
        QCOMPARE(riser.devices.size(), std::size_t(3));
        // Inlets 95, 95 − 25·1000/3000 = 86.667 and 95 − 25·2200/3000 = 76.667.
        QCOMPARE(riser.devices[0].common.t1_prib, 95.0);
        QVERIFY(std::fabs(riser.devices[1].common.t1_prib - 86.6666667) < 1e-6);
        QVERIFY(std::fabs(riser.devices[2].common.t1_prib - 76.6666667) < 1e-6);
        QCOMPARE(riser.devices[1].common.deviceGroupId, 1);
        QCOMPARE(riser.devices[1].common.qr70, 160.0);
        QCOMPARE(riser.devices[0].leaking.connectionNode,
                 QStringLiteral("Узел с замыкающим участком, расчетная схема 17 (образец)"));
        QVERIFY(riser.devices[0].leaking.wasCalculated);
        QVERIFY(riser.devices[0].leaking.kLeaking > 0.0 && riser.devices[0].leaking.kLeaking < 1.0);
        QCOMPARE(riser.devices[2].leaking.kLeaking, 1.0);
        for (const CDeviceData& device : riser.devices)
            QVERIFY(device.common.kol_sek > 0);
        const CBranchData& twoPipe = saved.branches[1];
        for (const CDeviceData& device : twoPipe.devices)
        {
            QCOMPARE(device.common.t1_prib, 90.0);
            QCOMPARE(device.common.t2_prib, 70.0);
            // A new project's water: the base's at (90 + 70)/2 = 80 °C, c 4195.9;
            // rasprib = 1500/(20·4195.9).
            QVERIFY(std::fabs(saved.c - 4195.9) < 1e-9);
            QVERIFY(std::fabs(device.common.rasprib - 1500.0 / (20.0 * saved.c)) < 1e-12);
            QVERIFY(device.common.kol_sek > 0);
        }

        // Reopened and saved again: the module's element byte for byte.
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(branches->rowCount(), 2);
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(manager->SaveProject(again));
        QVERIFY(!ModuleElement(ReadAll(path), kElement).isEmpty());
        QCOMPARE(ModuleElement(ReadAll(again), kElement), ModuleElement(ReadAll(path), kElement));
        // "Стояк 1" in Windows-1251.
        QVERIFY(ReadAll(again).contains(QByteArray("\xD1\xF2\xEE\xFF\xEA 1")));

        // The report as a PDF file and as a workbook.
        if (QuorelTest::HaveTool(QStringLiteral("pdftotext")))
        {
            const QString base = dir.filePath(QStringLiteral("report"));
            QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
            Child<QPushButton>(page, "m_pReportPDFBtn")->click();
            const QString text = QuorelTest::RunTool(QStringLiteral("pdftotext"),
                                                     {base + QStringLiteral(".pdf"), QStringLiteral("-")});
            for (const QString& expected : {QStringLiteral("Однотрубная вертикальная"),
                                            QStringLiteral("Двухтрубная вертикальная"), QStringLiteral("ВСЕГО"),
                                            QStringLiteral("Образец чугунный")})
                QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        }
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        Child<QPushButton>(page, "m_pReportExcelBtn")->click();
        const QString shown = QUOREL_ANSWERED_TEXT(-1);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(/[^\\n]+\\.xlsx)")).match(shown);
        QVERIFY2(match.hasMatch(), qPrintable(shown));
        const QString workbook = match.captured(1);
        QVERIFY(QFileInfo(workbook).size() > 0);
        if (QuorelTest::HaveTool(QStringLiteral("unzip")))
        {
            const QByteArray strings = QuorelTest::ReadZipEntry(workbook, QStringLiteral("xl/sharedStrings.xml"));
            const QByteArray sheet = QuorelTest::ReadZipEntry(workbook, QStringLiteral("xl/worksheets/sheet1.xml"));
            QVERIFY(QString::fromUtf8(strings + sheet).contains(QStringLiteral("Радиатор №")));
        }
        QFile::remove(workbook);
        delete manager;
    }
};

QTEST_MAIN(TestHeatingDevicesEndToEnd)
#include "tst_heatingdevices_endtoend.moc"
