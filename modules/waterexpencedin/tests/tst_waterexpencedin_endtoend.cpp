// The running program's path, headless: the module manager loads the project
// settings and DIN water plug-ins; on the page a user computes the design
// flows of a residential building and of a school from devices of the DIN
// device database, saves, reopens unchanged and prints the report to PDF.
// Everything is reached through the widgets by their object names.

#include "DIN_Xml.h"
#include "DinPageDriver.h"
#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "ProjectFileText.h"
#include "ReportTestSupport.h"
#include "RecordingReportManager.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWaterExpenceDin;
using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Потребность в воде по ДИН");
const char kElement[] = "QuorelWaterExpenceDin";

// Devices of the program's DIN device database (cold and hot flow, l/s).
const QString kBasin = QStringLiteral("Waschtisch / Bidet (смеситель умывальника / биде)"); // 0.07, 0.07
const QString kSink = QStringLiteral("Küchenspüle (смеситель кухонной мойки)");              // 0.07, 0.07
const QString kBath = QStringLiteral("Mischarmatur Bade-/Duschwanne (смеситель ванны/душа)"); // 0.15, 0.15
const QString kCistern = QStringLiteral("WC-Spülkasten (смывной бачок унитаза)");           // 0.13, 0

QString Shown(QWidget* page, const char* edit)
{
    return Child<QLineEdit>(page, edit)->text();
}

// "Добавить", the device picked from its row's list as the user sees it
// (name and flows), the count typed.
void AddDevice(QWidget* page, const QString& device, const QString& count)
{
    Child<QPushButton>(page, "m_pAddDeviceBtn")->click();
    QTableWidget* table = Child<QTableWidget>(page, "m_pDevicesTable");
    const int row = table->rowCount() - 1;
    QVERIFY2(DinPageDriver::PickDevice(table, row, device + QStringLiteral("; (")), qPrintable(device));
    table->item(row, 1)->setText(count);
}

// The values saved in the project file.
CDinValues Saved(const QString& path)
{
    CDinValues values;
    QDomDocument document;
    if (document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(path))))
        ReadDinElement(document.documentElement().firstChildElement(DinElementName()), values);
    return values;
}

} // namespace

class TestWaterExpenceDinEndToEnd : public QuorelTest::CProgramTest
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QuorelInterfaces::IQuorelModuleManager* m_manager = nullptr;
    QWidget* m_page = nullptr;

    // Saved, reopened and saved again: the module's element byte for byte.
    void SaveReopenUnchanged(const QString& name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".xml"));
        QVERIFY(m_manager->SaveProject(path));
        QVERIFY(!ModuleElement(ReadAll(path), kElement).isEmpty());
        m_manager->NewProject();
        // A new project has no device rows: no results.
        QCOMPARE(Shown(m_page, "lineEdit_5"), QString());
        QVERIFY(m_manager->OpenProject(path));
        const QString again = m_dir.filePath(name + QStringLiteral("-again.xml"));
        QVERIFY(m_manager->SaveProject(again));
        QCOMPARE(ReadAll(again), ReadAll(path));
    }

    // "Печать в pdf": the report's one page with its texts.
    QString PrintPdf(const QString& name)
    {
        const QString base = m_dir.filePath(name);
        QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Child<QPushButton>(m_page, "m_pReportPDFBtn")->click();
        const QString file = base + QStringLiteral(".pdf");
        if (QFileInfo(file).size() <= 0)
            return QStringLiteral("no file");
        if (!QuorelTest::HaveTool(QStringLiteral("pdftotext")) || !QuorelTest::HaveTool(QStringLiteral("pdfinfo")))
            return QString();
        if (QuorelTest::PdfPageCount(file) != 1)
            return QStringLiteral("not one page");
        // Texts wrapped in their cells read back over several lines.
        return QuorelTest::PdfPageText(file, 1).simplified();
    }

