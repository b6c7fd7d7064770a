// The chimney plug-in: its message table, loading through its factory,
// identity, the CreateLayout checks (no database holder needed), the modified
// test and a project without the module's element. What every module object
// passes is checked by the functions of ModuleChecks.h. Loading through the
// module manager is checked for every plug-in by tests/plugins.

#include "FieldKeys.h"
#include "CA_DataTypes.h"
#include "CA_Message.h"
#include "XmlValue.h"
#include "CQuorelChimneyAerodynamics.h"
#include "CChimneySectionDialog.h"
#include "CTab_01.h"
#include "ModuleChecks.h"
#include "ProjectChanges.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelChimneyAerodynamics;
using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Аэродинамический расчет дымовой трубы");
const QString kTitle = QStringLiteral("Модуль расчета аэродинамики трубы");

} // namespace

// Laid out without a database holder, as the chimney needs none; the
// report manager's box forgotten; reset as for a new project.
class TestChimneyModule : public CModuleFixture<CQuorelChimneyAerodynamics>
{
    Q_OBJECT

public:
    TestChimneyModule()
        : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten, LayoutDatabase::None, AfterLayout::Reset)
    {
    }

private slots:
    void messages_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << 0 << kTitle;
        QTest::newRow("second layout")
            << 3 << QStringLiteral("Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!");
        QTest::newRow("project") << 4 << QStringLiteral("Не удалось получить параметры проекта!");
        QTest::newRow("library") << 8 << QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!");
        QTest::newRow("instance") << 10 << QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!");
        QTest::newRow("power") << 11 << QStringLiteral("Не задана тепловая мощность котла!");
        QTest::newRow("outdoor") << 12 << QStringLiteral("Не задана расчетная температура наружного воздуха!");
        QTest::newRow("efficiency") << 14 << QStringLiteral("Не задан КПД установки!");
        QTest::newRow("fuel") << 16 << QStringLiteral("Не задан или не удалось найти тип топлива!");
        QTest::newRow("exists") << 18 << QStringLiteral("Участок с таким именем уже существует!");
        QTest::newRow("delete") << 19 << QStringLiteral("Подтверждаете удаление участка?");
        QTest::newRow("not given") << 21 << QStringLiteral("Значение \"%1\" не задано!");
        QTest::newRow("stored fuel") << 22
                                     << QStringLiteral("Проект хранит тип топлива \"%1\" (элемент %2, атрибут %3), "
                                                       "которого нет в списке видов топлива. Проект сохраняет его; "
                                                       "расчёт с ним не выполняется, пока не выбран тип топлива из "
                                                       "списка.");
        QTest::newRow("no length")
            << 23 << QStringLiteral("«Длина верт. проекции, м» или «Длина гор. проекции, м»:\nЗначение не задано.");
        QTest::newRow("no material") << 24 << QStringLiteral("«Материал дымохода»:\nЗначение не задано.");
        QTest::newRow("absent") << 26 << QString();
    }

    void messages()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        CMessage table;
        QCOMPARE(table.GetText(number), text);
    }

    void messageWithArgument()
    {
        CMessage table;
        QCOMPARE(table.GetText(9, QStringLiteral("/x/Q.so")),
                 QStringLiteral("Модуль \"/x/Q.so\" не является подключаемым модулем менеджера отчетов комплекса Quorel."));
        QCOMPARE(table.GetText(20, QStringLiteral("КПД теплогенератора")),
                 QStringLiteral("Значение \"КПД теплогенератора\" не является числом!"));
    }

    // No group; before CreateLayout nothing to load, save or report as modified.
    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelChimneyAerodynamics.so"), 17, kModuleName,
                                            QString(), QStringLiteral("2.0.0"), QString()});
    }

    void createLayoutChecks()
    {
        ModulePtr module = Created();
        VerifyLayoutRefused(*module, nullptr, nullptr, kTitle, QStringLiteral("Не удалось получить параметры проекта!"));
        QVERIFY(!module->GetPage());

        // No holder is needed; without the report-manager library beside the
        // test the layout still succeeds after message 8.
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QVERIFY(module->CreateLayout(&m_project, nullptr));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")});
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QCOMPARE(module->GetLayouts()->front()->caption,
                 QStringLiteral("Аэродинамический расчет дымовой трубы. Этап 1"));
        QCOMPARE(module->GetLayouts()->front()->page, static_cast<QWidget*>(module->GetPage()));
        QVERIFY(!module->GetDatabases());

        VerifySecondLayoutRefused(*module, &m_project, nullptr);
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));

        QCOMPARE(module->GetSectionTitle(1), kModuleName);
        QVERIFY(module->GetSectionTitle(2).isEmpty());
        QVERIFY(module->GetSectionNote(1).isEmpty());
        QCOMPARE(module->GetStampText(), kModuleName);
        module->WriteReportSection(2); // nothing, no manager needed

        // The report buttons without a report manager say so.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
        module->GetPage()->m_pReportPDFBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(0),
                 QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
    }

    // A project without the module's element opens with the new-project
    // values, not with zeros, and counts as unmodified.
    void projectWithoutElementKeepsNewProjectValues()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->m_ebPower->setText(QStringLiteral("50"));
        QuorelTest::LeaveField(page->m_ebPower);
        QVERIFY(module->IsModified());
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root/>")));
        QVERIFY(module->LoadData(&document));
        const ChimneyData& data = page->GetData();
        QCOMPARE(data.KPD, 0.92);
        QCOMPARE(data.AirExcess, 1.4);
        QCOMPARE(data.TemperatureGas, 200.0);
        QCOMPARE(data.TemperatureEnv, 20.0);
        QCOMPARE(data.FuelType, QStringLiteral("Газ природный"));
        QCOMPARE(page->m_ebKPD->text(), QStringLiteral("0.92"));
        QCOMPARE(page->m_ebPower->text(), QStringLiteral("0"));
        QCOMPARE(page->m_cbFuelType->currentText(), QStringLiteral("Газ природный"));
        QVERIFY(!module->IsModified());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // A value that is no number: the rest is read, the number keeps its
    // new-project value, and the load reports the document as not clean.
    void malformedElementIsReported()
    {
        ModulePtr module = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<root><QuorelChimneyAerodynamics><Power value=\"75\"/><KPD value=\"abc\"/>"
            "<FuelType value=\"Дрова\"/></QuorelChimneyAerodynamics></root>")));
        QVERIFY(!module->LoadData(&document));
        const ChimneyData& data = module->GetPage()->GetData();
        QCOMPARE(data.Power, 75.0);
        QCOMPARE(data.KPD, 0.92);
        QCOMPARE(data.FuelType, QStringLiteral("Дрова"));
        QCOMPARE(module->GetPage()->m_cbFuelType->currentText(), QStringLiteral("Дрова"));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // A fuel the list lacks, an empty one too, is the project's: it stays
    // as stored (never «Газ природный» in its place), the open says it once
    // naming element and attribute, the list shows it marked «(нет в
    // базе)» (an empty one: no item current), no result is shown for it, nor a verdict from the results the
    // project stored (7.06 against 0.93), and the save writes it back.
    void storedFuelTheListLacksKept_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("item");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("unknown") << QStringLiteral("Биогаз") << QStringLiteral("Биогаз (нет в базе)");
    }

    void storedFuelTheListLacksKept()
    {
        QFETCH(QString, fuel);
        QFETCH(QString, item);
        ModulePtr module = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelChimneyAerodynamics><Power value=\"100\"/>"
                                                   "<PressureLossTotal value=\"0.93\"/><SelfDraft value=\"7.06\"/>"
                                                   "<FuelType value=\"%1\"/><BurningVolumeNorm value=\"162.32\"/>"
                                                   "<BurningVolumeSpecific value=\"13.92\"/>"
                                                   "<Expenditory value=\"11.66\"/><ChimneySection>"
                                                   "<Name value=\"Участок 1\"/><PosLengthVert value=\"5\"/>"
                                                   "<SizeD value=\"0.2\"/><SerialNumber value=\"0\"/>"
                                                   "<ChimneyMaterial koeff=\"2.9\" lamda=\"0.02\" "
                                                   "type=\"Сталь утепленная\"/></ChimneySection>"
                                                   "</QuorelChimneyAerodynamics></root>")
                                        .arg(fuel)));
        QuorelTest::ExpectMessageBox(
            QStringLiteral("Проект хранит тип топлива \"%1\" (элемент QuorelChimneyAerodynamics/FuelType, атрибут "
                           "value), которого нет в списке видов топлива. Проект сохраняет его; расчёт с ним не "
                           "выполняется, пока не выбран тип топлива из списка.")
                .arg(fuel));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        CTab_01* page = module->GetPage();
        QCOMPARE(page->GetData().FuelType, fuel);
        QCOMPARE(page->m_cbFuelType->currentText(), item);
        QCOMPARE(page->m_ebExpenditory->text(), QString());
        QCOMPARE(page->m_ebSelfDraft->text(), QString());
        QCOMPARE(page->m_ebFullResistance->text(), QString());
        QCOMPARE(page->m_pAnswerLabel->text(), QString());
        QVERIFY(!module->IsModified());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(QuorelTest::SaveProject(*module, path));
        QVERIFY2(QuorelAuxiliary::FromProjectFileBytes(QuorelTest::ReadAll(path))
                     .contains(QStringLiteral("<FuelType value=\"%1\"/>").arg(fuel)),
                 qPrintable(QuorelAuxiliary::FromProjectFileBytes(QuorelTest::ReadAll(path))));
    }

    // A section's place in the gas path is a whole number from 0: any other
    // is refused when the project opens, and said with its element and
    // attribute. The section then follows those read, so the next save
    // holds a place the next open takes; the rest is read as stored.
    void serialNumberRefusedAndSaid_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::newRow("-1") << "-1";
        QTest::newRow("2.5") << "2.5";
        QTest::newRow("1e12") << "1e12";
        QTest::newRow("nan") << "nan";
        QTest::newRow("empty") << "";
    }

    void serialNumberRefusedAndSaid()
    {
        QFETCH(QString, bad);
        ChimneyData data;
        data.Power = 100.0;
        for (int i = 0; i < 3; ++i)
        {
            ChimneySection s(QStringLiteral("Участок %1").arg(i + 1));
            s.SerialNumber = i;
            s.PosLengthVert = 1.5 + i;
            s.SizeD = 0.2;
            s.Material.type = QStringLiteral("Сталь утепленная");
            s.Material.koeff = 2.9;
            s.Material.lamda = 0.02;
            data.Sections.insert(s);
        }
        const QString clean = ChimneyElementText(data);
        // The first section's place (its element is the first of its kind).
        QString text = clean;
        const QString good = QStringLiteral("<SerialNumber value=\"0\"/>");
        QVERIFY(text.count(good) == 1);
        text.replace(good, QStringLiteral("<SerialNumber value=\"%1\"/>").arg(bad));

        ModulePtr module = LaidOut();
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module, QStringLiteral("<root>") + text + QStringLiteral("</root>")));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, QStringLiteral("QuorelChimneyAerodynamics/ChimneySection/SerialNumber"));
        QCOMPARE(refusal.attribute, QStringLiteral("value"));
        QCOMPARE(refusal.text, bad);
        const QString said = QuorelAuxiliary::ReadRefusalText(refusal);
        QVERIFY2(said.contains(QStringLiteral("SerialNumber")), qPrintable(said));

        // Read: the section follows the two whose places were read.
        const ChimneyData& read = module->GetPage()->GetData();
        QCOMPARE(read.Sections.size(), std::size_t(3));
        QStringList places;
        for (const ChimneySection& s : read.Sections)
            places << s.Name + QLatin1Char(' ') + QString::number(s.SerialNumber);
        QCOMPARE(places, (QStringList{"Участок 1 3", "Участок 2 1", "Участок 3 2"}));
        QCOMPARE(read.Sections.begin()->PosLengthVert, 1.5);

        // Saved, it opens without a word.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("placed.xml"));
        VerifySavedProject(*module, path);
        QVERIFY(ReadAll(path).contains("<SerialNumber value=\"3\"/>"));
        ModulePtr again = LaidOut();
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadProject(*again, path));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // A section without its place (an element of an older file) opens
    // without a word and follows those with theirs, in the file's order.
    void sectionWithoutPlaceFollowsTheOthers()
    {
        ChimneyData data;
        data.Power = 100.0;
        for (int i = 0; i < 3; ++i)
        {
            ChimneySection s(QStringLiteral("Участок %1").arg(i + 1));
            s.SerialNumber = i;
            s.Material = *ChimneyMaterials().begin();
            data.Sections.insert(s);
        }
        QString text = ChimneyElementText(data);
        const QString first = QStringLiteral("<SerialNumber value=\"0\"/>");
        QVERIFY(text.contains(first));
        text.remove(first);
        ModulePtr module = LaidOut();
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadText(*module, QStringLiteral("<root>") + text + QStringLiteral("</root>")));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QStringList places;
        for (const ChimneySection& s : module->GetPage()->GetData().Sections)
            places << s.Name + QLatin1Char(' ') + QString::number(s.SerialNumber);
        QCOMPARE(places, (QStringList{"Участок 1 3", "Участок 2 1", "Участок 3 2"}));
    }

    // The clean element opens without a word and saves byte for byte.
    void cleanSectionsReopenIdentically()
    {
        ModulePtr module = LaidOut();
        ChimneyData data;
        data.Power = 100.0;
        for (int i = 0; i < 3; ++i)
        {
            ChimneySection s(QStringLiteral("Участок %1").arg(i + 1));
            s.SerialNumber = i;
            s.PosLengthVert = 1.5 + i;
            s.SizeD = 0.2;
            s.Material.type = QStringLiteral("Сталь утепленная");
            s.Material.koeff = 2.9;
            s.Material.lamda = 0.02;
            data.Sections.insert(s);
        }
        module->GetPage()->SetData(data);
        QTemporaryDir dir;
        VerifyReopensIdentically(*module, dir.path());
    }

    // Modified means changed since the last reset, load or save, a section's
    // contents included.
    void modifiedSinceLastSave()
    {
        ModulePtr module = LaidOut();
        QVERIFY(!module->IsModified());
        CTab_01* page = module->GetPage();
        page->m_ebPower->setText(QStringLiteral("100"));
        QuorelTest::LeaveField(page->m_ebPower);
        QVERIFY(module->IsModified());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(module->SaveData(path));
        QVERIFY(!module->IsModified());

        ChimneyData data = page->GetData();
        ChimneySection s(QStringLiteral("Участок 1"));
        s.SerialNumber = 0; // the page gives every section its place
        s.PosLengthVert = 5.0;
        s.Material = *ChimneyMaterials().begin();
        data.Sections.insert(s);
        page->SetData(data);
        QVERIFY(module->IsModified());
        // The module appends its element: a file of its own.
        const QString withSection = dir.filePath(QStringLiteral("section.xml"));
        QVERIFY(module->SaveData(withSection));
        QVERIFY(!module->IsModified());
        // A section's value alone.
        data.Sections.clear();
        s.PosLengthVert = 6.0;
        data.Sections.insert(s);
        page->SetData(data);
        QVERIFY(module->IsModified());

        // Reading the saved file back: unmodified, the saved values.
        QDomDocument document;
        QVERIFY(document.setContent(ProjectWith(ReadAll(withSection))));
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        QCOMPARE(page->GetData().Sections.size(), std::size_t(1));
        QCOMPARE(page->GetData().Sections.begin()->PosLengthVert, 5.0);
        QCOMPARE(page->GetData().Power, 100.0);
        QCOMPARE(page->m_pSectionsTable->rowCount(), 1);
        module->ResetData();
        QVERIFY(!module->IsModified());
        QCOMPARE(page->m_pSectionsTable->rowCount(), 0);
    }

    // Saved, opened and saved again, a project is written byte for byte as
    // before, whether the page was opened in between or not; opening the
    // page is no change. (A new project's element: tests/plugins.)
    void saveOpenSaveIsByteIdentical_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("visited");
        QTest::newRow("boiler and sections") << true << false;
        QTest::newRow("boiler and sections, page opened") << true << true;
    }

    void saveOpenSaveIsByteIdentical()
    {
        QFETCH(bool, filled);
        QFETCH(bool, visited);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        {
            ModulePtr module = LaidOut();
            if (filled)
            {
                // Values with more digits than the page shows.
                ChimneyData data;
                data.Power = 123.456789;
                data.KPD = 0.9137;
                data.TemperatureEnv = -27.25;
                data.FuelType = QStringLiteral("Дрова");
                for (int i = 1; i <= 2; ++i)
                {
                    ChimneySection s(QStringLiteral("Участок %1").arg(i));
                    s.SerialNumber = i - 1;
                    s.PosLengthVert = 3.3333333 * i;
                    s.SizeD = 0.215;
                    s.KMS[2] = i;
                    s.TempDelta = 12.3456789;
                    s.PressureLoss = 0.123456789;
                    s.Material.type = QStringLiteral("Сталь утепленная");
                    s.Material.koeff = 2.9;
                    s.Material.lamda = 0.02;
                    data.Sections.insert(s);
                }
                module->GetPage()->SetData(data);
                module->GetPage()->updateControls();
            }
            QVERIFY(module->SaveData(first));
        }
        const QByteArray saved = ReadAll(first);
        QVERIFY(saved.contains("<QuorelChimneyAerodynamics>"));

        ModulePtr module = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(ProjectWith(saved)));
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        if (visited)
        {
            // As the main window opens a page: the previous one finished with
            // 0, this one with 1, then shown.
            CTab_01* page = module->GetPage();
            page->done(1);
            page->show();
            QVERIFY(!module->IsModified());
            page->done(0);
            page->done(1);
            QVERIFY(!module->IsModified());
        }
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        QVERIFY(module->SaveData(second));
        QCOMPARE(ReadAll(second), saved);
        QVERIFY(!module->IsModified());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // Every change the user makes marks the project at once and writes no
    // element: typing in the page, choosing a fuel, a section added. Saving,
    // opening and visiting the page are no change.
    void changesSaidWithoutWriting()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        QVERIFY(!module->HasChanges());
        QSignalSpy announced(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
        page->m_ebPower->selectAll();
        QTest::keyClicks(page->m_ebPower, QStringLiteral("125"));
        QVERIFY(!module->HasChanges()); // typed, not yet taken
        QuorelTest::LeaveField(page->m_ebPower);
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        QVERIFY(module->HasChanges());
        QVERIFY(!announced.isEmpty());
        page->m_cbFuelType->setCurrentText(QStringLiteral("Дрова"));
        QCOMPARE(page->GetData().Power, 125.0);
        QVERIFY(module->IsModified());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(module->SaveData(path));
        QVERIFY(!module->HasChanges());
        QuorelTest::AnswerNextDialogOf<CChimneySectionDialog>([](CChimneySectionDialog* section) {
            section->m_ebLengthVert->setText(QStringLiteral("5"));
            section->m_pRoundRadioButton->setChecked(true);
            section->m_ebFormD->setText(QStringLiteral("0.2"));
            section->m_cbMaterial->setCurrentText(QStringLiteral("Сталь утепленная"));
            section->m_pOkBtn->click();
        });
        const qint64 beforeSection = QuorelAuxiliary::ProjectElementOutputsMade();
        page->m_pAddSectionBtn->click();
        QCOMPARE(page->GetData().Sections.size(), std::size_t(1));
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), beforeSection);
        QVERIFY(module->HasChanges());
        VerifyOpenAndVisitAreNoChange(*module, path, page);
    }

    // The section dialog is built when a section is first added or changed,
    // not with the page, and then kept.
    void sectionDialogBuiltOnFirstUse()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        QVERIFY(!page->findChild<CChimneySectionDialog*>());
        page->m_ebPower->setText(QStringLiteral("100"));
        QuorelTest::RejectNextDialog(QStringLiteral("Участок дымовой трубы"));
        page->m_pAddSectionBtn->click();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        CChimneySectionDialog* dialog = page->findChild<CChimneySectionDialog*>();
        QVERIFY(dialog);
        QCOMPARE(page->SectionDialog(), dialog);
        QCOMPARE(page->findChildren<CChimneySectionDialog*>().size(), 1);
        QVERIFY(page->GetData().Sections.empty());
    }

    void failedSaveIsReported()
    {
        ModulePtr module = LaidOut();
        VerifyFailedWriteReported(*module, kTitle);
    }
};

QTEST_MAIN(TestChimneyModule)
#include "tst_chimney_module.moc"
