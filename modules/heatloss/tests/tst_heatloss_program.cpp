// The heat-loss example through the running program's module manager, on
// the program's own database: the climate the project keeps for its place
// where the shipped climate base gives the place other values.

#include "ModalAnswerer.h"
#include "ExampleFiles.h"
#include "ProgramFixture.h"
#include "ProjectFileText.h"

#include "FixtureDatabase.h"

#include <QComboBox>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Расчёт теплопотерь");

QString ExamplePath()
{
    return ExampleProjectPath(QStringLiteral("heatloss.xml"));
}

// The example's text with one text (there once) replaced; empty when it is
// not there once.
QByteArray SpoiltExample(const QString& from, const QString& to)
{
    QString text = QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(ExamplePath()));
    if (text.count(from) != 1)
        return QByteArray();
    return QuorelAuxiliary::ToProjectFileBytes(text.replace(from, to));
}

// The example's text with each text of the pairs (there once) replaced;
// empty when one is not there once.
QByteArray ChangedExample(const std::vector<std::pair<QString, QString>>& changes)
{
    QString text = QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(ExamplePath()));
    for (const auto& change : changes)
    {
        if (text.count(change.first) != 1)
            return QByteArray();
        text.replace(change.first, change.second);
    }
    return QuorelAuxiliary::ToProjectFileBytes(text);
}

// A copy at path of the program's reference database changed by an SQL
// statement, opened as the program opens it (the test checks it).
std::unique_ptr<CCommonDatabaseSet> ChangedProgramDatabase(const QString& path, const QString& statement)
{
    if (!QFile::copy(QuorelTest::ProgramDatabasePath(), path))
        return nullptr;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    bool changed = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("changed"));
        db.setDatabaseName(path);
        if (db.open())
        {
            QSqlQuery query(db);
            changed = query.exec(statement) && query.numRowsAffected() > 0;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("changed"));
    if (!changed)
        return nullptr;
    return QuorelTest::OpenDatabaseSayingWhy(path);
}

const QString kGlazing = QStringLiteral("Двухкамерный стеклопакет из стекла обычного: дерево или ПВХ: ");

} // namespace

