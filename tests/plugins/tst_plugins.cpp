// Rules every plug-in keeps, checked for each plug-in found in the
// application's Modules folder and loaded through the module manager as the
// main window loads them:
// - it loads with its type, name and pages;
// - a new project saves, opens and saves byte-identical, and is not
//   modified after the open;
// - visiting its pages changes nothing: not modified, the same file;
// - a project without its element opens with the new-project values;
// - a malformed element is reported, and the other modules still load.

#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "ProjectFileText.h"
#include "QuorelModuleManager.h"

#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QuorelInterfaces::IQuorelAddonModule;
using QuorelInterfaces::IQuorelModuleManager;

namespace
{

struct ManagerDeleter
{
    void operator()(IQuorelModuleManager* manager) const { delete manager; }
};
using ManagerPtr = std::unique_ptr<IQuorelModuleManager, ManagerDeleter>;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The first line where two files differ, for the failure message.
QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const QStringList left = QuorelAuxiliary::FromProjectFileBytes(a).split(QLatin1Char('\n'));
    const QStringList right = QuorelAuxiliary::FromProjectFileBytes(b).split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i)
        if (left.value(i) != right.value(i))
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i + 1).arg(left.value(i), right.value(i));
    return QString();
}

// The text of each element under the root, by its name.
QMap<QString, QString> ElementTexts(const QByteArray& bytes)
{
    QMap<QString, QString> texts;
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes)))
        return texts;
    for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
    {
        QDomDocument alone;
        alone.appendChild(alone.importNode(element, true));
        texts.insert(element.tagName(), QuorelAuxiliary::ProjectElementText(alone));
    }
    return texts;
}

// The elements whose text differs between two project files, with the
// first differing line of each.
QString DifferingElements(const QByteArray& expected, const QByteArray& actual, const QString& only = QString())
{
    const QMap<QString, QString> a = ElementTexts(expected);
    const QMap<QString, QString> b = ElementTexts(actual);
    QStringList report;
    QStringList names = a.keys() + b.keys();
    names.removeDuplicates();
    for (const QString& name : names)
    {
        if ((!only.isEmpty() && name != only) || a.value(name) == b.value(name))
            continue;
        report << name + QStringLiteral(": ")
                + FirstDifference(QuorelAuxiliary::ToProjectFileBytes(a.value(name)),
                                  QuorelAuxiliary::ToProjectFileBytes(b.value(name)));
    }
    return report.join(QLatin1Char('\n'));
}

// Every attribute of element and of the elements under it that holds a
// number made text that is no number.
int SpoilNumbers(QDomElement element)
{
    int spoiled = 0;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        QDomAttr attribute = attributes.item(i).toAttr();
        bool number = false;
        attribute.value().toDouble(&number);
        if (number)
        {
            attribute.setValue(QStringLiteral("не число"));
            ++spoiled;
        }
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        spoiled += SpoilNumbers(child);
    return spoiled;
}

} // namespace

class TestPlugins : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    std::unique_ptr<QTabWidget> m_tabs;
    ManagerPtr m_manager;
    QByteArray m_newProject;
    QString m_linkedModules;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    IQuorelAddonModule* Module(unsigned int type) const
    {
        return m_manager->GetModuleByType(type);
    }

    // The name of the module's element, from what it writes alone.
    QString ElementName(IQuorelAddonModule* module)
    {
        const QString path = Path(QStringLiteral("element.xml"));
        QFile::remove(path);
        if (!module->SaveData(path))
            return QString();
        QDomDocument document;
        if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(path))))
            return QString();
        return document.documentElement().tagName();
    }

    bool AnyModified(QStringList* which) const
    {
        for (const auto& key : *m_manager->GetModules())
            if (key.module->IsModified())
                *which << key.module->GetName();
        return !which->isEmpty();
    }

    void OpenNewProject()
    {
        const QString path = Path(QStringLiteral("new.xml"));
        QVERIFY(WriteAll(path, m_newProject));
        QVERIFY(m_manager->OpenProject(path));
    }

