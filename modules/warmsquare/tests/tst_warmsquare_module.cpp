// The snow-melting plug-in: identity, pages, the modification test over the
// whole record, save and load of a project (a second save byte for byte the
// first) and a project without the module's element. Loading through the
// module manager is checked for every plug-in by tests/plugins.

#include "FieldKeys.h"
#include "CQuorelWarmSquare.h"
#include "CTab_01.h"
#include "CTab_03.h"
#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "WS_TestModule.h"
#include "ProjectData.h"
#include "ProjectChanges.h"
#include "ProjectFileText.h"
#include "ui_WS_CTab01.h"

#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QuorelWarmSquare;

// Laid out on the fixture database; the report manager's box stays among
// the answered.
class TestWarmSquareModule : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquareModule() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManager) {}

private:
    ModulePtr Laid() { return LaidOut(); }

private slots:
    void identity()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        QCOMPARE(module->GetModuleType(), 16);
        QCOMPARE(module->GetName(), QStringLiteral("Обогрев площадок"));
        QCOMPARE(module->GetGroup(), QStringLiteral("Отопление"));
        QCOMPARE(module->GetSubgroup(), QStringLiteral("Системы встроенного обогрева"));
        QCOMPARE(module->GetVersion(), QStringLiteral("3.0.0"));
        QCOMPARE(module->GetLayouts()->size(), std::size_t(3));
        QCOMPARE(module->GetSectionTitle(2), QStringLiteral("Расчёт обогрева открытых площадок"));
        QCOMPARE(module->GetSectionTitle(3), QStringLiteral("Гидравлический расчёт"));
        QCOMPARE(module->GetSectionTitle(1), QString());
        QCOMPARE(module->GetStampText(), QStringLiteral("Расчёт обогрева открытых площадок"));
        QCOMPARE(module->GetTables().Schemes.size(), std::size_t(18));
        QVERIFY(!module->IsModified());
    }

    // A value typed on step 1 marks the module changed once its edit ends
    // and writes no element; showing the pages changes nothing; the exit
    // question's comparison still finds the change.
    void typingWritesNoElement()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        module->GetTab1()->OnActivated(1);
        module->GetTab3()->OnActivated(1);
        QVERIFY(!module->HasChanges());
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
        QLineEdit* width = module->GetTab1()->Form()->lineEdit_14;
        const double inForce = module->GetData().SquareWidth;
        QVERIFY(inForce != 12.0);
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("12"));
        // While it is typed the record keeps the value in force.
        QCOMPARE(module->GetData().SquareWidth, inForce);
        QTest::keyClick(width, Qt::Key_Tab);
        if (QuorelModuleSkeleton::FieldValueOf(width)->IsEditing())
            QuorelTest::LeaveField(width); // an offscreen window kept the focus
        QCOMPARE(module->GetData().SquareWidth, 12.0);
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());
    }

    // Every stored member counts, the scheme and layers included.
    void modification()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        module->GetData().Scheme.SquareSchemaID = 3;
        QVERIFY(module->IsModified());
        module->ResetData();
        QVERIFY(!module->IsModified());
        module->GetData().Results.Q_raschet = 120.0;
        QVERIFY(module->IsModified());
        module->ResetData();
        // The layer tables are what the user edits: a layer counts once it
        // stands in the page's table.
        module->GetData().LayersOver.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("a"), 2.0, 1.0));
        module->GetTab1()->LoadPage();
        QVERIFY(module->IsModified());
    }

    void saveAndReopen()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        ModulePtr module = Laid();
        QVERIFY(module);
        CSquareData& d = module->GetData();
        // The project's own settlement: another one is replaced by the
        // project's climate when the page shows the record.
        d.settlement = m_project.settlementName;
        d.SquareWidth = 12.5;
        d.TempCalc = QStringLiteral("NO");
        d.Scheme = *module->GetTables().Schemes.begin();
        d.LayersUnder.insert(QuorelMaterialDatabase::CLayerData(1, QStringLiteral("Бетоны: Бетон"), 10.0, 1.86));
        d.Loops.insert(QuorelCoolantDatabase::CLoopData(1));
        module->GetTab1()->LoadPage(); // the layer tables show the record
        QVERIFY(SaveProject(*module, first));
        QVERIFY(!module->IsModified());

        ModulePtr other = Laid();
        QVERIFY(other);
        QVERIFY(OpenProject(*other, first));
        QVERIFY(!other->IsModified());
        QCOMPARE(other->GetData().settlement, m_project.settlementName);
        QCOMPARE(other->GetData().Scheme.Description, QStringLiteral("L-образное ограждение"));
        QCOMPARE(other->GetData().LayersUnder.size(), std::size_t(1));
        QVERIFY(SaveProject(*other, second));
        QCOMPARE(ReadAll(second), ReadAll(first));
        QVERIFY(ReadAll(first).contains(QuorelAuxiliary::ToProjectFileBytes(QStringLiteral("Санкт-Петербург"))));
    }

    // A project without the element opens with the new-project values.
    void projectWithoutElement()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        module->GetData().TempDiff = 7.0;
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><Other/></root>")));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->GetData().TempDiff, 15.0);
        QVERIFY(module->GetData().SnowMoveEnabled);
        QVERIFY(!module->IsModified());
    }
};

QTEST_MAIN(TestWarmSquareModule)
#include "tst_warmsquare_module.moc"
