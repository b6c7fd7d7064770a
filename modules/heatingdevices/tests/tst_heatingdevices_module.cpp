// The heating-devices plug-in: loading through its factory, identity,
// CreateLayout checks, the page record, and reset, save and load of its data.
// What every module object passes is checked by the functions of
// ModuleChecks.h. Loading through the module manager is checked for every
// plug-in by tests/plugins.

#include "CQuorelHeatingDevices.h"
#include "CBranchHeatingDialog.h"
#include "CGroupSectionsDialog.h"
#include "CKLeakingDialog.h"
#include "CPatternDialog.h"
#include "CTab_01.h"
#include "HD_Calculation.h"
#include "HeatingDevicesTestData.h"
#include "ModuleChecks.h"
#include "ProjectChanges.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelHeatingDevices;
using namespace HeatingDevicesTestData;
using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Отопительные приборы");
const QString kTitle = QStringLiteral("Отопительные приборы");

// The manual's example project of the module, as its bytes.
QByteArray ExampleBytes()
{
    return ReadAll(qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/heatingdevices.xml"));
}

// The module's element of a project file, from its opening tag to its
// closing one.
QByteArray ModuleElementBytes(const QByteArray& project)
{
    const int first = project.indexOf("<QuorelHeatingDevices");
    const QByteArray closing("</QuorelHeatingDevices>");
    const int last = project.indexOf(closing);
    return first < 0 || last < first ? QByteArray() : project.mid(first, last + closing.size() - first);
}

} // namespace

// Laid out without the report manager, its box forgotten, and reset as
// for a new project.
class TestHeatingDevicesModule : public CModuleFixture<CQuorelHeatingDevices>
{
    Q_OBJECT

public:
    TestHeatingDevicesModule()
        : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten, LayoutDatabase::Fixture, AfterLayout::Reset)
    {
    }