private slots:
    void initTestCase()
    {
        CProgramTest::initTestCase();
        if (QTest::currentTestFailed())
            return;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(m_dir, QStringLiteral("QuorelWaterExpenceDin.so"), 15, kModuleName, program))
            return;
        m_manager = program.manager;
        m_page = program.page;
    }

    void cleanupTestCase()
    {
        delete m_manager;
        CProgramTest::cleanupTestCase();
    }

    // Sixteen residents, the devices of four flats: 2 + 2 wash basins (one row
    // merged from two), 4 kitchen sinks, 3 bath mixers, 4 cisterns. Device
    // database: basin and sink 0.07 l/s cold and hot, bath mixer 0.15 and
    // 0.15, cistern 0.13 cold and no hot flow.
    //   cold: rows 0.28 + 0.28 + 0.45 + 0.52 = 1.53 l/s; no device draws
    //         0.5 l/s or more (the cisterns' row of 0.52 l/s is four devices
    //         of 0.13): rule 1, q = 0.682 x^0.45 - 0.14
    //         ln 1.53 = 0.425268, x 0.45 = 0.191370, exp = 1.210908,
    //         x 0.682 = 0.825839, - 0.14 = 0.685839 l/s
    //   hot:  rows 0.28 + 0.28 + 0.45 + 0 = 1.01 l/s: rule 1,
    //         ln 1.01 = 0.009950, x 0.45 = 0.004478, exp = 1.004488,
    //         x 0.682 = 0.685061, - 0.14 = 0.545061 l/s
    //   daily: min 16 x 120 = 1920 l, max 16 x 200 = 3200 l, split as
    //         qc : qh, cold share 0.685839 / 1.230900 = 0.557185:
    //         min cold 1069.80, hot 850.20; max cold 1782.99, hot 1417.01
    void residentialBuilding()
    {
        m_manager->NewProject();
        QDialog* page = qobject_cast<QDialog*>(m_page);
        QVERIFY(page);
        page->done(1); // the tab becomes current
        auto* purpose = Child<QComboBox>(m_page, "m_pBuildingPurposeCmb");
        QCOMPARE(purpose->count(), 15);
        QCOMPARE(purpose->currentText(), QStringLiteral("Жилое с ванными"));
        Child<QLineEdit>(m_page, "m_pNumConsumers")->setText(QStringLiteral("16"));
        AddDevice(m_page, kBasin, QStringLiteral("2"));
        AddDevice(m_page, kSink, QStringLiteral("4"));
        AddDevice(m_page, kBath, QStringLiteral("3"));
        AddDevice(m_page, kCistern, QStringLiteral("4"));
        AddDevice(m_page, kBasin, QStringLiteral("2"));
        Child<QPushButton>(m_page, "m_pCalculateBtn")->click();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);

        // One row per device, in the order they were listed; the second
        // basin row adds to the first.
        QTableWidget* table = Child<QTableWidget>(m_page, "m_pDevicesTable");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("4"));
        QVERIFY(DinPageDriver::RowText(table, 0).startsWith(kBasin + QLatin1Char(';')));
        QVERIFY(DinPageDriver::RowText(table, 3).startsWith(kCistern + QLatin1Char(';')));
        QCOMPARE(Shown(m_page, "lineEdit_7"), QStringLiteral("1.53"));
        QCOMPARE(Shown(m_page, "lineEdit_8"), QStringLiteral("1.01"));
        QCOMPARE(Shown(m_page, "lineEdit_5"), QStringLiteral("0.6858"));
        QCOMPARE(Shown(m_page, "lineEdit_6"), QStringLiteral("0.5451"));
        QCOMPARE(Shown(m_page, "lineEdit_1"), QStringLiteral("1069.8"));
        QCOMPARE(Shown(m_page, "lineEdit_2"), QStringLiteral("850.2"));
        QCOMPARE(Shown(m_page, "lineEdit_3"), QStringLiteral("1782.99"));
        QCOMPARE(Shown(m_page, "lineEdit_4"), QStringLiteral("1417.01"));
        QVERIFY(m_manager->GetModuleByType(15)->IsModified());

        SaveReopenUnchanged(QStringLiteral("residential"));
        const CDinValues saved = Saved(m_dir.filePath(QStringLiteral("residential.xml")));
        QCOMPARE(saved.buildingType, QStringLiteral("Жилое с ванными"));
        QCOMPARE(saved.consumerNumber, 16);
        QCOMPARE(int(saved.devices.size()), 4);
        QVERIFY(std::fabs(saved.expenditureCalcCold - 0.685839) < 5e-6);
        QVERIFY(std::fabs(saved.expenditureCalcHot - 0.545061) < 5e-6);
        QVERIFY(std::fabs(saved.expColdWaterMin - 1069.796) < 1e-3);
        QVERIFY(std::fabs(saved.expHotWaterMax - 1417.007) < 1e-3);
        // The reopened page shows the same; shown again, it changes nothing.
        QCOMPARE(Shown(m_page, "lineEdit_5"), QStringLiteral("0.6858"));
        QCOMPARE(table->rowCount(), 4);
        QVERIFY(!m_manager->GetModuleByType(15)->IsModified());
        page->done(1);
        QVERIFY(!m_manager->GetModuleByType(15)->IsModified());

        const QString text = PrintPdf(QStringLiteral("жилой дом"));
        // Printing is no change.
        QVERIFY(!m_manager->GetModuleByType(15)->IsModified());
        if (text.isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        for (const QString& expected : {QStringLiteral("Жилое с ванными"), QStringLiteral("человек"),
                                        QStringLiteral("WC-Spülkasten"), QStringLiteral("0.6858"),
                                        QStringLiteral("1069.8")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    }

    // 200 pupils; 20 wash basins and 10 cisterns.
    //   cold: 20 x 0.07 + 10 x 0.13 = 1.4 + 1.3 = 2.7 l/s; a school is reached
    //         only by rule 11 (1.5 < x <= 20): q = 4.4 x^0.27 - 3.41
    //         ln 2.7 = 0.993252, x 0.27 = 0.268178, exp = 1.307580,
    //         x 4.4 = 5.753351, - 3.41 = 2.343351 l/s
    //   hot:  20 x 0.07 = 1.4 l/s, not above 1.5: the sum itself, 1.40 l/s
    //   daily: 200 x 5 = 1000 l both minimum and maximum, cold share
    //         2.343351 / 3.743351 = 0.626004: cold 626, hot 374
    void school()
    {
        m_manager->NewProject();
        qobject_cast<QDialog*>(m_page)->done(1);
        QVERIFY(DinPageDriver::ChoosePurpose(Child<QComboBox>(m_page, "m_pBuildingPurposeCmb"), QStringLiteral("Школа")));
        QCOMPARE(Child<QComboBox>(m_page, "m_pBuildingPurposeCmb")->currentText(), QStringLiteral("Школа"));
        Child<QLineEdit>(m_page, "m_pNumConsumers")->setText(QStringLiteral("200"));
        AddDevice(m_page, kBasin, QStringLiteral("20"));
        AddDevice(m_page, kCistern, QStringLiteral("10"));
        Child<QPushButton>(m_page, "m_pCalculateBtn")->click();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
        QCOMPARE(Shown(m_page, "lineEdit_7"), QStringLiteral("2.7"));
        QCOMPARE(Shown(m_page, "lineEdit_8"), QStringLiteral("1.4"));
        QCOMPARE(Shown(m_page, "lineEdit_5"), QStringLiteral("2.34"));
        QCOMPARE(Shown(m_page, "lineEdit_6"), QStringLiteral("1.4"));
        for (const char* edit : {"lineEdit_1", "lineEdit_3"})
            QCOMPARE(Shown(m_page, edit), QStringLiteral("626"));
        for (const char* edit : {"lineEdit_2", "lineEdit_4"})
            QCOMPARE(Shown(m_page, edit), QStringLiteral("374"));

        SaveReopenUnchanged(QStringLiteral("school"));
        const CDinValues saved = Saved(m_dir.filePath(QStringLiteral("school.xml")));
        QCOMPARE(saved.buildingType, QStringLiteral("Школа"));
        QVERIFY(std::fabs(saved.expenditureCalcCold - 2.343351) < 5e-6);
        QVERIFY(std::fabs(saved.expenditureCalcHot - 1.4) < 1e-9);
        QVERIFY(std::fabs(saved.expColdWaterMax - 626.004) < 1e-3);
        QCOMPARE(Child<QComboBox>(m_page, "m_pBuildingPurposeCmb")->currentText(), QStringLiteral("Школа"));
        // "Школа" in Windows-1251.
        QVERIFY(ReadAll(m_dir.filePath(QStringLiteral("school.xml"))).contains(QByteArray("\xD8\xEA\xEE\xEB\xE0")));

        const QString text = PrintPdf(QStringLiteral("школа"));
        if (text.isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        for (const QString& expected : {QStringLiteral("Школа"), QStringLiteral("ученик"), QStringLiteral("200"),
                                        QStringLiteral("Waschtisch"), QStringLiteral("2.34")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    }
};

QTEST_MAIN(TestWaterExpenceDinEndToEnd)
#include "tst_waterexpencedin_endtoend.moc"
