// The underfloor, wall and snow-melting plug-ins open the manual's example
// projects through the module manager, as the program does: a clean example
// opens without a word and its module element is saved byte for byte; an
// example with one bad or empty whole number (a layer number, a room's
// temperature difference) says the value with its element and attribute,
// keeps every layer in its place, and what it saves opens again without a
// word.

#include "ExampleFiles.h"
#include "FixtureDatabase.h"
#include "ProgramFixture.h"
#include "ProjectFileText.h"
#include "RecordDialog.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelTest;

namespace
{

struct CPlugin
{
    QString file;    // the plug-in library
    int type;        // its module type
    QString example; // the example project of the manual
    QByteArray element;
};

CPlugin Plugin(const QString& name)
{
    if (name == QLatin1String("floor"))
        return {QStringLiteral("QuorelWarmFloor.so"), 10, QStringLiteral("warmfloor.xml"), "QuorelWarmFloor"};
    if (name == QLatin1String("wall"))
        return {QStringLiteral("QuorelWarmWall.so"), 14, QStringLiteral("warmwall.xml"), "QuorelWarmWall"};
    return {QStringLiteral("QuorelWarmSquare.so"), 16, QStringLiteral("warmsquare.xml"), "QuorelWarmSquare"};
}

// The elements of that tag below the module element of a project's text.
QDomNodeList Elements(const QDomDocument& document, const QByteArray& module, const QString& tag)
{
    return document.documentElement().firstChildElement(QString::fromLatin1(module)).elementsByTagName(tag);
}

// Where two saves of a module element part: empty when they are the same.
QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const QStringList left = QuorelAuxiliary::FromProjectFileBytes(a).split(QLatin1Char('\n'));
    const QStringList right = QuorelAuxiliary::FromProjectFileBytes(b).split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i)
        if (left.value(i) != right.value(i))
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i + 1).arg(left.value(i), right.value(i));
    return QString();
}

// The example's text with each of the texts given replaced (each must be
// there once, with the context it is given with): empty when one is not.
QByteArray SpoiltExample(const QString& example, const QList<QPair<QString, QString>>& replacements)
{
    QString text = QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(ExampleProjectPath(example)));
    for (const auto& replacement : replacements)
    {
        if (text.count(replacement.first) != 1)
            return QByteArray();
        text.replace(replacement.first, replacement.second);
    }
    return QuorelAuxiliary::ToProjectFileBytes(text);
}

