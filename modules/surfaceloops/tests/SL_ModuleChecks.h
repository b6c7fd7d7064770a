#pragma once

// The checks of the module object the underfloor and wall heating plug-ins
// share (CSurfaceModule): identity, CreateLayout, a project through a file
// and back, a project without the module's element, a malformed or repeated
// room, a save that cannot be written. Each module's test calls them with
// its own records and texts.

#include "ProjectChanges.h"
#include "SL_ModuleTest.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>
#include <utility>

namespace SurfaceTest
{

// A room of the module's rooms, whether they are a set or a map by name.
template <class TRoom>
const TRoom& RoomOf(const TRoom& room)
{
    return room;
}

template <class TKey, class TRoom>
const TRoom& RoomOf(const std::pair<const TKey, TRoom>& entry)
{
    return entry.second;
}

// What a module's identity says; the group, subgroup, version and the
// hydraulic section are those of every surface-heating module.
struct CExpectedIdentity
{
    int type;
    QString name;
    QString heatTitle; // section 1 and the stamp
};

template <class TModule>
void VerifyIdentity(TModule& module, const CExpectedIdentity& expected)
{
    QCOMPARE(module.GetModuleType(), expected.type);
    QCOMPARE(module.GetName(), expected.name);
    QCOMPARE(module.GetGroup(), QStringLiteral("Отопление"));
    QCOMPARE(module.GetSubgroup(), QStringLiteral("Системы встроенного обогрева"));
    QCOMPARE(module.GetVersion(), QStringLiteral("3.0.0"));
    QVERIFY(module.GetSectionTitle(0).isEmpty());
    QCOMPARE(module.GetSectionTitle(1), expected.heatTitle);
    QCOMPARE(module.GetSectionTitle(2), QStringLiteral("Гидравлический расчёт"));
    QVERIFY(module.GetSectionTitle(3).isEmpty());
    QCOMPARE(module.GetStampText(), expected.heatTitle);
    QVERIFY(module.GetSectionNote(1).isEmpty());
    QVERIFY(!module.IsModified());
    QDomDocument empty;
    QVERIFY(!module.LoadData(&empty)); // no pages yet
}

// Two pages, the one at page with that caption; a second CreateLayout and
// one without the databases are refused with their messages.
template <class TModule>
void VerifyLayout(CModuleFixture<TModule>& fixture, int page, const QString& caption)
{
    TModulePtr<TModule> module = fixture.LaidOut();
    QVERIFY(module);
    QCOMPARE(module->GetLayouts()->size(), std::size_t(2));
    QCOMPARE(module->GetLayouts()->at(page)->caption, caption);
    QuorelTest::ExpectMessageBox(QStringLiteral("Коллекция раскладок уже создана.\n"
                                                "Произошел повторный вызов CreateLayout!"));
    QVERIFY(!module->CreateLayout(&fixture.m_project, fixture.m_holder.get()));
    QCOMPARE(QUOREL_ANSWERED_TEXT(-1),
             QStringLiteral("Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!"));

    TModulePtr<TModule> bare = fixture.Created();
    QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось получить указатель на внешние данные!"));
    QVERIFY(!bare->CreateLayout(&fixture.m_project, nullptr));
    QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Не удалось получить указатель на внешние данные!"));
}

// What a module's records do through a project file, module by module.
template <class TModule>
struct CProjectRoundTrip
{
    std::function<void(TModule&)> fill;       // every record kind, into the writer
    std::function<void(TModule&)> verifyRead; // the reader holds them, its pages show them
    std::function<void(TModule&)> verifyReset;
    QString cyrillicName; // a room's name in the file
};

// The writer's records saved, read by another module, saved again byte for
// byte alike; the file is in Windows-1251. Reset empties the reader: no
// rooms, unmodified, 10 K.
template <class TModule>
void VerifyProjectRoundTrip(CModuleFixture<TModule>& fixture, const CProjectRoundTrip<TModule>& trip)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    {
        TModulePtr<TModule> writer = fixture.LaidOut();
        QVERIFY(writer);
        trip.fill(*writer);
        QVERIFY(writer->IsModified());
        QVERIFY(QuorelTest::SaveProject(*writer, first));
    }
    QDomDocument document;
    QVERIFY(ReadProject(first, document));
    TModulePtr<TModule> reader = fixture.LaidOut();
    QVERIFY(reader);
    QVERIFY(reader->LoadData(&document));
    trip.verifyRead(*reader);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(QuorelTest::SaveProject(*reader, second));
    const QByteArray bytes = ReadAll(first);
    QCOMPARE(ReadAll(second), bytes);
    QVERIFY(bytes.contains(trip.cyrillicName.toUtf8()) == false); // Windows-1251, not UTF-8
    QVERIFY(QuorelAuxiliary::FromProjectFileBytes(bytes).contains(trip.cyrillicName));

    reader->ResetData();
    QVERIFY(!reader->IsModified());
    QCOMPARE(reader->GetTab1()->RoomsTable()->rowCount(), 0);
    QCOMPARE(reader->GetLoopSettings().TempDiff, 10.0);
    trip.verifyReset(*reader);
}

