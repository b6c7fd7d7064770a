// The pipe-throughput plug-in: loading through its factory, identity, the
// checks of CreateLayout, the project element and what counts as modified.
// Loading through the module manager is checked for every plug-in by
// tests/plugins.

#include "CQuorelPipeThroughput.h"
#include "CTab_01.h"
#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "PT_Xml.h"
#include "ProjectFileText.h"
#include "ui_PT_CTab01.h"

#include <QDir>
#include <QDomDocument>
#include <QLibrary>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QuorelPipeThroughput;
using QuorelInterfaces::IQuorelAddonModule;

namespace
{

const QString kModuleName = QStringLiteral("Пропускная способность труб");
const QString kSteel = QStringLiteral("Стальные водогазопроводные");
const QString kHeating = QStringLiteral("Отопление жилых зданий на участках без регулировочной арматуры");

QString PluginPath()
{
    return qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules/QuorelPipeThroughput.so");
}

struct ModuleDeleter
{
    void operator()(CQuorelPipeThroughput* module) const { module->Release(); }
};
using ModulePtr = std::unique_ptr<CQuorelPipeThroughput, ModuleDeleter>;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Document(QDomDocument& document, const QString& inRoot)
{
    return document.setContent(QStringLiteral("<root>") + inRoot + QStringLiteral("</root>"));
}

} // namespace

class TestPipeThroughputModule : public QObject
{
    Q_OBJECT

private:
    QTabWidget m_tabs;
    QuorelInterfaces::ProjectData m_project;
    std::unique_ptr<CCommonDatabaseSet> m_holder;

    ModulePtr LaidOut()
    {
        ModulePtr module(new CQuorelPipeThroughput(&m_tabs));
        module->AddRef();
        QuorelTest::AnswerNextMessageBox(); // no report manager beside the test
        if (!module->CreateLayout(&m_project, m_holder.get()))
            return ModulePtr();
        QuorelTest::ClearAnswers();
        return module;
    }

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
        m_holder.reset(new CCommonDatabaseSet(QStringLiteral(QUOREL_FIXTURE_DATABASE)));
        QVERIFY(m_holder->IsOpen());
        m_project.ObjectName = QStringLiteral("Жилой дом");
    }

    void init() { QuorelTest::ClearAnswers(); }

    void cleanup()
    {
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void loadsThroughFactory()
    {
        QLibrary library(PluginPath());
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto create = reinterpret_cast<CreateQuorelModuleFunc>(library.resolve("CreateQuorelModule"));
        QVERIFY(create);
        QVERIFY(!create(nullptr));
        IQuorelAddonModule* module = create(&m_tabs);
        QVERIFY(module);
        module->AddRef();
        QCOMPARE(module->GetModuleType(), 20);
        QCOMPARE(module->GetName(), kModuleName);
        QCOMPARE(module->GetGroup(), QStringLiteral("Гидравлика"));
        QVERIFY(module->GetSubgroup().isEmpty());
        QCOMPARE(module->GetVersion(), QStringLiteral("1.0.0"));
        QCOMPARE(module->GetDescription(),
                 QStringLiteral("Модуль содержит необходимые виды, процедуры и типы данных для расчёта пропускной "
                                "способности труб"));
        QVERIFY(module->GetLayouts()->empty());
        // Nothing is loaded or saved before the page exists.
        QDomDocument empty;
        QVERIFY(!module->LoadData(&empty));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("untouched.xml"));
        QVERIFY(!module->SaveData(path));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!module->IsModified());
        module->Release();
    }

    void createLayoutChecks()
    {
        ModulePtr module(new CQuorelPipeThroughput(&m_tabs));
        module->AddRef();
        // The SP water module's messages, titled with this module's name.
        QCOMPARE(module->GetMessage()->GetTitle(), kModuleName);
        QCOMPARE(module->GetMessage()->GetText(CMessage::NoProjectData),
                 QStringLiteral("Не удалось получить параметры проекта!"));
        QuorelTest::AnswerNextMessageBox();
        QVERIFY(!module->CreateLayout(&m_project, nullptr));
        QCOMPARE(QuorelTest::AnsweredTexts().value(0),
                 QStringLiteral("Не удалось получить указатель на внешние данные!"));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox();
        QVERIFY(!module->CreateLayout(nullptr, m_holder.get()));
        QCOMPARE(QuorelTest::AnsweredTexts().value(0), QStringLiteral("Не удалось получить параметры проекта!"));
        QVERIFY(module->GetLayouts()->empty());
        // Without the report manager's library beside the test: said, and laid out all the same.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox();
        QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
        QCOMPARE(QuorelTest::AnsweredTexts().value(0),
                 QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QCOMPARE(module->GetLayouts()->front()->caption, QStringLiteral("Пропускная способность труб. Этап 1"));
        QCOMPARE(module->GetLayouts()->front()->page, static_cast<QWidget*>(module->GetPage()));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox();
        QVERIFY(!module->CreateLayout(&m_project, m_holder.get()));
        QCOMPARE(QuorelTest::AnsweredTexts().value(0),
                 QStringLiteral("Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!"));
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
        // 20 degC): still a change to save.
        Ui_PT_CTab01* otherForm = other->GetPage()->Form();
        otherForm->systemTypeCheckBox->setChecked(true);
        QVERIFY(other->SaveData(second));
        QVERIFY(!other->IsModified());
        otherForm->systemTypeCheckBox->setChecked(false);
        QCOMPARE(other->GetSettings().Velocity, 1.5);
        QCOMPARE(other->GetSettings().Delta, 20.0);
        QVERIFY(other->IsModified());
        other->ResetData();
        CheckNewProject(other.get());
        QVERIFY(!other->IsModified());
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

    void unwritableFileFails()
    {
        ModulePtr module = LaidOut();
        QuorelTest::AnswerNextMessageBox();
        QVERIFY(!module->SaveData(QStringLiteral("/nonexistent/folder/project.xml")));
        QVERIFY(QuorelTest::AnsweredTexts().value(0).startsWith(QStringLiteral("Не удалось открыть файл для записи")));
    }
};

QTEST_MAIN(TestPipeThroughputModule)
#include "tst_pipethroughput_module.moc"
