#pragma once

#include "EditorTestSupport.h"

#include <QStringList>

#include <functional>
#include <vector>

// One scripted run of an editor and what the reopened database must then
// hold.
template <class Dialog>
struct CEditorCase
{
    const char* name;
    std::function<void(Dialog*)> script;
    std::function<void(CCommonDatabaseSet&)> check;
};

// One data row per case (any case with a name), holding its index.
template <class Case>
void AddCaseRows(const std::vector<Case>& cases)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(cases[i].name) << i;
}

// Runs one case on a fresh copy of the fixture through the database that
// pick chooses from the holder, accepts, reopens the file and checks.
template <class Dialog, class Pick>
void RunAcceptedCase(const CEditorCase<Dialog>& editorCase, Pick pick)
{
    CEditorFixture fixture;
    QVERIFY(RunEditor<Dialog>(pick(fixture.Holder()), editorCase.script));
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    editorCase.check(fixture.Reopen());
}

// Runs every case and cancels it: the file stays byte for byte as it was.
template <class Dialog, class Pick>
void RunCancelledCases(CEditorFixture& fixture, const std::vector<CEditorCase<Dialog>>& cases, Pick pick)
{
    const QByteArray before = fixture.Bytes();
    for (const CEditorCase<Dialog>& editorCase : cases)
    {
        QVERIFY(RunEditor<Dialog>(pick(fixture.Holder()), editorCase.script, false));
        QCOMPARE(fixture.Bytes(), before);
    }
}

// The texts of the message boxes answered since the last ClearAnswers, the
// name prompts and file dialogs left out.
inline QStringList MessageBoxTexts()
{
    QStringList texts;
    for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
        if (shown.className == QLatin1String("QMessageBox"))
            texts << shown.text;
    return texts;
}
