#pragma once

// What the tests of a plug-in's module object share: the module released at
// the end of its scope, laid out on the fixture database beside a tab
// widget and project particulars (and the report manager where the test
// places it), and its element alone in a project file.

#include "FieldKeys.h"
#include "CommonDatabaseSet.h"
#include "IQuorelAddonModule.h"
#include "ModalAnswerer.h"
#include "ModulesFolder.h"
#include "ProjectData.h"
#include "ProjectFileText.h"
#include "RecordDialog.h"
#include "XmlValue.h"

#include <QAbstractButton>
#include <QDomDocument>
#include <QFile>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace QuorelTest
{

// Types text by keys over what edit shows and ends the edit with Tab (an
// offscreen window may keep the focus: the edit then ends as leaving it).
inline void TypeOverAndTab(QLineEdit* edit, const QString& text)
{
    // A window just shown, or given back its focus by a box, takes the
    // keyboard through queued events: it is waited for.
    QWidget* window = edit->window();
    if (window->isVisible() && !window->isActiveWindow())
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        // A window that stays inactive (no window manager) is handled by the
        // caller, which checks where the keyboard is.
        const bool active = QTest::qWaitForWindowActive(window, 2000);
        Q_UNUSED(active);
    }
    edit->setFocus();
    const bool focused = edit->hasFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Tab ends the edit where it leaves the field; a field it stays in (the
    // last of its window), or one that never had the keyboard, is ended as
    // leaving it would.
    if (edit->hasFocus() || !focused)
        QuorelTest::LeaveField(edit);
}

// Closes a dialog as Cancel does, throwing away what was changed in it: the
// question a record dialog asks then is expected and answered «Да».
inline void RejectDiscarding(QDialog* dialog)
{
    const auto* record = qobject_cast<const QuorelModuleSkeleton::CRecordDialog*>(dialog);
    if (record && record->isVisible() && record->HasChanges())
        ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(), QMessageBox::Yes);
    dialog->reject();
}

// A record dialog shown with a record, untouched: a box of it ticked (or
// cleared) as a click does, then Cancel pressed. The dialog asks before the tick
// is thrown away, whatever it holds itself; «Нет» keeps it open with the
// tick, «Да» closes it as rejected.
inline void CheckTickThenCancelAsks(QDialog* dialog, QAbstractButton* box, QAbstractButton* cancel)
{
    QVERIFY(dialog && box && cancel);
    QVERIFY(dialog->isVisible());
    QVERIFY2(box->isVisible() && box->isEnabled(), qPrintable(box->objectName()));
    const bool ticked = box->isChecked();
    box->click();
    QCOMPARE(box->isChecked(), !ticked);
    const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
    const int answered = AnsweredTexts().size();
    ExpectMessageBox(question, QMessageBox::No);
    cancel->click();
    QCOMPARE(AnsweredTexts().size(), answered + 1);
    QCOMPARE(QUOREL_ANSWERED_TEXT(-1), question);
    QVERIFY(dialog->isVisible());
    QCOMPARE(box->isChecked(), !ticked);
    ExpectMessageBox(question, QMessageBox::Yes);
    cancel->click();
    QCOMPARE(AnsweredTexts().size(), answered + 2);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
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

// The same, each step checked.
inline void VerifySavedProject(QuorelInterfaces::IQuorelAddonModule& module, const QString& path)
{
    QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "<root>\n"));
    QVERIFY(module.SaveData(path));
    QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "</root>\n"));
}

inline bool ReadProject(const QString& path, QDomDocument& document)
{
    return document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(path)));
}

// The module's element alone in a new project file at path (a file there
// before is replaced): the path, or an empty text when the save failed.
inline QString SaveNewProject(QuorelInterfaces::IQuorelAddonModule& module, const QString& path)
{
    QFile::remove(path);
    return SaveProject(module, path) ? path : QString();
}

// A project's text read by the module: whether it was a document and the
// module read it well formed.
inline bool LoadText(QuorelInterfaces::IQuorelAddonModule& module, const QString& text)
{
    QDomDocument document;
    return document.setContent(text) && module.LoadData(&document);
}

// The project file at path read by the module, as LoadText.
inline bool LoadProject(QuorelInterfaces::IQuorelAddonModule& module, const QString& path)
{
    return LoadText(module, QuorelAuxiliary::FromProjectFileBytes(ReadAll(path)));
}

// The module's element saved to a new project in folder, opened again with
// no value refused, and saved once more: both files hold the same bytes.
inline void VerifyReopensIdentically(QuorelInterfaces::IQuorelAddonModule& module, const QString& folder)
{
    const QString first = SaveNewProject(module, folder + QStringLiteral("/first.xml"));
    QVERIFY(!first.isEmpty());
    QuorelAuxiliary::ClearReadRefusal();
    QVERIFY(LoadProject(module, first));
    QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
    const QString second = SaveNewProject(module, folder + QStringLiteral("/second.xml"));
    QCOMPARE(ReadAll(second), ReadAll(first));
}

// The text of a project holding the element a module wrote on its own.
inline QString ProjectWith(const QByteArray& element)
{
    return QStringLiteral("<root>") + QuorelAuxiliary::FromProjectFileBytes(element) + QStringLiteral("</root>");
}

