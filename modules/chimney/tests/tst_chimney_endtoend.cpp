// The running program's path, headless: the module manager loads the project
// settings and chimney plug-ins; on the page a 100 kW gas boiler gets a
// chimney of three sections entered in the section dialog, the verdict is
// shown, the project is saved, reopened unchanged and saved again byte for
// byte, and the report is printed to PDF. Everything is reached through the
// widgets by their object names, as a user reaches it.

#include "FieldKeys.h"
#include "ModalAnswerer.h"
#include "ExampleValues.h"
#include "ProgramFixture.h"
#include "ReportTestSupport.h"
#include "RecordingReportManager.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Аэродинамический расчет дымовой трубы");

struct SectionInput
{
    const char* vertical;   // "0": no such projection
    const char* horizontal;
    bool round;
    const char* size;       // diameter, or both sides of a square
    const char* around;
    const char* kmsEdit;    // the one local resistance of the section
};

void AnswerSection(const SectionInput& input)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Участок дымовой трубы"), [input](QDialog* dialog) {
        Child<QLineEdit>(dialog, "m_ebLengthVert")->setText(QString::fromLatin1(input.vertical));
        Child<QLineEdit>(dialog, "m_ebLengthHorz")->setText(QString::fromLatin1(input.horizontal));
        Child<QRadioButton>(dialog, input.round ? "m_pRoundRadioButton" : "m_pSquareRadioButton")->setChecked(true);
        const QString size = QString::fromLatin1(input.size);
        if (input.round)
        {
            Child<QLineEdit>(dialog, "m_ebFormD")->setText(size);
        }
        else
        {
            Child<QLineEdit>(dialog, "m_ebFormA")->setText(size);
            Child<QLineEdit>(dialog, "m_ebFormB")->setText(size);
        }
        Child<QComboBox>(dialog, "m_cbMaterial")->setCurrentText(QStringLiteral("Сталь утепленная"));
        Child<QLineEdit>(dialog, "m_ebTempAround")->setText(QString::fromLatin1(input.around));
        Child<QLineEdit>(dialog, input.kmsEdit)->setText(QStringLiteral("1"));
        Child<QPushButton>(dialog, "m_pOkBtn")->click();
    });
}

} // namespace

