/*
 * Drives the project settings module through its page widgets, its record and saved project files,
 * and checks that the three stay in step. Each test makes its modules over a database set, mostly
 * one shared by the whole run, and init puts that set back on edition 0. Message boxes are modal,
 * so a test queues the expected answer before the call that opens the box; cleanup then fails on
 * an unexpected box or an answer left unused. The file helpers build "<root>", the module's
 * element and "</root>" in that order, because the module writes its element alone. Refusals noted
 * by the reader outlive a read, so tests that look at them clear them first.
 */
#include "CommonDatabaseSet.h"
#include "DatabaseTestSupport.h"
#include "ModalAnswerer.h"
#include "ProjectChanges.h"
#include "ProjectDataXml.h"
#include "XmlValue.h"
#include "ProjectFileText.h"
#include "QuorelProjectManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QLibrary>
#include <QLineEdit>
#include <QTableWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QuorelInterfaces::BuildingType;
using QuorelInterfaces::ProjectData;
using QuorelProject::CProjectSettingsDlg;
using QuorelProject::CQuorelProjectManager;

namespace
{
// The module is reference counted; the test holds one reference.
struct CModuleDeleter
{
    // Release deletes the module when the count reaches 0, so the pointer must not delete it
    // itself. The holder has to have called AddRef first: a new module's count is 0, and a bare
    // Release would take it to -1, which does not match the test for 0 and would leave the module
    // alive.
    void operator()(CQuorelProjectManager* module) const { module->Release(); }
};
using CModulePtr = std::unique_ptr<CQuorelProjectManager, CModuleDeleter>;

// Collects the shown texts in list order, so a comparison checks the order and the "(нет в базе
// климатологии)" mark as well as the names.
QStringList Items(const QComboBox* box)
{
    // A box with no items gives an empty list.
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Column 0 holds a cell widget with the check box somewhere inside it, so the box is searched for
// among the children. Rows count from 0 while the catalogue's Ids start at 1: row 2 is the type
// with Id 3.
QCheckBox* RowCheck(QTableWidget* table, int row)
{
    QWidget* cell = table->cellWidget(row, 0);
    // Null comes back both for a cell without a widget and for a widget without a check box; the
    // tests that tick rows use the result directly, so the row must exist.
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

// The bytes go through FromProjectFileBytes before parsing, because the file is in Windows-1251
// and its text carries no XML declaration to say so. Parsing the raw bytes would leave the
// encoding to the XML reader's own default.
QDomDocument ParseProjectFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    document.setContent(QuorelAuxiliary::FromProjectFileBytes(file.readAll()));
    return document;
}

// Air comes before Vent, the order the element is written in. Both are doubles, so the compiler
// accepts them swapped.
BuildingType Type(int id, const QString& name, double air, double vent)
{
    BuildingType type;
    type.Id = id;
    type.Name = name;
    type.Air = air;
    type.Vent = vent;
    return type;
}

// An existing file is cut to nothing first, so a path used twice holds only the latest bytes. A
// write that stores fewer bytes than given counts as a failure.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
// The module's element saved as a project file, between "<root>" and
// "</root>"; its bytes, empty when the save failed.
QByteArray SaveAsProject(CQuorelProjectManager* module, const QString& path)
{
    // The root tag is written before the save because the module adds its element after what the
    // file already holds. The save must succeed before the closing tag is added; otherwise the
    // bytes would look like a project without the element.
    if (!WriteFile(path, "<root>") || !module->SaveData(path))
        return QByteArray();
    QFile file(path);
    // Append keeps the opening tag and the element. The closing tag is 7 characters, one byte
    // each, so a result other than 7 means it did not arrive in full.
    if (!file.open(QIODevice::Append) || file.write("</root>") != 7)
        return QByteArray();
    // Closing pushes the buffered tag out to the file and lets the same object be opened again for
    // reading; an open QFile refuses a second open.
    file.close();
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// The child of the module's element the project file saved holds; null
// when the save failed.
QDomElement SavedChild(CQuorelProjectManager* module, const QString& path, const QString& child)
{
    // Writes the whole file anew at the path, so a later call with the same path replaces the
    // earlier project. The save also makes the module's present record its unmodified state.
    if (SaveAsProject(module, path).isEmpty())
        return QDomElement();
    // The module's element is looked up by name under the root. A missing step gives a null
    // element, and the lookup after it gives null too, so the caller needs one isNull check.
    return ParseProjectFile(path)
        .documentElement()
        .firstChildElement(QStringLiteral("QuorelProjectManager"))
        .firstChildElement(child);
}

// Loads the project text into the module, which says one box beginning
// with start and naming what: whether it did so.
bool LoadSaying(CQuorelProjectManager* module, const QString& text, const QString& start, const QString& what)
{
    // True needs four things: the text parses, the load succeeds, exactly one box was shown since
    // the answers were cleared, and that box names the thing expected. A malformed element makes
    // LoadData return false, so this suits projects that read well but need a word to the user.
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    // Queued before the load, since the box opens inside LoadData and would otherwise wait there
    // for an answer.
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, start);
    // The count covers the whole test so far, not this load alone, so the helper belongs before
    // other boxes of the same test.
    if (!module->LoadData(&document) || QuorelTest::AnsweredDialogs().size() != 1)
        return false;
    if (!QUOREL_ANSWERED_TEXT(0).contains(what))
    {
        // The caller sees only false, so the text really shown goes to the test log.
        qWarning("%s", qPrintable(QUOREL_ANSWERED_TEXT(0)));
        return false;
    }
    return true;
}
} // namespace

// Test class whose slots share one database set and one temporary folder. Qt Test runs
// initTestCase once, then init and cleanup around each test and each data row, so what a test
// changes in the shared set stays for the next one unless init or the test itself puts it back.
class TestProjectManager : public QObject
{
    Q_OBJECT

private:
    // Declared before the database set so that it is destroyed after it: members go in reverse
    // order, and the database file lies in this folder. The tests also write their project files
    // here, so each test uses its own file names.
    QTemporaryDir m_dir;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    QWidget m_parent;

    // Returns a module with one reference held. With the layout it has its page over the shared
    // database set; without it the test can call CreateLayout itself, with no set or with another
    // one, since a second call on the same module is refused.
    CModulePtr NewModule(bool withLayout = true)
    {
        // The factory returns the general module interface, while the tests also need GetPage,
        // which only the concrete class has. The cast is sound because the factory makes exactly
        // this class, and the parent given is not null.
        auto* module = static_cast<CQuorelProjectManager*>(QuorelProject::NewProjectManager(&m_parent));
        // Raises the count from 0 to 1 before the pointer takes the module, so that the deleter's
        // single Release brings it back to 0 and deletes it.
        module->AddRef();
        CModulePtr pointer(module);
        if (withLayout)
            module->CreateLayout(nullptr, m_holder.get());
        return pointer;
    }

private slots:
    void initTestCase()
    {
        // The tests work on a copy, so the fixture itself stays as it is whatever they do to the
        // database.
        const QString path = m_dir.filePath(QStringLiteral("QuorelCommonDatabase.sqlite"));
        QVERIFY(QFile::copy(QStringLiteral(QUOREL_FIXTURE_DATABASE), path));
        // A copied file takes over the source's permissions, so a read-only fixture would give a
        // read-only copy; the owner's write right is set explicitly.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // A failed check here ends the run before the first test, because every test made with a
        // layout depends on this set being open.
        m_holder.reset(new CCommonDatabaseSet(path));
        QVERIFY(m_holder->IsOpen());
    }

    // Some tests leave the shared set on edition 1, and the lists, the marks and the expected
    // settlements all depend on the edition. Edition 0 is the 1999 one in these tests and 1 the
    // 2013 one.
    void init()
    {
        m_holder->SetClimateEdition(0);
        QuorelTest::ClearAnswers();
    }

    // Checks both directions: a box nobody expected, and an expected box that did not come. The
    // second would otherwise pass unseen in a test that queues an answer and does not count the
    // boxes.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }

    // The names and the version are set in the constructor, so they are checked on a module
    // without a page or a database set.
    void identity()
    {
        QVERIFY(!QuorelProject::NewProjectManager(nullptr));
        CModulePtr module = NewModule(false);
        // The number is written out rather than taken from the enumeration, so renumbering the
        // enumeration fails here.
        QCOMPARE(module->GetModuleType(), 2);
        QCOMPARE(module->GetName(), QStringLiteral("Сведения о проекте"));
        QCOMPARE(module->GetVersion(), QStringLiteral("3.0.0"));
        QCOMPARE(module->GetDescription(), QStringLiteral("Модуль содержит настройки проекта."));
        QVERIFY(module->GetGroup().isEmpty());
        QVERIFY(module->GetSubgroup().isEmpty());
        QVERIFY(module->GetProjectData());
        // A module that has read nothing holds a default record; ResetData is later held to the
        // same state.
        QCOMPARE(*module->GetProjectData(), ProjectData());
    }

    // Loads the built plug-in and goes through its exported function, as opposed to the other
    // tests, which call the factory linked into the test program.
    void pluginFactory()
    {
        // The application's folder comes from the environment. Without the variable the path
        // begins at "/Modules" and the load fails with the library's own error text.
        const QString path = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR"))
            + QStringLiteral("/Modules/QuorelProjectManager.so");
        QLibrary library(path);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // The name is looked up exactly as written, so the plug-in must export it unmangled, with
        // C linkage.
        auto create = reinterpret_cast<CreateQuorelModuleFunc>(library.resolve("CreateQuorelModule"));
        QVERIFY(create);
        QVERIFY(!create(nullptr));
        QuorelInterfaces::IQuorelAddonModule* module = create(&m_parent);
        QVERIFY(module);
        module->AddRef();
        QCOMPARE(module->GetModuleType(), 2);
        // A caller holding the general interface must be able to reach the project interface, and
        // with it GetProjectData; the cast is made at run time across the library boundary.
        QVERIFY(dynamic_cast<QuorelInterfaces::IQuorelProjectManager*>(module));
        module->Release();
    }