private slots:
    void initTestCase()
    {
        const QString database = Path(QStringLiteral("QuorelCommonDatabase.sqlite"));
        QVERIFY(QFile::copy(QStringLiteral(QUOREL_FIXTURE_DATABASE), database));
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        m_holder.reset(new CCommonDatabaseSet(database));
        QVERIFY(m_holder->IsOpen());

        // The modules look for the report manager beside the program.
        const QString installed = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
        QVERIFY2(QFile::exists(installed + QStringLiteral("/QuorelReportManager.so")), qPrintable(installed));
        const QString here = QCoreApplication::applicationDirPath() + QStringLiteral("/Modules");
        if (!QFileInfo::exists(here))
        {
            QVERIFY(QFile::link(installed, here));
            m_linkedModules = here;
        }

        m_tabs.reset(new QTabWidget);
        m_tabs->resize(1280, 800);
        QuorelTest::ClearAnswers();
        m_manager.reset(QuorelModuleManager::CreateModuleManager(m_tabs.get(), m_holder.get(), installed));
        QVERIFY(m_manager);
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        QVERIFY(m_manager->GetModules()->size() >= 2);
        m_tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));

        m_manager->NewProject();
        const QString path = Path(QStringLiteral("new.xml"));
        QVERIFY(m_manager->SaveProject(path));
        m_newProject = ReadAll(path);
        QVERIFY(!m_newProject.isEmpty());
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
    }

    void cleanupTestCase()
    {
        m_tabs->clear();
        m_manager.reset();
        m_tabs.reset();
        m_holder.reset();
        if (!m_linkedModules.isEmpty())
            QFile::remove(m_linkedModules);
    }

    void init() { QuorelTest::ClearAnswers(); }

    void everyModule_data()
    {
        QTest::addColumn<unsigned int>("type");
        // Filled from the modules the manager found (the test case's own
        // initTestCase has run by now).
        for (const auto& key : *m_manager->GetModules())
            QTest::newRow(qPrintable(QFileInfo(key.path).completeBaseName())) << key.type;
    }

    // Loads with its identity and pages.
    void everyModule()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        QCOMPARE(unsigned(module->GetModuleType()), type);
        QVERIFY(!module->GetName().isEmpty());
        QVERIFY(module->GetLayouts() && !module->GetLayouts()->empty());
        const auto* layouts = m_manager->GetModuleLayouts(module->GetName());
        QVERIFY(layouts && !layouts->empty());
        QVERIFY(!ElementName(module).isEmpty());
    }

    // New, save, open, save: the same bytes, nothing modified after the open.
    void newProjectRoundTrip()
    {
        OpenNewProject();
        QStringList modified;
        QVERIFY2(!AnyModified(&modified), qPrintable(modified.join(", ")));
        const QString again = Path(QStringLiteral("again.xml"));
        QVERIFY(m_manager->SaveProject(again));
        const QByteArray bytes = ReadAll(again);
        const QString differing = DifferingElements(m_newProject, bytes);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
        QVERIFY2(bytes == m_newProject, qPrintable(FirstDifference(m_newProject, bytes)));
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
    }

    void visitingPagesChangesNothing_data() { everyModule_data(); }

    // Every page shown in its tab, one after another: no box, not
    // modified, and the save writes the file that was opened.
    void visitingPagesChangesNothing()
    {
        QFETCH(unsigned int, type);
        OpenNewProject();
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        const auto* layouts = m_manager->GetModuleLayouts(module->GetName());
        QVERIFY(layouts);
        m_tabs->clear();
        for (QuorelInterfaces::Layout* layout : *layouts)
            m_tabs->addTab(layout->page, layout->caption);
        for (int i = 0; i < m_tabs->count(); ++i)
        {
            m_tabs->setCurrentIndex(i);
            m_tabs->widget(i)->show();
            QCoreApplication::processEvents();
        }
        m_tabs->clear();
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        QVERIFY2(!module->IsModified(), qPrintable(module->GetName()));
        const QString saved = Path(QStringLiteral("visited.xml"));
        QVERIFY(m_manager->SaveProject(saved));
        const QString differing = DifferingElements(m_newProject, ReadAll(saved), ElementName(module));
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }

    void absentElementKeepsNewProjectValues_data() { everyModule_data(); }

    // A project without the module's element (written by an installation
    // without the module) opens with the module's new-project values.
    void absentElementKeepsNewProjectValues()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        m_manager->NewProject();
        const QString name = ElementName(module);
        QVERIFY(!name.isEmpty());
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(m_newProject)));
        const QDomElement element = document.documentElement().firstChildElement(name);
        QVERIFY2(!element.isNull(), qPrintable(name));
        document.documentElement().removeChild(element);
        const QString path = Path(QStringLiteral("absent.xml"));
        QVERIFY(WriteAll(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));
        QVERIFY(m_manager->OpenProject(path));
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        const QString saved = Path(QStringLiteral("absent-saved.xml"));
        QVERIFY(m_manager->SaveProject(saved));
        const QString differing = DifferingElements(m_newProject, ReadAll(saved), name);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }

    void malformedElementIsReported_data() { everyModule_data(); }

    // Text where the module's numbers belong: the open says so, and every
    // other module reads its own element as written.
    void malformedElementIsReported()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        m_manager->NewProject();
        const QString name = ElementName(module);
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(m_newProject)));
        QDomElement element = document.documentElement().firstChildElement(name);
        QVERIFY(!element.isNull());
        if (SpoilNumbers(element) == 0)
            QSKIP("the new project's element holds no number to spoil");
        const QString path = Path(QStringLiteral("malformed.xml"));
        QVERIFY(WriteAll(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));
        for (int i = 0; i < 4; ++i)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        m_manager->OpenProject(path);
        QVERIFY2(!QuorelTest::AnsweredTexts().isEmpty(), "the malformed element was read without a word");
        QuorelTest::ClearAnswers();

        // The other modules' elements are written as they were read.
        const QString saved = Path(QStringLiteral("malformed-saved.xml"));
        QVERIFY(m_manager->SaveProject(saved));
        const QMap<QString, QString> before = ElementTexts(m_newProject);
        const QMap<QString, QString> after = ElementTexts(ReadAll(saved));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.key() != name)
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
};

QTEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