private slots:
    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelHeatingDevices.so"), 18, kModuleName,
                                            QStringLiteral("Отопление"), QStringLiteral("1.0.0"),
                                            QStringLiteral("Модуль содержит необходимые виды, процедуры и типы "
                                                           "данных для расчёта и подбора отопительных приборов")});
    }

    void reportTexts()
    {
        ModulePtr module = Created();
        QuorelInterfaces::IReportData* report = module->GetReportData();
        QCOMPARE(report->GetModuleType(), 18);
        QCOMPARE(report->GetSectionTitle(1), QStringLiteral("РАСЧЕТ ОТОПИТЕЛЬНЫХ ПРИБОРОВ"));
        QVERIFY(report->GetSectionTitle(2).isEmpty());
        QCOMPARE(report->GetSectionNote(2), QStringLiteral("Расчет отопительных приборов"));
        QCOMPARE(report->GetStampText(), QStringLiteral("РАСЧЕТ ОТОПИТЕЛЬНЫХ ПРИБОРОВ"));
        report->WriteReportSection(1); // no page: nothing
    }

    void createLayoutChecks_data() { AddLayoutRefusalRows(true); }

    void createLayoutChecks()
    {
        ModulePtr module = Created();
        VerifyLayoutRefusedRow(*this, *module, kTitle);
    }

    void pageRecordAndSecondLayout()
    {
        ModulePtr module = Created();
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")});
        const std::vector<QuorelInterfaces::Layout*>& layouts = *module->GetLayouts();
        QCOMPARE(layouts.size(), std::size_t(1));
        QCOMPARE(layouts[0]->number, 1);
        QCOMPARE(layouts[0]->tabIndex, -1);
        QCOMPARE(layouts[0]->caption, QStringLiteral("Расчёт и подбор отопительных приборов. Этап 1"));
        QCOMPARE(layouts[0]->page->objectName(), QStringLiteral("DH_CTab01"));
        QCOMPARE(layouts[0]->page->windowTitle(), QStringLiteral("Шаг 1"));
        QVERIFY(!layouts[0]->page->parentWidget());

        // Before the first reset the page shows nothing.
        CTab_01* page = module->GetPage();
        QVERIFY(page->findChild<QLineEdit*>(QStringLiteral("lineEditTemp1"))->text().isEmpty());
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("coolantTypeCmb"))->count(), 0);
        // The branch dialog and the dialogs it opens are built when first used.
        QVERIFY(page->findChildren<QDialog*>().isEmpty());
        CBranchHeatingDialog* branch = page->BranchDialog();
        QCOMPARE(page->findChildren<QDialog*>(), QList<QDialog*>{branch});
        QCOMPARE(page->BranchDialog(), branch);
        QVERIFY(!branch->findChild<CKLeakingDialog*>());
        QVERIFY(!branch->findChild<CGroupSectionsDialog*>());
        QVERIFY(!branch->findChild<CPatternDialog*>());
        QVERIFY(branch->PatternDialog()->HeatFluxDialog());
        QVERIFY(branch->GroupSectionsDialog()->SectionDialog());
        QVERIFY(branch->KLeakingDialog());
        QCOMPARE(branch->findChildren<QDialog*>().size(), 5); // and the section and heat-flux dialogs

        VerifySecondLayoutRefused(*module, &m_project, m_holder.get());
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
    }

    void resetSelectsCoolant()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("lineEditTemp1"))->text(), QStringLiteral("90"));
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("lineEditTemp2"))->text(), QStringLiteral("70"));
        QComboBox* combo = page->findChild<QComboBox*>(QStringLiteral("coolantTypeCmb"));
        QCOMPARE(combo->currentText(), QStringLiteral("Вода"));
        // A new project's coolant is the database's water with its number,
        // its c and ρ the database's at the mean design temperature
        // (90 + 70)/2 = 80 °C: the fixture's row of 80 °C, 4195.9 and 971.97.
        // Showing the coolant changes nothing in the data: not modified.
        QCOMPARE(module->GetData().coolantTypeId, 1);
        QVERIFY(qAbs(module->GetData().c - 4195.9) < 1e-9);
        QVERIFY(qAbs(module->GetData().ro - 971.97) < 1e-9);
        QVERIFY(module->GetData().coolantFromBase);
        QVERIFY(!module->IsModified());
        page->done(QDialog::Accepted); // the page shown again
        module->Notify(10);
        QCOMPARE(module->GetData().coolantTypeId, 1);
        QVERIFY(!module->IsModified());
    }

    // A change of the page marks the project at once and writes no element:
    // a temperature typed, a branch removed. Saving, opening and visiting
    // the page are no change.
    void changesSaidWithoutWriting()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        CHeatingDevicesData data = module->GetData();
        data.branches = {CBranchData(QStringLiteral("Ст-1")), CBranchData(QStringLiteral("Ст-2"))};
        page->SetData(data);
        page->UpdateView();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(module->SaveData(path));
        QVERIFY(!module->HasChanges());
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
        auto* supply = page->findChild<QLineEdit*>(QStringLiteral("lineEditTemp1"));
        supply->selectAll();
        QTest::keyClicks(supply, QStringLiteral("95"));
        QTest::keyClick(supply, Qt::Key_Return); // taken when the edit ends
        QCOMPARE(module->GetData().coolantTempOut, 95.0);
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        QVERIFY(module->HasChanges());
        QVERIFY(module->SaveData(path));
        QVERIFY(!module->HasChanges());
        auto* table = page->findChild<QTableWidget*>(QStringLiteral("m_pBranchesTable"));
        table->setCurrentCell(1, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление прибора?"));
        page->slotClickedBtnBranchDel();
        QCOMPARE(module->GetData().branches.size(), std::size_t(1));
        QVERIFY(module->HasChanges());
        VerifyOpenAndVisitAreNoChange(*module, path, page);
    }

    // The element a save writes is the same whether or not the page was
    // shown: save, open, save gives the same bytes, and nothing counts as
    // modified after the open, the save or showing the page. (A new
    // project's element, its coolant included: tests/plugins.)
    void saveOpenSaveIsByteIdentical_data()
    {
        QTest::addColumn<bool>("pageShown");
        QTest::newRow("branches, page never shown") << false;
        QTest::newRow("branches, page shown") << true;
    }

    void saveOpenSaveIsByteIdentical()
    {
        QFETCH(bool, pageShown);
        QTemporaryDir dir;
        auto save = [&dir](CQuorelHeatingDevices* module, const QString& name) {
            const QString path = dir.filePath(name);
            return SaveProject(*module, path) ? ReadAll(path) : QByteArray();
        };
        QByteArray first;
        {
            // Written by a module whose page was never shown (no reset either).
            ModulePtr writer = Created();
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
            QVERIFY(writer->CreateLayout(&m_project, m_holder.get()));
            QuorelTest::ClearAnswers();
            writer->GetPage()->SetData(Project());
            first = save(writer.get(), QStringLiteral("first.xml"));
        }
        QVERIFY(!first.isEmpty());

        ModulePtr reader = LaidOut();
        QVERIFY(reader);
        QDomDocument document;
        QVERIFY(ReadProject(dir.filePath(QStringLiteral("first.xml")), document));
        QVERIFY(reader->LoadData(&document));
        QVERIFY(!reader->IsModified());
        if (pageShown)
        {
            reader->GetPage()->done(QDialog::Accepted);
            QVERIFY(!reader->IsModified());
        }
        QCOMPARE(save(reader.get(), QStringLiteral("second.xml")), first);
        QVERIFY(!reader->IsModified());
    }

    void saveAndLoadEveryRecord()
    {
        ModulePtr first = LaidOut();
        QVERIFY(first);
        CHeatingDevicesData original = Project();
        for (CBranchData& branch : original.branches)
            calcBranchDevices(original, branch);
        first->GetPage()->SetData(original);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        VerifySavedProject(*first, path);
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("<root>\n<QuorelHeatingDevices "));
        // "Стояк" as Windows-1251 bytes.
        QVERIFY(bytes.contains(QByteArray("\xD1\xF2\xEE\xFF\xEA")));

        ModulePtr second = LaidOut();
        QVERIFY(second);
        QDomDocument document;
        QVERIFY(ReadProject(path, document));
        // The coolant of the file is not in the fixture: c and ro stay as read.
        QVERIFY(second->LoadData(&document));
        VerifySame(second->GetData(), original);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!second->IsModified()); // just opened

        const QString again = dir.filePath(QStringLiteral("again.xml"));
        VerifySavedProject(*second, again);
        QCOMPARE(ReadAll(again), bytes);

        second->ResetData();
        QVERIFY(second->GetData().branches.empty());
        QCOMPARE(second->GetData().coolantTempOut, 90.0);
    }

    // A physically impossible number in the file (a negative length, a
    // diameter that is no number, a section count beyond any device, a
    // negative density) reads 0, and the document is reported.
    void impossibleValuesReportTheDocument_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("negative length") << "SectionData" << "lenHorz" << "-3.5";
        QTest::newRow("no number") << "KLeaking" << "diamInsideBranch" << "nan";
        QTest::newRow("infinite") << "KLeaking" << "diamInsideDevice" << "inf";
        QTest::newRow("count beyond range") << "DeviceCommon" << "kol_sek" << "2000000";
        QTest::newRow("negative density") << "QuorelHeatingDevices" << "ro" << "-980";
        QTest::newRow("negative device load") << "DeviceCommon" << "moshprib" << "-100";
        QTest::newRow("return temperature 1e308") << "QuorelHeatingDevices" << "coolantTempIn" << "1e308";
        QTest::newRow("pipe heat share beyond 1") << "DeviceCommon" << "kPipe" << "5";
        QTest::newRow("negative section load") << "SectionData" << "heatLoad" << "-3000";
        QTest::newRow("flow-in coefficient beyond 1") << "KLeaking" << "kLeaking" << "3";
    }

    void impossibleValuesReportTheDocument()
    {
        QFETCH(QString, tag);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        ModulePtr first = LaidOut();
        QVERIFY(first);
        first->GetPage()->SetData(Project());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        VerifySavedProject(*first, path);
        QDomDocument document;
        QVERIFY(ReadProject(path, document));
        // The file as the program wrote it reads back well formed.
        ModulePtr second = LaidOut();
        QVERIFY(second);
        QVERIFY(second->LoadData(&document));

        QDomElement element = document.elementsByTagName(tag).item(0).toElement();
        QVERIFY(element.hasAttribute(attribute));
        element.setAttribute(attribute, value);
        QVERIFY(!second->LoadData(&document));
        const CHeatingDevicesData& data = second->GetData();
        QCOMPARE(data.branches.size(), std::size_t(2));
        const CDeviceData& device = data.branches[0].devices[0];
        if (attribute == QLatin1String("lenHorz"))
            QCOMPARE(data.branches[0].sections[0].lenHorz, 0.0);
        if (attribute == QLatin1String("diamInsideBranch"))
            QCOMPARE(device.leaking.diamInsideBranch, 0.0);
        if (attribute == QLatin1String("diamInsideDevice"))
            QCOMPARE(device.leaking.diamInsideDevice, 0.0);
        if (attribute == QLatin1String("kol_sek"))
            QVERIFY(device.common.kol_sek < 1000000);
        if (attribute == QLatin1String("ro"))
            QVERIFY(data.ro >= 0.0);
    }

    // The manual's example opens without a word and its element is saved
    // byte for byte as it stands.
    void exampleOpensSilentlyAndSavesIdentically()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QByteArray example = ExampleBytes();
        QVERIFY(!ModuleElementBytes(example).isEmpty());
        QuorelTest::ClearAnswers();
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadText(*module, QuorelAuxiliary::FromProjectFileBytes(example)));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QVERIFY(!module->IsModified());
        QTemporaryDir dir;
        const QString path = SaveNewProject(*module, dir.filePath(QStringLiteral("example.xml")));
        QVERIFY(!path.isEmpty());
        QCOMPARE(ModuleElementBytes(ReadAll(path)), ModuleElementBytes(example));
    }

    // Every whole number of the element that is a number of a record, a
    // kind or a flag is read whole within its range or refused and named
    // with its element and attribute: never a fraction cut, -1 kept as a
    // device number, or a flag of 2.5 read as 0 and -1 as 1. The record
    // then holds a value its range takes, so the next save opens silently.
    void wholeNumbersRefusedAndNamed_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        const struct
        {
            const char* tag;
            const char* path;
            const char* attribute;
            const char* belowRange; // the first value below the range
        } fields[] = {
            {"QuorelHeatingDevices", "QuorelHeatingDevices", "coolantTypeId", "-2"},
            {"QuorelHeatingDevices", "QuorelHeatingDevices", "heatFluxConsider", "-1"},
            {"Branch", "QuorelHeatingDevices/Branch", "branchTypeIdx", "0"},
            {"DeviceCommon", "QuorelHeatingDevices/Branch/Device/DeviceCommon", "nomprib", "-1"},
            {"DeviceCommon", "QuorelHeatingDevices/Branch/Device/DeviceCommon", "direction", "-1"},
            {"DeviceCommon", "QuorelHeatingDevices/Branch/Device/DeviceCommon", "deviceGroupId", "-2"},
            {"DeviceCommon", "QuorelHeatingDevices/Branch/Device/DeviceCommon", "vtor", "-1"},
            {"KLeaking", "QuorelHeatingDevices/Branch/Device/KLeaking", "wasEntered", "-1"},
            {"KLeaking", "QuorelHeatingDevices/Branch/Device/KLeaking", "wasCalculated", "-1"},
            {"KLeaking", "QuorelHeatingDevices/Branch/Device/KLeaking", "canCalculated", "-1"},
        };
        for (const auto& field : fields)
        {
            QStringList values{QStringLiteral("2.5"), QString::fromLatin1(field.belowRange), QStringLiteral("1e12"),
                               QStringLiteral("nan"), QString()};
            if (QByteArray(field.attribute).startsWith("was") || QByteArray(field.attribute).startsWith("can")
                || QByteArray(field.attribute) == "vtor" || QByteArray(field.attribute) == "heatFluxConsider")
                values << QStringLiteral("2");
            else if (QByteArray(field.attribute) == "nomprib")
                values << QStringLiteral("0") << QStringLiteral("101");
            else if (QByteArray(field.attribute) == "direction")
                values << QStringLiteral("0") << QStringLiteral("4");
            else if (QByteArray(field.attribute) == "branchTypeIdx")
                values << QStringLiteral("5");
            for (const QString& value : values)
                QTest::addRow("%s=\"%s\"", field.attribute, qPrintable(value))
                    << QString::fromLatin1(field.tag) << QString::fromLatin1(field.path)
                    << QString::fromLatin1(field.attribute) << value;
        }
    }

    void wholeNumbersRefusedAndNamed()
    {
        QFETCH(QString, tag);
        QFETCH(QString, path);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(ExampleBytes())));
        QDomElement element = document.elementsByTagName(tag).item(0).toElement();
        QVERIFY(element.hasAttribute(attribute));
        element.setAttribute(attribute, value);

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!module->LoadData(&document));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, path);
        QCOMPARE(refusal.attribute, attribute);
        QCOMPARE(refusal.text, value);
        const QString said = QuorelAuxiliary::ReadRefusalText(refusal);
        QVERIFY2(said.contains(path) && said.contains(attribute), qPrintable(said));
        // Everything else of the file is read: both branches, every device.
        QCOMPARE(module->GetData().branches.size(), std::size_t(2));
        QCOMPARE(module->GetData().branches[0].devices.size(), std::size_t(3));
        // What was read in place of the refused value opens again silently.
        QTemporaryDir dir;
        QuorelTest::VerifyReopensIdentically(*module, dir.path());
    }

    // The values the program itself writes for "none yet" read back: a new
    // project's coolant (-1) and a device whose type the database lacks.
    void programsOwnNoneValuesReadBack()
    {
        CHeatingDevicesData data = Project();
        data.coolantTypeId = -1;
        data.branches[0].devices[0].common.deviceGroupId = -1;
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetPage()->SetData(data);
        QTemporaryDir dir;
        QuorelTest::VerifyReopensIdentically(*module, dir.path());
        QCOMPARE(module->GetData().coolantTypeId, -1);
        QCOMPARE(module->GetData().branches[0].devices[0].common.deviceGroupId, -1);
    }

    void absentElementKeepsNewProjectValues()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetPage()->SetData(Project());
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelProjectManager/></root>")));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->GetData().coolantTempOut, 90.0);
        QCOMPARE(module->GetData().coolantTempIn, 70.0);
        // The new project's coolant: the database's water at 80 °C (the
        // fixture's row of 80 °C).
        QVERIFY(qAbs(module->GetData().c - 4195.9) < 1e-9);
        QCOMPARE(module->GetData().coolantTypeId, 1);
        QVERIFY(module->GetData().branches.empty());
        QCOMPARE(module->GetPage()->findChild<QLineEdit*>(QStringLiteral("lineEditTemp2"))->text(),
                 QStringLiteral("70"));
    }

    void failedWriteIsReported()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        VerifyFailedWriteReported(*module, kTitle);
    }
};

QTEST_MAIN(TestHeatingDevicesModule)
#include "tst_heatingdevices_module.moc"
