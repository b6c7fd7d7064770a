// The pipe-throughput plug-in: loading through its factory, identity, the
// checks of CreateLayout, the project element and what counts as modified.
// What every module object passes is checked by the functions of
// ModuleChecks.h. Loading through the module manager is checked for every
// plug-in by tests/plugins.

#include "CQuorelPipeThroughput.h"
#include "CTab_01.h"
#include "ExampleValues.h"
#include "ModuleChecks.h"
#include "ProjectChanges.h"
#include "PT_Xml.h"
#include "XmlValue.h"
#include "ui_PT_CTab01.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelPipeThroughput;
using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Пропускная способность труб");
const QString kSteel = QStringLiteral("Стальные водогазопроводные");
const QString kHeating = QStringLiteral("Отопление жилых зданий на участках без регулировочной арматуры");

bool Document(QDomDocument& document, const QString& inRoot)
{
    return document.setContent(QStringLiteral("<root>") + inRoot + QStringLiteral("</root>"));
}

} // namespace

// Laid out without the report manager, its box forgotten.
class TestPipeThroughputModule : public CModuleFixture<CQuorelPipeThroughput>
{
    Q_OBJECT

public:
    TestPipeThroughputModule() : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten) {}

private:
    static void CheckNewProject(CQuorelPipeThroughput* module)
    {
        const PipeThroughputSettings& settings = module->GetSettings();
        QCOMPARE(settings.Velocity, 1.5);
        QCOMPARE(settings.Delta, 0.0);
        QVERIFY(settings.AutoSystemType);
        QCOMPARE(settings.PipeType, QStringLiteral("Металлополимерные PEX-AL-PEX"));
        QCOMPARE(settings.SystemType, QStringLiteral("Водопровод холодной воды"));
        Ui_PT_CTab01* form = module->GetPage()->Form();
        QCOMPARE(form->velocity->value(), 1.5);
        QCOMPARE(form->pipeExposuresTable->rowCount(), 5);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(OpenDatabase());
        m_project.ObjectName = QStringLiteral("Жилой дом");
    }

    // Nothing is loaded or saved before the page exists.
    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelPipeThroughput.so"), 20, kModuleName,
                                            QStringLiteral("Гидравлика"), QStringLiteral("1.0.0"),
                                            QStringLiteral("Модуль содержит необходимые виды, процедуры и типы "
                                                           "данных для расчёта пропускной способности труб")});
    }

    void createLayoutChecks()
    {
        ModulePtr module = Created();
        // The SP water module's messages, titled with this module's name.
        QCOMPARE(module->GetMessage()->GetTitle(), kModuleName);
        QCOMPARE(module->GetMessage()->GetText(CMessage::NoProjectData),
                 QStringLiteral("Не удалось получить параметры проекта!"));
        VerifyLayoutRefused(*module, &m_project, nullptr, kModuleName,
                            QStringLiteral("Не удалось получить указатель на внешние данные!"));
        VerifyLayoutRefused(*module, nullptr, m_holder.get(), kModuleName,
                            QStringLiteral("Не удалось получить параметры проекта!"));
        // Without the report manager's library beside the test: said, and laid out all the same.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
        QCOMPARE(QUOREL_ANSWERED_TEXT(0),
                 QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QCOMPARE(module->GetLayouts()->front()->caption, QStringLiteral("Пропускная способность труб. Этап 1"));
        QCOMPARE(module->GetLayouts()->front()->page, static_cast<QWidget*>(module->GetPage()));
        VerifySecondLayoutRefused(*module, &m_project, m_holder.get());
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QCOMPARE(module->GetSectionTitle(1), kModuleName);
        QVERIFY(module->GetSectionTitle(2).isEmpty());
        QVERIFY(module->GetSectionNote(1).isEmpty());
        QCOMPARE(module->GetStampText(), kModuleName);
        CheckNewProject(module.get());
        QVERIFY(!module->IsModified());
    }

    // Changed, saved, reopened in another module: the same settings and,
    // saved again, the same bytes.
    void roundTripAndModified()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Ui_PT_CTab01* form = module->GetPage()->Form();
        form->pipeType->setCurrentText(kSteel);
        QVERIFY(module->IsModified());
        form->systemType->setCurrentText(kHeating);
        form->systemTypeCheckBox->setChecked(false);
        form->velocity->setValue(2.4);
        form->delta->setValue(25.0);
        const PipeThroughputSettings settings = module->GetSettings();
        QCOMPARE(settings.PipeType, kSteel);
        QCOMPARE(settings.SystemType, kHeating);
        QCOMPARE(settings.Velocity, 2.4);
        QCOMPARE(settings.Delta, 25.0);
        QVERIFY(!settings.AutoSystemType);

        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        QVERIFY(module->SaveData(first));
        QVERIFY(!module->IsModified());
        const QByteArray saved = ReadAll(first);
        QCOMPARE(QuorelAuxiliary::FromProjectFileBytes(saved), PipeThroughputElementText(settings));

        ModulePtr other = LaidOut();
        QDomDocument document;
        QVERIFY(Document(document, QuorelAuxiliary::FromProjectFileBytes(saved)));
        QVERIFY(other->LoadData(&document));
        QVERIFY(other->GetSettings().SameStoredState(settings));
        QVERIFY(!other->IsModified());
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        QVERIFY(other->SaveData(second));
        QCOMPARE(ReadAll(second), saved);

        // Only the mode changes (a heating type keeps its preset velocity and
        // the temperature difference in force): still a change to save.
        Ui_PT_CTab01* otherForm = other->GetPage()->Form();
        otherForm->systemTypeCheckBox->setChecked(true);
        QCOMPARE(other->GetSettings().Velocity, 1.5);
        QCOMPARE(other->GetSettings().Delta, 25.0);
        QVERIFY(other->SaveData(second));
        QVERIFY(!other->IsModified());
        otherForm->systemTypeCheckBox->setChecked(false);
        QCOMPARE(other->GetSettings().Velocity, 1.5);
        QCOMPARE(other->GetSettings().Delta, 25.0);
        QVERIFY(other->IsModified());
        other->ResetData();
        CheckNewProject(other.get());
        QVERIFY(!other->IsModified());
    }

    // A change of the page marks the project at once and writes no element:
    // a velocity typed, a pipe type chosen. Saving, opening and visiting the
    // page are no change.
    void changesSaidWithoutWriting()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Ui_PT_CTab01* form = module->GetPage()->Form();
        QVERIFY(!module->HasChanges());
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
        form->systemTypeCheckBox->setChecked(false);
        QVERIFY(module->HasChanges());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(module->SaveData(path));
        QVERIFY(!module->HasChanges());
        const qint64 saved = QuorelAuxiliary::ProjectElementOutputsMade();
        QVERIFY(saved > written);
        form->velocity->selectAll();
        QTest::keyClicks(form->velocity, QStringLiteral("2.5"));
        QTest::keyClick(form->velocity, Qt::Key_Enter);
        QCOMPARE(module->GetSettings().Velocity, 2.5);
        QVERIFY(module->HasChanges());
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(module->SaveData(again));
        form->pipeType->setCurrentText(kSteel);
        QVERIFY(module->HasChanges());
        // The save, and each ask after a change (it compares the record).
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), saved + 3);
        VerifyOpenAndVisitAreNoChange(*module, again, module->GetPage());
    }

    // Saved, opened and saved again, a project is written byte for byte as
    // before, whether the page was opened in between or not; opening the
    // page is no change. (A new project's element: tests/plugins.)
    void saveOpenSaveIsByteIdentical_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("visited");
        QTest::newRow("typed velocity") << true << false;
        QTest::newRow("typed velocity, page opened") << true << true;
    }

    void saveOpenSaveIsByteIdentical()
    {
        QFETCH(bool, typed);
        QFETCH(bool, visited);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        {
            ModulePtr module = LaidOut();
            if (typed)
            {
                Ui_PT_CTab01* form = module->GetPage()->Form();
                form->pipeType->setCurrentText(kSteel);
                form->systemType->setCurrentText(kHeating);
                form->systemTypeCheckBox->setChecked(false);
                form->velocity->setValue(2.7);
                form->delta->setValue(17.5);
            }
            QVERIFY(module->SaveData(first));
        }
        const QByteArray saved = ReadAll(first);
        QVERIFY(saved.contains("<QuorelPipeThroughput>"));

        ModulePtr module = LaidOut();
        QDomDocument document;
        QVERIFY(Document(document, QuorelAuxiliary::FromProjectFileBytes(saved)));
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        if (visited)
        {
            // As the main window opens a page: finished with 1, then shown;
            // left (0) and opened again.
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
    }

    // A project without the element, or with an empty one, opens with the
    // new-project values, unmodified.
    void projectWithoutElementKeepsNewProjectValues_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("no element") << QString();
        QTest::newRow("no ProjectData") << QStringLiteral("<QuorelPipeThroughput/>");
        QTest::newRow("empty ProjectData") << QStringLiteral("<QuorelPipeThroughput><ProjectData/></QuorelPipeThroughput>");
    }

    void projectWithoutElementKeepsNewProjectValues()
    {
        QFETCH(QString, content);
        ModulePtr module = LaidOut();
        module->GetPage()->Form()->pipeType->setCurrentText(kSteel);
        QDomDocument document;
        QVERIFY(Document(document, content));
        QVERIFY(module->LoadData(&document));
        CheckNewProject(module.get());
        QVERIFY(!module->IsModified());
    }

    // Every whole number of the example project given as a fraction, a
    // negative number, a giant one, no number or nothing is refused when the
    // project opens, with its element and attribute (the module manager says
    // the refusal).
    void wholeNumbersReadWholeOrRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        const struct
        {
            const char* path;
            const char* attribute;
        } places[] = {{"ProjectData/AutoSystemType", "value"}};
        for (const auto& place : places)
            for (const char* text : {"2.5", "-1", "1e12", "nan", "abc", ""})
                QTest::addRow("%s %s %s", place.path, place.attribute, text)
                    << QString::fromLatin1(place.path) << QString::fromLatin1(place.attribute)
                    << QString::fromLatin1(text);
    }

    void wholeNumbersReadWholeOrRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QString element = PipeThroughputElementName() + QLatin1Char('/') + path;
        const QString project =
            ProjectWithValue(ExampleProjectBytes(QStringLiteral("pipethroughput.xml")), element, attribute, text);
        QVERIFY(!project.isEmpty());
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module, project));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, element);
        QCOMPARE(refusal.attribute, attribute);
        QCOMPARE(refusal.text, text);
    }

    // The example project opens without a word and its element is saved
    // again byte for byte.
    void exampleOpensSilentlyAndSavesIdentically()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("pipethroughput.xml"))));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("example.xml")));
        QVERIFY(!saved.isEmpty());
        const QByteArray element =
            ElementBytes(ExampleProjectBytes(QStringLiteral("pipethroughput.xml")), (PipeThroughputElementName()).toLatin1());
        QVERIFY(!element.isEmpty());
        QCOMPARE(ElementBytes(ReadAll(saved), (PipeThroughputElementName()).toLatin1()), element);
    }

    // A value that is no number: the rest is read and shown, the load reports it.
    void malformedElementIsReported()
    {
        ModulePtr module = LaidOut();
        QDomDocument document;
        QVERIFY(Document(document, QStringLiteral("<QuorelPipeThroughput><ProjectData>"
                                                  "<Velocity value=\"abc\"/><Delta value=\"20\"/>"
                                                  "<PipeType value=\"Медные\"/>"
                                                  "<SystemType value=\"Системы встроенного обогрева\"/>"
                                                  "<AutoSystemType value=\"1\"/>"
                                                  "</ProjectData></QuorelPipeThroughput>")));
        QVERIFY(!module->LoadData(&document));
        const PipeThroughputSettings& settings = module->GetSettings();
        QCOMPARE(settings.PipeType, QStringLiteral("Медные"));
        QCOMPARE(settings.SystemType, QStringLiteral("Системы встроенного обогрева"));
        QCOMPARE(settings.Velocity, 1.5);
        QCOMPARE(settings.Delta, 20.0);
        QCOMPARE(module->GetPage()->Form()->pipeExposuresTable->rowCount(), 14);
    }

    // A pipe type the program does not offer is not replaced without a
    // word: the load names it, the page shows the new project's pipe type,
    // and the save opens again cleanly.
    void unknownPipeTypeIsReported()
    {
        ModulePtr module = LaidOut();
        QDomDocument document;
        QVERIFY(Document(document, QStringLiteral("<QuorelPipeThroughput><ProjectData>"
                                                  "<Velocity value=\"2\"/><Delta value=\"20\"/>"
                                                  "<PipeType value=\"Чугунные\"/>"
                                                  "<SystemType value=\"Системы встроенного обогрева\"/>"
                                                  "<AutoSystemType value=\"0\"/>"
                                                  "</ProjectData></QuorelPipeThroughput>")));
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!module->LoadData(&document));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(QuorelAuxiliary::ReadRefusalText(refusal),
                 QStringLiteral("элемент <QuorelPipeThroughput/ProjectData/PipeType>, атрибут \"value\": "
                                "тип труб \"Чугунные\" программе неизвестен."));
        const PipeThroughputSettings& settings = module->GetSettings();
        QCOMPARE(settings.PipeType, QStringLiteral("Металлополимерные PEX-AL-PEX"));
        QCOMPARE(module->GetPage()->Form()->pipeType->currentText(), settings.PipeType);
        QCOMPARE(settings.SystemType, QStringLiteral("Системы встроенного обогрева"));
        QCOMPARE(settings.Velocity, 2.0);

        QTemporaryDir dir;
        QuorelTest::VerifyReopensIdentically(*module, dir.path());
    }

    void unwritableFileFails()
    {
        ModulePtr module = LaidOut();
        VerifyFailedWriteReported(*module, kModuleName);
    }
};

QTEST_MAIN(TestPipeThroughputModule)
#include "tst_pipethroughput_module.moc"
