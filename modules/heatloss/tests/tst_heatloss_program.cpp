// The heat-loss example through the running program's module manager, on
// the program's own database: the climate the project keeps for its place
// where the shipped climate base gives the place other values.

#include "ModalAnswerer.h"
#include "ProgramFixture.h"

#include <QLabel>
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
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatloss.xml");
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        const QByteArray before = ModuleElement(ReadBytes(ExamplePath()), "QuorelHeatLoss");
        QVERIFY(!before.isEmpty());
        QCOMPARE(ModuleElement(ReadBytes(saved), "QuorelHeatLoss"), before);
    }
};

QTEST_MAIN(TestHeatLossProgram)
#include "tst_heatloss_program.moc"