class TestHeatLossProgram : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    // The example keeps Санкт-Петербург at -26 °C, -1.8 °C and 220 days;
    // the shipped base gives -24 °C, -1.3 °C and 213 days. Step 1 shows the
    // project's values, says the base's beside them, and nothing changes:
    // the save writes the example's element again.
    void exampleSaysTheBaseClimate()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, QStringLiteral("QuorelHeatLoss.so"), &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        QuorelTest::ClearAnswers();
        QVERIFY(manager->OpenProject(ExamplePath()));
        QVERIFY2(QuorelTest::AnsweredDialogs().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join(QLatin1Char('\n'))));
        const std::vector<QuorelInterfaces::Layout*>* layouts = manager->GetModuleLayouts(kModuleName);
        QVERIFY(layouts && layouts->size() == 3);
        QWidget* step1 = layouts->front()->page;
        QCOMPARE(Child<QLineEdit>(step1, "lineEdit_2")->text(), QStringLiteral("-26"));
        QCOMPARE(Child<QLineEdit>(step1, "lineEdit_3")->text(), QStringLiteral("-1.8"));
        QCOMPARE(Child<QLineEdit>(step1, "lineEdit_4")->text(), QStringLiteral("220"));
        const QLabel* notice = Child<QLabel>(step1, "m_pClimateNotice");
        QVERIFY(notice && !notice->isHidden());
        const QString text = notice->text();
        QCOMPARE(text, QStringLiteral("В базе климата для \"Санкт-Петербург\" другие значения: tн -24 °С, tот -1.3 °С, "
                                      "zот 213 сут. Проект сохраняет свои."));
        QVERIFY(notice->toolTip().startsWith(QStringLiteral("tн — Расчетная (для отопления) температура наружного воздуха")));

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        const QByteArray before = ModuleElement(ReadFileBytes(ExamplePath()), "QuorelHeatLoss");
        QVERIFY(!before.isEmpty());
        QCOMPARE(ModuleElement(ReadFileBytes(saved), "QuorelHeatLoss"), before);
    }

    // The example with one stored value changed, opened through the module
    // manager: a mode's building type the project's particulars do not
    // list (an unknown or an empty one) is kept and said once as the project
    // opens, with its value, element and attribute, and step 1 shows it
    // marked "(нет в базе)", never the list's first type unmarked; a layer
    // whose material the material database lacks is kept and said on
    // step 2. Nothing changes: the save holds the element as the file does,
    // and opens saying the same.
    void storedValueKeptAndSaid_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("said");   // a part of the one box at opening; empty: none
        QTest::addColumn<QString>("shown");  // the mode's type on step 1, or a part of step 2's notice
        // The mode of step 1 (a room's copy of its mode lies deeper).
        const QString type = QStringLiteral("\n   <BuildingType value=\"Жилое многоквартирное\"/>");
        QTest::newRow("mode's building type unknown")
            << type << "\n   <BuildingType value=\"Нечто\"/>"
            << "\"Нечто\" (элемент QuorelHeatLoss/Tab1Data/Mode/BuildingType, атрибут value)"
            << "Нечто (нет в базе)";
        QTest::newRow("mode's building type empty")
            << type << "\n   <BuildingType value=\"\"/>"
            << "\"\" (элемент QuorelHeatLoss/Tab1Data/Mode/BuildingType, атрибут value)" << "\"\" (нет в базе)";
        QTest::newRow("layer's material deleted from the base")
            << "LayerMaterial=\"Кирпичная кладка из кирпича керамического и силикатного пустотного: Керамического "
               "плотностью 1400 кг/м3 (брутто) на цементно-песчаном растворе 1600\""
            << "LayerMaterial=\"Кирпичная кладка прежней базы: Кирпич удалённый\"" << QString()
            << "Материалов этих слоёв нет в базе материалов:";
    }

    void storedValueKeptAndSaid()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, said);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, QStringLiteral("QuorelHeatLoss.so"), &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QByteArray project = SpoiltExample(from, to);
        QVERIFY2(!project.isEmpty(), qPrintable(from));
        const QString path = dir.filePath(QStringLiteral("spoilt.xml"));
        QVERIFY(WriteFileBytes(path, project));
        const QStringList opened = OpenAnswering(manager, path);
        if (said.isEmpty())
            QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char('\n'))));
        else
        {
            QCOMPARE(opened.size(), 1);
            QVERIFY2(opened.first().startsWith(QStringLiteral("Проект хранит назначение здания"))
                         && opened.first().contains(said) && opened.first().contains(QStringLiteral("Проект сохраняет его")),
                     qPrintable(opened.first()));
        }
        const std::vector<QuorelInterfaces::Layout*>* layouts = manager->GetModuleLayouts(kModuleName);
        QVERIFY(layouts && layouts->size() == 3);
        if (said.isEmpty())
        {
            const QLabel* notice = Child<QLabel>(layouts->at(1)->page, "m_pMaterialNotice");
            QVERIFY(notice && notice->isVisibleTo(layouts->at(1)->page));
            QVERIFY2(notice->text().contains(shown) && notice->text().contains(QStringLiteral("Кирпич удалённый")),
                     qPrintable(notice->text()));
        }
        else
        {
            auto* modes = Child<QTableWidget>(layouts->front()->page, "m_pModesTableWidget");
            QVERIFY(modes && modes->rowCount() > 0);
            auto* types = qobject_cast<QComboBox*>(modes->cellWidget(0, 1));
            QVERIFY(types);
            QCOMPARE(types->currentText(), shown);
        }
        QVERIFY(!manager->GetModuleByType(11)->HasChanges());
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        QCOMPARE(ModuleElement(ReadFileBytes(saved), "QuorelHeatLoss"), ModuleElement(project, "QuorelHeatLoss"));
        QCOMPARE(OpenAnswering(manager, saved), opened);
    }

    // A group's storey the storey list lacks is kept as stored and said once
    // as the project opens, with its value, element and attribute; the group
    // dialog shows it marked. Nothing changes: the save holds the element as
    // the file does.
    void storeyKeptAndSaid_data()
    {
        QTest::addColumn<QString>("storey");
        QTest::newRow("unknown") << QStringLiteral("40");
        QTest::newRow("a word") << QStringLiteral("чердак");
    }

    void storeyKeptAndSaid()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QFETCH(QString, storey);
        QTemporaryDir dir;
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, QStringLiteral("QuorelHeatLoss.so"), &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QByteArray project =
            SpoiltExample(QStringLiteral("<Floor value=\"1\"/>"), QStringLiteral("<Floor value=\"%1\"/>").arg(storey));
        QVERIFY(!project.isEmpty());
        const QString path = dir.filePath(QStringLiteral("storey.xml"));
        QVERIFY(WriteFileBytes(path, project));
        const QStringList opened = OpenAnswering(manager, path);
        QCOMPARE(opened.size(), 1);
        const QString said = QStringLiteral("Этаж: \"%1\" нет в списке программы, сохранено как записано "
                                            "(элемент <QuorelHeatLoss/Tab3Data/Group/Floor>, атрибут \"value\")")
                                 .arg(storey);
        QVERIFY2(opened.first().contains(said), qPrintable(opened.first()));
        QVERIFY(!manager->GetModuleByType(11)->HasChanges());
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        QCOMPARE(ModuleElement(ReadFileBytes(saved), "QuorelHeatLoss"), ModuleElement(project, "QuorelHeatLoss"));
    }

    // The example's window of the base's type «Двухкамерный стеклопакет из
    // стекла обычного: дерево или ПВХ» holding the base's K 1.961 of its own,
    // opened on a copy of the program's database whose type now gives K
    // 1.8: step 3 says the opening with both values and that the project
    // keeps its own, the building total stays the example's 6119.04 W and the
    // save writes the element as the file holds it. On the program's own
    // database (K 1.961) nothing is said.
    void openingTypeTheBaseChangedIsSaidOnStep3_data()
    {
        QTest::addColumn<QString>("statement"); // empty: the program's database
        QTest::addColumn<QString>("said");      // empty: no notice
        QTest::newRow("base gives 1.8")
            << QStringLiteral("UPDATE EMBRASURES SET K_teploperedachi = '1.8' WHERE SortID = 10")
            << QStringLiteral("K теплопередачи, Вт/м2 К: 1.8 (в проекте 1.961)");
        QTest::newRow("base as the project") << QString() << QString();
    }

    void openingTypeTheBaseChangedIsSaidOnStep3()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QFETCH(QString, statement);
        QFETCH(QString, said);
        QTemporaryDir dir;
        std::unique_ptr<CCommonDatabaseSet> changed;
        if (!statement.isEmpty())
        {
            changed = ChangedProgramDatabase(dir.filePath(QStringLiteral("changed.sqlite")), statement);
            QVERIFY2(changed && changed->IsOpen(), qPrintable(statement));
        }
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, QStringLiteral("QuorelHeatLoss.so"), &m_tabs, changed ? changed.get() : m_holder.get(),
                           manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QString byNorms = QStringLiteral("По нормам: : ");
        const QByteArray project = ChangedExample(
            {{QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ: ") + byNorms, QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ: ") + kGlazing},
             {QStringLiteral("<EmbrasureTypeKHeatTransfer value=\"0\"/>"),
              QStringLiteral("<EmbrasureTypeKHeatTransfer value=\"1.961\"/>")},
             {QStringLiteral("<EmbrasureTypeType value=\"") + byNorms,
              QStringLiteral("<EmbrasureTypeType value=\"") + kGlazing}});
        QVERIFY(!project.isEmpty());
        const QString path = dir.filePath(QStringLiteral("window.xml"));
        QVERIFY(WriteFileBytes(path, project));
        const QStringList opened = OpenAnswering(manager, path);
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char('\n'))));
        const std::vector<QuorelInterfaces::Layout*>* layouts = manager->GetModuleLayouts(kModuleName);
        QVERIFY(layouts && layouts->size() == 3);
        QWidget* step3 = layouts->at(2)->page;
        const QLabel* notice = Child<QLabel>(step3, "m_pOpeningNotice");
        QVERIFY(notice);
        if (said.isEmpty())
            QVERIFY2(!notice->isVisibleTo(step3), qPrintable(notice->text()));
        else
        {
            QVERIFY(notice->isVisibleTo(step3));
            const QString text = notice->text();
            QVERIFY2(text.startsWith(QStringLiteral("В базе проёмов для типов этих проёмов другие значения:\n"))
                         && text.contains(QStringLiteral("\"ОКНА И БАЛКОННЫЕ ДВЕРИ: Двухкамерный стеклопакет"))
                         && text.contains(said) && text.endsWith(QStringLiteral("Проект сохраняет свои.")),
                     qPrintable(text));
        }
        QCOMPARE(Child<QLineEdit>(step3, "lineEdit_4")->text(), QStringLiteral("6119.04"));
        QVERIFY(!manager->GetModuleByType(11)->HasChanges());
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        QCOMPARE(ModuleElement(ReadFileBytes(saved), "QuorelHeatLoss"), ModuleElement(project, "QuorelHeatLoss"));
        owner.reset();
    }

    // The example opened on a copy of the program's database from which
    // the brick of its wall's layer is deleted: step 2 says the layer and
    // its material, and that the project keeps the layer's values; nothing
    // changes.
    void materialDeletedFromTheBaseIsSaidOnStep2()
    {
        if (!QuorelTest::ProjectManagerBuilt())
            QSKIP("the project settings module is not built");
        QTemporaryDir dir;
        std::unique_ptr<CCommonDatabaseSet> changed =
            ChangedProgramDatabase(dir.filePath(QStringLiteral("changed.sqlite")),
                                   QStringLiteral("DELETE FROM MATERIALS WHERE SortID = 24"));
        QVERIFY(changed && changed->IsOpen());
        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, QStringLiteral("QuorelHeatLoss.so"), &m_tabs, changed.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);
        const QStringList opened = OpenAnswering(manager, ExamplePath());
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char('\n'))));
        const std::vector<QuorelInterfaces::Layout*>* layouts = manager->GetModuleLayouts(kModuleName);
        QVERIFY(layouts && layouts->size() == 3);
        QWidget* step2 = layouts->at(1)->page;
        const QLabel* notice = Child<QLabel>(step2, "m_pMaterialNotice");
        QVERIFY(notice && notice->isVisibleTo(step2));
        QVERIFY2(notice->text().contains(QStringLiteral("Материалов этих слоёв нет в базе материалов:"))
                     && notice->text().contains(QStringLiteral("Керамического плотностью 1400 кг/м3"))
                     && notice->text().contains(QStringLiteral("Проект сохраняет значения слоёв.")),
                 qPrintable(notice->text()));
        QVERIFY(!manager->GetModuleByType(11)->HasChanges());
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(manager->SaveProject(saved));
        QCOMPARE(ModuleElement(ReadFileBytes(saved), "QuorelHeatLoss"),
                 ModuleElement(ReadFileBytes(ExamplePath()), "QuorelHeatLoss"));
        owner.reset();
    }
};

QTEST_MAIN(TestHeatLossProgram)
#include "tst_heatloss_program.moc"