// A copy of the program's reference database at path, changed by an SQL
// statement (none: as it is). A test function checks it (QVERIFY).
void MakeChangedProgramDatabase(const QString& path, const QString& statement)
{
    QVERIFY(QFile::copy(QuorelTest::ProgramDatabasePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (statement.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("changed"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(statement), qPrintable(statement));
        QVERIFY(query.numRowsAffected() > 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("changed"));
}

} // namespace

class TestSurfaceProjectFiles : public CProgramTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CProgramTest::initTestCase();
        if (!ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
    }

    void cleanupTestCase() { CProgramTest::cleanupTestCase(); }
    void init() { CProgramTest::init(); }
    void cleanup() { CProgramTest::cleanup(); }

    void cleanExampleOpensSilentlyAndSavesAlike_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::newRow("underfloor") << "floor";
        QTest::newRow("wall") << "wall";
        QTest::newRow("snow melting") << "square";
    }

    void cleanExampleOpensSilentlyAndSavesAlike()
    {
        QFETCH(QString, plugin);
        const CPlugin p = Plugin(plugin);
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QString example = ExampleProjectPath(p.example);
        const QStringList said = OpenAnswering(manager, example, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QByteArray before = ModuleElement(ReadFileBytes(example), p.element.constData());
        QVERIFY(!before.isEmpty());
        const QString difference = FirstDifference(before, ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A manual example with one stored value changed, opened through the
    // module manager: a coolant the coolant database lacks (the loops' or a
    // room's, an unknown or an empty name) is kept and said once as the
    // project opens, with its value, element and attribute; a temperature
    // difference of 0, which its range takes, is kept without a word. The
    // save holds the element as the file does, and opens saying the same.
    void storedValueKeptAndSaid_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("said"); // a part of the one box's text; empty: no box
        const QString loops = QStringLiteral("\n <CoolantType value=\"Вода\"/>");
        const QString room = QStringLiteral("\n  <CoolantType value=\"Вода\"/>");
        QTest::newRow("underfloor, loops' coolant unknown")
            << "floor" << loops << "\n <CoolantType value=\"Нечто\"/>"
            << "\"Нечто\" (элемент QuorelWarmFloor/CoolantType, атрибут value)";
        QTest::newRow("underfloor, room's coolant unknown")
            << "floor" << room << "\n  <CoolantType value=\"Нечто\"/>"
            << "\"Нечто\" (элемент QuorelWarmFloor/Room/CoolantType, атрибут value)";
        QTest::newRow("underfloor, room's coolant empty")
            << "floor" << room << "\n  <CoolantType value=\"\"/>"
            << "\"\" (элемент QuorelWarmFloor/Room/CoolantType, атрибут value)";
        QTest::newRow("wall heating, loops' coolant unknown")
            << "wall" << loops << "\n <CoolantType value=\"Нечто\"/>"
            << "\"Нечто\" (элемент QuorelWarmWall/CoolantType, атрибут value)";
        const QString tempDiff = QStringLiteral("\n <TempDiff value=\"10\"/>");
        QTest::newRow("underfloor, temperature difference 0")
            << "floor" << tempDiff << "\n <TempDiff value=\"0\"/>" << QString();
        QTest::newRow("wall heating, temperature difference 0")
            << "wall" << tempDiff << "\n <TempDiff value=\"0\"/>" << QString();
    }

    void storedValueKeptAndSaid()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, said);
        const CPlugin p = Plugin(plugin);
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QByteArray project = SpoiltExample(p.example, {{from, to}});
        QVERIFY2(!project.isEmpty(), qPrintable(from));
        const QString path = dir.filePath(QStringLiteral("spoilt.xml"));
        QVERIFY(WriteFileBytes(path, project));

        const QStringList opened = OpenAnswering(manager, path);
        if (said.isEmpty())
            QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char('\n'))));
        else
        {
            QCOMPARE(opened.size(), 1);
            QVERIFY2(opened.first().startsWith(QStringLiteral("Проект хранит теплоноситель"))
                         && opened.first().contains(said) && opened.first().contains(QStringLiteral("Проект сохраняет его")),
                     qPrintable(opened.first()));
        }
        QVERIFY(!manager->GetModuleByType(p.type)->HasChanges());
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QString difference =
            FirstDifference(ModuleElement(project, p.element.constData()), ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(OpenAnswering(manager, saved), opened);
    }

    // The underfloor example's room with one stored value changed, opened
    // through the module manager: a slab type the list lacks, stored with a
    // coefficient of 0, or a pipe inner diameter other than the pipe
    // database's. The room is first calculated with it and saved, so that
    // its results are those of its inputs; that project opened again, its
    // room dialog shows the slab type marked "(нет в базе)" (not the list's
    // first type) and says the pipe database's diameter beside the pipe;
    // accepted untouched, the dialog has no change, nothing is asked, the
    // module has no change, and the save holds the room as the file does,
    // with the stored type, coefficient and diameter.
    void floorRoomAcceptedUntouchedKeepsAStoredValue_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("from2");
        QTest::addColumn<QString>("to2");
        QTest::addColumn<QString>("slabShown");
        QTest::addColumn<QString>("pipeSaid"); // a part of the pipe notice; empty: none shown
        QTest::newRow("slab type the list lacks, coefficient 0")
            << "<OverlapeType value=\"Полы по грунту\"/>" << "<OverlapeType value=\"Перекрытие прежнего списка\"/>"
            << "<OverlapeAlpha value=\"10000\"/>" << "<OverlapeAlpha value=\"0\"/>"
            << "Перекрытие прежнего списка (нет в базе)" << QString();
        QTest::newRow("pipe inner diameter other than the database's")
            << "<PipeDiamInside value=\"12\"/>" << "<PipeDiamInside value=\"12.95\"/>" << QString() << QString()
            << "Полы по грунту" << "(в проекте 12.95)";
    }

    void floorRoomAcceptedUntouchedKeepsAStoredValue()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, from2);
        QFETCH(QString, to2);
        QFETCH(QString, slabShown);
        QFETCH(QString, pipeSaid);
        const CPlugin p = Plugin(QStringLiteral("floor"));
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        QList<QPair<QString, QString>> replacements{{from, to}};
        if (!from2.isEmpty())
            replacements.append({from2, to2});
        const QByteArray spoilt = SpoiltExample(p.example, replacements);
        QVERIFY(!spoilt.isEmpty());
        const QString spoiltPath = dir.filePath(QStringLiteral("spoilt.xml"));
        QVERIFY(WriteFileBytes(spoiltPath, spoilt));
        QuorelInterfaces::IQuorelAddonModule* module = manager->GetModuleByType(p.type);
        const std::vector<QuorelInterfaces::Layout*>* layouts = manager->GetModuleLayouts(module->GetName());
        QVERIFY(layouts && !layouts->empty());
        QWidget* rooms = layouts->front()->page;
        QTableWidget* roomsTable = Child<QTableWidget>(rooms, "m_pRoomsTable");
        QVERIFY(roomsTable);

        // The room's results made those of its stored inputs.
        QStringList said = OpenAnswering(manager, spoiltPath, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QCOMPARE(roomsTable->rowCount(), 1);
        AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* roomDialog) {
            Child<QPushButton>(roomDialog, "m_pCalculateBtn")->click();
            Child<QPushButton>(roomDialog, "okButton")->click();
        });
        for (int i = 0; i < 2; ++i)
            AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Удалить данные гидравлического расчета?"));
        roomsTable->setCurrentCell(0, 0);
        Child<QPushButton>(rooms, "m_pModRoomBtn")->click();
        ClearAnswers();
        const QString calculated = dir.filePath(QStringLiteral("calculated.xml"));
        QVERIFY(manager->SaveProject(calculated));
        const QByteArray project = ReadFileBytes(calculated);
        const QByteArray element = ModuleElement(project, p.element.constData());
        for (const QString& kept : {to, to2})
            QVERIFY2(kept.isEmpty() || QuorelAuxiliary::FromProjectFileBytes(element).contains(kept), qPrintable(kept));

        said = OpenAnswering(manager, calculated, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QString shownSlab;
        QString shownNotice = QStringLiteral("?");
        bool changed = true;
        AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* roomDialog) {
            shownSlab = Child<QComboBox>(roomDialog, "m_pOverlapeTypeCmb")->currentText();
            const QLabel* notice = roomDialog->findChild<QLabel*>(QStringLiteral("m_pPipeNotice"));
            shownNotice = notice && notice->isVisibleTo(roomDialog) ? notice->text() : QString();
            const auto* record = qobject_cast<QuorelModuleSkeleton::CRecordDialog*>(roomDialog);
            changed = !record || record->HasChanges();
            Child<QPushButton>(roomDialog, "okButton")->click();
        });
        roomsTable->setCurrentCell(0, 0);
        Child<QPushButton>(rooms, "m_pModRoomBtn")->click();
        QCOMPARE(PendingAnswers(), 0);
        QStringList boxes;
        for (const ShownDialog& dialog : AnsweredDialogs())
            if (dialog.className == QLatin1String("QMessageBox"))
                boxes << dialog.text;
        ClearAnswers();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
        QCOMPARE(shownSlab, slabShown);
        if (pipeSaid.isEmpty())
            QCOMPARE(shownNotice, QString());
        else
            QVERIFY2(shownNotice.contains(pipeSaid) && shownNotice.endsWith(QStringLiteral("Проект сохраняет свои.")),
                     qPrintable(shownNotice));
        QVERIFY(!changed);
        QVERIFY(!module->HasChanges());

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QString difference = FirstDifference(element, ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The rooms page of a manual example opened on a copy of the program's
    // database: where the pipe database holds other numbers for a room's
    // or a wall's pipe than the project (the underfloor room's inner Ø
    // 12.95 mm where the base's became 13.5 mm; the wall example's roughness
    // 0.01 mm where the base holds 0.007 mm), the page says it under the
    // rooms, naming the room (and wall), the pipe and each number with the
    // base's value and the project's, and that the project keeps its own; a
    // project as the base gives it shows no notice. Nothing is marked
    // changed and the save holds the project's numbers.
    void pageSaysThePipeTheBaseGivesOtherwise_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("from"); // the project's text changed (none: the example)
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("statement"); // the database changed (none: the program's)
        QTest::addColumn<QStringList>("said");  // the lines of the notice; none: no notice
        const QString pipe = QStringLiteral("Металлопластиковые 16х2.0");
        QTest::newRow("underfloor, inner diameter 12.95 kept, the base's 13.5")
            << "floor" << "<PipeDiamInside value=\"12\"/>" << "<PipeDiamInside value=\"12.95\"/>"
            << QStringLiteral("UPDATE PIPES SET d_inside = '13.5' WHERE pipeType = '%1'").arg(pipe)
            << QStringList{QStringLiteral("В базе труб другие значения, чем в проекте:"),
                           QStringLiteral("«Гостиная», труба \"%1\": Внутренний Ø, мм: 13.5 (в проекте 12.95)").arg(pipe),
                           QStringLiteral("Проект сохраняет свои.")};
        QTest::newRow("underfloor as the base") << "floor" << QString() << QString() << QString() << QStringList();
        QTest::newRow("wall heating, roughness 0.01 kept, the base's 0.007")
            << "wall" << QString() << QString() << QString()
            << QStringList{QStringLiteral("В базе труб другие значения, чем в проекте:"),
                           QStringLiteral("«Спальня / Стена 1», труба \"%1\": Шероховатость, мм: 0.007 (в проекте 0.01)").arg(pipe),
                           QStringLiteral("«Спальня / Стена 2», труба \"%1\": Шероховатость, мм: 0.007 (в проекте 0.01)").arg(pipe),
                           QStringLiteral("Проект сохраняет свои.")};
        QTest::newRow("wall heating as the base")
            << "wall" << QString() << QString()
            << QStringLiteral("UPDATE PIPES SET roughness = '0.01' WHERE pipeType = '%1'").arg(pipe) << QStringList();
    }

    void pageSaysThePipeTheBaseGivesOtherwise()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, statement);
        QFETCH(QStringList, said);
        const CPlugin p = Plugin(plugin);
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("changed.sqlite"));
        MakeChangedProgramDatabase(base, statement);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<CCommonDatabaseSet> holder(new CCommonDatabaseSet(base));
        QVERIFY(holder->IsOpen());
        ClearAnswers();
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        QString path = ExampleProjectPath(p.example);
        if (!from.isEmpty())
        {
            const QByteArray changed = SpoiltExample(p.example, {{from, to}});
            QVERIFY(!changed.isEmpty());
            path = dir.filePath(QStringLiteral("changed.xml"));
            QVERIFY(WriteFileBytes(path, changed));
        }
        const QStringList opened = OpenAnswering(manager, path, QStringLiteral("\nМодуль \""));
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char('\n'))));
        QuorelInterfaces::IQuorelAddonModule* module = manager->GetModuleByType(p.type);
        const std::vector<QuorelInterfaces::Layout*>* layouts = manager->GetModuleLayouts(module->GetName());
        QVERIFY(layouts && !layouts->empty());
        QWidget* rooms = layouts->front()->page;
        QVERIFY(QMetaObject::invokeMethod(rooms, "OnActivated", Q_ARG(int, 1)));
        const QLabel* notice = Child<QLabel>(rooms, "m_pPipeNotice");
        QVERIFY(notice);
        if (said.isEmpty())
            QVERIFY2(notice->isHidden(), qPrintable(notice->text()));
        else
        {
            QVERIFY(!notice->isHidden());
            QCOMPARE(notice->text().split(QLatin1Char('\n')), said);
        }
        QVERIFY(!module->HasChanges());
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QString difference = FirstDifference(ModuleElement(ReadFileBytes(path), p.element.constData()),
                                                   ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The wall-heating example through its dialogs, as the program's
    // reference database gives its settlement another street temperature
    // (-24 °C) than the project's walls hold (-26 °C): every wall of every
    // room opened and accepted untouched, then the room. Nothing is asked,
    // the wall dialog shows the wall's -26 and says the database's -24, and
    // the module's element is saved as the example holds it.
    void wallExampleAcceptedUntouchedKeepsItsData()
    {
        const CPlugin p = Plugin(QStringLiteral("wall"));
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QString example = ExampleProjectPath(p.example);
        const QStringList said = OpenAnswering(manager, example, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        const std::vector<QuorelInterfaces::Layout*>* layouts =
            manager->GetModuleLayouts(manager->GetModuleByType(p.type)->GetName());
        QVERIFY(layouts && !layouts->empty());
        QWidget* rooms = layouts->front()->page;
        QTableWidget* roomsTable = Child<QTableWidget>(rooms, "m_pRoomsTable");
        QVERIFY(roomsTable && roomsTable->rowCount() > 0);

        QStringList streetShown;
        QStringList noticeShown;
        QStringList unexpected;
        for (int room = 0; room < roomsTable->rowCount(); ++room)
        {
            ClearAnswers();
            AnswerNextDialog(QStringLiteral("Помещения"), [&](QDialog* roomDialog) {
                QTableWidget* walls = Child<QTableWidget>(roomDialog, "m_pWallsTable");
                for (int wall = 0; walls && wall < walls->rowCount(); ++wall)
                {
                    walls->setCurrentCell(wall, 0);
                    AnswerNextDialog(QStringLiteral("Теплотехнический расчёт - стены"), [&](QDialog* wallDialog) {
                        streetShown << Child<QLineEdit>(wallDialog, "m_pTemp1")->text();
                        const QLabel* notice = wallDialog->findChild<QLabel*>(QStringLiteral("m_pClimateNotice"));
                        noticeShown << (notice && notice->isVisibleTo(wallDialog) ? notice->text() : QString());
                        Child<QPushButton>(wallDialog, "okButton")->click();
                    });
                    Child<QPushButton>(roomDialog, "m_pModWallBtn")->click();
                    for (const ShownDialog& dialog : AnsweredDialogs())
                        if (dialog.className == QLatin1String("QMessageBox"))
                            unexpected << dialog.text;
                    ClearAnswers();
                }
                Child<QPushButton>(roomDialog, "okButton")->click();
            });
            roomsTable->setCurrentCell(room, 0);
            Child<QPushButton>(rooms, "m_pModRoomBtn")->click();
            QCOMPARE(PendingAnswers(), 0);
            for (const ShownDialog& dialog : AnsweredDialogs())
                if (dialog.className == QLatin1String("QMessageBox"))
                    unexpected << dialog.text;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
        ClearAnswers();
        // The example's "Спальня": "Стена 1" faces the street at -26 °C,
        // "Стена 2" a room at 20 °C.
        QVERIFY2(streetShown.contains(QStringLiteral("-26")), qPrintable(streetShown.join(QLatin1Char(' '))));
        const int street = streetShown.indexOf(QStringLiteral("-26"));
        QCOMPARE(noticeShown.at(street), QStringLiteral("В климатической базе для населённого пункта проекта: -24 °C."));
        QCOMPARE(noticeShown.at(streetShown.indexOf(QStringLiteral("20"))), QString());
        // Nothing changed: no «*».
        QVERIFY(!manager->GetModuleByType(p.type)->HasChanges());

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QByteArray before = ModuleElement(ReadFileBytes(example), p.element.constData());
        const QString difference = FirstDifference(before, ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The underfloor example through its room dialog: every room opened and
    // accepted untouched. The example's results are those of today's rules
    // (the loop's zone lengths 53.333 and 26.667 m of its 80 m, in
    // proportion to the zones' pipe lengths 4/0.075 = 53.333 m and
    // 16/0.15 = 106.667 m: 80 · 53.333/160 = 26.667 m in the edge zone), so
    // nothing is asked, the ground slab's stored -26 °C is shown as stored
    // with the climate database's -24 °C said beside it, and the module's
    // element is saved as the example holds it.
    void floorExampleAcceptedUntouchedKeepsItsData_data()
    {
        QTest::addColumn<bool>("calculate");
        QTest::newRow("accepted") << false;
        QTest::newRow("calculated, accepted") << true;
    }

    void floorExampleAcceptedUntouchedKeepsItsData()
    {
        QFETCH(bool, calculate);
        const CPlugin p = Plugin(QStringLiteral("floor"));
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QString example = ExampleProjectPath(p.example);
        const QStringList said = OpenAnswering(manager, example, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        const std::vector<QuorelInterfaces::Layout*>* layouts =
            manager->GetModuleLayouts(manager->GetModuleByType(p.type)->GetName());
        QVERIFY(layouts && !layouts->empty());
        QWidget* rooms = layouts->front()->page;
        QTableWidget* roomsTable = Child<QTableWidget>(rooms, "m_pRoomsTable");
        QVERIFY(roomsTable && roomsTable->rowCount() > 0);

        QStringList underShown;
        QStringList noticeShown;
        QStringList unexpected;
        for (int room = 0; room < roomsTable->rowCount(); ++room)
        {
            ClearAnswers();
            AnswerNextDialog(QStringLiteral("Теплотехнический расчёт"), [&](QDialog* roomDialog) {
                underShown << Child<QLineEdit>(roomDialog, "m_pTempUnder")->text();
                const QLabel* notice = roomDialog->findChild<QLabel*>(QStringLiteral("m_pClimateNotice"));
                noticeShown << (notice && notice->isVisibleTo(roomDialog) ? notice->text() : QString());
                if (calculate)
                    Child<QPushButton>(roomDialog, "m_pCalculateBtn")->click();
                Child<QPushButton>(roomDialog, "okButton")->click();
            });
            roomsTable->setCurrentCell(room, 0);
            Child<QPushButton>(rooms, "m_pModRoomBtn")->click();
            for (const ShownDialog& dialog : AnsweredDialogs())
                if (dialog.className == QLatin1String("QMessageBox"))
                    unexpected << dialog.text;
        }
        ClearAnswers();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
        // "Гостиная" lies on the ground at the -26 °C it was stored with;
        // the program's climate database gives its settlement -24 °C.
        QCOMPARE(underShown, QStringList{QStringLiteral("-26")});
        QCOMPARE(noticeShown,
                 QStringList{QStringLiteral("В климатической базе для населённого пункта проекта: -24 °C.")});
        // Nothing changed: no «*».
        QuorelInterfaces::IQuorelAddonModule* module = manager->GetModuleByType(p.type);
        QVERIFY(!module->HasChanges());

        // Step 2: every loop opened in «Петли и коллекторы» and accepted
        // untouched.
        QVERIFY(layouts->size() > 1);
        QWidget* loops = layouts->at(1)->page;
        QVERIFY(QMetaObject::invokeMethod(loops, "OnActivated", Q_ARG(int, 1)));
        auto* roomNames = Child<QComboBox>(loops, "m_pRoomNameCmb");
        QTableWidget* loopsTable = Child<QTableWidget>(loops, "m_pLoopsTable");
        int opened = 0;
        for (int room = 0; room < roomNames->count(); ++room)
        {
            roomNames->setCurrentIndex(room);
            for (int loop = 0; loop < loopsTable->rowCount(); ++loop)
            {
                ClearAnswers();
                AnswerNextDialog(QStringLiteral("Петли и коллектор"), [](QDialog* loopDialog) {
                    Child<QPushButton>(loopDialog, "okButton")->click();
                });
                loopsTable->setCurrentCell(loop, 0);
                Child<QPushButton>(loops, "m_pModLoopBtn")->click();
                QCOMPARE(PendingAnswers(), 0);
                ++opened;
            }
        }
        ClearAnswers();
        QVERIFY(opened > 0);
        QVERIFY(!module->HasChanges());

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QByteArray before = ModuleElement(ReadFileBytes(example), p.element.constData());
        const QString difference = FirstDifference(before, ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Step 2 of the snow-melting example calculated again, by "Рассчитать"
    // and by "Пересчитать". Where the results the loops were calculated
    // with come out alike, nothing is asked and the element is saved as
    // the example holds it; where the example's results are stale (an
    // accepted coolant temperature of 44 °C), the loops' question is asked
    // once, answered "Нет", and the results of today's rules are saved: the
    // transfer layer 0.23 · 0.4 / 10 = 0.0092, the snowfall layer
    // 0.6 · 0.27/1.5 · 0.02 + 0.0092 = 0.01136, and the coolant temperature
    // ceil(56.461) = 57 °C (worked in the chapter's formulas: transfer
    // governs with Q = 553.416 W/m², η = 0.97340).
    void squareExampleCalculatedAgainKeepsItsData_data()
    {
        QTest::addColumn<QString>("staleTarget");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("questions");
        QTest::newRow("as stored, calculated") << QString() << "m_pCalculateBtn" << 0;
        QTest::newRow("as stored, calculated again") << QString() << "m_pCalculateBtn_2" << 0;
        QTest::newRow("stale, calculated") << "44" << "m_pCalculateBtn" << 1;
    }

    void squareExampleCalculatedAgainKeepsItsData()
    {
        QFETCH(QString, staleTarget);
        QFETCH(QString, button);
        QFETCH(int, questions);
        const CPlugin p = Plugin(QStringLiteral("square"));
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QString example = ExampleProjectPath(p.example);
        QString path = example;
        if (!staleTarget.isEmpty())
        {
            QDomDocument document;
            QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(example))));
            QDomElement target = Elements(document, p.element, QStringLiteral("Temp_prin")).at(0).toElement();
            QVERIFY(!target.isNull());
            target.setAttribute(QStringLiteral("value"), staleTarget);
            path = dir.filePath(QStringLiteral("stale.xml"));
            QVERIFY(WriteFileBytes(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));
        }
        const QStringList said = OpenAnswering(manager, path, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        const std::vector<QuorelInterfaces::Layout*>* layouts =
            manager->GetModuleLayouts(manager->GetModuleByType(p.type)->GetName());
        QVERIFY(layouts && layouts->size() >= 2);
        QWidget* step2 = layouts->at(1)->page;

        // Every box is answered "Нет" (and named) rather than left waiting.
        ClearAnswers();
        for (int i = 0; i < 3; ++i)
            AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Удалить данные гидравлического расчета?"));
        Child<QPushButton>(step2, button.toLatin1().constData())->click();
        QCoreApplication::processEvents();
        const QStringList asked = AnsweredTexts();
        ClearAnswers();
        QCOMPARE(asked.size(), questions);
        for (const QString& text : asked)
            QCOMPARE(text, QStringLiteral("Удалить данные гидравлического расчета?"));

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QByteArray before = ModuleElement(ReadFileBytes(example), p.element.constData());
        const QString difference = FirstDifference(before, ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QDomDocument savedDocument;
        QVERIFY(savedDocument.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(saved))));
        const auto value = [&](const char* tag) {
            return Elements(savedDocument, p.element, QString::fromLatin1(tag)).at(0).toElement().attribute(
                QStringLiteral("value")).toDouble();
        };
        QCOMPARE(value("Temp_prin"), 57.0);
        QVERIFY(qAbs(value("CalcSnowLevelShowMove") - 0.0092) < 1e-12);
        QVERIFY(qAbs(value("CalcSnowLevelShowFall") - 0.01136) < 1e-12);
        QVERIFY(qAbs(value("Temp_tn") - 56.461) < 0.001);
        QCOMPARE(Elements(savedDocument, p.element, QStringLiteral("Loop")).size(), 2);
    }

    // Step 1 of the snow-melting example: the transfer's air temperature was
    // stored as -26 °C where the program's climate database now gives the
    // settlement -24 °C. The field shows the stored -26, the notice says
    // the database's value, and nothing of the record changes.
    void squareExampleSaysTheDatabaseClimate()
    {
        const CPlugin p = Plugin(QStringLiteral("square"));
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QString example = ExampleProjectPath(p.example);
        const QStringList said = OpenAnswering(manager, example, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        const std::vector<QuorelInterfaces::Layout*>* layouts =
            manager->GetModuleLayouts(manager->GetModuleByType(p.type)->GetName());
        QVERIFY(layouts && !layouts->empty());
        QWidget* step1 = layouts->front()->page;
        QCOMPARE(Child<QLineEdit>(step1, "lineEdit_3")->text(), QStringLiteral("-26"));
        const QLabel* notice = Child<QLabel>(step1, "m_pClimateNotice");
        QVERIFY(!notice->isHidden());
        QVERIFY2(notice->text().startsWith(QStringLiteral("В базе климата для населённого пункта \"Санкт-Петербург\" другие значения:")),
                 qPrintable(notice->text()));
        QVERIFY2(notice->text().contains(QStringLiteral("Снегоперенос: температура воздуха, t°С: -24")),
                 qPrintable(notice->text()));
        QVERIFY2(notice->text().endsWith(QStringLiteral("Проект сохраняет свои.")), qPrintable(notice->text()));

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QByteArray before = ModuleElement(ReadFileBytes(example), p.element.constData());
        const QString difference = FirstDifference(before, ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Step 1 of the snow-melting example with the transfer's air
    // temperatures stored empty: no value, as stored, never the climate
    // database's -24 °C put in without a word. The project opens without a
    // box, the fields stay empty and marked, the notice gives the
    // database's value and says the project keeps its own, and the save
    // writes the values empty again, the rest as the example holds it.
    void squareEmptyTransferTemperatureStaysEmpty_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::newRow("air") << QStringList{QStringLiteral("TempCalc")};
        QTest::newRow("air and under the area")
            << QStringList{QStringLiteral("TempCalc"), QStringLiteral("TemCalcUnderShowMove")};
    }

    void squareEmptyTransferTemperatureStaysEmpty()
    {
        QFETCH(QStringList, emptied);
        const CPlugin p = Plugin(QStringLiteral("square"));
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        QByteArray expected = ModuleElement(ReadFileBytes(ExampleProjectPath(p.example)), p.element.constData());
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(ExampleProjectPath(p.example)))));
        for (const QString& tag : emptied)
        {
            Elements(document, p.element, tag).at(0).toElement().setAttribute(QStringLiteral("value"), QString());
            const QByteArray stored = "<" + tag.toLatin1() + " value=\"-26\"/>";
            QVERIFY(expected.contains(stored));
            expected.replace(stored, "<" + tag.toLatin1() + " value=\"\"/>");
        }
        const QString path = dir.filePath(QStringLiteral("empty.xml"));
        QVERIFY(WriteFileBytes(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));
        const QStringList said = OpenAnswering(manager, path, QStringLiteral("\nМодуль \""));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));

        const std::vector<QuorelInterfaces::Layout*>* layouts =
            manager->GetModuleLayouts(manager->GetModuleByType(p.type)->GetName());
        QVERIFY(layouts && !layouts->empty());
        QWidget* step1 = layouts->front()->page;
        const QLabel* notice = Child<QLabel>(step1, "m_pClimateNotice");
        const QColor marked = notice->palette().color(QPalette::Window);
        QStringList fields{QStringLiteral("lineEdit_3")};
        QStringList differences{QStringLiteral("Снегоперенос: температура воздуха, t°С: -24")};
        if (emptied.size() > 1)
        {
            fields << QStringLiteral("lineEdit_13");
            differences << QStringLiteral("Снегоперенос: температура воздуха под площадкой, t°С: -24");
        }
        for (const QString& field : fields)
        {
            const QLineEdit* edit = Child<QLineEdit>(step1, field.toLatin1().constData());
            QCOMPARE(edit->text(), QString());
            QCOMPARE(edit->palette().color(QPalette::Base), marked);
        }
        QVERIFY(!notice->isHidden());
        QVERIFY2(notice->text().startsWith(
                     QStringLiteral("В базе климата для населённого пункта \"Санкт-Петербург\" другие значения:")),
                 qPrintable(notice->text()));
        for (const QString& difference : differences)
            QVERIFY2(notice->text().contains(difference), qPrintable(notice->text()));
        QVERIFY2(notice->text().endsWith(QStringLiteral("Проект сохраняет свои.")), qPrintable(notice->text()));

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QString difference = FirstDifference(expected, ModuleElement(ReadFileBytes(saved), p.element.constData()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // One whole number of an example made bad: the tag of its element, which
    // of those elements (in document order below the module element), the
    // attribute and the text put there.
    void badWholeNumberIsSaid_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // The module element is saved as the example holds it: every layer
        // in its place with its number, every value as stored (a refused
        // temperature difference reads 0 instead).
        QTest::addColumn<bool>("savedAsExample");
        const QString number = QStringLiteral("LayerMaterialID");
        const QString notWhole = QStringLiteral("не является целым числом");
        const QString outside = QStringLiteral("вне допустимых пределов");
        const QString noNumber = QStringLiteral("не является числом");
        const QString noValue = QStringLiteral("значение не задано");
        QTest::newRow("floor room temperature difference 2.5")
            << "floor" << "TempDiff" << 1 << "value" << "2.5" << notWhole << false;
        QTest::newRow("floor room temperature difference 1e12")
            << "floor" << "TempDiff" << 1 << "value" << "1e12" << outside << false;
        QTest::newRow("floor room temperature difference nan")
            << "floor" << "TempDiff" << 1 << "value" << "nan" << noNumber << false;
        // The example's room holds the 15 K of a new room, which an empty
        // value keeps.
        QTest::newRow("floor room temperature difference empty")
            << "floor" << "TempDiff" << 1 << "value" << "" << noValue << true;
        // A coolant named by nothing is refused and said, never taken as
        // the new project's «Вода» without a word.
        const QString noCoolant = QStringLiteral("теплоноситель не задан");
        QTest::newRow("floor coolant empty") << "floor" << "CoolantType" << 0 << "value" << "" << noCoolant << true;
        QTest::newRow("wall coolant empty") << "wall" << "CoolantType" << 0 << "value" << "" << noCoolant << true;
        QTest::newRow("floor layer over -1") << "floor" << "LayerMaterialOver" << 0 << number << "-1" << outside << true;
        QTest::newRow("floor layer under -1")
            << "floor" << "LayerMaterialUnder" << 0 << number << "-1" << outside << true;
        QTest::newRow("floor layer over 2.5")
            << "floor" << "LayerMaterialOver" << 0 << number << "2.5" << notWhole << true;
        QTest::newRow("floor layer over empty")
            << "floor" << "LayerMaterialOver" << 0 << number << "" << noValue << true;
        QTest::newRow("floor layer under empty")
            << "floor" << "LayerMaterialUnder" << 0 << number << "" << noValue << true;
        QTest::newRow("wall layer over -1") << "wall" << "LayerMaterialOver" << 0 << number << "-1" << outside << true;
        QTest::newRow("wall layer under -1") << "wall" << "LayerMaterialUnder" << 0 << number << "-1" << outside << true;
        QTest::newRow("second wall layer over -1")
            << "wall" << "LayerMaterialOver" << 1 << number << "-1" << outside << true;
        QTest::newRow("second wall layer under -1")
            << "wall" << "LayerMaterialUnder" << 1 << number << "-1" << outside << true;
        QTest::newRow("wall layer under 1e12")
            << "wall" << "LayerMaterialUnder" << 0 << number << "1e12" << outside << true;
        QTest::newRow("wall layer over empty") << "wall" << "LayerMaterialOver" << 0 << number << "" << noValue << true;
        QTest::newRow("second wall layer under empty")
            << "wall" << "LayerMaterialUnder" << 1 << number << "" << noValue << true;
        QTest::newRow("snow layer over 2.5")
            << "square" << "LayerMaterialOver" << 1 << number << "2.5" << notWhole << true;
        QTest::newRow("snow layer over 1e12")
            << "square" << "LayerMaterialOver" << 1 << number << "1e12" << outside << true;
        QTest::newRow("snow layer over nan")
            << "square" << "LayerMaterialOver" << 1 << number << "nan" << noNumber << true;
        QTest::newRow("snow first layer over -1")
            << "square" << "LayerMaterialOver" << 0 << number << "-1" << outside << true;
        QTest::newRow("snow second layer over -1")
            << "square" << "LayerMaterialOver" << 1 << number << "-1" << outside << true;
        QTest::newRow("snow layer under -1")
            << "square" << "LayerMaterialUnder" << 0 << number << "-1" << outside << true;
        // The 8 cm top layer stays on top, the example's six results as
        // they are.
        QTest::newRow("snow first layer over empty")
            << "square" << "LayerMaterialOver" << 0 << number << "" << noValue << true;
        QTest::newRow("snow second layer over empty")
            << "square" << "LayerMaterialOver" << 1 << number << "" << noValue << true;
        QTest::newRow("snow layer under empty")
            << "square" << "LayerMaterialUnder" << 0 << number << "" << noValue << true;
    }

    void badWholeNumberIsSaid()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, tag);
        QFETCH(int, index);
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QFETCH(bool, savedAsExample);
        const CPlugin p = Plugin(plugin);
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, p.file, &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);

        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(ExampleProjectPath(p.example)))));
        QDomElement bad = Elements(document, p.element, tag).at(index).toElement();
        QVERIFY(!bad.isNull());
        bad.setAttribute(attribute, text);
        const QString path = dir.filePath(QStringLiteral("bad.xml"));
        QVERIFY(WriteFileBytes(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));

        // Said once, with its element, attribute, value and why.
        const QStringList said = OpenAnswering(manager, path, QStringLiteral("\nМодуль \""));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(tag + QLatin1Char('>'))
                     && said.first().contains(QStringLiteral("атрибут \"%1\"").arg(attribute))
                     && said.first().contains(text) && said.first().contains(reason),
                 qPrintable(said.first()));

        // Saved, no layer is lost and no number is written that is not read
        // back; the saved project opens without a word.
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        QDomDocument savedDocument;
        QVERIFY(savedDocument.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(saved))));
        for (const QString& layers : {QStringLiteral("LayerMaterialOver"), QStringLiteral("LayerMaterialUnder")})
        {
            const QDomNodeList before = Elements(document, p.element, layers);
            const QDomNodeList after = Elements(savedDocument, p.element, layers);
            QCOMPARE(after.size(), before.size());
            QStringList materials;
            for (int i = 0; i < before.size(); ++i)
                materials << before.at(i).toElement().attribute(QStringLiteral("LayerMaterial"));
            for (int i = 0; i < after.size(); ++i)
            {
                const QDomElement layer = after.at(i).toElement();
                QVERIFY(materials.removeOne(layer.attribute(QStringLiteral("LayerMaterial"))));
                bool whole = false;
                const int id = layer.attribute(QStringLiteral("LayerMaterialID")).toInt(&whole);
                QVERIFY2(whole && id >= 0, qPrintable(layer.attribute(QStringLiteral("LayerMaterialID"))));
            }
        }
        const QStringList again = OpenAnswering(manager, saved, QStringLiteral("\nМодуль \""));
        QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1Char('\n'))));
        if (savedAsExample)
        {
            const QString difference =
                FirstDifference(ModuleElement(ReadFileBytes(ExampleProjectPath(p.example)), p.element.constData()),
                                ModuleElement(ReadFileBytes(saved), p.element.constData()));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
};

QTEST_MAIN(TestSurfaceProjectFiles)
#include "tst_surface_project_files.moc"
