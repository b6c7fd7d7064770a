// The hydraulic plug-in: loading through its factory, identity, CreateLayout
// checks, the page record, reset, save and load of the network
// (byte-identical second save), and the report texts. What every module
// object passes is checked by the functions of ModuleChecks.h. Loading
// through the module manager is checked for every plug-in by tests/plugins.

#include "CQuorelHydraulic.h"
#include "CTab_01.h"
#include "CommonDatabaseSet.h"
#include "CoolantDatabase.h"
#include "HD_DataTypes.h"
#include "HydraulicTestData.h"
#include "ExampleValues.h"
#include "ModuleChecks.h"
#include "ProjectChanges.h"
#include "ui_HD_CTab01.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QDomDocument>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelHydraulic;
using namespace HydraulicTestData;
using namespace QuorelTest;

namespace
{

const QString kTitle = QStringLiteral("Модуль расчета гидравлики");

} // namespace

// Laid out without the report manager; its box stays among the answered.
class TestHydraulicModule : public CModuleFixture<CQuorelHydraulic>
{
    Q_OBJECT

public:
    TestHydraulicModule() : CModuleFixture(LayoutPlace::WithoutReportManager) {}

private slots:
    void initTestCase()
    {
        QVERIFY(OpenDatabase());
        QuorelTest::RemoveReportManager();
    }

    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelHydraulic.so"), 13, QStringLiteral("Гидравлика"),
                                            QStringLiteral("Гидравлика"), QStringLiteral("3.0.0"),
                                            QStringLiteral("Модуль содержит необходимые виды, процедуры и типы "
                                                           "данных для расчёта гидравлики")});
    }

    void reportTexts()
    {
        ModulePtr module = Created();
        QuorelInterfaces::IReportData* report = module->GetReportData();
        QCOMPARE(report->GetModuleType(), 13);
        QCOMPARE(report->GetSectionTitle(1), QStringLiteral("Гидравлический расчёт"));
        QCOMPARE(report->GetSectionTitle(2), QStringLiteral("Определение потерь давления на местные сопротивления"));
        QVERIFY(report->GetSectionTitle(3).isEmpty());
        QVERIFY(report->GetSectionNote(1).isEmpty());
        QCOMPARE(report->GetStampText(), QStringLiteral("Гидравлический расчёт"));
        report->WriteReportSection(1); // no page: nothing happens
        report->WriteReportSection(3);
    }

    void createLayoutChecks_data() { AddLayoutRefusalRows(false); }

    void createLayoutChecks()
    {
        ModulePtr module = Created();
        VerifyLayoutRefusedRow(*this, *module, kTitle);
    }

    void pageAndSecondLayout()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")});
        const std::vector<QuorelInterfaces::Layout*>& layouts = *module->GetLayouts();
        QCOMPARE(layouts.size(), std::size_t(1));
        QCOMPARE(layouts[0]->number, 1);
        QCOMPARE(layouts[0]->tabIndex, -1);
        QCOMPARE(layouts[0]->caption, QStringLiteral("Расчёт гидравлики. Этап 1"));
        QCOMPARE(layouts[0]->page->objectName(), QStringLiteral("HD_CTab01"));
        QVERIFY(!layouts[0]->page->parentWidget());
        QVERIFY(!(layouts[0]->page->windowFlags() & Qt::WindowContextHelpButtonHint));
        // A new project shows the coolants of the database and the first items.
        CTab_01* page = module->GetTab1();
        QCOMPARE(page->Form()->m_pCoolantTypeCmb->count(), 2);
        QCOMPARE(module->m_Choices.systemType, QStringLiteral("Отопление"));
        QCOMPARE(module->m_Choices.connectionType, QStringLiteral("Зависимое"));
        QCOMPARE(module->m_Choices.newSteelRoughness, 0.5);
        QVERIFY(!module->m_Choices.coolantType.isEmpty());

        VerifySecondLayoutRefused(*module, &m_project, m_holder.get());
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
    }

    // A change of the page marks the project at once and writes no element:
    // a system type chosen, a branch removed. Saving, opening and visiting
    // the page are no change.
    void changesSaidWithoutWriting()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::ClearAnswers();
        CTab_01* page = module->GetTab1();
        QVERIFY(!module->HasChanges());
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();
        page->Form()->m_pSystemTypeCmb->setCurrentText(QStringLiteral("Водопровод"));
        QCOMPARE(module->m_Choices.systemType, QStringLiteral("Водопровод"));
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        QVERIFY(module->HasChanges());

        module->m_Branches = HydraulicTestData::Network();
        page->OnActivated(1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(module->SaveData(path));
        QVERIFY(!module->HasChanges());
        page->Form()->m_pBranchsTable->setCurrentCell(1, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление ветки?"));
        page->OnBnClickedBtnBranchDelete();
        QCOMPARE(module->m_Branches.size(), std::size_t(1));
        QVERIFY(module->HasChanges());
        VerifyOpenAndVisitAreNoChange(*module, path, page);
    }

    void reportManagerLoading()
    {
        if (!QFile::exists(QuorelTest::ProgramModules() + QStringLiteral("/QuorelReportManager.so")))
            QSKIP("the report manager is not built");
        QVERIFY(QuorelTest::PlaceReportManager());
        {
            ModulePtr module = Created();
            QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
            QVERIFY(module->GetReportManager());
        }
        QuorelTest::RemoveReportManager();
    }

    void saveAndLoadEveryRecord()
    {
        ModulePtr first = LaidOut();
        QVERIFY(first);
        QVERIFY(!first->IsModified());
        first->m_Branches = Network();
        first->m_Choices.systemType = QStringLiteral("Отопление");
        first->m_Choices.connectionType = QStringLiteral("Независимое");
        first->m_Choices.coolantType = QStringLiteral("Этиленгликоль 30%");
        first->m_Choices.newSteelRoughness = 0.2;
        QVERIFY(first->IsModified());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(SaveProject(*first, path));
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("<root>\n<QuorelHydraulic>"));
        // "Ветка" as Windows-1251 bytes.
        QVERIFY(bytes.contains(QByteArray("\xC2\xE5\xF2\xEA\xE0 10")));

        ModulePtr second = LaidOut();
        QVERIFY(second);
        QDomDocument document;
        QVERIFY(ReadProject(path, document));
        QVERIFY(second->LoadData(&document));
        VerifySame(second->m_Branches, Network());
        CTab_01* page = second->GetTab1();
        QCOMPARE(second->m_Choices.connectionType, QStringLiteral("Независимое"));
        QCOMPARE(second->m_Choices.coolantType, QStringLiteral("Этиленгликоль 30%"));
        QCOMPARE(second->m_Choices.newSteelRoughness, 0.2);
        QCOMPARE(page->Form()->m_pCoolantTypeCmb->currentText(), QStringLiteral("Этиленгликоль 30%"));
        QCOMPARE(page->Form()->m_pBranchsTable->rowCount(), 2);
        QCOMPARE(page->Form()->m_pBranchsTable->item(0, 0)->text(), QStringLiteral("Ветка 10"));
        QCOMPARE(page->Form()->m_pBranchsTable->item(0, 1)->text(), QStringLiteral("2"));
        QVERIFY(!page->Form()->m_pSystemTypeCmb->isEnabled());
        QVERIFY(!second->IsModified()); // just opened

        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(SaveProject(*second, again));
        QCOMPARE(ReadAll(again), bytes);
        // A second save appends a second element.
        QVERIFY(second->SaveData(again));
        QCOMPARE(ReadAll(again).count("<QuorelHydraulic>"), 2);

        second->ResetData();
        QVERIFY(!second->IsModified());
        QCOMPARE(page->Form()->m_pBranchsTable->rowCount(), 0);
        QVERIFY(page->Form()->m_pSystemTypeCmb->isEnabled());
        QCOMPARE(second->m_Choices.coolantType, QStringLiteral("Этиленгликоль 30%"));
        second->Notify(10);
        QCOMPARE(second->m_Choices.coolantType, QStringLiteral("Этиленгликоль 30%"));
    }

    // A project whose coolant the coolant database lacks: opening it and
    // visiting the page keep the project's coolant (listed marked "(нет в
    // базе)" instead of the first coolant taking its place), so the project
    // is not modified; another coolant chosen is taken.
    void coolantTheDatabaseLacksKept()
    {
        const QString brine = QStringLiteral("Рассол прежний");
        ModulePtr first = LaidOut();
        QVERIFY(first);
        first->m_Branches = Network();
        first->m_Choices.systemType = QStringLiteral("Отопление");
        first->m_Choices.coolantType = brine;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(SaveProject(*first, path));

        ModulePtr second = LaidOut();
        QVERIFY(second);
        QDomDocument document;
        QVERIFY(ReadProject(path, document));
        QVERIFY(second->LoadData(&document));
        CTab_01* page = second->GetTab1();
        QCOMPARE(second->m_Choices.coolantType, brine);
        QCOMPARE(page->Form()->m_pCoolantTypeCmb->currentText(), brine + QStringLiteral(" (нет в базе)"));
        page->OnActivated(1);
        QCOMPARE(second->m_Choices.coolantType, brine);
        QVERIFY(!second->IsModified());
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(SaveProject(*second, again));
        QCOMPARE(ReadAll(again), ReadAll(path));

        page->Form()->m_pCoolantTypeCmb->setCurrentIndex(0);
        QCOMPARE(second->m_Choices.coolantType, page->Form()->m_pCoolantTypeCmb->itemText(0));
        QVERIFY(second->IsModified());
    }

    // The example with one choice set to a text the program's lists lack,
    // or to nothing: it opens without refusal and unmarked, the module keeps
    // the text as stored (no default in its place: the roughness of new
    // steel stays the stored 0.5), the combo box shows it marked "(нет в
    // базе)", the page names element, attribute and text; the save holds the
    // stored text and opens again the same.
    void unknownChoiceKeptAndSaid_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        for (const char* key : {"SystemType", "ConnectionType"})
            for (const char* text : {"2.5", "nan", ""})
                QTest::addRow("%s %s", key, text) << QString::fromLatin1(key) << QString::fromLatin1(text);
        QTest::newRow("CoolantType empty") << QStringLiteral("CoolantType") << QString();
    }

    void unknownChoiceKeptAndSaid()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QString path = XmlNames::Module() + QLatin1Char('/') + key;
        const QString project = ProjectWithValue(ExampleProjectBytes(QStringLiteral("hydraulic.xml")), path,
                                                 QStringLiteral("value"), text);
        QVERIFY(!project.isEmpty());
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadText(*module, project));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QVERIFY(!module->IsModified());

        CNetworkChoices expected;
        expected.systemType = QStringLiteral("Отопление");
        expected.connectionType = QStringLiteral("Зависимое");
        expected.coolantType = QStringLiteral("Вода");
        expected.newSteelRoughness = 0.5;
        QComboBox* combo = nullptr;
        CTab_01* page = module->GetTab1();
        if (key == QLatin1String("SystemType"))
        {
            expected.systemType = text;
            combo = page->Form()->m_pSystemTypeCmb;
        }
        else if (key == QLatin1String("ConnectionType"))
        {
            expected.connectionType = text;
            combo = page->Form()->m_pConnectionTypeCmb;
        }
        else
        {
            expected.coolantType = text;
            combo = page->Form()->m_pCoolantTypeCmb;
        }
        QCOMPARE(module->m_Choices.systemType, expected.systemType);
        QCOMPARE(module->m_Choices.connectionType, expected.connectionType);
        QCOMPARE(module->m_Choices.coolantType, expected.coolantType);
        QCOMPARE(module->m_Choices.newSteelRoughness, 0.5);
        // A text the list lacks shows marked; an empty one shows no item
        // (never the list's first in its place).
        if (text.isEmpty())
            QCOMPARE(combo->currentIndex(), -1);
        else
            QCOMPARE(combo->currentText(), text + QStringLiteral(" (нет в базе)"));
        const QLabel* notice = page->Form()->m_pChoiceNotice;
        QVERIFY(!notice->isHidden());
        const QString named =
            QStringLiteral("элемент <QuorelHydraulic/%1>, атрибут \"value\": \"%2\"").arg(key, text);
        QVERIFY2(notice->text().contains(named), qPrintable(notice->text()));
        QCOMPARE(notice->text().count(QStringLiteral("элемент <")), 1);

        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        QDomDocument document;
        QVERIFY(ReadProject(saved, document));
        const QDomElement element =
            document.documentElement().firstChildElement(XmlNames::Module()).firstChildElement(key);
        QVERIFY(element.hasAttribute(QStringLiteral("value")));
        QCOMPARE(element.attribute(QStringLiteral("value")), text);
        // Everything else as the example holds it.
        const QString original = key == QLatin1String("SystemType")       ? QStringLiteral("Отопление")
                                 : key == QLatin1String("ConnectionType") ? QStringLiteral("Зависимое")
                                                                          : QStringLiteral("Вода");
        const QString line = QStringLiteral("<%1 value=\"%2\"/>");
        QByteArray example = ElementBytes(ExampleProjectBytes(QStringLiteral("hydraulic.xml")), "QuorelHydraulic");
        QVERIFY(example.contains(QuorelAuxiliary::ToProjectFileBytes(line.arg(key, original))));
        example.replace(QuorelAuxiliary::ToProjectFileBytes(line.arg(key, original)),
                        QuorelAuxiliary::ToProjectFileBytes(line.arg(key, text)));
        QCOMPARE(ElementBytes(ReadAll(saved), "QuorelHydraulic"), example);
        QuorelTest::VerifyReopensIdentically(*module, dir.path());

        // A choice the user picks is taken and said no more.
        combo->setCurrentIndex(0);
        QVERIFY(module->HasChanges());
        QVERIFY(notice->isHidden());
    }

    // An empty stored coolant opened on a module whose page is built when
    // the project is read (as the program builds its pages on demand): the
    // network keeps "", the page names it and a save writes it back, never
    // the database's first coolant in its place.
    void emptyCoolantKeptWithPagesOnDemand()
    {
        ModulePtr module = Created();
        module->SetPagesOnDemand();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
        QVERIFY(module->CreateLayout(&m_project, Holder()));
        QuorelTest::ClearAnswers();
        const QString project = ProjectWithValue(ExampleProjectBytes(QStringLiteral("hydraulic.xml")),
                                                 QStringLiteral("QuorelHydraulic/CoolantType"),
                                                 QStringLiteral("value"), QString());
        QVERIFY(!project.isEmpty());
        QVERIFY(LoadText(*module, project));
        QVERIFY(module->GetLayouts() && !module->GetLayouts()->empty());
        QCOMPARE(module->m_Choices.coolantType, QString());
        QVERIFY(!module->IsModified());
        const QLabel* notice = module->GetTab1()->Form()->m_pChoiceNotice;
        QVERIFY(!notice->isHidden());
        QVERIFY2(notice->text().contains(
                     QStringLiteral("элемент <QuorelHydraulic/CoolantType>, атрибут \"value\": \"\"")),
                 qPrintable(notice->text()));
        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        QDomDocument document;
        QVERIFY(ReadProject(saved, document));
        const QDomElement element = document.documentElement()
                                        .firstChildElement(XmlNames::Module())
                                        .firstChildElement(QStringLiteral("CoolantType"));
        QVERIFY(element.hasAttribute(QStringLiteral("value")));
        QCOMPARE(element.attribute(QStringLiteral("value")), QString());
    }

    // The coolant database giving water other properties at 50 °C than the
    // example's sections were calculated with (a density of 1000 kg/m³ where
    // they hold 988.21): the page names both sections and says the project
    // keeps its own; the sections keep their properties and results and a
    // save writes the example's element. The database giving them back, the
    // notice goes.
    void pageSaysSectionsKeepTheirCoolant()
    {
        using namespace QuorelCoolantDatabase;
        std::set<CCoolantEntry>& coolants = m_holder->GetCoolantDatabase()->GetCoolants();
        const auto water = coolants.find(CCoolantEntry(QStringLiteral("Вода")));
        QVERIFY2(water != coolants.end(), "the fixture database has no water");
        const CCoolantEntry original = *water;
        CCoolantEntry changed = original;
        const auto row = changed.rows.find(CCoolantRow(50, 0.0, 0.0, 0.0));
        QVERIFY2(row != changed.rows.end(), "the fixture's water has no 50 °C row");
        const CCoolantRow at50(50, row->C, 1000.0, row->VZK);
        changed.rows.erase(row);
        changed.rows.insert(at50);
        coolants.erase(water);
        coolants.insert(changed);
        const auto restore = qScopeGuard([&coolants, original] {
            coolants.erase(original);
            coolants.insert(original);
        });

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        const QLabel* notice = module->GetTab1()->Form()->m_pCoolantNotice;
        QVERIFY(!notice->isHidden());
        QCOMPARE(notice->text(),
                 QStringLiteral("В базе теплоносителей для \"Вода\" другие свойства, чем хранят участки: "
                                "ветка \"Ветка 1\", участок \"Участок 1\" при 50 °С; "
                                "ветка \"Ветка 1\", участок \"Участок 2\" при 50 °С.\n"
                                "Проект сохраняет свои; участки считаются с ними."));
        for (const CSectionData& section : module->m_Branches.begin()->Sections)
            QCOMPARE(section.Compactness, 988.21);
        QVERIFY(!module->IsModified());
        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        QCOMPARE(ElementBytes(ReadAll(saved), "QuorelHydraulic"),
                 ElementBytes(ExampleProjectBytes(QStringLiteral("hydraulic.xml")), "QuorelHydraulic"));

        coolants.erase(changed);
        coolants.insert(original);
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        QVERIFY(notice->isHidden());
    }

    // The example opens with nothing said on the page.
    void exampleOpensWithoutNotice()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("hydraulic.xml"))));
        QVERIFY(module->GetTab1()->Form()->m_pChoiceNotice->isHidden());
        QVERIFY(module->GetTab1()->Form()->m_pCoolantNotice->isHidden());
        QCOMPARE(module->GetTab1()->Form()->m_pSystemTypeCmb->currentText(), QStringLiteral("Отопление"));
        QVERIFY(!module->IsModified());
    }

    // A physically impossible number in the file (a negative length, an
    // infinite diameter, a count beyond any network) reads 0, and the
    // document is reported.
    void impossibleValuesReportTheDocument_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("negative section length") << "Section" << "Length" << "-12";
        QTest::newRow("infinite diameter") << "Section" << "DiameterInner" << "inf";
        QTest::newRow("count beyond range") << "KMS" << "QuantityHomogeneousElement" << "2000000";
        QTest::newRow("negative branch length") << "Branch" << "TotalLength" << "-1";
        QTest::newRow("negative volume flow") << "Section" << "ExpenseVolume" << "-0.123";
        QTest::newRow("negative mass flow") << "Section" << "ExpenseMass" << "-0.12";
        QTest::newRow("volume flow 1e308") << "Section" << "ExpenseVolume" << "1e308";
        QTest::newRow("negative viscosity") << "Section" << "Viscosity" << "-0.41";
        QTest::newRow("negative density") << "Section" << "Compactness" << "-977";
        QTest::newRow("negative heat flow") << "Section" << "TermalStream" << "-3333";
        QTest::newRow("negative temperature difference") << "Section" << "DeltaC" << "-20";
        QTest::newRow("temperature beyond any coolant") << "Section" << "Temperature" << "1000";
        QTest::newRow("negative velocity") << "Section" << "Speed" << "-0.3";
        QTest::newRow("negative friction factor") << "Section" << "Lambda" << "-0.03";
        QTest::newRow("switch beyond 1") << "Section" << "CalculateThermalStream" << "2";
        QTest::newRow("negative element number") << "KMS" << "KMSId" << "-3";
        QTest::newRow("negative roughness of the system") << "QuorelHydraulic" << "IndSteelNew" << "-0.2";
    }

    void impossibleValuesReportTheDocument()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QString, value);
        ModulePtr first = LaidOut();
        QVERIFY(first);
        first->m_Branches = Network();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(SaveProject(*first, path));
        QDomDocument document;
        QVERIFY(ReadProject(path, document));
        ModulePtr second = LaidOut();
        QVERIFY(second);
        QVERIFY(second->LoadData(&document));

        QDomElement element = document.elementsByTagName(tag).item(0).toElement().firstChildElement(name);
        QVERIFY(element.hasAttribute(QStringLiteral("value")));
        element.setAttribute(QStringLiteral("value"), value);
        QVERIFY(!second->LoadData(&document));
        QCOMPARE(second->m_Branches.size(), Network().size());
        const auto& section = *second->m_Branches.begin()->Sections.begin();
        if (name == QLatin1String("Length"))
            QCOMPARE(section.Length, 0.0);
        if (name == QLatin1String("DiameterInner"))
            QVERIFY(qIsFinite(section.DiameterInner));
        for (const auto& branch : second->m_Branches)
            for (const auto& anySection : branch.Sections)
                for (const auto& kms : anySection.Elements)
                    QVERIFY(kms.QuantityHomogeneousElement < 1000000);
        if (name == QLatin1String("TotalLength"))
            QVERIFY(second->m_Branches.begin()->TotalLength >= 0.0);
        // A refused number reads 0, never the negative or infinite value.
        if (name == QLatin1String("ExpenseVolume"))
            QCOMPARE(section.ExpenseVolume, 0.0);
        if (name == QLatin1String("ExpenseMass"))
            QCOMPARE(section.ExpenseMass, 0.0);
        if (name == QLatin1String("Viscosity"))
            QCOMPARE(section.Viscosity, 0.0);
        if (name == QLatin1String("DeltaC"))
            QCOMPARE(section.DeltaC, 0.0);
    }

    // A long network: the branch length is the sum of its sections and may
    // lie far beyond the length of one section; it reads back as saved.
    void longBranchReadsBack()
    {
        ModulePtr first = LaidOut();
        QVERIFY(first);
        CBranchData branch(QStringLiteral("Ветка 1"));
        for (int i = 0; i < 3; ++i)
        {
            CSectionData section(QStringLiteral("Участок %1").arg(i + 1));
            section.Length = 9000.0;
            branch.Sections.insert(section);
        }
        UpdateBranchTotals(branch);
        QCOMPARE(branch.TotalLength, 27000.0); // 3 x 9,000 m
        first->m_Branches = {branch};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(SaveProject(*first, path));
        QDomDocument document;
        QVERIFY(ReadProject(path, document));
        ModulePtr second = LaidOut();
        QVERIFY(second);
        QVERIFY(second->LoadData(&document));
        QCOMPARE(second->m_Branches.begin()->TotalLength, 27000.0);
    }

    void absentElementKeepsDefaults()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->m_Branches = Network();
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelProjectManager/></root>")));
        QVERIFY(module->LoadData(&document));
        QVERIFY(!module->IsModified());
        CTab_01* page = module->GetTab1();
        QCOMPARE(module->m_Choices.systemType, QStringLiteral("Отопление"));
        QCOMPARE(module->m_Choices.newSteelRoughness, 0.5);
        QCOMPARE(module->m_Choices.coolantType, page->Form()->m_pCoolantTypeCmb->itemText(0));

        // A malformed element: a branch of one name read once, no numbers from text.
        QVERIFY(document.setContent(QStringLiteral(
            "<root><QuorelHydraulic><SystemType value=\"Водопровод\"/><IndSteelNew value=\"abc\"/>"
            "<Branch><BranchName value=\"Б\"/><TotalLength value=\"nan\"/></Branch>"
            "<Branch><BranchName value=\"Б\"/><TotalLength value=\"7\"/></Branch>"
            "</QuorelHydraulic></root>")));
        // The document is reported: its numbers were no numbers.
        QVERIFY(!module->LoadData(&document));
        QCOMPARE(module->m_Branches.size(), std::size_t(1));
        QCOMPARE(module->m_Branches.begin()->TotalLength, 0.0);
        // Water supply forces water; the connection rule gives 0.2.
        QCOMPARE(module->m_Choices.systemType, QStringLiteral("Водопровод"));
        QCOMPARE(module->m_Choices.coolantType, QStringLiteral("Вода"));
        QCOMPARE(module->m_Choices.newSteelRoughness, 0.2);
    }

    // A module never laid out has no page: a reset, the question whether it
    // changed and a load or save neither crash nor touch a page.
    void withoutPagesResetsAndCompares()
    {
        ModulePtr module = Created();
        QVERIFY(module);
        QVERIFY(!module->GetTab1());
        module->m_Branches = Network();
        module->ResetData();
        QVERIFY(module->m_Branches.empty());
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelHydraulic/></root>")));
        QVERIFY(!module->LoadData(&document));
        QTemporaryDir folder;
        QVERIFY(!module->SaveData(folder.filePath(QStringLiteral("project.xml"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("project.xml"))));
    }

    void failedWriteIsReported()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        VerifyFailedWriteReported(*module, kTitle);
    }
};

QTEST_MAIN(TestHydraulicModule)
#include "tst_hydraulic_module.moc"