    // Takes the module through its calls without a page. CreateLayout stops before making one, so
    // afterwards LoadData returns false silently, SaveData says its box, and ResetData and Notify
    // leave the page part out.
    void withoutHolder()
    {
        CModulePtr module = NewModule(false);
        // Two boxes are expected in the whole test, in the order of the calls: one from
        // CreateLayout, one from SaveData. Each answer is queued just before its call.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Не удалось получить указатель на внешние данные!"));
        QVERIFY(!module->CreateLayout(nullptr, nullptr));
        // A load that read nothing is said by the module manager, once.
        QDomDocument document;
        // The document pointer is valid here; the load fails for want of a page, which is checked
        // first.
        QVERIFY(!module->LoadData(&document));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить документ."));
        QVERIFY(!module->SaveData(m_dir.filePath(QStringLiteral("none.xml"))));
        module->ResetData();
        module->Notify(10);
        const auto shown = QuorelTest::AnsweredDialogs();
        // Five calls, two boxes: the load, the reset and the notification must add none.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).text, QStringLiteral("Не удалось получить указатель на внешние данные!"));
        QCOMPARE(shown.at(0).icon, int(QMessageBox::Critical));
        QCOMPARE(shown.at(0).title, QStringLiteral("Модуль настроек"));
        QCOMPARE(shown.at(1).text, QStringLiteral("Не удалось сохранить документ."));
        // The layout is added after the page is made, so the refused call leaves the list empty.
        // The file does not appear either, because without a page the save goes straight to the
        // message.
        QVERIFY(module->GetLayouts()->empty());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("none.xml"))));
    }

    // A building type's Id is a whole number from 1: anything else is
    // refused, and the refusal names the value, the element and the
    // attribute (the module manager says it when the project opens).
    void buildingTypeIdRefused_data()
    {
        QTest::addColumn<QString>("id");
        // The cases fail in different ways: 2.5 is a number but not whole, 0 and -1 are whole but
        // below 1, and "abc" is no number.
        QTest::newRow("fraction") << "2.5";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-1";
        QTest::newRow("letters") << "abc";
        // 1e12 is whole and positive but above 2147483647, the largest 32-bit int; it has to be
        // refused rather than cut down to some other Id.
        QTest::newRow("too large") << "1e12";
    }

    // Starts from an element the writer itself produced and shows that it reads without a refusal,
    // then damages the Id alone. The refusal that follows can therefore come from nothing else.
    void buildingTypeIdRefused()
    {
        QFETCH(QString, id);
        QuorelInterfaces::ProjectData written;
        written.buildingTypes.insert(Type(2, QStringLiteral("Жилой дом"), 0.5, 0.5));
        // The module's element under the project's "root".
        QDomDocument document;
        // The writer gives the module's element alone, while the reader is given a whole project,
        // so a root is put round it.
        QVERIFY(document.setContent(QStringLiteral("<root>") + QuorelProject::ProjectDataText(written)
                                    + QStringLiteral("</root>")));
        QDomElement element = document.documentElement().firstChildElement(QuorelProject::ProjectDataElementName());
        QVERIFY(!element.isNull());
        QDomElement stored = element.firstChildElement(QStringLiteral("BuildingType"));
        QVERIFY(!stored.isNull());
        // The clean element reads silently.
        QuorelAuxiliary::ClearReadRefusal();
        // The last refusal is kept outside the document and the record, so one left by an earlier
        // test would make the clean read look refused.
        QuorelInterfaces::ProjectData clean;
        QCOMPARE(int(QuorelProject::ReadProjectData(document, &clean)), int(QuorelProject::ElementRead));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(&refusal));

        // The element is a handle into the document, not a copy, so setting the attribute changes
        // what the next read of the document sees.
        stored.setAttribute(QStringLiteral("Id"), id);
        QuorelInterfaces::ProjectData read;
        QCOMPARE(int(QuorelProject::ReadProjectData(document, &read)), int(QuorelProject::ElementMalformed));
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        // The element is noted as a path, such as "QuorelProjectManager/BuildingType"; only its
        // end matters here.
        QVERIFY2(refusal.element.endsWith(QStringLiteral("BuildingType")), qPrintable(refusal.element));
        QCOMPARE(refusal.attribute, QStringLiteral("Id"));
        // The text is kept as it stood in the file, so "2.5" or "1e12" can be quoted to the user
        // unchanged.
        QCOMPARE(refusal.text, id);
        // A type without a usable Id is left out altogether. A refused rate is milder: there the
        // type can stay with the catalogue's rates.
        QVERIFY(read.buildingTypes.empty());
        QuorelAuxiliary::ClearReadRefusal();
    }

    // A building type's Air and Vent are numbers from 0 to 100: anything
    // else (or nothing) is refused, naming the element, the attribute and
    // the text; a type the catalogue knows keeps the catalogue's rates.
    void buildingTypeRateRefused_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");   // "<missing>": the attribute left out
        QTest::addColumn<QString>("said");   // what the refusal says of the value
        // A number outside the range is quoted bare with the limits, while a text that is no
        // number stands in quotation marks. "nan" belongs to the second kind, although number
        // parsers commonly accept the word.
        QTest::newRow("Vent negative") << "Vent" << "-1" << "значение -1 вне допустимых пределов (допустимо от 0 до 100)";
        QTest::newRow("Vent too large") << "Vent" << "1e12"
                                        << "значение 1e12 вне допустимых пределов (допустимо от 0 до 100)";
        QTest::newRow("Vent nan") << "Vent" << "nan" << "значение \"nan\" не является числом (допустимо от 0 до 100)";
        // An empty attribute and one left out give the same words, so the user is told that the
        // value is not set in both cases.
        QTest::newRow("Vent empty") << "Vent" << "" << "значение не задано (допустимо от 0 до 100)";
        QTest::newRow("Vent missing") << "Vent" << "<missing>" << "значение не задано (допустимо от 0 до 100)";
        QTest::newRow("Air letters") << "Air" << "много" << "значение \"много\" не является числом (допустимо от 0 до 100)";
    }

    // One attribute of an otherwise good type 3 is damaged in each row. The read reports the
    // element malformed, yet the type stays in the record.
    void buildingTypeRateRefused()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        QFETCH(QString, said);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelProjectManager>"
                                                   "<BuildingType Id=\"3\" Name=\"Лечебное\" Air=\"0.5\" Vent=\"5\"/>"
                                                   "</QuorelProjectManager></root>")));
        // The first step goes from the root to the module's element, the second to its only child,
        // the building type.
        QDomElement stored = document.documentElement().firstChildElement().firstChildElement();
        // An empty text is a case of its own, so leaving the attribute out needs a marker that no
        // other row uses.
        if (text == QLatin1String("<missing>"))
            stored.removeAttribute(attribute);
        else
            stored.setAttribute(attribute, text);
        QuorelAuxiliary::ClearReadRefusal();
        ProjectData read;
        QCOMPARE(int(QuorelProject::ReadProjectData(document, &read)), int(QuorelProject::ElementMalformed));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        // The refusal has been copied into a local, so it can be cleared before the remaining
        // checks; one of them failing ends the test at once and would leave it behind otherwise.
        QuorelAuxiliary::ClearReadRefusal();
        QCOMPARE(QuorelAuxiliary::ReadRefusalText(refusal),
                 QStringLiteral("элемент <QuorelProjectManager/BuildingType>, атрибут \"%1\": %2.").arg(attribute, said));
        // The catalogue's rates stand for the refused one.
        QCOMPARE(int(read.buildingTypes.size()), 1);
        // The catalogue gives type 3 Air 0.5 and Vent 5, the same numbers the undamaged attributes
        // hold. The expected pair is therefore the same whichever attribute the row damages.
        QCOMPARE(read.buildingTypes.begin()->Air, 0.5);
        QCOMPARE(read.buildingTypes.begin()->Vent, 5.0);
    }

    // The element is written as the files hold it: the texts in their
    // order, a building type's attributes as Id, Name, Air, Vent.
    void writtenAsFilesHoldIt()
    {
        // Fixes the exact text of the element, because the module's test for changes compares this
        // text and files already saved hold it in this form.
        ProjectData data;
        // A new record comes with a default place, so the texts are emptied one by one.
        // CountryName and Stage are missing from the list because they are given values just
        // below.
        for (QString* text : {&data.RegionName, &data.settlementName, &data.Boss, &data.Checker, &data.Developer,
                              &data.GIP, &data.NormControl, &data.ObjectName, &data.Organization, &data.ProjectNumber})
            text->clear();
        data.CountryName = QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ");
        data.Stage = QStringLiteral("П");
        data.buildingTypes.insert(Type(1, QStringLiteral("Жилое многоквартирное"), 0.5, 3.0));
        // Shows the escaping and the number format: the quotation marks in the name become &quot;,
        // and 0.25 and 1.5 keep their digits, while the 3.0 of type 1 is written as 3.
        data.buildingTypes.insert(Type(99, QStringLiteral("Ангар \"Б\""), 0.25, 1.5));
        // Every space and line end counts: children are indented by one space and the element ends
        // with a new line. Empty texts are still written, each with its empty value.
        QCOMPARE(QuorelProject::ProjectDataText(data),
                 QStringLiteral("<QuorelProjectManager>\n"
                                " <CountryName value=\"РОССИЙСКАЯ ФЕДЕРАЦИЯ\"/>\n"
                                " <RegionName value=\"\"/>\n"
                                " <settlementName value=\"\"/>\n"
                                " <Boss value=\"\"/>\n"
                                " <Checker value=\"\"/>\n"
                                " <Developer value=\"\"/>\n"
                                " <GIP value=\"\"/>\n"
                                " <NormControl value=\"\"/>\n"
                                " <ObjectName value=\"\"/>\n"
                                " <Organization value=\"\"/>\n"
                                " <ProjectNumber value=\"\"/>\n"
                                " <Stage value=\"П\"/>\n"
                                " <BuildingType Id=\"1\" Name=\"Жилое многоквартирное\" Air=\"0.5\" Vent=\"3\"/>\n"
                                " <BuildingType Id=\"99\" Name=\"Ангар &quot;Б&quot;\" Air=\"0.25\" Vent=\"1.5\"/>\n"
                                "</QuorelProjectManager>\n"));
    }

    // A second CreateLayout must neither make another page nor add another layout, since the first
    // page may already be shown.
    void layoutOnce()
    {
        CModulePtr module = NewModule();
        QCOMPARE(int(module->GetLayouts()->size()), 1);
        const QuorelInterfaces::Layout* layout = module->GetLayouts()->front();
        QCOMPARE(layout->number, 1);
        QCOMPARE(layout->caption, QStringLiteral("Сведения о проекте"));
        QCOMPARE(layout->tabIndex, -1);
        // The comparison needs both sides of one type, so the page is taken as a plain widget.
        QCOMPARE(layout->page, static_cast<QWidget*>(module->GetPage()));
        QCOMPARE(layout->page->windowTitle(), QStringLiteral("Сведения о проекте"));

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Коллекция раскладок уже создана."));
        // The module finds its page and returns before it stores the database set passed in, so a
        // refused call changes nothing in it.
        QVERIFY(!module->CreateLayout(nullptr, m_holder.get()));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Information));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).text,
                 QStringLiteral("Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!"));
        QCOMPARE(int(module->GetLayouts()->size()), 1);
    }

    // Walks the three place boxes from country to settlement. A choice in one refills the boxes
    // below it and writes their first entries to the record.
    void listsClimateEdition()
    {
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        QCOMPARE(Items(page->m_cbCountry), (QStringList{QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"), QStringLiteral("УКРАИНА")}));
        QCOMPARE(Items(page->m_cbRegion),
                 (QStringList{QStringLiteral("Ленинградская область"), QStringLiteral("Московская область")}));
        QCOMPARE(Items(page->m_cbSettlement), (QStringList{QStringLiteral("Санкт-Петербург"), QStringLiteral("Выборг")}));
        QCOMPARE(page->m_cbSettlement->currentText(), QStringLiteral("Санкт-Петербург"));
        // Filling the boxes writes to the record, so CreateLayout marks the state as unmodified
        // after the page is made; without that a new project would ask to be saved.
        QVERIFY(!module->IsModified());

        // Another country: its first region and that region's first settlement.
        page->m_cbCountry->setCurrentIndex(1);
        // Points at the module's own record, which lives as long as the module and is changed in
        // place, so the later checks see each choice without asking again.
        const ProjectData* data = module->GetProjectData();
        QCOMPARE(data->CountryName, QStringLiteral("УКРАИНА"));
        QCOMPARE(data->RegionName, QStringLiteral("Киевская область"));
        QCOMPARE(data->settlementName, QStringLiteral("Киев"));
        QCOMPARE(Items(page->m_cbSettlement), QStringList{QStringLiteral("Киев")});
        QVERIFY(module->IsModified());

        // Going back to the first country and then to its second region gives Московская область
        // with its first settlement, Москва. The first region and its second settlement then give
        // Выборг, a place that is not the default, so the reset below has something to undo.
        page->m_cbCountry->setCurrentIndex(0);
        page->m_cbRegion->setCurrentIndex(1);
        QCOMPARE(data->RegionName, QStringLiteral("Московская область"));
        QCOMPARE(data->settlementName, QStringLiteral("Москва"));
        page->m_cbRegion->setCurrentIndex(0);
        page->m_cbSettlement->setCurrentIndex(1);
        QCOMPARE(data->settlementName, QStringLiteral("Выборг"));
        module->ResetData();
        // The reset returns both the record and the boxes to the default place, not to the first
        // country's last choice.
        QCOMPARE(*data, ProjectData());
        QCOMPARE(page->m_cbSettlement->currentText(), QStringLiteral("Санкт-Петербург"));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // Follows the stamp fields into the record and counts how often the change is announced.
    // HasChanges returns a stored flag, while IsModified compares the texts again when asked.
    void stampTexts()
    {
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        const ProjectData* data = module->GetProjectData();
        QVERIFY(module->FollowsChanges());
        // The spy is attached to the one shared announcer, so it also hears other modules; this
        // test has a single module alive while it counts.
        QVERIFY(!module->HasChanges());
        // Each change is said as it is typed, and asking for the mark writes
        // nothing.
        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        // One change of text gives one announcement, so three fields filled give three. Setting
        // the text from code takes the same path as typing, which is what lets the tests do
        // without the keyboard here.
        page->m_ebNumber->setText(QStringLiteral("12-ОВ"));
        QCOMPARE(said.count(), 1);
        QVERIFY(module->HasChanges());
        page->m_ebAuthor->setText(QStringLiteral("Иванов"));
        page->m_ebStage->setText(QStringLiteral("П"));
        QCOMPARE(said.count(), 3);
        QCOMPARE(data->ProjectNumber, QStringLiteral("12-ОВ"));
        QCOMPARE(data->Developer, QStringLiteral("Иванов"));
        QCOMPARE(data->Stage, QStringLiteral("П"));
        QVERIFY(module->IsModified());
        // The reset empties the fields of the page as well. These changes must not come back as
        // edits, or the mark would return and the count would rise above 3.
        module->ResetData();
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());
        QVERIFY(page->m_ebNumber->text().isEmpty());
        // Filling the page from the record is no change of the user's.
        QCOMPARE(said.count(), 3);
    }

    // The mark depends on the difference from the unmodified state, not on the number of edits.
    // Two edits are made and undone one at a time.
    void changesTakenBack()
    {
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        RowCheck(page->m_pBuildingType, 2)->setChecked(true);
        page->m_cbCountry->setCurrentIndex(1);
        QCOMPARE(said.count(), 2);
        QVERIFY(module->HasChanges());
        RowCheck(page->m_pBuildingType, 2)->setChecked(false);
        // The building type is back but the country is not, so the record still differs.
        QVERIFY(module->HasChanges());
        // Choosing the first country again also brings back its region and settlement; if one of
        // them stayed different, the mark would remain.
        page->m_cbCountry->setCurrentIndex(0);
        // All taken back: the record as it was, no mark.
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
        // A save clears it too.
        page->m_ebGip->setText(QStringLiteral("Кузнецов"));
        QVERIFY(module->HasChanges());
        // The save makes the new GIP text the unmodified state, so the mark goes although the
        // field keeps its text.
        QVERIFY(!SaveAsProject(module.get(), m_dir.filePath(QStringLiteral("changes.xml"))).isEmpty());
        QVERIFY(!module->HasChanges());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // Another region chosen with the keys and the first chosen back: its
    // settlement is the one it held (not the region's first), no mark.
    void regionChosenBackBringsItsSettlement()
    {
        // Uses the keyboard, so the choices arrive as a user makes them, and then goes to another
        // region and back.
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        const ProjectData* data = module->GetProjectData();
        const ProjectData before = *data;
        // With a single settlement the End key would change nothing and the test would prove
        // nothing.
        QVERIFY(page->m_cbSettlement->count() > 1);
        // A settlement other than the region's first.
        QTest::keyClick(page->m_cbSettlement, Qt::Key_End);
        const QString settlement = data->settlementName;
        QCOMPARE(settlement, page->m_cbSettlement->itemText(page->m_cbSettlement->count() - 1));
        QVERIFY(settlement != page->m_cbSettlement->itemText(0));
        // Steps to the next region when there is one, else to the one before, and back the
        // opposite way. With two regions and the first chosen, 0 + 1 < 2 gives Down to 1 and then
        // Up to 0.
        const int region = page->m_cbRegion->currentIndex();
        QTest::keyClick(page->m_cbRegion, region + 1 < page->m_cbRegion->count() ? Qt::Key_Down : Qt::Key_Up);
        // Makes sure the region really changed; otherwise the return below would hold without any
        // work by the page.
        QVERIFY(data->RegionName != before.RegionName);
        QTest::keyClick(page->m_cbRegion, region + 1 < page->m_cbRegion->count() ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(data->RegionName, before.RegionName);
        QCOMPARE(data->settlementName, settlement);
        // The settlement box must agree with the record. It held the last item, so with two
        // settlements index 1 is expected, not 0.
        QCOMPARE(page->m_cbSettlement->currentIndex(), page->m_cbSettlement->count() - 1);
    }

    // Checks the table of the catalogue's ten types and the way from a tick to the record and
    // back.
    void buildingTypes()
    {
        CModulePtr module = NewModule();
        QTableWidget* table = module->GetPage()->m_pBuildingType;
        QCOMPARE(table->rowCount(), 10);
        for (int row = 0; row < 10; ++row)
        {
            // Rows alternate between two background colours, starting with the paler one at row 0.
            const QColor expected = row % 2 == 0 ? QColor(255, 255, 222) : QColor(255, 255, 191);
            QCOMPARE(table->item(row, 1)->background().color(), expected);
            QVERIFY(RowCheck(table, row));
        }
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("Лечебное учреждение"));

        // Row 2 stands for the type with Id 3. The tick copies the catalogue's name and rates into
        // the record.
        RowCheck(table, 2)->setChecked(true);
        const ProjectData* data = module->GetProjectData();
        QCOMPARE(int(data->buildingTypes.size()), 1);
        // A reference into the set, good only while this type stays in it; it is not used after
        // the row is unticked.
        const BuildingType& type = *data->buildingTypes.begin();
        QCOMPARE(type.Id, 3);
        QCOMPARE(type.Name, QStringLiteral("Лечебное учреждение"));
        QCOMPARE(type.Air, 0.5);
        QCOMPARE(type.Vent, 5.0);
        QVERIFY(module->IsModified());
        RowCheck(table, 8)->setChecked(true);
        QCOMPARE(int(data->buildingTypes.size()), 2);
        // The set is ordered by Id, so the type of row 8, having the higher Id, comes last. Its
        // Vent of 0 is a real rate at the lower end of the range, not a missing one.
        QCOMPARE(data->buildingTypes.rbegin()->Vent, 0.0);
        QCOMPARE(data->buildingTypes.rbegin()->Air, 1.0);
        RowCheck(table, 2)->setChecked(false);
        RowCheck(table, 8)->setChecked(false);
        QVERIFY(data->buildingTypes.empty());
        // With both types gone the element's text is again the one recorded when the page was
        // made.
        QVERIFY(!module->IsModified());
    }

    // Fills nearly the whole page, saves, reads the file into a second module and saves again.
    // Equal records show that nothing is lost on the way in, and equal bytes that nothing is
    // changed on the way out.
    void roundTrip()
    {
        const QString path = m_dir.filePath(QStringLiteral("project.xml"));
        {
            CModulePtr module = NewModule();
            CProjectSettingsDlg* page = module->GetPage();
            page->m_cbCountry->setCurrentIndex(1);
            page->m_ebNumber->setText(QStringLiteral("12.5"));
            // The name carries what XML must escape (quotation marks, angle brackets, the
            // ampersand) and a Greek letter that Windows-1251 does not have.
            page->m_ebObjectName->setText(QStringLiteral("Жилой дом \"Север\" <корпус 2> & λ"));
            page->m_ebProjectOrganization->setText(QStringLiteral("ООО Проект"));
            page->m_ebAuthor->setText(QStringLiteral("Иванов"));
            page->m_ebTester->setText(QStringLiteral("Петров"));
            page->m_ebVisor->setText(QStringLiteral("Сидоров"));
            page->m_ebGip->setText(QStringLiteral("Кузнецов"));
            page->m_ebNorm->setText(QString());
            page->m_ebStage->setText(QStringLiteral("Р"));
            // Rows 0 and 6 are the types with Ids 1 and 7, which is why the file's first type has
            // Id 1 and the record read back ends with Id 7.
            RowCheck(page->m_pBuildingType, 0)->setChecked(true);
            RowCheck(page->m_pBuildingType, 6)->setChecked(true);
            const QByteArray bytes = SaveAsProject(module.get(), path);
            QVERIFY(!bytes.isEmpty());

            // The element is the first after "<root>", with its values in order.
            const QDomDocument document = ParseProjectFile(path);
            const QDomElement element = document.documentElement().firstChildElement();
            QCOMPARE(element.tagName(), QStringLiteral("QuorelProjectManager"));
            // Collects the tags in file order, since the order is part of the format. The types
            // come last, one element for each.
            QStringList names;
            for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                names << child.tagName();
            QCOMPARE(names,
                     (QStringList{"CountryName", "RegionName", "settlementName", "Boss", "Checker", "Developer", "GIP",
                                  "NormControl", "ObjectName", "Organization", "ProjectNumber", "Stage",
                                  "BuildingType", "BuildingType"}));
            const QDomElement type = element.firstChildElement(QStringLiteral("BuildingType"));
            QCOMPARE(type.attribute(QStringLiteral("Id")), QStringLiteral("1"));
            // Compared as a number, so this check does not depend on how the digits are written;
            // the exact text has a test of its own.
            QCOMPARE(type.attribute(QStringLiteral("Vent")).toDouble(), 3.0);

            // A second module reads the same particulars back.
            CModulePtr other = NewModule();
            QDomDocument parsed = ParseProjectFile(path);
            QVERIFY(other->LoadData(&parsed));
            QCOMPARE(*other->GetProjectData(), *module->GetProjectData());
            QCOMPARE(other->GetProjectData()->ObjectName, QStringLiteral("Жилой дом \"Север\" <корпус 2> & λ"));
            QCOMPARE(other->GetProjectData()->settlementName, QStringLiteral("Киев"));
            QCOMPARE(int(other->GetProjectData()->buildingTypes.size()), 2);
            QCOMPARE(other->GetProjectData()->buildingTypes.rbegin()->Id, 7);
            QCOMPARE(other->GetProjectData()->buildingTypes.rbegin()->Air, 1.0);
            QVERIFY(RowCheck(other->GetPage()->m_pBuildingType, 6)->isChecked());
            QCOMPARE(other->GetPage()->m_cbCountry->currentText(), QStringLiteral("УКРАИНА"));
            QCOMPARE(other->GetPage()->m_ebStage->text(), QStringLiteral("Р"));

            // Saved again by the module that read it: the same bytes, in
            // Windows-1251 (the character outside it as a reference).
            QVERIFY(!other->IsModified());
            // Goes to a second path, so the first file is not overwritten before the bytes are
            // compared.
            QCOMPARE(SaveAsProject(other.get(), m_dir.filePath(QStringLiteral("project-again.xml"))), bytes);
            QVERIFY(bytes.contains(QuorelAuxiliary::ToProjectFileBytes(QStringLiteral("Жилой дом"))));
            // The word Жилой in Windows-1251, written as bytes. The check above uses the program's
            // own converter and would still hold if the converter and the writer shared a wrong
            // encoding; this one would not.
            QVERIFY(bytes.contains("\xc6\xe8\xeb\xee\xe9"));
        }
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    void saveFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDevice");
        // Two ways to fail: the folder does not exist, so the file cannot be opened; or the file
        // opens but the device reports itself full when the data is written.
        QTest::newRow("folder missing") << "missing/project.xml" << false;
        QTest::newRow("nothing written arrives") << "full.xml" << true;
    }

    // Both failures must end in the same two boxes: a warning that names the path, then the
    // module's own error. SaveData returns false only after both.
    void saveFailure()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullDevice);
        const QString path = m_dir.filePath(name);
        if (fullDevice)
        {
            // The device is a Linux feature, so the row is skipped where it is missing.
            if (!QFile::exists(QStringLiteral("/dev/full")))
                QSKIP("no /dev/full on this system");
            // A link cannot be made over an existing name, so the name is freed first. Saving to
            // the path then writes to the device.
            QFile::remove(path);
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        }
        CModulePtr module = NewModule();
        // Answers are used in the order queued, so the warning about the file has to come before
        // the module's message.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для записи"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить документ."));
        QVERIFY(!module->SaveData(path));
        const auto shown = QuorelTest::AnsweredDialogs();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).icon, int(QMessageBox::Warning));
        // The path and the colon are fixed; what follows on the next line is left open.
        QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Не удалось открыть файл для записи ") + path + ":\n"));
        QCOMPARE(shown.at(1).icon, int(QMessageBox::Critical));
        QCOMPARE(shown.at(1).text, QStringLiteral("Не удалось сохранить документ."));
    }

    void load_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<int>("types");
        // Columns give the result of LoadData, then the settlement, the developer and the number
        // of types left in the record. A project without the module's element is no error: the
        // load succeeds with the defaults.
        QTest::newRow("absent element keeps defaults")
            << "<root><QuorelHeatLoss/></root>" << true << "Санкт-Петербург" << "" << 0;
        // A bad Id costs only its own type: the developer before it and the type after it are
        // still read, while the load as a whole reports false.
        QTest::newRow("building type with a bad Id")
            << "<root><QuorelProjectManager><Developer value=\"Иванов\"/>"
               "<BuildingType Id=\"x\" Name=\"Жилое\" Air=\"0.5\" Vent=\"3\"/>"
               "<BuildingType Id=\"2\" Name=\"Жилое одноквартирное\" Air=\"0.5\" Vent=\"3\"/></QuorelProjectManager></root>"
            << false << "Санкт-Петербург" << "Иванов" << 1;
        // The Id of -3 is below 1, so the type is left out and none remain.
        QTest::newRow("building type unknown to the catalogue")
            << "<root><QuorelProjectManager>"
               "<BuildingType Id=\"-3\" Name=\"Жилое\" Air=\"-1e308\" Vent=\"3\"/></QuorelProjectManager></root>"
            << false << "Санкт-Петербург" << "" << 0;
        // Type 3 is in the catalogue, so the unreadable Air is replaced and the type stays: the
        // count is 1 although the load reports false.
        QTest::newRow("building type with text for a number")
            << "<root><QuorelProjectManager>"
               "<BuildingType Id=\"3\" Name=\"Лечебное\" Air=\"много\" Vent=\"5\"/></QuorelProjectManager></root>"
            << false << "Санкт-Петербург" << "" << 1;
        // A text element must carry its value attribute. Its absence makes the element malformed,
        // unlike an empty value.
        QTest::newRow("value element without its value")
            << "<root><QuorelProjectManager><Developer/></QuorelProjectManager></root>" << false
            << "Санкт-Петербург" << "" << 0;
        // A repeated Id is no error: the second type is dropped and the load still succeeds.
        QTest::newRow("duplicate Id keeps the first")
            << "<root><QuorelProjectManager>"
               "<BuildingType Id=\"3\" Name=\"Первый\" Air=\"0.7\" Vent=\"5\"/>"
               "<BuildingType Id=\"3\" Name=\"Второй\" Air=\"0.9\" Vent=\"5\"/></QuorelProjectManager></root>"
            << true << "Санкт-Петербург" << "" << 1;
    }

    // Runs each text through the module and its page, and compares the record, the page and the
    // refusal noted with the row.
    void load()
    {
        QFETCH(QString, text);
        QFETCH(bool, result);
        QFETCH(QString, settlement);
        QFETCH(QString, developer);
        QFETCH(int, types);
        CModulePtr module = NewModule();
        // Old text is put in first to show that a load begins with a reset. In the rows without a
        // developer the field must end empty; without the reset it would still hold this text.
        module->GetPage()->m_ebAuthor->setText(QStringLiteral("старое"));
        QDomDocument document;
        QVERIFY(document.setContent(text));
        QuorelAuxiliary::ClearReadRefusal();
        QCOMPARE(module->LoadData(&document), result);
        const ProjectData* data = module->GetProjectData();
        QCOMPARE(data->settlementName, settlement);
        QCOMPARE(data->Developer, developer);
        QCOMPARE(int(data->buildingTypes.size()), types);
        QCOMPARE(data->CountryName, QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
        QCOMPARE(module->GetPage()->m_ebAuthor->text(), developer);
        // A malformed element is said by the module manager, naming the
        // value the reader noted; the module itself shows no box.
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QuorelAuxiliary::CReadRefusal refusal;
        // A refusal must be noted exactly when the load reports false, since that is where the
        // reason shown to the user comes from.
        QCOMPARE(QuorelAuxiliary::LastReadRefusal(&refusal), !result);
        QuorelAuxiliary::ClearReadRefusal();
    }

    // Reads straight into a record, without a module or page, so the result is the reader's alone.
    void duplicateIdKeepsFirst()
    {
        ProjectData data;
        QDomDocument document;
        document.setContent(QStringLiteral("<root><QuorelProjectManager>"
                                           "<BuildingType Id=\"3\" Name=\"Первый\" Air=\"0.7\" Vent=\"5\"/>"
                                           "<BuildingType Id=\"3\" Name=\"Второй\" Air=\"0.9\" Vent=\"5\"/>"
                                           "</QuorelProjectManager></root>"));
        // Each type is good by itself, so the read counts as complete in spite of the repeated Id.
        QCOMPARE(QuorelProject::ReadProjectData(document, &data), QuorelProject::ElementRead);
        QCOMPARE(data.buildingTypes.begin()->Name, QStringLiteral("Первый"));
        // A type the catalogue knows keeps its stored rates.
        QCOMPARE(data.buildingTypes.begin()->Air, 0.7);
    }

    // Five types go in and three come out, as each case is settled on its own while the whole
    // element still counts as malformed.
    void buildingTypesMatchTheCatalogue()
    {
        // A type keeps its stored rates, known to the catalogue or not; an
        // absurd rate is refused (the element malformed) and a type the
        // catalogue knows has the catalogue's in its place; one the
        // catalogue lacks with an absurd rate, or an Id that is no positive
        // number, is left out.
        ProjectData data;
        QDomDocument document;
        document.setContent(QStringLiteral("<root><QuorelProjectManager>"
                                           "<BuildingType Id=\"1\" Name=\"Жилое многоквартирное\" Air=\"-1e308\" Vent=\"1e300\"/>"
                                           "<BuildingType Id=\"4\" Name=\"Детский сад\" Air=\"0.8\" Vent=\"7\"/>"
                                           "<BuildingType Id=\"11\" Name=\"Чужой\" Air=\"0.25\" Vent=\"1\"/>"
                                           "<BuildingType Id=\"12\" Name=\"Негодный\" Air=\"0.5\" Vent=\"1e300\"/>"
                                           "<BuildingType Id=\"-3\" Name=\"Отрицательный\" Air=\"0.5\" Vent=\"1\"/>"
                                           "</QuorelProjectManager></root>"));
        QCOMPARE(QuorelProject::ReadProjectData(document, &data), QuorelProject::ElementMalformed);
        // Ids 1, 4 and 11 stay. Id 12 is in neither the catalogue nor within the rate limits, so
        // there is nothing to put in place of its Vent, and -3 is no valid Id.
        QCOMPARE(int(data.buildingTypes.size()), 3);
        // The set is walked in order of Id, so the expected order is 1, 4, 11. Type 1 lost both
        // its rates and shows the catalogue's 0.5 and 3.
        auto type = data.buildingTypes.begin();
        QCOMPARE(type->Id, 1);
        QCOMPARE(type->Air, 0.5);
        QCOMPARE(type->Vent, 3.0);
        ++type;
        QCOMPARE(type->Id, 4);
        QCOMPARE(type->Name, QStringLiteral("Детский сад"));
        // Type 4 is in the catalogue, but 0.8 and 7 lie within 0 to 100, so the file's rates win.
        QCOMPARE(type->Air, 0.8);
        QCOMPARE(type->Vent, 7.0);
        ++type;
        QCOMPARE(type->Id, 11);
        QCOMPARE(type->Name, QStringLiteral("Чужой"));
        // The catalogue ends at ten types, so 11 has only the file's numbers to go by, and these
        // are kept.
        QCOMPARE(type->Air, 0.25);
        QCOMPARE(type->Vent, 1.0);
    }

    // A building type the catalogue lacks is kept, shown as a marked row,
    // said once, and written back unchanged.
    void unknownBuildingTypeIsKept()
    {
        // Type 2 is in the catalogue and 99 is not, so one load shows both an ordinary tick and an
        // added row.
        const QString text = QStringLiteral("<root><QuorelProjectManager>"
                                            "<BuildingType Id=\"2\" Name=\"Жилое одноквартирное\" Air=\"0.5\" Vent=\"3\"/>"
                                            "<BuildingType Id=\"99\" Name=\"Ангар\" Air=\"0.25\" Vent=\"1.5\"/>"
                                            "</QuorelProjectManager></root>");
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        // The helper also requires the load to succeed: a type the catalogue lacks is worth a
        // message but is not a malformed element.
        QVERIFY(LoadSaying(module.get(), text, QStringLiteral("Типы зданий проекта не найдены в каталоге типов зданий:"),
                           QStringLiteral("Ангар")));

        const ProjectData* data = module->GetProjectData();
        QCOMPARE(int(data->buildingTypes.size()), 2);
        QCOMPARE(data->buildingTypes.rbegin()->Id, 99);
        QTableWidget* table = page->m_pBuildingType;
        // Ten catalogue rows and one added at the end, so the stored type is at row 10.
        QCOMPARE(table->rowCount(), 11);
        // The mark belongs to the table's text alone; the record and the file keep the bare name.
        QCOMPARE(table->item(10, 1)->text(), QStringLiteral("Ангар (нет в каталоге)"));
        QVERIFY(RowCheck(table, 10)->isChecked());
        QVERIFY(RowCheck(table, 1)->isChecked());

        // Shown again: no second box. A tick elsewhere keeps the type.
        page->done(QDialog::Accepted);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        // Ticking a catalogue row must not rebuild the set from the catalogue alone, which would
        // lose type 99.
        RowCheck(table, 0)->setChecked(true);
        QCOMPARE(int(data->buildingTypes.size()), 3);
        QCOMPARE(data->buildingTypes.rbegin()->Name, QStringLiteral("Ангар"));

        // Unticked it leaves the project; ticked again it is back as stored.
        RowCheck(table, 10)->setChecked(false);
        QCOMPARE(int(data->buildingTypes.size()), 2);
        // The row has to keep the stored type while it is unticked, because the catalogue has no
        // data from which to restore it.
        RowCheck(table, 10)->setChecked(true);
        QCOMPARE(int(data->buildingTypes.size()), 3);

        // Written back unchanged.
        const QString path = m_dir.filePath(QStringLiteral("unknown-type.xml"));
        QVERIFY(!SaveAsProject(module.get(), path).isEmpty());
        // Types are written in order of Id, so 99 is the last child. The attributes are compared
        // as text, which also shows that 0.25 and 1.5 were not rewritten.
        QDomDocument parsed = ParseProjectFile(path);
        const QDomElement stored = parsed.documentElement()
                                       .firstChildElement(QStringLiteral("QuorelProjectManager"))
                                       .lastChildElement(QStringLiteral("BuildingType"));
        QCOMPARE(stored.attribute(QStringLiteral("Id")), QStringLiteral("99"));
        QCOMPARE(stored.attribute(QStringLiteral("Name")), QStringLiteral("Ангар"));
        QCOMPARE(stored.attribute(QStringLiteral("Air")), QStringLiteral("0.25"));
        QCOMPARE(stored.attribute(QStringLiteral("Vent")), QStringLiteral("1.5"));
    }

    // Switches the edition under an open page. The place in the record must stay the same at every
    // step, while the lists and the marks follow the edition.
    void climateEditionChange()
    {
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        page->m_cbSettlement->setCurrentIndex(1); // Выборг
        QCOMPARE(module->GetProjectData()->settlementName, QStringLiteral("Выборг"));

        // The 2013 edition without Выборг: the project keeps it, the page
        // marks it and says so once.
        auto& climate2013 = m_holder->GetClimateDatabase2013();
        auto* country = climate2013->FindCountry(QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
        QVERIFY(country);
        auto* region = country->FindRegion(QStringLiteral("Ленинградская область"));
        QVERIFY(region);
        // A full copy taken before the settlement is removed. The climate data belongs to the
        // shared set, so the region is put back from it at the end for the tests that follow.
        const auto saved = *region;
        region->RemoveSettlement(QStringLiteral("Выборг"));

        // Code 5 is not the climate notification, so it leaves the page alone both before and
        // after the edition changes. The refresh comes with code 10, not with the edition itself.
        module->Notify(5);
        QCOMPARE(module->GetProjectData()->settlementName, QStringLiteral("Выборг"));
        m_holder->SetClimateEdition(1);
        module->Notify(5);
        QCOMPARE(module->GetProjectData()->settlementName, QStringLiteral("Выборг"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Район строительства проекта не найден в выбранной редакции"));
        module->Notify(10);
        QCOMPARE(module->GetProjectData()->settlementName, QStringLiteral("Выборг"));
        // The missing settlement is added after the names the edition has and stays chosen, so the
        // box shows index 1 and the record still says Выборг without the mark.
        QCOMPARE(Items(page->m_cbSettlement),
                 (QStringList{QStringLiteral("Санкт-Петербург"), QStringLiteral("Выборг (нет в базе климатологии)")}));
        QCOMPARE(page->m_cbSettlement->currentIndex(), 1);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Information));

        // Back to the 1999 edition: Выборг is found again.
        m_holder->SetClimateEdition(0);
        // Found again, the place loses its mark and no further box is shown: the total stays at 1
        // for the whole test.
        module->Notify(10);
        QCOMPARE(page->m_cbSettlement->currentText(), QStringLiteral("Выборг"));
        QCOMPARE(module->GetProjectData()->settlementName, QStringLiteral("Выборг"));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        *region = saved;
    }

    void storedPlaceMissingFromTheEdition_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<int>("firstMarked"); // 0 country, 1 region, 2 settlement
        // The level given is the highest one missing. What hangs under a missing place is missing
        // too, so a missing region also marks its settlement.
        QTest::newRow("settlement") << "РОССИЙСКАЯ ФЕДЕРАЦИЯ" << "Ленинградская область" << "Гатчина" << 2;
        QTest::newRow("region") << "РОССИЙСКАЯ ФЕДЕРАЦИЯ" << "Тверская область" << "Тверь" << 1;
        QTest::newRow("country") << "БЕЛАРУСЬ" << "Минская область" << "Минск" << 0;
    }

    // A place the edition lacks is kept in the record, marked in the boxes from the first missing
    // level down, said once, and saved as it was stored.
    void storedPlaceMissingFromTheEdition()
    {
        QFETCH(QString, country);
        QFETCH(QString, region);
        QFETCH(QString, settlement);
        QFETCH(int, firstMarked);
        const QString text = QStringLiteral("<root><QuorelProjectManager><CountryName value=\"%1\"/>"
                                            "<RegionName value=\"%2\"/><settlementName value=\"%3\"/>"
                                            "<Developer value=\"Иванов\"/>"
                                            "<BuildingType Id=\"2\" Name=\"Жилое\" Air=\"0.5\" Vent=\"3\"/>"
                                            "</QuorelProjectManager></root>")
                                 .arg(country, region, settlement);
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Район строительства проекта не найден в выбранной редакции"));
        // The load succeeds, because the element itself is sound; only the lists lack the place.
        QVERIFY(module->LoadData(&document));
        // Said once, with the place.
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(QStringList{country, region, settlement}.join(", ")));

        const ProjectData* data = module->GetProjectData();
        QCOMPARE(data->CountryName, country);
        QCOMPARE(data->RegionName, region);
        QCOMPARE(data->settlementName, settlement);
        QComboBox* boxes[3] = {page->m_cbCountry, page->m_cbRegion, page->m_cbSettlement};
        const QString names[3] = {country, region, settlement};
        // For the row "region" the loop checks levels 1 and 2, Тверская область and Тверь, both
        // with the mark; level 0, the country, is checked below without it.
        for (int level = firstMarked; level < 3; ++level)
            QCOMPARE(boxes[level]->currentText(), names[level] + QStringLiteral(" (нет в базе климатологии)"));
        for (int level = 0; level < firstMarked; ++level)
            QCOMPARE(boxes[level]->currentText(), names[level]);

        // Shown again (the tab chosen again): no second box.
        page->done(QDialog::Accepted);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);

        // A tick elsewhere leaves the place alone.
        RowCheck(page->m_pBuildingType, 0)->setChecked(true);
        // One type came from the file with Id 2 and one was just ticked, which makes two.
        QCOMPARE(int(data->buildingTypes.size()), 2);
        QCOMPARE(data->settlementName, settlement);

        // Saved as stored.
        const QString path = m_dir.filePath(QStringLiteral("missing-place.xml"));
        QVERIFY(!SaveAsProject(module.get(), path).isEmpty());
        CModulePtr other = NewModule();
        QDomDocument parsed = ParseProjectFile(path);
        // The second module says the missing place for itself, so it needs an answer of its own;
        // being said once holds for a page, not for the whole run.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Район строительства проекта не найден в выбранной редакции"));
        QVERIFY(other->LoadData(&parsed));
        QCOMPARE(other->GetProjectData()->settlementName, settlement);
        QCOMPARE(other->GetProjectData()->RegionName, region);
        QCOMPARE(other->GetProjectData()->CountryName, country);
        QCOMPARE(int(other->GetProjectData()->buildingTypes.size()), 2);

        // Choosing a place of the list replaces the stored one.
        QComboBox* chosen = boxes[firstMarked];
        // Works on the first module's page. Choosing the first item at the missing level fills the
        // levels below with their first entries, so all three rows end at the same place: for
        // "country" all three names change, for "settlement" the last one alone.
        chosen->setCurrentIndex(0);
        QCOMPARE(data->CountryName, QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
        QCOMPARE(data->RegionName, QStringLiteral("Ленинградская область"));
        QCOMPARE(data->settlementName, QStringLiteral("Санкт-Петербург"));
        QVERIFY(!data->settlementName.contains(QStringLiteral("нет в базе")));
    }

    // A stored place the edition lacks is the record's, not the box's text:
    // the page opened and accepted untouched marks nothing and the file
    // saved holds the names as stored (never "X (нет в базе климатологии)").
    // A place chosen from the list as a user chooses it (keys on the box)
    // marks the project; the stored one chosen back unmarks it.
    void storedPlaceSurvivesUntouchedAccept_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<int>("firstMarked"); // 0 country, 1 region, 2 settlement
        QTest::newRow("settlement") << "РОССИЙСКАЯ ФЕДЕРАЦИЯ" << "Ленинградская область" << "Гатчина" << 2;
        QTest::newRow("region") << "РОССИЙСКАЯ ФЕДЕРАЦИЯ" << "Тверская область" << "Тверь" << 1;
        QTest::newRow("country") << "БЕЛАРУСЬ" << "Минская область" << "Минск" << 0;
    }

    // Separates what the boxes show from what the record holds: accepting, saving, choosing
    // another place and choosing the stored one back are checked in turn.
    void storedPlaceSurvivesUntouchedAccept()
    {
        QFETCH(QString, country);
        QFETCH(QString, region);
        QFETCH(QString, settlement);
        QFETCH(int, firstMarked);
        const QString text = QStringLiteral("<root><QuorelProjectManager><CountryName value=\"%1\"/>"
                                            "<RegionName value=\"%2\"/><settlementName value=\"%3\"/>"
                                            "</QuorelProjectManager></root>")
                                 .arg(country, region, settlement);
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        // Needs the box to name all three levels joined by commas, so the user sees the full place
        // and not just the part that is missing.
        QVERIFY(LoadSaying(module.get(), text, QStringLiteral("Район строительства проекта не найден в выбранной редакции"),
                           QStringList{country, region, settlement}.join(QStringLiteral(", "))));
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());

        // Accepted untouched: the record as stored, nothing marked.
        page->done(QDialog::Accepted);
        const ProjectData* data = module->GetProjectData();
        QCOMPARE(data->CountryName, country);
        QCOMPARE(data->RegionName, region);
        QCOMPARE(data->settlementName, settlement);
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());

        // Saved: the same names in the file.
        const QString path = m_dir.filePath(QStringLiteral("untouched-place.xml"));
        // The save sets the unmodified state to the stored place again, and the choices further
        // down are compared with it.
        const QByteArray bytes = SaveAsProject(module.get(), path);
        QVERIFY(!bytes.isEmpty());
        // The bytes are decoded first, as the mark is Cyrillic and would not be found in
        // Windows-1251 bytes by comparing Unicode text.
        QVERIFY(!QuorelAuxiliary::FromProjectFileBytes(bytes).contains(QStringLiteral("нет в базе")));
        const QDomElement saved =
            ParseProjectFile(path).documentElement().firstChildElement(QStringLiteral("QuorelProjectManager"));
        const char* elements[3] = {"CountryName", "RegionName", "settlementName"};
        const QString names[3] = {country, region, settlement};
        for (int level = 0; level < 3; ++level)
            QCOMPARE(saved.firstChildElement(QLatin1String(elements[level])).attribute(QStringLiteral("value")),
                     names[level]);
        QVERIFY(!module->HasChanges());

        // The list's first place chosen with the keys: the project changes.
        QComboBox* boxes[3] = {page->m_cbCountry, page->m_cbRegion, page->m_cbSettlement};
        QComboBox* box = boxes[firstMarked];
        const int storedItem = box->findText(names[firstMarked] + QStringLiteral(" (нет в базе климатологии)"));
        // The stored item must not be the first, or the Home key below would not move the box and
        // nothing would change.
        QVERIFY(storedItem > 0);
        QCOMPARE(box->currentIndex(), storedItem);
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(box->currentIndex(), 0);
        // Which of the names changes depends on the level reached, so one difference is enough.
        QVERIFY(data->settlementName != settlement || data->RegionName != region || data->CountryName != country);
        QVERIFY(!data->CountryName.contains(QStringLiteral("нет в базе")));
        QVERIFY(module->HasChanges());

        // The stored place chosen back: the record as it was, unmarked.
        QCOMPARE(box->findText(names[firstMarked] + QStringLiteral(" (нет в базе климатологии)")), box->count() - 1);
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(data->CountryName, country);
        QCOMPARE(data->RegionName, region);
        QCOMPARE(data->settlementName, settlement);
        // Returning must restore the levels below as well, since the comparison is over the whole
        // record.
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());
    }

    // An empty place stored is kept as stored and said once, naming the
    // element and its empty value; no box names a place of the list in its
    // stead (never the list's first country, region or settlement), and a
    // save writes it back empty.
    void emptyPlaceKeptAndSaid_data()
    {
        QTest::addColumn<int>("level"); // 0 country, 1 region, 2 settlement
        QTest::addColumn<QString>("element");
        QTest::newRow("country") << 0 << "CountryName";
        QTest::newRow("region") << 1 << "RegionName";
        QTest::newRow("settlement") << 2 << "settlementName";
    }

    // Empties one level of an otherwise known place. An empty name is handled as a missing one,
    // not as a request for the default.
    void emptyPlaceKeptAndSaid()
    {
        QFETCH(int, level);
        QFETCH(QString, element);
        QString names[3] = {QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"), QStringLiteral("Ленинградская область"),
                            QStringLiteral("Санкт-Петербург")};
        names[level].clear();
        const QString text = QStringLiteral("<root><QuorelProjectManager><CountryName value=\"%1\"/>"
                                            "<RegionName value=\"%2\"/><settlementName value=\"%3\"/>"
                                            "</QuorelProjectManager></root>")
                                 .arg(names[0], names[1], names[2]);
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        // The message has to show which value is empty, for example RegionName value="", because
        // an empty name in a list of names could not be seen.
        QVERIFY(LoadSaying(module.get(), text, QStringLiteral("Район строительства проекта не найден в выбранной редакции"),
                           element + QStringLiteral(" value=\"\"")));

        const ProjectData* data = module->GetProjectData();
        const QString held[3] = {data->CountryName, data->RegionName, data->settlementName};
        for (int each = 0; each < 3; ++each)
            QCOMPARE(held[each], names[each]);
        QComboBox* boxes[3] = {page->m_cbCountry, page->m_cbRegion, page->m_cbSettlement};
        // With no name in front, the mark stands without the leading space it has after a name.
        QCOMPARE(boxes[level]->currentText(), QStringLiteral("(нет в базе климатологии)"));
        // The box lists the base's names, and the stored empty one is marked.
        QVERIFY(boxes[level]->currentData().isValid());
        QCOMPARE(boxes[level]->currentData().toString(), QString());
        QVERIFY(!module->IsModified());

        // Shown again: said no more. Saved as stored.
        page->done(QDialog::Accepted);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        const QDomElement saved = SavedChild(module.get(), m_dir.filePath(QStringLiteral("empty-place.xml")), element);
        QVERIFY(!saved.isNull());
        // Checked apart from the value, because reading an absent attribute also gives an empty
        // text, and a value element without its attribute would be refused on the next load.
        QVERIFY(saved.hasAttribute(QStringLiteral("value")));
        QCOMPARE(saved.attribute(QStringLiteral("value")), QString());
    }

    // A building type's rates as stored, within their range, are the
    // project's, though the catalogue holds others for the type (Air 0.5,
    // Vent 3 for type 1): read without a word and saved as stored.
    void storedRatesOfACatalogueTypeKept_data()
    {
        QTest::addColumn<QString>("air");
        QTest::addColumn<QString>("vent");
        // Each row moves one rate away from the catalogue: Air 2.5 against 0.5, or Vent 2.5
        // against 3. The other rate agrees, so a mix-up of the two would show.
        QTest::newRow("Air") << "2.5" << "3";
        QTest::newRow("Vent") << "0.5" << "2.5";
    }

    // Covers the load, the save and a tick taken off and put back; the last must bring back the
    // file's rates, not the catalogue's.
    void storedRatesOfACatalogueTypeKept()
    {
        QFETCH(QString, air);
        QFETCH(QString, vent);
        const QString text = QStringLiteral("<root><QuorelProjectManager>"
                                            "<BuildingType Id=\"1\" Name=\"Жилое многоквартирное\" Air=\"%1\" Vent=\"%2\"/>"
                                            "</QuorelProjectManager></root>")
                                 .arg(air, vent);
        CModulePtr module = NewModule();
        QDomDocument document;
        QVERIFY(document.setContent(text));
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(module->LoadData(&document));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(&refusal));
        const ProjectData* data = module->GetProjectData();
        QCOMPARE(int(data->buildingTypes.size()), 1);
        QCOMPARE(data->buildingTypes.begin()->Air, air.toDouble());
        QCOMPARE(data->buildingTypes.begin()->Vent, vent.toDouble());
        QVERIFY(!module->IsModified());

        const QDomElement saved =
            SavedChild(module.get(), m_dir.filePath(QStringLiteral("stored-rates.xml")), QStringLiteral("BuildingType"));
        // Compared as text with what was put in, so a number that came back equal but written
        // differently would fail.
        QCOMPARE(saved.attribute(QStringLiteral("Air")), air);
        QCOMPARE(saved.attribute(QStringLiteral("Vent")), vent);

        // Unticked and ticked again with the keys: the type as stored, with
        // its own rates; no mark.
        QTableWidget* table = module->GetPage()->m_pBuildingType;
        int row = 0;
        // The row is found by the Id kept in the item's user data, not by its position. If no row
        // has Id 1 the loop stops at the row count, and the check after it fails.
        while (row < table->rowCount() && table->item(row, 1)->data(Qt::UserRole).toInt() != 1)
            ++row;
        QVERIFY(row < table->rowCount());
        QCheckBox* tick = RowCheck(table, row);
        QVERIFY(tick && tick->isChecked());
        // Space toggles the box as a user would. The first press takes the type out of the record,
        // the second must put back the stored one with no difference left.
        QTest::keyClick(tick, Qt::Key_Space);
        QVERIFY(data->buildingTypes.empty());
        QVERIFY(module->HasChanges());
        QTest::keyClick(tick, Qt::Key_Space);
        QCOMPARE(int(data->buildingTypes.size()), 1);
        QCOMPARE(data->buildingTypes.begin()->Air, air.toDouble());
        QCOMPARE(data->buildingTypes.begin()->Vent, vent.toDouble());
        QVERIFY(!module->HasChanges());
    }

    void checkColumnFitsItsHeader()
    {
        CModulePtr module = NewModule();
        QTableWidget* table = module->GetPage()->m_pBuildingType;
        const QString header = table->horizontalHeaderItem(0)->text();
        QCOMPARE(header, QStringLiteral("Вкл."));
        // The header's text must fit with at least 4 pixels to spare, measured in the header's own
        // font, so the check holds for other fonts and sizes.
        QVERIFY(table->columnWidth(0) >= table->horizontalHeader()->fontMetrics().horizontalAdvance(header) + 4);
    }

    // The building type rows are as high as fitting them to their contents
    // makes them, in the style the page was made in and after the style
    // changed.
    void buildingTypeRowsFitTheirContents()
    {
        // Compares the heights the page set with those Qt gives when asked to fit the rows, first
        // as made and then under two other styles.
        CModulePtr module = NewModule();
        CProjectSettingsDlg* page = module->GetPage();
        QTableWidget* table = page->m_pBuildingType;
        QVERIFY(table->rowCount() > 0);
        QHeaderView* rows = table->verticalHeader();
        // The style belongs to the whole application, so its name is noted for putting it back at
        // the end.
        const QString startStyle = QApplication::style()->objectName();
        auto heights = [&] {
            QList<int> list;
            for (int row = 0; row < table->rowCount(); ++row)
                list << rows->sectionSize(row);
            return list;
        };
        // What fitting to the contents gives, the mode put back after.
        auto fitted = [&] {
            // Fitting is switched on just long enough to measure; the pending events are handled
            // so that the new heights are in place. Fixed is set afterwards, so that the next
            // heights read come from the page's own work and not from the header.
            rows->setSectionResizeMode(QHeaderView::ResizeToContents);
            QCoreApplication::processEvents();
            const QList<int> list = heights();
            rows->setSectionResizeMode(QHeaderView::Fixed);
            return list;
        };
        page->resize(900, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCoreApplication::processEvents();
        // Taken before fitted is called, since that call itself changes the heights; the other
        // order would compare fitted rows with themselves.
        const QList<int> shown = heights();
        QCOMPARE(shown, fitted());
        for (const char* name : {"Windows", "Fusion"})
        {
            QStyle* style = QStyleFactory::create(QString::fromLatin1(name));
            QVERIFY2(style, name);
            // The application takes ownership of the style and deletes the one before, so a new
            // object is made for each name and for the return to the first style.
            QApplication::setStyle(style);
            QCoreApplication::processEvents();
            const QList<int> restyled = heights();
            QCOMPARE(restyled, fitted());
        }
        page->hide();
        if (QStyle* style = QStyleFactory::create(startStyle))
            QApplication::setStyle(style);
    }

    // The main window's holder reads the climate edition a turn at a time
    // after the window's first frame. Until then the page shows the
    // project's place by name (the building types in full: they need no
    // table) and fills its lists when the user first reaches for a place box,
    // however: the same lists, the same record, nothing modified and nothing
    // said.
    void listsFilledWhenFirstReached_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("reach");
        // Three boxes with four ways to reach each give twelve rows, so no way of entering is
        // tried on one box only.
        for (int box = 0; box < 3; ++box)
            for (const char* reach : {"focus", "click", "key", "wheel"})
                QTest::addRow("box %d, %s", box, reach) << box << QString::fromLatin1(reach);
    }

    void listsFilledWhenFirstReached()
    {
        QFETCH(int, box);
        QFETCH(QString, reach);
        // Uses its own copy and its own set, because the shared one has its tables read already.
        // Declared before the module, both outlive it and its page.
        CFixtureCopy fixture;
        CCommonDatabaseSet holder(fixture.Path(), CCommonDatabaseSet::ReadOnFirstUse);
        // Choosing the edition must not read it; the check after the layout is made confirms that
        // the climate is still unread.
        holder.SetClimateEdition(1);
        CModulePtr module = NewModule(false);
        QVERIFY(module->CreateLayout(nullptr, &holder));
        CProjectSettingsDlg* page = module->GetPage();
        QVERIFY(page->IsFillPending());
        QVERIFY(!holder.IsClimateRead());
        // Until the lists are filled, each box holds one item, the record's own name, so the page
        // is readable without the tables.
        QCOMPARE(Items(page->m_cbCountry), QStringList{QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ")});
        QCOMPARE(Items(page->m_cbRegion), QStringList{QStringLiteral("Ленинградская область")});
        QCOMPARE(Items(page->m_cbSettlement), QStringList{QStringLiteral("Санкт-Петербург")});
        QCOMPARE(page->m_pBuildingType->rowCount(), 10);
        QCOMPARE(*module->GetProjectData(), ProjectData());
        QVERIFY(!module->IsModified());
        // Entered as the first tab, painted with the keyboard in a stamp
        // field, typed into and a building type ticked: the lists still wait.
        page->done(QDialog::Accepted);
        // Focus is put in a stamp field before the page is shown; otherwise showing the window
        // could give it to a place box and fill the lists too soon.
        page->m_ebAuthor->setFocus();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        // Gives painting and any delayed work time to run, so the checks below show that neither
        // fills the lists.
        QTest::qWait(20);
        QTest::keyClicks(page->m_ebAuthor, QStringLiteral("Petrov"));
        RowCheck(page->m_pBuildingType, 2)->setChecked(true);
        QVERIFY(page->IsFillPending());
        QVERIFY(!holder.IsClimateRead());

        QComboBox* boxes[] = {page->m_cbCountry, page->m_cbRegion, page->m_cbSettlement};
        QComboBox* reached = boxes[box];
        if (reach == QLatin1String("focus"))
        {
            reached->setFocus(Qt::TabFocusReason);
        }
        else if (reach == QLatin1String("click"))
        {
            QTest::mouseClick(reached, Qt::LeftButton);
            // The popup opened with the whole list.
            QTRY_VERIFY(reached->view()->isVisible());
            QCOMPARE(reached->view()->model()->rowCount(), reached->count());
            reached->hidePopup();
        }
        else if (reach == QLatin1String("key"))
        {
            // The key that fills the list must also act on the full list: End has to reach the
            // last item of the edition, not of the single placeholder.
            QTest::keyClick(reached, Qt::Key_End);
        }
        else
        {
            // One notch of the wheel is 120 units, and a negative value turns towards the user,
            // which moves the box to the next item. The event is sent straight to the box, without
            // giving it the focus.
            QWheelEvent wheel(QPointF(5, 5), reached->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(reached, &wheel);
        }
        QVERIFY(!page->IsFillPending());
        QVERIFY(holder.IsClimateRead());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

        // As a page made with every table read, the same record.
        m_holder->SetClimateEdition(1);
        CModulePtr read = NewModule();
        CProjectSettingsDlg* readPage = read->GetPage();
        QVERIFY(!readPage->IsFillPending());
        QComboBox* readBoxes[] = {readPage->m_cbCountry, readPage->m_cbRegion, readPage->m_cbSettlement};
        const bool moved = reach == QLatin1String("key") || reach == QLatin1String("wheel");
        // After a key or the wheel the levels below the box belong to another choice, so they are
        // left out. For box 1 and the End key, levels 0 and 1 have their lists compared, and only
        // level 0 its index.
        for (int level = 0; level <= (moved ? box : 2); ++level)
        {
            QCOMPARE(Items(boxes[level]), Items(readBoxes[level]));
            if (level != box || !moved)
                QCOMPARE(boxes[level]->currentIndex(), readBoxes[level]->currentIndex());
        }
        if (moved)
        {
            // The key or the wheel went through the whole list.
            const int stored = readBoxes[box]->currentIndex();
            const int last = readBoxes[box]->count() - 1;
            QCOMPARE(reached->currentIndex(), reach == QLatin1String("key") ? last : qMin(stored + 1, last));
        }
        QCOMPARE(page->m_pBuildingType->rowCount(), readPage->m_pBuildingType->rowCount());
        QVERIFY(RowCheck(page->m_pBuildingType, 2)->isChecked());
        QCOMPARE(page->m_ebAuthor->text(), QStringLiteral("Petrov"));
        QCOMPARE(module->GetProjectData()->Developer, QStringLiteral("Petrov"));
        QCOMPARE(int(module->GetProjectData()->buildingTypes.size()), 1);
        // Focus and click choose nothing, so the record must be the default one with just the two
        // edits made while the lists were waiting.
        if (reach == QLatin1String("focus") || reach == QLatin1String("click"))
        {
            ProjectData expected;
            expected.Developer = QStringLiteral("Petrov");
            expected.buildingTypes = module->GetProjectData()->buildingTypes;
            QCOMPARE(*module->GetProjectData(), expected);
        }
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        page->hide();
    }

    // The project's place missing from the edition read after the first
    // frame: said once, when the lists are filled (when the user reaches for
    // them, or at once when a project is loaded before), and kept as stored.
    void missingPlaceSaidOnceWhenFilled_data()
    {
        QTest::addColumn<bool>("loadFirst");
        QTest::newRow("new project, place reached") << false;
        QTest::newRow("project loaded before painted") << true;
    }

    // The default settlement is renamed in the database, so even a new project's place is missing
    // from the edition. The page cannot know this until the lists are filled, and the message must
    // wait until then.
    void missingPlaceSaidOnceWhenFilled()
    {
        QFETCH(bool, loadFirst);
        CFixtureCopy fixture;
        QStringList renamed;
        // The settlement's name appears in several tables of the 2013 edition, and each of the
        // four is changed so that they still agree with one another.
        for (int table : {1, 2, 3, 5})
            renamed << QStringLiteral("UPDATE CLIMATE_TABLE%1_2013 SET Name = 'Кингисепп' "
                                      "WHERE Name = 'Санкт-Петербург'")
                           .arg(table);
        // Done before the set is opened on the file, so the edition is read with the new name.
        QVERIFY(ExecOnFile(fixture.Path(), renamed));
        CCommonDatabaseSet holder(fixture.Path(), CCommonDatabaseSet::ReadOnFirstUse);
        holder.SetClimateEdition(1);
        CModulePtr module = NewModule(false);
        QVERIFY(module->CreateLayout(nullptr, &holder));
        CProjectSettingsDlg* page = module->GetPage();
        QVERIFY(page->IsFillPending());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

        const QString place = QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ, Ленинградская область, Санкт-Петербург");
        // Queued for both rows: the box comes inside LoadData in one and after the focus moves in
        // the other.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Район строительства проекта не найден в выбранной редакции"));
        if (loadFirst)
        {
            QDomDocument document;
            QVERIFY(document.setContent(
                QStringLiteral("<root><QuorelProjectManager><CountryName value=\"РОССИЙСКАЯ ФЕДЕРАЦИЯ\"/>"
                               "<RegionName value=\"Ленинградская область\"/>"
                               "<settlementName value=\"Санкт-Петербург\"/><Developer value=\"Иванов\"/>"
                               "</QuorelProjectManager></root>")));
            QVERIFY(module->LoadData(&document));
            // Loading a project fills the lists at once, and the box has been answered by the time
            // LoadData returns.
            QVERIFY(!page->IsFillPending());
            QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        }
        // The focus goes to a field that is no place box, so showing the page does not count as
        // reaching for the place.
        page->m_ebNumber->setFocus();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        if (!loadFirst)
        {
            // Painted: not said yet. Said when the user reaches for the place.
            QTest::qWait(20);
            QVERIFY(page->IsFillPending());
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
            page->m_cbSettlement->setFocus(Qt::TabFocusReason);
        }
        QVERIFY(!page->IsFillPending());
        // The box may follow from the event loop after the lists are filled, so the count is
        // awaited rather than read once.
        QTRY_COMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(place));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Information));
        QCOMPARE(page->m_cbSettlement->currentText(), QStringLiteral("Санкт-Петербург (нет в базе климатологии)"));
        QCOMPARE(module->GetProjectData()->settlementName, QStringLiteral("Санкт-Петербург"));
        QCOMPARE(module->GetProjectData()->Developer, loadFirst ? QStringLiteral("Иванов") : QString());
        // Filling the lists late must not count as an edit, even though the place is missing from
        // them.
        QVERIFY(!module->IsModified());

        // Entered again: not said again.
        page->done(QDialog::Accepted);
        QTest::qWait(20);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        page->hide();
    }
};

// Supplies main with a QApplication, which the widgets need. The class is declared in a source
// file, so its generated meta-object code is included after it, where the class is already known.
QTEST_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
