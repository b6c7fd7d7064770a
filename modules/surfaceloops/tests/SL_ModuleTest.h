#pragma once

// What the tests of the underfloor and wall heating modules share: a module
// object laid out on the fixture database, the widgets of its pages and
// dialogs looked up by name, and its element alone in a project file.

#include "CommonDatabaseSet.h"
#include "IQuorelAddonModule.h"
#include "ModalAnswerer.h"
#include "ProjectData.h"
#include "ProjectFileText.h"

#include <QComboBox>
#include <QDialog>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace SurfaceTest
{

// A child widget by its object name; a missing one ends the test program.
template <class T>
T* Child(QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

inline void Type(QWidget* window, const char* box, const QString& text)
{
    Child<QLineEdit>(window, box)->setText(text);
}

inline QString Text(QWidget* window, const char* box)
{
    return Child<QLineEdit>(window, box)->text();
}

inline void Click(QWidget* window, const char* button)
{
    Child<QPushButton>(window, button)->click();
}

inline void Choose(QWidget* window, const char* combo, const QString& text)
{
    QComboBox* box = Child<QComboBox>(window, combo);
    const int index = box->findText(text);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(text), combo);
    box->setCurrentIndex(index);
}

// The next loop dialog: a loop of that length (m) on a collector of that
// diameter (mm), the collector's number as proposed unless given,
// calculated and accepted. separateEdgeLoop: the room's edge zone has loops
// of its own, this one lies in the main zone.
inline void AnswerLoopDialog(double length, int collectorDiameter, int collector = 0, bool separateEdgeLoop = false)
{
    QuorelTest::AnswerNextDialog([=](QDialog* d) {
        if (separateEdgeLoop)
        {
            d->findChild<QObject*>(QStringLiteral("radioButton2"))->setProperty("checked", true);
            QMetaObject::invokeMethod(d, "slotClickedRadio2");
        }
        d->findChild<QObject*>(QStringLiteral("loopLength"))->setProperty("value", length);
        if (collector > 0)
            d->findChild<QObject*>(QStringLiteral("collectorN"))->setProperty("value", collector);
        d->findChild<QObject*>(QStringLiteral("collectorDiam"))->setProperty("value", collectorDiameter);
        QMetaObject::invokeMethod(d, "slotCalculateClicked");
        QMetaObject::invokeMethod(d, "slotClickedOk");
    });
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The module's element alone in a project file, between the tags of a root
// element as the project manager writes the elements of the modules.
inline bool SaveProject(QuorelInterfaces::IQuorelAddonModule& module, const QString& path)
{
    return QuorelAuxiliary::AppendBytesToFile(path, "<root>\n") && module.SaveData(path)
        && QuorelAuxiliary::AppendBytesToFile(path, "</root>\n");
}

inline bool ReadProject(const QString& path, QDomDocument& document)
{
    return document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(path)));
}

// A module object, released (not deleted) at the end of its scope.
template <class TModule>
struct CRelease
{
    void operator()(TModule* module) const { module->Release(); }
};
template <class TModule>
using TModulePtr = std::unique_ptr<TModule, CRelease<TModule>>;

// Where a test lays its modules out: beside the report manager, or without
// it, where CreateLayout says so in a box that is answered (and forgotten
// with the other answered boxes, or kept among them).
enum class LayoutPlace
{
    BesideReportManager,
    WithoutReportManager,
    WithoutReportManagerForgotten
};

// The test object of a module's tests: the tab widget its pages belong to,
// the project particulars and the fixture database, opened before the first
// test function; before each test function the answered boxes are
// forgotten, after it no queued answer may be left. A test class declares
// initTestCase, init or cleanup of its own where it needs more.
class CModuleTest : public QObject
{
    Q_OBJECT

public:
    bool OpenDatabase();

    QTabWidget m_tabs;
    QuorelInterfaces::ProjectData m_project;
    std::unique_ptr<CCommonDatabaseSet> m_holder;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

// The module objects of the tests of one module, laid out on the fixture.
template <class TModule>
class CModuleFixture : public CModuleTest
{
public:
    using ModulePtr = TModulePtr<TModule>;

    // Created, not laid out.
    ModulePtr Created()
    {
        ModulePtr module(new TModule(&m_tabs));
        module->AddRef();
        return module;
    }

    // Laid out on the project and the database; null when CreateLayout failed.
    ModulePtr LaidOut()
    {
        ModulePtr module = Created();
        if (m_place != LayoutPlace::BesideReportManager)
            QuorelTest::AnswerNextMessageBox(); // no report manager beside the test
        if (!module->CreateLayout(&m_project, m_holder.get()))
            return ModulePtr();
        if (m_place == LayoutPlace::WithoutReportManagerForgotten)
            QuorelTest::ClearAnswers();
        return module;
    }

    // The module saved into the project file first and another laid out
    // and loaded from it (null when any of it failed: the test has failed).
    ModulePtr Reopened(TModule& module, const QString& first)
    {
        ModulePtr reopened;
        Reopen(module, first, reopened);
        return QTest::currentTestFailed() ? ModulePtr() : std::move(reopened);
    }

    // A module loaded from first and saved into second gives the same bytes.
    static void VerifySavedAlike(TModule& reopened, const QString& first, const QString& second)
    {
        QVERIFY(SaveProject(reopened, second));
        QCOMPARE(ReadAll(second), ReadAll(first));
    }

protected:
    explicit CModuleFixture(LayoutPlace place) : m_place(place) {}

private:
    void Reopen(TModule& module, const QString& first, ModulePtr& reopened)
    {
        QVERIFY(SaveProject(module, first));
        reopened = LaidOut();
        QVERIFY(reopened);
        QDomDocument document;
        QVERIFY(ReadProject(first, document));
        QVERIFY(reopened->LoadData(&document));
    }

    LayoutPlace m_place;
};

} // namespace SurfaceTest
