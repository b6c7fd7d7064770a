// What the plug-in tests share: the module manager they load the plug-ins
// through, the example projects, a module's element and the pages as the main
// window opens and leaves them.

#pragma once

#include "IQuorelAddonModule.h"
#include "IQuorelModuleManager.h"
#include "ProjectFileText.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTabWidget>

#include <memory>

namespace QuorelPluginTest
{

struct ManagerDeleter
{
    void operator()(QuorelInterfaces::IQuorelModuleManager* manager) const { delete manager; }
};
using ManagerPtr = std::unique_ptr<QuorelInterfaces::IQuorelModuleManager, ManagerDeleter>;

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The text of each element under the root of a project file, by its name.
inline QMap<QString, QString> ElementTexts(const QByteArray& bytes)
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

// The name of the module's element, from what it writes alone to scratch.
inline QString ElementName(QuorelInterfaces::IQuorelAddonModule* module, const QString& scratch)
{
    QFile::remove(scratch);
    if (!module->SaveData(scratch))
        return QString();
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(scratch))))
        return QString();
    return document.documentElement().tagName();
}

// The least number of example projects the manual holds.
constexpr int ExampleCount = 11;

// The folder of the source tree (QUOREL_SOURCE_DIR, set by the build for
// every test) with this path inside it.
inline QString SourcePath(const QString& path)
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QLatin1Char('/') + path;
}

// Why the files of the source tree the plug-in tests read (the manual's
// example projects, the corpora beside the tests) cannot be found; empty
// when they can. initTestCase fails with it, so that no data function runs
// on an empty list (which would abort the run instead of failing it).
inline QString SourceTreeProblem()
{
    const QString source = qEnvironmentVariable("QUOREL_SOURCE_DIR");
    if (source.isEmpty())
        return QStringLiteral("QUOREL_SOURCE_DIR is not set: the manual's example projects cannot be found "
                              "(ctest sets it; set it to the source tree to run the test by hand)");
    const QDir examples(SourcePath(QStringLiteral("manual/examples")));
    const int count = examples.entryList({QStringLiteral("*.xml")}, QDir::Files).size();
    if (count < ExampleCount)
        return QStringLiteral("%1 holds %2 example projects, not the manual's %3")
            .arg(examples.path())
            .arg(count)
            .arg(ExampleCount);
    return QString();
}

// The example projects of the manual, by name.
inline QStringList ExampleProjects()
{
    const QDir examples(SourcePath(QStringLiteral("manual/examples")));
    QStringList paths;
    for (const QString& name : examples.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        paths << examples.filePath(name);
    return paths;
}

// The example project holding the most of the element; empty when none
// holds it.
inline QString ExampleWith(const QStringList& examples, const QString& element)
{
    QString best;
    int largest = 0;
    for (const QString& path : examples)
    {
        const int size = ElementTexts(ReadAll(path)).value(element).size();
        if (size > largest)
        {
            largest = size;
            best = path;
        }
    }
    return best;
}

// Puts the module's pages into the tabs, as the main window does when the
// module is chosen; the pages, in page order.
inline QList<QWidget*> ShowPages(QuorelInterfaces::IQuorelModuleManager* manager, QTabWidget* tabs,
                                 QuorelInterfaces::IQuorelAddonModule* module)
{
    QList<QWidget*> pages;
    const auto* layouts = manager->GetModuleLayouts(module->GetName());
    if (!layouts)
        return pages;
    tabs->clear();
    for (QuorelInterfaces::Layout* layout : *layouts)
    {
        tabs->addTab(layout->page, layout->caption);
        pages << layout->page;
    }
    return pages;
}

// Opens page `index` of the tabs as the main window does: the page left is
// finished with 0, the one opened with 1, then shown.
inline void OpenPage(QTabWidget* tabs, int index)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (auto* dialog = qobject_cast<QDialog*>(tabs->widget(i)); dialog && i != index && dialog->isVisible())
            dialog->done(0);
    tabs->setCurrentIndex(index);
    if (auto* dialog = qobject_cast<QDialog*>(tabs->widget(index)))
        dialog->done(1);
    tabs->widget(index)->show();
    QCoreApplication::processEvents();
}

// Leaves the module's pages as the main window does when another module is
// chosen: each finished with 0.
inline void LeavePages(QTabWidget* tabs)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (auto* dialog = qobject_cast<QDialog*>(tabs->widget(i)))
            dialog->done(0);
    tabs->clear();
}

} // namespace QuorelPluginTest
