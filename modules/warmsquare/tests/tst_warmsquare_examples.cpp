// The manual's snow-melting example (manual/examples/warmsquare.xml) on the
// reference database the program ships, as a user meets it: opened with one
// value changed, saved and opened again; its steps used without changing
// anything, which leaves the module unchanged; and a new project's step 1
// showing what the program worked out as results are shown.

#include "CQuorelWarmSquare.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "ExampleValues.h"
#include "FieldValue.h"
#include "ModalAnswerer.h"
#include "WS_DataTypes.h"
#include "WS_Calculation.h"
#include "WS_TestModule.h"
#include "ui_SL_CLoopsPage.h"
#include "ui_WS_CTab01.h"
#include "ui_WS_CTab02.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWarmSquare;
using QuorelTest::ExampleProjectBytes;
using QuorelTest::ExampleProjectPath;

namespace
{

QString Example()
{
    return QStringLiteral("warmsquare.xml");
}

// The example's text with attribute of the nth element named name under
// the module's element (counted from 0) set to text.
QString ExampleWith(const QString& name, int nth, const QString& attribute, const QString& text)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ExampleProjectBytes(Example()))))
        return QString();
    QDomElement at = document.documentElement().firstChildElement(XmlNames::Module()).firstChildElement(name);
    for (int i = 0; i < nth && !at.isNull(); ++i)
        at = at.nextSiblingElement(name);
    if (at.isNull() || !at.hasAttribute(attribute))
        return QString();
    at.setAttribute(attribute, text);
    return document.toString(1);
}

// The value attributes of the module's element in a project file's bytes,
// by element name (the first element of each name).
QMap<QString, QString> StoredValues(const QByteArray& project)
{
    QMap<QString, QString> values;
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(project)))
        return values;
    const QDomElement module = document.documentElement().firstChildElement(XmlNames::Module());
    for (QDomElement e = module.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.hasAttribute(QStringLiteral("value")) && !values.contains(e.tagName()))
            values.insert(e.tagName(), e.attribute(QStringLiteral("value")));
    return values;
}

// The attributes of every Loop element of the module, in file order.
QList<QDomNamedNodeMap> LoopAttributes(const QByteArray& project, QDomDocument& document)
{
    QList<QDomNamedNodeMap> loops;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(project)))
        return loops;
    const QDomElement module = document.documentElement().firstChildElement(XmlNames::Module());
    for (QDomElement e = module.firstChildElement(QStringLiteral("Loop")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Loop")))
        loops << e.attributes();
    return loops;
}

} // namespace

class TestWarmSquareExamples : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquareExamples()
        : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten,
                         QuorelTest::LayoutDatabase::Program)
    {
    }

private:
    // The example opened with its pages shown as the main window shows
    // them; null when the layout failed.
    ModulePtr OpenedExample()
    {
        ModulePtr module = LaidOut();
        if (!module)
            return module;
        if (!QuorelTest::LoadProject(*module, ExampleProjectPath(Example())))
            return ModulePtr();
        return module;
    }

    // The module saved, then opened again from that save with nothing
    // refused and saved once more alike; the bytes of the first save.
    QByteArray SavedAndReopened(CQuorelWarmSquare& module, const QTemporaryDir& dir)
    {
        const QString first = QuorelTest::SaveNewProject(module, dir.filePath(QStringLiteral("first.xml")));
        if (first.isEmpty())
            return QByteArray();
        ModulePtr reopened = LaidOut();
        if (!reopened)
            return QByteArray();
        QuorelAuxiliary::ClearReadRefusal();
        const bool clean = QuorelTest::LoadProject(*reopened, first);
        QuorelAuxiliary::CReadRefusal refusal;
        if (!clean || QuorelAuxiliary::LastReadRefusal(&refusal))
        {
            qWarning("the save is refused on reopen: %s", qPrintable(QuorelAuxiliary::ReadRefusalText(refusal)));
            return QByteArray();
        }
        const QString second = QuorelTest::SaveNewProject(*reopened, dir.filePath(QStringLiteral("second.xml")));
        if (ReadAll(second) != ReadAll(first))
            return QByteArray();
        return ReadAll(first);
    }