// A project without the module's element (one of the project settings
// only, or an empty one): no rooms, 10 K and water, whatever the loop
// settings were, and unmodified.
template <class TModule>
void VerifyProjectWithoutElement(CModuleFixture<TModule>& fixture)
{
    const struct
    {
        const char* project;
        double tempDiff;
    } projects[] = {{"<root><QuorelProjectManager/></root>", 4.0}, {"<root/>", 0.0}};
    for (const auto& project : projects)
    {
        TModulePtr<TModule> module = fixture.LaidOut();
        QVERIFY(module);
        module->GetLoopSettings().TempDiff = project.tempDiff;
        module->GetLoopSettings().CoolantType.clear();
        QDomDocument document;
        QVERIFY(document.setContent(QString::fromLatin1(project.project)));
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        QVERIFY(module->GetRooms().empty());
        QCOMPARE(module->GetLoopSettings().TempDiff, 10.0);
        QCOMPARE(module->GetLoopSettings().CoolantType, QStringLiteral("Вода"));
    }
}

// content as the module's element of a project, read by a module laid out
// for it; LoadData says whether the element was well formed.
template <class TModule>
void LoadElement(CModuleFixture<TModule>& fixture, const QString& element, const QString& content, bool wellFormed,
                 TModulePtr<TModule>& module)
{
    module = fixture.LaidOut();
    QVERIFY(module);
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<root><%1>%2</%1></root>").arg(element, content)));
    QCOMPARE(module->LoadData(&document), wellFormed);
}

// Two rooms of one name: the first is kept.
template <class TModule>
void VerifyRepeatedRoomKeepsTheFirst(CModuleFixture<TModule>& fixture, const QString& element)
{
    TModulePtr<TModule> module;
    LoadElement(fixture, element,
                QStringLiteral("<Room><RoomName value=\"A\"/><TempInRoom value=\"18\"/></Room>"
                               "<Room><RoomName value=\"A\"/><TempInRoom value=\"25\"/></Room>"),
                true, module);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(module->GetRooms().size(), std::size_t(1));
    QCOMPARE(RoomOf(*module->GetRooms().begin()).TempInRoom, 18.0);
}

template <class TModule>
void VerifySaveToUnwritablePathFails(CModuleFixture<TModule>& fixture)
{
    TModulePtr<TModule> module = fixture.LaidOut();
    QVERIFY(module);
    QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось открыть файл для записи /nonexistent-folder/project.xml"));
    QVERIFY(!module->SaveData(QStringLiteral("/nonexistent-folder/project.xml")));
}

// The module follows its changes: showing its pages changes nothing; a
// coolant chosen on the loops page marks the module changed at once, and
// neither the choice nor asking whether anything changed writes the
// module's element (the exit question's comparison still finds it).
template <class TModule>
void VerifyChangesFollowedWithoutWriting(CModuleFixture<TModule>& fixture)
{
    auto module = fixture.LaidOut();
    QVERIFY(module);
    module->ResetData();
    module->GetTab1()->OnActivated(1);
    module->GetTab2()->OnActivated(1);
    QVERIFY(!module->HasChanges());
    const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
    QComboBox* coolants = Child<QComboBox>(module->GetTab2(), "m_pCoolantTypeCmb");
    QVERIFY(coolants->count() > 1);
    coolants->setCurrentIndex(coolants->currentIndex() == 0 ? 1 : 0);
    QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
    QVERIFY(module->HasChanges());
    QVERIFY(module->IsModified());
}

// A coolant the database lacks, stored in the project: the loops page
// lists it last as such («(нет в базе)») and the module keeps it, untouched
// and through a save. A coolant picked from the list by keyboard is the
// module's at once and marks it; the stored one picked again takes the
// mark away.
template <class TModule>
void VerifyStoredCoolantTheListLacksStays(CModuleFixture<TModule>& fixture, const QString& element)
{
    const QString stored = QStringLiteral("Рассол хлоркальциевый");
    TModulePtr<TModule> module;
    module = fixture.LaidOut();
    QVERIFY(module);
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<root><%1><CoolantType value=\"%2\"/></%1></root>").arg(element, stored)));
    // Kept, and said once as the project opens: the value, its element and
    // its attribute.
    QuorelTest::ExpectMessageBox(QStringLiteral("Проект хранит теплоноситель, которого нет в базе теплоносителей:\n"
                                                "\"%1\" (элемент %2/CoolantType, атрибут value)\n")
                                     .arg(stored, element));
    QVERIFY(module->LoadData(&document));
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(module->GetLoopSettings().CoolantType, stored);
    module->GetTab1()->OnActivated(1);
    module->GetTab2()->OnActivated(1);
    QComboBox* coolants = Child<QComboBox>(module->GetTab2(), "m_pCoolantTypeCmb");
    QVERIFY(coolants->count() > 1);
    QCOMPARE(coolants->currentIndex(), coolants->count() - 1);
    QCOMPARE(coolants->currentText(), stored + QStringLiteral(" (нет в базе)"));
    QVERIFY(!module->HasChanges());
    QVERIFY(!module->IsModified());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stored.xml"));
    QVERIFY(module->SaveData(path));
    QVERIFY(ReadAll(path).contains(
        QTextCodec::codecForName("Windows-1251")->fromUnicode(QStringLiteral("<CoolantType value=\"%1\"/>").arg(stored))));

    // Up: the list's last coolant, by the name its item carries.
    const QString picked = coolants->itemData(coolants->count() - 2).toString();
    QVERIFY(!picked.isEmpty());
    coolants->setFocus();
    QTest::keyClick(coolants, Qt::Key_Up);
    QCOMPARE(module->GetLoopSettings().CoolantType, picked);
    QVERIFY(module->HasChanges());
    QVERIFY(module->IsModified());
    // Down: the stored one again, as stored.
    QTest::keyClick(coolants, Qt::Key_Down);
    QCOMPARE(module->GetLoopSettings().CoolantType, stored);
    QVERIFY(!module->IsModified());
    QVERIFY(!module->HasChanges());
}

} // namespace SurfaceTest