class TestChimneyEndToEnd : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    // The boiler: 100 kW of natural gas at 0.92, excess air 1.4, 200 degC at
    // the boiler, -25 degC outdoors:
    //   consumption 100 * 858 / (0.92 * 8000) = 11.657609 kg/h; air 1.12 * 8 = 8.96 m3/kg;
    //   specific volume 1.11 * 1.4 * 8.96 = 13.92384 m3/kg; normal volume 162.318678 m3/h.
    // Three sections of insulated steel (k 2.9, lambda 0.02), 0.2 m across;
    // the gas cools towards the air around over the wall (perimeter U times
    // length), end = t_around + (t_in - t_around) exp(-NTU),
    // NTU = 2.9 * 3.6 * U L / (1.38 * 162.318678), mean t_m = t_around + cooling / NTU,
    // velocity = flow over the real area:
    //   1: vertical 5 m, round (U = 0.2 pi), 20 degC around, one 90° bend (0.9): NTU 0.1464208,
    //      end 20 + 180 * 0.8637941 = 175.4829, cooling 24.5171, mean 20 + 24.5171 / 0.1464208 = 187.4424,
    //      flow 11.657609 * 13.92384 / 3600 * (187.4424 / 273 + 1) = 0.0760464 m3/s,
    //      velocity 0.0760464 / (pi * 0.04 / 4) = 2.42063, weight 1.26 * 273 / 460.4424 = 0.747064,
    //      loss (25 * 0.02 + 0.9) * 2.42063^2 * 0.747064 / 19.62 = 0.312352
    //   2: horizontal 2 m, square 0.2 x 0.2 (U = 0.8, area 0.04, d = 0.2), 20 degC, widening bend (1.2):
    //      NTU = 10.44 * 1.6 / 223.99978 = 0.0745715, end 20 + 155.4829 * 0.9281411 = 164.3101,
    //      cooling 11.1728, mean 20 + 11.1728 / 0.0745715 = 169.8271, flow 0.0731371,
    //      velocity 0.0731371 / 0.04 = 1.82843, weight 0.776782, loss (10 * 0.02 + 1.2) * ... = 0.185303
    //   3: vertical 6 m, round, -10 degC around, exit (1.5): NTU 0.1757050,
    //      end -10 + 174.3101 * 0.8388654 = 136.2227, cooling 28.0874, mean -10 + 28.0874 / 0.1757050
    //      = 149.8554, flow 0.0698385, velocity 2.22303, weight 0.813470, loss (30 * 0.02 + 1.5) * ... = 0.430281
    // Height 5 + 6 = 11 m; resistance 0.312352 + 0.185303 + 0.430281 = 0.927937;
    // mean by height (5 * 187.4424 + 0 * 169.8271 + 6 * 149.8554) / 11 = 166.9404 (the horizontal
    // section adds no height);
    // draught (352.989 / 248 - 273 / 439.9404 * 1.26) * 11 = (1.423343 - 0.781879) * 11 = 7.056105;
    // margin 7.056105 - 0.927937 = 6.12817.
    void userPath()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelChimneyAerodynamics.so"), 17, kModuleName, program))
            return;
        QuorelInterfaces::IQuorelModuleManager* manager = program.manager;
        QWidget* page = program.page;
        manager->NewProject();
        QCOMPARE(Child<QComboBox>(page, "m_cbFuelType")->currentText(), QStringLiteral("Газ природный"));

        for (const auto& typed : {std::make_pair("m_ebPower", "100"), std::make_pair("m_ebTemperatureEnv", "-25")})
        {
            auto* edit = Child<QLineEdit>(page, typed.first);
            edit->setText(QString::fromLatin1(typed.second));
            QuorelTest::LeaveField(edit);
        }
        QCOMPARE(Child<QLineEdit>(page, "m_ebExpenditory")->text(), QStringLiteral("11.66"));
        QCOMPARE(Child<QLineEdit>(page, "m_ebBurningVolumeNorm")->text(), QStringLiteral("162.32"));

        AnswerSection({"5", "0", true, "0.2", "20", "m_ebKMS3"});
        Child<QPushButton>(page, "m_pAddSectionBtn")->click();
        AnswerSection({"0", "2", false, "0.2", "20", "m_ebKMS4"});
        Child<QPushButton>(page, "m_pAddSectionBtn")->click();
        AnswerSection({"6", "0", true, "0,2", "-10", "m_ebKMS8"});
        Child<QPushButton>(page, "m_pAddSectionBtn")->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QTableWidget* sections = Child<QTableWidget>(page, "m_pSectionsTable");
        QCOMPARE(sections->rowCount(), 3);
        QCOMPARE(sections->item(2, 0)->text(), QStringLiteral("Участок 3"));

        QCOMPARE(Child<QLineEdit>(page, "m_ebChimneyHeight")->text(), QStringLiteral("11"));
        QCOMPARE(Child<QLineEdit>(page, "m_ebFullResistance")->text(), QStringLiteral("0.9279"));
        QCOMPARE(Child<QLineEdit>(page, "m_ebAverageTemp")->text(), QStringLiteral("166.94"));
        QCOMPARE(Child<QLineEdit>(page, "m_ebSelfDraft")->text(), QStringLiteral("7.06"));
        QLabel* verdict = Child<QLabel>(page, "m_pAnswerLabel");
        QCOMPARE(verdict->text(),
                 QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 6.13 мм. вод. ст."));
        QVERIFY(verdict->styleSheet().contains(QStringLiteral("black")));
        QVERIFY(QuorelTest::AnsweredDialogs().size() == 3); // the three section dialogs, no message

        // Saved, reopened, saved again: the same bytes.
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(manager->SaveProject(path));
        const QByteArray saved = ReadAll(path);
        QVERIFY(saved.contains("<QuorelChimneyAerodynamics>"));
        QCOMPARE(saved.count("<ChimneySection>"), 3);
        // "Участок 1" in Windows-1251.
        QVERIFY(saved.contains(QByteArray("\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1")));
        manager->NewProject();
        QCOMPARE(sections->rowCount(), 0);
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(sections->rowCount(), 3);
        QCOMPARE(Child<QLineEdit>(page, "m_ebPower")->text(), QStringLiteral("100"));
        QCOMPARE(Child<QLineEdit>(page, "m_ebTemperatureEnv")->text(), QStringLiteral("-25"));
        QCOMPARE(Child<QLineEdit>(page, "m_ebSelfDraft")->text(), QStringLiteral("7.06"));
        QCOMPARE(verdict->text(),
                 QStringLiteral("Самотяга дымовой трубы превышает\nаэродинамическое сопротивление на 6.13 мм. вод. ст."));
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(manager->SaveProject(again));
        QCOMPARE(ReadAll(again), saved);

        // The report as a PDF file: the input and results page, then the sections.
        if (QuorelTest::HaveTool(QStringLiteral("pdftotext")) && QuorelTest::HaveTool(QStringLiteral("pdfinfo")))
        {
            const QString base = dir.filePath(QStringLiteral("труба"));
            QuorelTest::AnswerNextFileDialog(base, QStringLiteral("Сохранить отчет в pdf-файл"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
            Child<QPushButton>(page, "m_pReportPDFBtn")->click();
            const QString file = base + QStringLiteral(".pdf");
            QCOMPARE(QuorelTest::PdfPageCount(file), 2);
            const QString first = QuorelTest::PdfPageText(file, 1);
            for (const QString& expected : {QStringLiteral("Исходные данные"), QStringLiteral("Газ природный"),
                                            QStringLiteral("162.32"), QStringLiteral("7.06")})
                QVERIFY2(first.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + first));
            const QString second = QuorelTest::PdfPageText(file, 2);
            // The section's diameter, and results with the section dialog's digits
            // (the cooling of the first section 24.517, its loss 0.3124).
            for (const QString& expected : {QStringLiteral("Участок 3"), QStringLiteral("Гориз."),
                                            QStringLiteral("Квадрат"), QStringLiteral("Сталь утепленная"),
                                            QStringLiteral("Ø, м"), QStringLiteral("24.517"),
                                            QStringLiteral("0.3124")})
                QVERIFY2(second.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + second));
        }
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        delete manager;
    }

    // The manual's example with the first section's wall material named as
    // the list does not name it («Нечто», or nothing): the project opens
    // through the module manager saying so once, naming element, attribute,
    // section and the name; the section keeps its material as stored, its
    // wall values with it; the save writes the element back byte for byte
    // and opens again saying the same once more.
    void storedMaterialTheListLacksIsSaid_data()
    {
        QTest::addColumn<QString>("material");
        QTest::newRow("unknown") << QStringLiteral("Нечто");
        QTest::newRow("empty") << QString();
    }

    void storedMaterialTheListLacksIsSaid()
    {
        QFETCH(QString, material);
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelChimneyAerodynamics.so"), 17, kModuleName, program))
            return;
        QuorelInterfaces::IQuorelModuleManager* manager = program.manager;

        QByteArray bytes = QuorelTest::ExampleProjectBytes(QStringLiteral("chimney.xml"));
        QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
        const QByteArray steel = codec->fromUnicode(QStringLiteral("type=\"Сталь утепленная\""));
        const int at = bytes.indexOf(steel);
        QVERIFY2(at > 0, "the example's first section is of insulated steel");
        bytes.replace(at, steel.size(), codec->fromUnicode(QStringLiteral("type=\"%1\"").arg(material)));
        const QString path = dir.filePath(QStringLiteral("material.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }

        const QString said =
            QStringLiteral("Проект хранит материал дымохода, которого нет в списке материалов (элемент "
                           "QuorelChimneyAerodynamics/ChimneySection/ChimneyMaterial, атрибут type):\n"
                           "участок \"Участок 1\": \"%1\"\n"
                           "Проект сохраняет его; участок рассчитывается с коэффициентами стенки, хранимыми в "
                           "проекте, пока не выбран материал из списка.")
                .arg(material);
        QuorelTest::ExpectMessageBox(said);
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(Child<QTableWidget>(program.page, "m_pSectionsTable")->rowCount(), 3);

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        QCOMPARE(QuorelTest::ElementBytes(ReadAll(saved), "QuorelChimneyAerodynamics"),
                 QuorelTest::ElementBytes(bytes, "QuorelChimneyAerodynamics"));
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(said);
        QVERIFY(manager->OpenProject(saved));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        delete manager;
    }
};

QTEST_MAIN(TestChimneyEndToEnd)
#include "tst_chimney_endtoend.moc"
