#pragma once

// The checks every plug-in's module object passes: loading through its
// factory with its identity, CreateLayout refused with its message, a second
// CreateLayout refused, and a project file that cannot be written reported.
// Each module's test calls them with its own names and texts.

#include "ModuleTest.h"

#include <QDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace QuorelTest
{

// What a plug-in's factory gives: the module's identity.
struct CExpectedFactory
{
    QString fileName; // in the program's Modules folder
    int type;
    QString name;
    QString group;
    QString version;
    QString description; // empty: not checked
};

// The plug-in's library loads, its factory refuses a null parent and makes
// a module of that identity, without pages: nothing to load, nothing saved,
// nothing modified.
inline void VerifyLoadsThroughFactory(QWidget* parent, const CExpectedFactory& expected)
{
    QLibrary library(qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules/") + expected.fileName);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto create = reinterpret_cast<CreateQuorelModuleFunc>(library.resolve("CreateQuorelModule"));
    QVERIFY(create);
    QVERIFY(!create(nullptr));
    TModulePtr<QuorelInterfaces::IQuorelAddonModule> module(create(parent));
    QVERIFY(module);
    module->AddRef();
    QCOMPARE(module->GetModuleType(), expected.type);
    QCOMPARE(module->GetName(), expected.name);
    QCOMPARE(module->GetGroup(), expected.group);
    QVERIFY(module->GetSubgroup().isEmpty());
    QCOMPARE(module->GetVersion(), expected.version);
    if (!expected.description.isEmpty())
        QCOMPARE(module->GetDescription(), expected.description);
    QVERIFY(module->GetLayouts()->empty());
    QDomDocument empty;
    QVERIFY(!module->LoadData(&empty));
    QTemporaryDir dir;
    const QString never = dir.filePath(QStringLiteral("never-written.xml"));
    QVERIFY(!module->SaveData(never));
    QVERIFY(!QFile::exists(never));
    QVERIFY(!module->IsModified());
}

// The rows of a CreateLayout refused for what it lacks: withHolder,
// withProject and the message. bothMissing adds the row in which neither is
// given and the holder is checked first.
inline void AddLayoutRefusalRows(bool bothMissing)
{
    QTest::addColumn<bool>("withHolder");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QString>("text");
    const QString noHolder = QStringLiteral("Не удалось получить указатель на внешние данные!");
    QTest::newRow("no holder") << false << true << noHolder;
    if (bothMissing)
        QTest::newRow("holder checked first") << false << false << noHolder;
    QTest::newRow("no project") << true << false << QStringLiteral("Не удалось получить параметры проекта!");
}

// CreateLayout with that project and holder is refused in one critical box
// titled title (unchecked when empty) saying text; the module has no pages.
template <class TModule>
void VerifyLayoutRefused(TModule& module, QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* holder,
                         const QString& title, const QString& text)
{
    QuorelTest::ClearAnswers();
    QuorelTest::ExpectMessageBox(text);
    QVERIFY(!module.CreateLayout(project, holder));
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    if (!title.isEmpty())
        QCOMPARE(shown.first().title, title);
    QCOMPARE(shown.first().text, text);
    QCOMPARE(shown.first().icon, int(QMessageBox::Critical));
    QVERIFY(module.GetLayouts()->empty());
}

// The data-driven form of VerifyLayoutRefused, on the rows of
// AddLayoutRefusalRows.
template <class TModule>
void VerifyLayoutRefusedRow(CModuleFixture<TModule>& fixture, TModule& module, const QString& title)
{
    QFETCH(bool, withHolder);
    QFETCH(bool, withProject);
    QFETCH(QString, text);
    VerifyLayoutRefused(module, withProject ? &fixture.m_project : nullptr,
                        withHolder ? fixture.m_holder.get() : nullptr, title, text);
}

// A second CreateLayout of a laid-out module is refused in one information
// box; its pages stay as they were.
template <class TModule>
void VerifySecondLayoutRefused(TModule& module, QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* holder)
{
    const std::size_t pages = module.GetLayouts()->size();
    QuorelTest::ClearAnswers();
    QuorelTest::ExpectMessageBox(QStringLiteral("Коллекция раскладок уже создана."));
    QVERIFY(!module.CreateLayout(project, holder));
    QCOMPARE(QuorelTest::AnsweredTexts(),
             QStringList{QStringLiteral("Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!")});
    QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Information));
    QCOMPARE(module.GetLayouts()->size(), pages);
}

// A project file in a folder that does not exist: the save fails with one
// warning titled title (unchecked when empty) that names the file, and no
// file is left.
inline void VerifyFailedWriteReported(QuorelInterfaces::IQuorelAddonModule& module, const QString& title)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/project.xml"));
    QuorelTest::ClearAnswers();
    QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось открыть файл для записи %1").arg(path));
    QVERIFY(!module.SaveData(path));
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    if (!title.isEmpty())
        QCOMPARE(shown.first().title, title);
    QVERIFY(shown.first().text.startsWith(QStringLiteral("Не удалось открыть файл для записи %1:\n").arg(path)));
    QCOMPARE(shown.first().icon, int(QMessageBox::Warning));
    QVERIFY(!QFile::exists(path));
}

// For a module that says its changes (HasChanges): opening a project it
// saved on its own (its element alone in the file at path), showing its
// page again and a new project are no change.
inline void VerifyOpenAndVisitAreNoChange(QuorelInterfaces::IQuorelAddonModule& module, const QString& path,
                                          QDialog* page)
{
    QVERIFY(LoadText(module, ProjectWith(ReadAll(path))));
    QVERIFY(!module.HasChanges());
    page->done(QDialog::Accepted);
    QVERIFY(!module.HasChanges());
    module.ResetData();
    QVERIFY(!module.HasChanges());
}

} // namespace QuorelTest
