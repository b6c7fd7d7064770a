// The heat-loss example through the running program's module manager, on
// the program's own database: the climate the project keeps for its place
// where the shipped climate base gives the place other values.

#include "ModalAnswerer.h"
#include "ExampleFiles.h"
#include "ProgramFixture.h"
#include "ProjectFileText.h"

#include <QComboBox>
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
};

QTEST_MAIN(TestHeatLossProgram)
#include "tst_heatloss_program.moc"