private slots:
    // The example opens without a word and saves its element as it was.
    void exampleOpensSilentlyAndSavesAlike()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(QuorelTest::LoadProject(*module, ExampleProjectPath(Example())));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QTemporaryDir dir;
        const QByteArray saved = SavedAndReopened(*module, dir);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(StoredValues(saved), StoredValues(ExampleProjectBytes(Example())));
    }

    // A value that cannot give a sound result is refused where it is read,
    // naming its element, attribute and text: a coolant heat capacity far
    // below any liquid's (the loops would carry 137.8 kg/s at 695.9 m/s and
    // lose 1.26e10 Pa, past what a project holds), a negative heat per
    // metre of pipe (negative loads and flows), a second loop of collector 1
    // storing another diameter than the first (25 mm), a settlement stored
    // empty. The project opens with every other value as stored, and what it
    // saves opens again without a refusal and saves alike.
    void unsoundValueRefusedOnRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nth");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("heat capacity 2.5") << "CoolantParams_C" << 0 << "value" << "2.5"
                                           << "значение 2.5 вне допустимых пределов (допустимо от 1000 до 10000)";
        QTest::newRow("heat per metre -1") << "Q_pog" << 0 << "value" << "-1"
                                           << "значение -1 вне допустимых пределов (допустимо от 0 до 1000000000)";
        QTest::newRow("second loop's collector 2.5")
            << "Loop" << 1 << "DiamCollector" << "2.5"
            << "петля 2 хранит диаметр коллектора 2.5 мм, петля 1 того же коллектора 1 — 25 мм, а у коллектора один "
               "диаметр";
        QTest::newRow("settlement empty")
            << "settlement" << 0 << "value" << ""
            << "населённый пункт не задан";
    }

    void unsoundValueRefusedOnRead()
    {
        QFETCH(QString, name);
        QFETCH(int, nth);
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const QString project = ExampleWith(name, nth, attribute, text);
        QVERIFY(!project.isEmpty());
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!QuorelTest::LoadText(*module, project));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, XmlNames::Module() + QLatin1Char('/') + name);
        QCOMPARE(refusal.attribute, attribute);
        QCOMPARE(refusal.text, text);
        QVERIFY2(QuorelAuxiliary::ReadRefusalText(refusal).contains(reason),
                 qPrintable(QuorelAuxiliary::ReadRefusalText(refusal)));
        // The pages opened as the user opens them: nothing said on the way.
        module->GetTab1()->OnActivated(1);
        module->GetTab3()->OnActivated(1);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

        QTemporaryDir dir;
        const QByteArray saved = SavedAndReopened(*module, dir);
        QVERIFY(!saved.isEmpty());
        QMap<QString, QString> values = StoredValues(saved);
        QMap<QString, QString> example = StoredValues(ExampleProjectBytes(Example()));
        // Every value but the refused one as the example stores it: the
        // coolant's row and the settlement the database's and the project's
        // again, the results as stored; the climate values never the
        // edition's (-24 °C, 2.5 m/s) in place of the example's (-26 °C,
        // 2.7 m/s).
        if (name == QLatin1String("CoolantParams_C"))
            QCOMPARE(values.value(name), QStringLiteral("4182.8"));
        else if (name == QLatin1String("Q_pog"))
            QCOMPARE(values.value(name), QString()); // out of date until calculated
        else if (name == QLatin1String("settlement"))
            QCOMPARE(values.value(name), QStringLiteral("Санкт-Петербург"));
        values.remove(name);
        example.remove(name);
        QCOMPARE(values, example);

        // The loops as the reader takes them: loads, flows and losses not
        // negative and within a project's magnitude, one collector diameter.
        QDomDocument document;
        const QList<QDomNamedNodeMap> loops = LoopAttributes(saved, document);
        QCOMPARE(loops.size(), 2);
        for (const QDomNamedNodeMap& loop : loops)
        {
            QCOMPARE(loop.namedItem(QStringLiteral("DiamCollector")).nodeValue(), QStringLiteral("25"));
            for (const char* result : {"LoopHeatLoad", "Expenditure", "Velocity", "LoopPressureLoss"})
            {
                const double value = loop.namedItem(QLatin1String(result)).nodeValue().toDouble();
                QVERIFY2(value >= 0.0 && value <= QuorelAuxiliary::MaxProjectMagnitude, result);
            }
        }
    }

    // A coolant stored empty is kept as stored and said on opening: step 1
    // shows no coolant chosen, never the list's first coolant, and the
    // save holds it empty with the coolant's stored properties.
    void emptyCoolantKeptAsStored()
    {
        const QString project = ExampleWith(QStringLiteral("CoolantType"), 0, QStringLiteral("value"), QString());
        QVERIFY(!project.isEmpty());
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::ExpectMessageBox(QStringLiteral("Проект хранит теплоноситель"));
        QVERIFY(QuorelTest::LoadText(*module, project));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QCOMPARE(page->Form()->m_pCoolantTypeCmb->currentIndex(), -1);
        QCOMPARE(page->Form()->m_pCoolantTypeCmb->currentText(), QString());
        QCOMPARE(module->GetData().CoolantType, QString());
        QVERIFY(!module->HasChanges());
        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QMap<QString, QString> values = StoredValues(ReadAll(saved));
        QCOMPARE(values.value(QStringLiteral("CoolantType")), QString());
        QCOMPARE(values.value(QStringLiteral("CoolantParams_C")), QStringLiteral("4182.8"));
    }

    // A loop whose recalculated results the project could not hold is not
    // taken: the example's first loop made 10 km long (the longest a loop
    // may be) would carry 860 kW, 13.7 kg/s at about 69 m/s through a 16 mm
    // pipe and lose some 3e10 Pa, past the 1e9 the reader takes. Step 3
    // says so naming the value, and the loops stay as they were, so what
    // is saved opens again.
    void loopResultsTheReaderRefusesAreNotStored()
    {
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CSquareData& d = module->GetData();
        QuorelCoolantDatabase::CLoopData longLoop = *d.Loops.begin();
        longLoop.LoopLength = 10000.0;
        longLoop.PipeLengthM = 10000.0;
        d.Loops.erase(d.Loops.begin());
        d.Loops.insert(longLoop);
        const TLoopSet before = d.Loops;
        QuorelTest::ExpectMessageBox(QStringLiteral("Петли не пересчитаны"));
        module->GetTab3()->OnActivated(1);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY2(QuorelTest::AnsweredTexts().value(0).contains(QStringLiteral("LoopPressureLoss")),
                 qPrintable(QuorelTest::AnsweredTexts().value(0)));
        QCOMPARE(d.Loops.size(), before.size());
        QCOMPARE(d.Loops.begin()->LoopPressureLoss, before.begin()->LoopPressureLoss);
        QCOMPARE(d.Loops.rbegin()->LoopPressureLoss, before.rbegin()->LoopPressureLoss);
        QVERIFY(!module->HasChanges());
        // Reopened with nothing refused, the loops are recalculated again
        // and not taken again; the second save is the first.
        QTemporaryDir dir;
        const QString first = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("first.xml")));
        QVERIFY(!first.isEmpty());
        ModulePtr reopened = LaidOut();
        QVERIFY(reopened);
        QuorelTest::ExpectMessageBox(QStringLiteral("Петли не пересчитаны"));
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(QuorelTest::LoadProject(*reopened, first));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        const QString second = QuorelTest::SaveNewProject(*reopened, dir.filePath(QStringLiteral("second.xml")));
        QCOMPARE(ReadAll(second), ReadAll(first));
    }

    // Step 2's «Рассчитать» on the example gives the results the example
    // holds: the module stays unchanged (no «*»), nothing is asked about
    // the loops, and a save writes the element as it was.
    void calculationGivingTheStoredResultsChangesNothing()
    {
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CTab_02* page = module->GetTab2();
        page->OnActivated(QDialog::Accepted);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_pCalculateBtn")), Qt::LeftButton);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QCOMPARE(StoredValues(ReadAll(saved)), StoredValues(ExampleProjectBytes(Example())));
    }

    // Step 3: the example's loop opened in the loop dialog and accepted
    // with «Принять» untouched changes nothing.
    void loopAcceptedUntouchedChangesNothing()
    {
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CTab_03* page = module->GetTab3();
        page->OnActivated(1);
        QVERIFY(!module->HasChanges());
        QTableWidget* loops = page->Form()->m_pLoopsTable;
        QCOMPARE(loops->rowCount(), 2);
        loops->setCurrentCell(0, 1);
        QuorelTest::AnswerNextDialog([](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        page->OnBnClickedBtnLoopModify();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
    }

    // Step 1: width 12.3456 + Tab asks whether to delete the loops; «Нет»
    // brings width 10 and area 120 back and leaves the module unchanged.
    void declinedQuestionLeavesTheModuleUnchanged()
    {
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QVERIFY(!module->HasChanges());
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::No);
        QuorelTest::TypeOverAndTab(page->Form()->lineEdit_14, QStringLiteral("12.3456"));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(module->GetData().SquareWidth, 10.0);
        QCOMPARE(module->GetData().SquareSquare, 120.0);
        QCOMPARE(page->Form()->lineEdit_14->text(), QStringLiteral("10"));
        QCOMPARE(page->Form()->lineEdit_17->text(), QStringLiteral("120"));
        QCOMPARE(module->GetData().Loops.size(), std::size_t(2));
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());

        // Answered «Да», the change stays and marks the module.
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::Yes);
        QuorelTest::TypeOverAndTab(page->Form()->lineEdit_14, QStringLiteral("12.3456"));
        QCOMPARE(module->GetData().SquareWidth, 12.3456);
        QVERIFY(module->GetData().Loops.empty());
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());
    }

    // A new project in Екатеринбург: the transfer wind 3.2 m/s gives the
    // snowfall a third of it, 3.2 / 3 = 1.0666... m/s, calculated: step 1
    // shows it as results are shown, 1.067, never the double's digits; the
    // area 12.3456 m × 10 m = 123.456 m2 likewise. The record keeps every
    // digit.
    void calculatedValuesShowAsResults()
    {
        QuorelInterfaces::ProjectData project = m_project;
        project.RegionName = QStringLiteral("Свердловская область");
        project.settlementName = QStringLiteral("Екатеринбург");
        // The 2013 edition holds Екатеринбург.
        struct CEdition
        {
            CCommonDatabaseSet* holder;
            ~CEdition() { holder->SetClimateEdition(0); }
        } edition{m_holder.get()};
        m_holder->SetClimateEdition(1);
        ModulePtr module = LaidOutWith(project, m_holder.get());
        QVERIFY(module);
        module->ResetData();
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        const CSquareData& d = module->GetData();
        QCOMPARE(d.WinvelocitySnowMove, 3.2);
        QCOMPARE(d.WinvelocitySnowFall, 3.2 / 3.0);
        QCOMPARE(page->Form()->lineEdit_4->text(), QStringLiteral("1.067"));
        QCOMPARE(page->Form()->lineEdit_5->text(), QStringLiteral("3.2"));

        QuorelTest::TypeOverAndTab(page->Form()->lineEdit_15, QStringLiteral("12.3456"));
        QuorelTest::TypeOverAndTab(page->Form()->lineEdit_14, QStringLiteral("10"));
        QCOMPARE(d.SquareSquare, 12.3456 * 10.0);
        QCOMPARE(page->Form()->lineEdit_17->text(), QStringLiteral("123.456"));
        QCOMPARE(page->Form()->lineEdit_15->text(), QStringLiteral("12.3456"));
    }

    // A value that follows another by a rule follows only while the user
    // has not typed it: the snowfall wind is a third of the transfer wind
    // (at least 1 m/s), the air under the area that of its case. Typed, it
    // stays when its source changes; untouched, it follows (the example's
    // snowfall wind 1 = 2.7 / 3 raised to 1; 6 / 3 = 2).
    void typedValueStaysWhenItsSourceChanges_data()
    {
        QTest::addColumn<QString>("typedField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sourceField");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("followerField");
        QTest::addColumn<QString>("expected");
        QTest::newRow("snowfall wind typed 3, transfer wind 5")
            << "lineEdit_4" << "3" << "lineEdit_5" << "5" << "lineEdit_4" << "3";
        QTest::newRow("snowfall wind untouched, transfer wind 6")
            << "" << "" << "lineEdit_5" << "6" << "lineEdit_4" << "2";
        QTest::newRow("air under the area typed 0, snowfall air -5")
            << "lineEdit_12" << "0" << "lineEdit_2" << "-5" << "lineEdit_12" << "0";
        QTest::newRow("air under the area untouched, snowfall air -5")
            << "" << "" << "lineEdit_2" << "-5" << "lineEdit_12" << "-5";
        QTest::newRow("transfer air under the area typed 0, transfer air -16")
            << "lineEdit_13" << "0" << "lineEdit_3" << "-16" << "lineEdit_13" << "0";
        QTest::newRow("transfer air under the area untouched, transfer air -16")
            << "" << "" << "lineEdit_3" << "-16" << "lineEdit_13" << "-16";
    }

    void typedValueStaysWhenItsSourceChanges()
    {
        QFETCH(QString, typedField);
        QFETCH(QString, typed);
        QFETCH(QString, sourceField);
        QFETCH(QString, source);
        QFETCH(QString, followerField);
        QFETCH(QString, expected);
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        const auto field = [page](const QString& name) { return page->findChild<QLineEdit*>(name); };
        QVERIFY(field(sourceField) && field(followerField));
        // Each change asks about the loops; «Да» keeps it.
        if (!typedField.isEmpty())
        {
            QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::Yes);
            QuorelTest::TypeOverAndTab(field(typedField), typed);
        }
        if (!module->GetData().Loops.empty())
            QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::Yes);
        QuorelTest::TypeOverAndTab(field(sourceField), source);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(field(followerField)->text(), expected);
        const CSquareData& d = module->GetData();
        if (followerField == QLatin1String("lineEdit_4"))
            QCOMPARE(d.WinvelocitySnowFall, expected.toDouble());
        else if (followerField == QLatin1String("lineEdit_12"))
            QCOMPARE(d.TemCalcUnderShowFall, expected.toDouble());
        else
            QCOMPARE(d.TemCalcUnderShowMove, expected);
    }

    // Step 1, a layer of reinforced concrete 2.5 cm (λ 2.04) added over the
    // pipes with «Да» to the question about the loops: step 2 shows no
    // result of the layers before (КПД 97.34 %, 56.461 / 57 °C,
    // 68898.736 W), says they are out of date, and a save writes them empty;
    // «Рассчитать» gives the new ones. Worked by hand (the example's
    // snow-transfer column governs, Q 553.416 W/m2, T_pl 1.909 °C, air
    // -26 °C, R_under 2.5 + 2.1 = 4.6 m2K/W):
    //   R_over = 0.08 / 1.86 + 0.03 / 0.93 + 0.025 / 2.04 = 0.087524 m2K/W
    //   КПД = Q / (Q + (Q (T_pl - t) / Q + Q R_over) / R_under)
    //       = 553.416 / (553.416 + (27.909 + 48.437) / 4.6) = 0.97088
    //   R_pipe = ln(20 / 16) / (0.35 · 2π) + 1 / (16 · 1.256) = 0.151231
    //   t_tn = Q · 0.15 · R_pipe / КПД + R_over Q + T_pl = 63.277 °C, 64 accepted
    //   q_up = (64 - 1.909) / (0.15 · 0.151231 / 0.97088 + 0.087524) = 559.941 W/m2
    //   Q = q_up / КПД · 120 m2 = 69207.99 W
    // «Нет» instead takes the layer back whole with every result, and the
    // question says so.
    void layerAddedLeavesStepTwoOutOfDate()
    {
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CTab_01* step1 = module->GetTab1();
        CTab_02* step2 = module->GetTab2();
        step1->OnActivated(1);
        step2->OnActivated(QDialog::Accepted);
        const auto shown = [step2](const char* name) {
            return step2->findChild<QLineEdit*>(QLatin1String(name))->text();
        };
        QCOMPARE(shown("lineEdit_16"), QStringLiteral("97.34"));
        // The picker gives the layer, then the question is answered.
        const auto addConcrete = [step1](const QString& question, QMessageBox::StandardButton answer) {
            QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [](QDialog* picker) {
                picker->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(QStringLiteral("2.04"));
                picker->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->setText(QStringLiteral("2.5"));
                QMetaObject::invokeMethod(picker, "slotClickedBtnOk");
                if (picker->isVisible())
                    picker->reject();
            });
            QuorelTest::ExpectMessageBox(question, answer);
            step1->OnBnClickedBtnOAdd();
        };

        // «Нет»: the layer is not added, the loops and results stay; the
        // question said so.
        addConcrete(QStringLiteral("«Нет» — изменение отменяется, петли и результаты остаются прежними"),
                    QMessageBox::No);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(step1->LayerOverTable()->rowCount(), 2);
        QCOMPARE(module->GetData().LayersOver.size(), std::size_t(2));
        QCOMPARE(module->GetData().Loops.size(), std::size_t(2));
        step2->OnActivated(QDialog::Accepted);
        QCOMPARE(shown("lineEdit_16"), QStringLiteral("97.34"));
        QVERIFY(!module->HasChanges());

        // «Да»: the layer stays, the loops go, the results are out of date.
        addConcrete(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::Yes);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(module->GetData().LayersOver.size(), std::size_t(3));
        QVERIFY(module->GetData().Loops.empty());
        step2->OnActivated(QDialog::Accepted);
        for (const char* name : {"lineEdit_16", "lineEdit_23", "lineEdit_24", "lineEdit_27", "lineEdit_28"})
            QVERIFY2(shown(name).isEmpty(), name);
        QLabel* notice = step2->findChild<QLabel*>(QStringLiteral("m_pResultsNotice"));
        QVERIFY(notice && !notice->isHidden());
        QVERIFY2(notice->text().contains(QStringLiteral("результаты устарели")), qPrintable(notice->text()));
        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        const QMap<QString, QString> stale = StoredValues(ReadAll(saved));
        for (const char* result : {"Kpd", "Temp_tn", "Temp_prin", "Q_summ", "Q_pog", "CalcSnowLevelShowFall"})
            QVERIFY2(stale.value(QLatin1String(result)).isEmpty(), result);

        QTest::mouseClick(step2->findChild<QPushButton*>(QStringLiteral("m_pCalculateBtn")), Qt::LeftButton);
        QCOMPARE(shown("lineEdit_16"), QStringLiteral("97.088"));
        QCOMPARE(shown("lineEdit_23"), QStringLiteral("63.277"));
        QCOMPARE(shown("lineEdit_24"), QStringLiteral("64"));
        QCOMPARE(shown("lineEdit_27"), QStringLiteral("69207.99"));
        QVERIFY(notice->isHidden());
        const CSnowMeltResult& r = module->GetData().Results;
        QVERIFY(std::fabs(r.Kpd - 0.97088) < 5e-6);
        QVERIFY(std::fabs(r.Q_summ - 69207.99) < 0.01);
    }

    // Step 1, «Схема площадки»: «Без ограждений» («Да» to the question)
    // shows a fence of 0 and the save holds no result of the fenced scheme
    // beside its K1 0.12; «Одно длинное ограждение» picked again brings back
    // the 1.5 m given, and step 2 works with it: the snowfall layer
    // 0.6 · 0.27 / 1.5 · 0.02 + 0.23 · 0.4 / 10 = 0.01136 m/h and the
    // snowfall's heat 99.815 W/m2 (with the fence left out, 0.0212 m/h and
    // 146.14 W/m2). A fence of 0 m is refused at «Рассчитать», naming the
    // field.
    void fenceHeightComesBackWithItsScheme()
    {
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CTab_01* step1 = module->GetTab1();
        CTab_02* step2 = module->GetTab2();
        step1->OnActivated(1);
        Ui::WS_CTab01& form = *step1->Form();
        const CSquareData& d = module->GetData();
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::Yes);
        form.m_pSquareSchemaCmb->setCurrentIndex(form.m_pSquareSchemaCmb->findText(QStringLiteral("Без ограждений")));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(d.SquareHeight, 0.0);
        QCOMPARE(form.lineEdit_16->text(), QStringLiteral("0"));
        QTemporaryDir dir;
        const QString saved = QuorelTest::SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        const QMap<QString, QString> values = StoredValues(ReadAll(saved));
        QCOMPARE(values.value(QStringLiteral("K1")), QStringLiteral("0.12"));
        QCOMPARE(values.value(QStringLiteral("Q_ud_sneg")), QString());
        QCOMPARE(values.value(QStringLiteral("CalcSnowLevelShowFall")), QString());

        form.m_pSquareSchemaCmb->setCurrentIndex(
            form.m_pSquareSchemaCmb->findText(QStringLiteral("Одно длинное ограждение")));
        QCOMPARE(d.SquareHeight, 1.5);
        QCOMPARE(form.lineEdit_16->text(), QStringLiteral("1.5"));
        step2->OnActivated(QDialog::Accepted);
        QTest::mouseClick(step2->findChild<QPushButton*>(QStringLiteral("m_pCalculateBtn")), Qt::LeftButton);
        QVERIFY(QuorelTest::AnsweredDialogs().size() == 1);
        QCOMPARE(step2->findChild<QLineEdit*>(QStringLiteral("lineEdit_29"))->text(), QStringLiteral("0.01136"));
        QCOMPARE(step2->findChild<QLineEdit*>(QStringLiteral("lineEdit_13"))->text(), QStringLiteral("99.815"));

        // A fence of 0 m: refused at the calculation, the field named.
        QuorelTest::TypeOverAndTab(form.lineEdit_16, QStringLiteral("0"));
        QCOMPARE(d.SquareHeight, 0.0);
        QuorelTest::ExpectMessageBox(QStringLiteral("не задана «Высота ограждения, м» для схемы площадки "
                                                    "\"Одно длинное ограждение\""));
        QTest::mouseClick(step2->findChild<QPushButton*>(QStringLiteral("m_pCalculateBtn")), Qt::LeftButton);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(!ResultsCalculated(d));
    }

    void stepOneChoicesByKeyboardWithLoops_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::newRow("pipe") << "m_pPipeMaterialCmb";
        QTest::newRow("fence scheme") << "m_pSquareSchemaCmb";
        QTest::newRow("base") << "m_pSquareTypeCmb";
        QTest::newRow("canopy") << "m_pWithCoverChB";
    }

    // The example has loops: each of these choices changed by its key asks
    // whether to delete them. «Нет» takes the change back whole (the key
    // changes nothing and the module stays unmarked, as the choice sweep
    // meets it); «Да» keeps the change, marks the module and drops the
    // loops.
    void stepOneChoicesByKeyboardWithLoops()
    {
        QFETCH(QString, widget);
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QWidget* view = page->findChild<QWidget*>(widget);
        QVERIFY(view);
        QVERIFY(view->isEnabled());
        const auto press = [view] {
            view->setFocus();
            if (auto* combo = qobject_cast<QComboBox*>(view))
                QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
            else
                QTest::keyClick(view, Qt::Key_Space);
        };
        const auto state = [view] {
            if (auto* combo = qobject_cast<QComboBox*>(view))
                return combo->currentData().toString();
            return QString::number(int(qobject_cast<QCheckBox*>(view)->isChecked()));
        };
        const QString before = state();
        QVERIFY(!module->GetData().Loops.empty());
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::No);
        press();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(state(), before);
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->GetData().Loops.empty());
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::Yes);
        press();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(state() != before);
        QVERIFY(module->HasChanges());
        QVERIFY(module->GetData().Loops.empty());
    }

    // Step 1 in the tab of the main window on a 1280 x 800 screen
    // (942 x 758): a layer added leaves both layer tables' columns as they
    // were, the thickness and the conductivity in view, no scroll bar.
    void layerTablesStaySteadyWhenALayerIsAdded()
    {
        ModulePtr module = OpenedExample();
        QVERIFY(module);
        module->GetData().Loops.clear();
        CTab_01* page = module->GetTab1();
        page->resize(942, 758);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->done(1);
        page->show();
        QCoreApplication::processEvents();
        const auto widths = [page] {
            QList<int> all;
            for (QTableWidget* table : {page->LayerOverTable(), page->LayerUnderTable()})
                for (int column = 0; column < 3; ++column)
                    all << table->columnWidth(column);
            return all;
        };
        const QList<int> before = widths();
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [](QDialog* picker) {
            picker->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(QStringLiteral("2.04"));
            picker->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->setText(QStringLiteral("2.5"));
            QMetaObject::invokeMethod(picker, "slotClickedBtnOk");
            if (picker->isVisible())
                picker->reject();
        });
        page->OnBnClickedBtnOAdd();
        QCoreApplication::processEvents();
        QCOMPARE(page->LayerOverTable()->rowCount(), 3);
        QCOMPARE(widths(), before);
        for (QTableWidget* table : {page->LayerOverTable(), page->LayerUnderTable()})
        {
            QVERIFY(!table->horizontalScrollBar()->isVisible());
            const QHeaderView* header = table->horizontalHeader();
            for (int column : {1, 2})
                QVERIFY2(header->sectionPosition(column) + header->sectionSize(column) <= header->viewport()->width(),
                         qPrintable(table->horizontalHeaderItem(column)->text()));
        }
        page->hide();
    }
};

QTEST_MAIN(TestWarmSquareExamples)
#include "tst_warmsquare_examples.moc"