// A module object, released (not deleted) at the end of its scope.
template <class TModule>
struct CRelease
{
    void operator()(TModule* module) const { module->Release(); }
};
template <class TModule>
using TModulePtr = std::unique_ptr<TModule, CRelease<TModule>>;

// Where a test lays its modules out: beside the report manager (placed
// beside the test program before the first test function and removed after
// the last), or without it, where CreateLayout says so in a box that is
// answered (and forgotten with the other answered boxes, or kept among
// them).
enum class LayoutPlace
{
    BesideReportManager,
    WithoutReportManager,
    WithoutReportManagerForgotten
};

// The reference database at path opened as the program opens it, before a
// test queues answers of its own. A file that cannot be opened is said in a
// message box, which a test does not wait on: the box is answered and what it
// said is logged, so the test fails at once with the reason.
std::unique_ptr<CCommonDatabaseSet> OpenDatabaseSayingWhy(const QString& path);

// Whether the modules are laid out on the fixture database, on the
// reference database the program ships, or on none.
enum class LayoutDatabase
{
    Fixture,
    Program,
    None
};

// What follows a successful layout: nothing, or the module's ResetData as
// for a new project.
enum class AfterLayout
{
    Nothing,
    Reset
};

// The test object of a module's tests: the tab widget its pages belong to,
// the project particulars and the database, opened before the first test
// function (unless the module needs none), with the report manager placed
// beside the test program when the modules are laid out beside it; before
// each test function the answered boxes are forgotten, after it no queued
// answer may be left and no modal dialog may have been unexpected; after
// the last the modules the test functions share are released and the
// report manager is removed again. A test class declares initTestCase,
// cleanupTestCase, init or cleanup of its own where it needs more, and may
// call these from it.
class CModuleTest : public QObject
{
    Q_OBJECT

public:
    explicit CModuleTest(LayoutDatabase database = LayoutDatabase::Fixture,
                         LayoutPlace place = LayoutPlace::WithoutReportManager)
        : m_database(database), m_place(place)
    {
    }

    // The program's database when the modules are laid out on it, else the
    // fixture database; whether it opened.
    bool OpenDatabase();
    CCommonDatabaseSet* Holder() const { return m_database != LayoutDatabase::None ? m_holder.get() : nullptr; }

    QTabWidget m_tabs;
    QuorelInterfaces::ProjectData m_project;
    std::unique_ptr<CCommonDatabaseSet> m_holder;

protected slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

protected:
    LayoutPlace Place() const { return m_place; }
    // Releases the modules the test functions share (none here).
    virtual void ReleaseShared() {}

private:
    LayoutDatabase m_database;
    LayoutPlace m_place;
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
    ModulePtr LaidOut() { return LaidOut(Place()); }

    // The same in another place than the test's own (the report manager
    // placed or hidden by the test function).
    ModulePtr LaidOut(LayoutPlace place) { return Layout(place, m_project, Holder()); }

    // The same on other project particulars or another database than the
    // test's own, in the test's place.
    ModulePtr LaidOutWith(QuorelInterfaces::ProjectData& project, CCommonDatabaseSet* holder)
    {
        return Layout(Place(), project, holder);
    }

    // Laid out while the report manager beside the test is hidden, its box
    // answered and forgotten.
    ModulePtr LaidOutWithoutReportManager()
    {
        const CHiddenReportManager hidden;
        return LaidOut(LayoutPlace::WithoutReportManagerForgotten);
    }

    // The module the test functions share, laid out once (from initTestCase,
    // after what the test sets up) and released after the last test
    // function; beside the report manager no box is shown and the module
    // holds the manager.
    void LayOutShared()
    {
        if (QTest::currentTestFailed())
            return; // what the layout needs is missing
        m_module = LaidOut();
        QVERIFY(m_module);
        if (Place() == LayoutPlace::BesideReportManager)
        {
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
            QVERIFY(m_module->GetReportManager());
        }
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

    // The module the test functions share (LayOutShared).
    ModulePtr m_module;

protected:
    explicit CModuleFixture(LayoutPlace place, LayoutDatabase database = LayoutDatabase::Fixture,
                            AfterLayout after = AfterLayout::Nothing)
        : CModuleTest(database, place), m_after(after)
    {
    }

    void ReleaseShared() override { m_module.reset(); }

private:
    ModulePtr Layout(LayoutPlace place, QuorelInterfaces::ProjectData& project, CCommonDatabaseSet* holder)
    {
        ModulePtr module = Created();
        if (place != LayoutPlace::BesideReportManager) // no report manager beside the test
            QuorelTest::ExpectMessageBox(QStringLiteral("менеджера отчетов"));
        if (!module->CreateLayout(&project, holder))
            return ModulePtr();
        if (place == LayoutPlace::WithoutReportManagerForgotten)
            QuorelTest::ClearAnswers();
        if (m_after == AfterLayout::Reset)
            module->ResetData();
        return module;
    }

    void Reopen(TModule& module, const QString& first, ModulePtr& reopened)
    {
        QVERIFY(SaveProject(module, first));
        reopened = LaidOut();
        QVERIFY(reopened);
        QDomDocument document;
        QVERIFY(ReadProject(first, document));
        QVERIFY(reopened->LoadData(&document));
    }

    AfterLayout m_after;
};

} // namespace QuorelTest
