// Rules every plug-in keeps, checked for each plug-in found in the
// application's Modules folder and loaded through the module manager as the
// main window loads them:
// - it loads with its type, name, group and pages (for the plug-ins built
//   with the program, the ones they are known by);
// - a new project saves, opens and saves byte-identical, and is not
//   modified after the new project or the open;
// - visiting its pages changes nothing: not modified, the same file;
// - a project without its element opens with the new-project values;
// - a malformed element is reported, and the other modules still load;
// - its example project (manual/examples), where there is one, opens
//   unmodified and saves, opens and saves byte-identical;
// - the project particulars of every example save byte for byte as read;
// - every report its pages print, as PDF and as workbook, of a new project
//   and of its example project, comes out with its pages, leaves the stamp
//   and notes rows to the report manager and changes nothing in the project.
// - typing into every field of its pages, as a user does, makes it write
//   no element (nor does asking it for the title's mark), and the mark is
//   there wherever a value changed.
// Every page and the dialogs its buttons open are opened and closed for each
// plug-in by tst_textfit, which also fails on a message box a page or dialog
// raises while it opens or closes.

#include "CommonDatabaseSet.h"
#include "FieldRange.h"
#include "IReportData.h"
#include "ModalAnswerer.h"
#include "PluginSuite.h"
#include "ProjectChanges.h"
#include "ProjectFileText.h"
#include "QuorelModuleManager.h"
#include "QuorelReportManager.h"
#include "RecordingReportManager.h"
#include "ReportSettings.h"
#include "ReportTestSupport.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDomDocument>
#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QValidator>
#include <QtTest>

#include <memory>

using QuorelInterfaces::IQuorelAddonModule;
using QuorelInterfaces::IQuorelModuleManager;
using namespace QuorelPluginTest;

namespace
{

// The plug-ins built with the program, as they are known: the module type,
// name, group, number of pages and project element, and what a module's
// new-project element holds where that matters. A plug-in not listed here
// gets every other check all the same.
struct CKnownPlugin
{
    const char* file; // the library's name without ".so"
    int type;
    const char* name;
    const char* group;
    int pages;
    const char* element;
    const char* firstPage = nullptr;       // the first page's object name, where it is checked
    const char* newProjectHolds = nullptr; // a text of the new project's element
};

const CKnownPlugin KnownPlugins[] = {
    {"QuorelWarmFloor", 10, "Тёплые полы", "Отопление", 2, "QuorelWarmFloor"},
    {"QuorelHeatLoss", 11, "Расчёт теплопотерь", "Отопление", 3, "QuorelHeatLoss"},
    {"QuorelWaterExpenceSnip", 12, "Потребность в воде по СНиП", "Водоснабжение и канализация", 1,
     "QuorelWaterExpenceSnip"},
    {"QuorelHydraulic", 13, "Гидравлика", "Гидравлика", 1, "QuorelHydraulic"},
    {"QuorelWarmWall", 14, "Тёплые стены", "Отопление", 2, "QuorelWarmWall"},
    {"QuorelWaterExpenceDin", 15, "Потребность в воде по ДИН", "Водоснабжение и канализация", 1,
     "QuorelWaterExpenceDin"},
    {"QuorelWarmSquare", 16, "Обогрев площадок", "Отопление", 3, "QuorelWarmSquare"},
    // The chimney module stands in no group of the module tree.
    {"QuorelChimneyAerodynamics", 17, "Аэродинамический расчет дымовой трубы", "", 1, "QuorelChimneyAerodynamics",
     nullptr, "Газ природный"},
    // The database's water with its coolant number.
    {"QuorelHeatingDevices", 18, "Отопительные приборы", "Отопление", 1, "QuorelHeatingDevices", nullptr,
     "coolantType=\"Вода\" coolantTypeId=\"1\""},
    {"QuorelWaterExpenceSP", 19, "Потребность в воде по СП 2012", "Водоснабжение и канализация", 1,
     "QuorelWaterExpenceSP"},
    {"QuorelPipeThroughput", 20, "Пропускная способность труб", "Гидравлика", 1, "QuorelPipeThroughput",
     "PT_CTab01"},
};

const CKnownPlugin* KnownPlugin(const QString& file)
{
    for (const CKnownPlugin& plugin : KnownPlugins)
        if (file == QLatin1String(plugin.file))
            return &plugin;
    return nullptr;
}

const QString PdfButton = QStringLiteral("Печать в pdf");
const QString WorkbookButton = QStringLiteral("Печать в Excel");

// The buttons of a page that print a report, as PDF or as workbook (not
// those of the dialogs the page owns).
QList<QPushButton*> ReportButtons(QWidget* page)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if ((button->text() == PdfButton || button->text() == WorkbookButton) && button->window() == page->window())
            buttons << button;
    return buttons;
}

// The stamp-row differences of a workbook less those left of the first
// page's stamp in landscape: there the stamp takes columns J to Y of the
// last rows, and columns A to I beside it hold the pipe table or a block of
// the report's own.
QStringList InStamp(const QStringList& differences, bool landscape)
{
    if (!landscape)
        return differences;
    static const QRegularExpression cell(QStringLiteral("^([A-Z]+)(\\d+)$"));
    QStringList kept;
    for (const QString& difference : differences)
    {
        bool beside = true;
        for (const QString& corner : difference.split(QLatin1Char(':')))
        {
            const QRegularExpressionMatch match = cell.match(corner);
            beside = beside && match.hasMatch() && match.captured(1).size() == 1
                && match.captured(1) <= QLatin1String("I") && match.captured(2).toInt() <= 50;
        }
        if (!beside)
            kept << difference;
    }
    return kept;
}

// The first line where two files differ, for the failure message.
QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const QStringList left = QuorelAuxiliary::FromProjectFileBytes(a).split(QLatin1Char('\n'));
    const QStringList right = QuorelAuxiliary::FromProjectFileBytes(b).split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i)
        if (left.value(i) != right.value(i))
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i + 1).arg(left.value(i), right.value(i));
    return QString();
}

// The elements whose text differs between two project files, with the
// first differing line of each.
QString DifferingElements(const QByteArray& expected, const QByteArray& actual, const QString& only = QString())
{
    const QMap<QString, QString> a = ElementTexts(expected);
    const QMap<QString, QString> b = ElementTexts(actual);
    QStringList report;
    QStringList names = a.keys() + b.keys();
    names.removeDuplicates();
    for (const QString& name : names)
    {
        if ((!only.isEmpty() && name != only) || a.value(name) == b.value(name))
            continue;
        report << name + QStringLiteral(": ")
                + FirstDifference(QuorelAuxiliary::ToProjectFileBytes(a.value(name)),
                                  QuorelAuxiliary::ToProjectFileBytes(b.value(name)));
    }
    return report.join(QLatin1Char('\n'));
}

// Every attribute of element and of the elements under it that holds a
// number made text that is no number.
int SpoilNumbers(QDomElement element)
{
    int spoiled = 0;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        QDomAttr attribute = attributes.item(i).toAttr();
        bool number = false;
        attribute.value().toDouble(&number);
        if (number)
        {
            attribute.setValue(QStringLiteral("не число"));
            ++spoiled;
        }
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        spoiled += SpoilNumbers(child);
    return spoiled;
}

// The text a user types into a number field to change its value and keep it
// valid: one more (or one less where one more leaves the field's range), with
// the decimals and the decimal sign the field shows; the field's own text
// where neither is valid. Text that is no number gets a letter more.
QString ChangedText(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    QString point = QStringLiteral(".");
    int separator = text.indexOf(QLatin1Char('.'));
    if (separator < 0 && (separator = text.indexOf(QLatin1Char(','))) >= 0)
        point = QStringLiteral(",");
    const int decimals = separator < 0 ? 0 : text.size() - separator - 1;
    QString number = text;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double value = number.toDouble(&isNumber);
    if (!isNumber)
        return edit->text() + QStringLiteral("ы");
    const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit);
    for (const double candidate : {value + 1.0, value - 1.0})
    {
        if (candidate < range.minimum || candidate > range.maximum)
            continue;
        QString typed = QString::number(candidate, 'f', decimals).replace(QStringLiteral("."), point);
        int position = 0;
        if (edit->validator() && edit->validator()->validate(typed, position) != QValidator::Acceptable)
            continue;
        return typed;
    }
    return edit->text();
}

// Key clicks for each character of text, as a keyboard of any layout sends
// them.
void TypeKeys(QWidget* keys, const QString& text)
{
    for (const QChar c : text)
    {
        if (c.unicode() > 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(keys, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, keys, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }
}

// Types into a field as a user does: the field takes the focus, its text is
// chosen whole and replaced key by key, and the user leaves it with Tab
// (focus lost, editing finished); a text area, where Tab is a character, by
// going elsewhere.
void TypeInto(QWidget* field, QWidget* keys, const QString& text, bool tabLeaves = true)
{
    field->window()->activateWindow();
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(keys, text);
    if (tabLeaves)
        QTest::keyClick(keys, Qt::Key_Tab);
    // Where the window had not the focus to move on, the field loses it.
    if (field->hasFocus())
        field->clearFocus();
    QCoreApplication::processEvents();
}

// Types a changed, valid value into every field of the page a user can type
// into (line edits, spin boxes, editable combo boxes, text areas); the
// number of fields typed into.
int TypeIntoEveryField(QWidget* page)
{
    int typed = 0;
    QList<QPointer<QWidget>> fields;
    for (QWidget* widget : page->findChildren<QWidget*>())
        fields << widget;
    for (const QPointer<QWidget>& field : fields)
    {
        // A field may go with the page's rebuilding after an earlier one.
        if (!field || !field->isVisible() || !field->isEnabled() || field->window() != page->window())
            continue;
        if (auto* spin = qobject_cast<QSpinBox*>(field.data()))
        {
            if (spin->isReadOnly())
                continue;
            const int value = spin->value() + spin->singleStep() <= spin->maximum() ? spin->value() + spin->singleStep()
                                                                                   : spin->value() - spin->singleStep();
            TypeInto(spin, spin, spin->locale().toString(std::max(spin->minimum(), value)));
        }
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(field.data()))
        {
            if (real->isReadOnly())
                continue;
            const double value = real->value() + real->singleStep() <= real->maximum()
                ? real->value() + real->singleStep()
                : real->value() - real->singleStep();
            TypeInto(real, real, real->locale().toString(std::max(real->minimum(), value), 'f', real->decimals()));
        }
        else if (auto* combo = qobject_cast<QComboBox*>(field.data()))
        {
            if (!combo->isEditable() || !combo->lineEdit() || combo->currentText().isEmpty())
                continue;
            TypeInto(combo, combo->lineEdit(), ChangedText(combo->lineEdit()));
        }
        else if (auto* edit = qobject_cast<QLineEdit*>(field.data()))
        {
            // The edits of spin boxes and combo boxes are typed into with them;
            // an empty field is a value still to be given.
            if (edit->isReadOnly() || edit->text().isEmpty() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget())
                || qobject_cast<QComboBox*>(edit->parentWidget()))
                continue;
            TypeInto(edit, edit, ChangedText(edit));
        }
        else if (auto* text = qobject_cast<QPlainTextEdit*>(field.data()))
        {
            if (text->isReadOnly())
                continue;
            TypeInto(text, text, text->toPlainText() + QStringLiteral("ы"), false);
        }
        else if (auto* rich = qobject_cast<QTextEdit*>(field.data()))
        {
            if (rich->isReadOnly())
                continue;
            TypeInto(rich, rich, rich->toPlainText() + QStringLiteral("ы"), false);
        }
        else
        {
            continue;
        }
        ++typed;
    }
    return typed;
}

} // namespace

class TestPlugins : public QObject
{
    Q_OBJECT

private:
    CPluginSuite m_suite;
    QStringList m_examples;

    QString Path(const QString& name) const { return m_suite.Path(name); }

    IQuorelAddonModule* Module(unsigned int type) const { return m_suite.Module(type); }

    // The name of the module's element, from what it writes alone.
    QString ElementName(IQuorelAddonModule* module) const
    {
        return QuorelPluginTest::ElementName(module, Path(QStringLiteral("element.xml")));
    }

    bool AnyModified(QStringList* which) const
    {
        for (const auto& key : *m_suite.manager->GetModules())
            if (key.module->IsModified())
                *which << key.module->GetName();
        return !which->isEmpty();
    }

    // Opens the project (a new one when path is empty); what a save writes
    // right after.
    QByteArray OpenAndSave(const QString& path)
    {
        if (path.isEmpty())
        {
            OpenNewProject();
            return m_suite.newProject;
        }
        if (!m_suite.manager->OpenProject(path))
            return QByteArray();
        const QString saved = Path(QStringLiteral("opened.xml"));
        return m_suite.manager->SaveProject(saved) ? ReadAll(saved) : QByteArray();
    }

    void OpenNewProject()
    {
        const QString path = Path(QStringLiteral("new.xml"));
        QVERIFY(WriteAll(path, m_suite.newProject));
        QVERIFY(m_suite.manager->OpenProject(path));
    }

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void initTestCase()
    {
        const QString missing = SourceTreeProblem();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The examples name what the program's reference database holds (a
        // module says a stored name its lists lack): they are opened on a
        // copy of it.
        m_suite.SetUp(qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite"));
        m_examples = ExampleProjects();
    }

    void cleanupTestCase() { m_suite.TearDown(); }

    void init() { QuorelTest::ClearAnswers(); }

    // Filled from the modules the manager found (the test case's own
    // initTestCase has run by now).
    void everyModule_data() { m_suite.AddModuleRows(); }

    // Loads with its identity and pages.
    void everyModule()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        QCOMPARE(unsigned(module->GetModuleType()), type);
        QVERIFY(!module->GetName().isEmpty());
        // A subgroup of the module tree lies in a group.
        QVERIFY(module->GetSubgroup().isEmpty() || !module->GetGroup().isEmpty());
        QVERIFY(module->GetLayouts() && !module->GetLayouts()->empty());
        const auto* layouts = m_suite.manager->GetModuleLayouts(module->GetName());
        QVERIFY(layouts && !layouts->empty());
        for (QuorelInterfaces::Layout* layout : *layouts)
            QVERIFY(layout->page && !layout->caption.isEmpty());
        const QString element = ElementName(module);
        QVERIFY(!element.isEmpty());

        const CKnownPlugin* known = KnownPlugin(m_suite.files.value(type));
        if (!known)
            return;
        QCOMPARE(module->GetModuleType(), known->type);
        QCOMPARE(module->GetName(), QString::fromUtf8(known->name));
        QCOMPARE(module->GetGroup(), QString::fromUtf8(known->group));
        QCOMPARE(int(layouts->size()), known->pages);
        QCOMPARE(element, QString::fromUtf8(known->element));
        if (known->firstPage)
            QCOMPARE(layouts->front()->page->objectName(), QString::fromUtf8(known->firstPage));
        if (known->newProjectHolds)
        {
            // Written in Windows-1251, read back as it was.
            const QByteArray text = QuorelAuxiliary::ToProjectFileBytes(QString::fromUtf8(known->newProjectHolds));
            QVERIFY(m_suite.newProject.contains(text));
            QVERIFY(ElementTexts(m_suite.newProject).value(element).contains(QString::fromUtf8(known->newProjectHolds)));
        }
    }

    // Every plug-in built with the program is found in the Modules folder.
    void knownPluginsAreFound()
    {
        const QString installed = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules/");
        for (const CKnownPlugin& plugin : KnownPlugins)
        {
            if (!QFile::exists(installed + QLatin1String(plugin.file) + QStringLiteral(".so")))
                continue;
            QVERIFY2(Module(unsigned(plugin.type)), plugin.file);
            QCOMPARE(m_suite.files.value(unsigned(plugin.type)), QString::fromLatin1(plugin.file));
        }
    }

    void startIsNewProject_data() { everyModule_data(); }

    // A module as the program starts writes its new-project element: a save
    // before the first new project writes what one after it writes.
    void startIsNewProject()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        const QString differing = DifferingElements(m_suite.newProject, m_suite.startProject, ElementName(module));
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }

    // New, save, open, save: the same bytes, nothing modified after the open.
    void newProjectRoundTrip()
    {
        m_suite.manager->NewProject();
        QStringList afterNew;
        QVERIFY2(!AnyModified(&afterNew), qPrintable(afterNew.join(", ")));
        OpenNewProject();
        QStringList modified;
        QVERIFY2(!AnyModified(&modified), qPrintable(modified.join(", ")));
        const QString again = Path(QStringLiteral("again.xml"));
        QVERIFY(m_suite.manager->SaveProject(again));
        const QByteArray bytes = ReadAll(again);
        const QString differing = DifferingElements(m_suite.newProject, bytes);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
        QVERIFY2(bytes == m_suite.newProject, qPrintable(FirstDifference(m_suite.newProject, bytes)));
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
    }

    void exampleRoundTrip_data() { everyModule_data(); }

    // The module's example project opens without a word and unmodified;
    // saved, opened and saved again it gives the same bytes, and its element
    // is written as the example holds it.
    void exampleRoundTrip()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        const QString element = ElementName(module);
        const QString example = ExampleWith(m_examples, element);
        if (example.isEmpty())
            QSKIP("no example project holds the module's element");
        QVERIFY(m_suite.manager->OpenProject(example));
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        QStringList modified;
        QVERIFY2(!AnyModified(&modified), qPrintable(modified.join(", ")));
        const QString first = Path(QStringLiteral("example-first.xml"));
        QVERIFY(m_suite.manager->SaveProject(first));
        const QByteArray bytes = ReadAll(first);
        const QString differing = DifferingElements(ReadAll(example), bytes, element);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
        QVERIFY(m_suite.manager->OpenProject(first));
        QVERIFY2(!AnyModified(&modified), qPrintable(modified.join(", ")));
        const QString second = Path(QStringLiteral("example-second.xml"));
        QVERIFY(m_suite.manager->SaveProject(second));
        QVERIFY2(ReadAll(second) == bytes, qPrintable(FirstDifference(bytes, ReadAll(second))));
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
    }

    void exampleParticularsSaveUnchanged_data()
    {
        QTest::addColumn<QString>("example");
        for (const QString& example : m_examples)
            QTest::newRow(qPrintable(QFileInfo(example).fileName())) << example;
    }

    // The project particulars of every example, opened and saved, are
    // written back byte for byte as the example holds them (a building
    // type's attributes in their order Id, Name, Air, Vent).
    void exampleParticularsSaveUnchanged()
    {
        QFETCH(QString, example);
        const auto particulars = [](const QByteArray& bytes) {
            const QByteArray start("<QuorelProjectManager>");
            const QByteArray end("</QuorelProjectManager>\n");
            const int from = bytes.indexOf(start);
            const int to = bytes.indexOf(end, from);
            return from < 0 || to < 0 ? QByteArray() : bytes.mid(from, to + end.size() - from);
        };
        const QByteArray stored = particulars(ReadAll(example));
        QVERIFY(stored.contains("<BuildingType "));
        QVERIFY(m_suite.manager->OpenProject(example));
        const QString saved = Path(QStringLiteral("particulars.xml"));
        QVERIFY(m_suite.manager->SaveProject(saved));
        const QByteArray written = particulars(ReadAll(saved));
        QVERIFY2(written == stored, qPrintable(FirstDifference(stored, written)));
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
    }

    void visitingPagesChangesNothing_data() { everyModule_data(); }

    // Every page shown in its tab, one after another: no box, not
    // modified, and the save writes the file that was opened.
    void visitingPagesChangesNothing()
    {
        QFETCH(unsigned int, type);
        OpenNewProject();
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        QVERIFY(!ShowPages(m_suite.manager.get(), m_suite.tabs.get(), module).isEmpty());
        for (int i = 0; i < m_suite.tabs->count(); ++i)
        {
            OpenPage(m_suite.tabs.get(), i);
            QVERIFY2(!module->IsModified(), qPrintable(QStringLiteral("page %1").arg(i + 1)));
        }
        // And back to the first, then away.
        OpenPage(m_suite.tabs.get(), 0);
        LeavePages(m_suite.tabs.get());
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        QVERIFY2(!module->IsModified(), qPrintable(module->GetName()));
        const QString saved = Path(QStringLiteral("visited.xml"));
        QVERIFY(m_suite.manager->SaveProject(saved));
        const QString differing = DifferingElements(m_suite.newProject, ReadAll(saved), ElementName(module));
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }

    void typingWritesNothing_data() { everyModule_data(); }

    // Typing into every field of every page, as a user does, and the pause
    // after which the title is brought up to date: the module writes no
    // element, neither for the typing nor when the title asks whether it
    // holds changes; it follows its changes. Where a value changed, that
    // question says so.
    void typingWritesNothing()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        const QString example = ExampleWith(m_examples, ElementName(module));
        if (example.isEmpty())
            OpenNewProject();
        else
            QVERIFY(m_suite.manager->OpenProject(example));
        const QList<QWidget*> pages = ShowPages(m_suite.manager.get(), m_suite.tabs.get(), module);
        QVERIFY(!pages.isEmpty());
        QVERIFY2(!module->HasChanges(), "changes before anything was typed");

        // A value refused where it is typed is said in a box: answered, so
        // that nothing waits.
        QuorelTest::ClearAnswers();
        for (int i = 0; i < 100; ++i)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Удалить данные гидравлического расчета?"));
        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        const qint64 before = QuorelAuxiliary::ProjectElementOutputsMade();
        int typed = 0;
        for (int i = 0; i < pages.size(); ++i)
        {
            OpenPage(m_suite.tabs.get(), i);
            typed += TypeIntoEveryField(m_suite.tabs->widget(i));
        }
        // Past the pause after which the title asks.
        QTest::qWait(350);
        // Typing writes nothing; the ask compares the record.
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade() - before;
        const bool changes = module->HasChanges();
        LeavePages(m_suite.tabs.get());
        const QStringList boxes = QuorelTest::AnsweredTexts();
        QuorelTest::ClearAnswers();
        qInfo("%s: %d fields typed into, %d changes said, %d boxes", qPrintable(module->GetName()), typed,
              int(said.count()), int(boxes.size()));
        for (const QString& box : boxes)
            qInfo("box: %s", qPrintable(box));

        QVERIFY2(module->FollowsChanges() && written == 0,
                 qPrintable(QStringLiteral("%1 elements written").arg(written)));
        // What the title shows agrees with the exact question.
        const bool modified = module->IsModified();
        QVERIFY2(!modified || changes, "a value changed and the title would not say so");
        QVERIFY2(!changes || said.count() > 0 || !module->FollowsChanges(), "a change was not said");
    }

    void absentElementKeepsNewProjectValues_data() { everyModule_data(); }

    // A project without the module's element (written by an installation
    // without the module) opens with the module's new-project values.
    void absentElementKeepsNewProjectValues()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        m_suite.manager->NewProject();
        const QString name = ElementName(module);
        QVERIFY(!name.isEmpty());
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(m_suite.newProject)));
        const QDomElement element = document.documentElement().firstChildElement(name);
        QVERIFY2(!element.isNull(), qPrintable(name));
        document.documentElement().removeChild(element);
        const QString path = Path(QStringLiteral("absent.xml"));
        QVERIFY(WriteAll(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));
        QVERIFY(m_suite.manager->OpenProject(path));
        QVERIFY2(QuorelTest::AnsweredTexts().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        const QString saved = Path(QStringLiteral("absent-saved.xml"));
        QVERIFY(m_suite.manager->SaveProject(saved));
        const QString differing = DifferingElements(m_suite.newProject, ReadAll(saved), name);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }

    void malformedElementIsReported_data() { everyModule_data(); }

    // Text where the module's numbers belong (in its new-project element, or
    // in its example's where the new one holds none): the open says so, and
    // every other module reads its own element as written.
    void malformedElementIsReported()
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        m_suite.manager->NewProject();
        const QString name = ElementName(module);
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(m_suite.newProject)));
        QDomElement element = document.documentElement().firstChildElement(name);
        QVERIFY(!element.isNull());
        if (SpoilNumbers(element) == 0)
        {
            // A new project's element without numbers: the example's element
            // in its place.
            const QString example = ExampleWith(m_examples, name);
            if (example.isEmpty())
                QSKIP("the new project's element holds no number to spoil and no example holds the element");
            QDomDocument source;
            QVERIFY(source.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(example))));
            QDomElement filled = document.importNode(source.documentElement().firstChildElement(name), true).toElement();
            document.documentElement().replaceChild(filled, element);
            QVERIFY2(SpoilNumbers(filled) > 0, "the example's element holds no number to spoil");
        }
        const QString path = Path(QStringLiteral("malformed.xml"));
        QVERIFY(WriteAll(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));
        for (int i = 0; i < 4; ++i)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("\nМодуль \""));
        m_suite.manager->OpenProject(path);
        QVERIFY2(!QuorelTest::AnsweredTexts().isEmpty(), "the malformed element was read without a word");
        QuorelTest::ClearAnswers();

        // The other modules' elements are written as they were read.
        const QString saved = Path(QStringLiteral("malformed-saved.xml"));
        QVERIFY(m_suite.manager->SaveProject(saved));
        const QMap<QString, QString> before = ElementTexts(m_suite.newProject);
        const QMap<QString, QString> after = ElementTexts(ReadAll(saved));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.key() != name)
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    void everyReport_data()
    {
        QTest::addColumn<unsigned int>("type");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("project");
        // Every button of every page that prints a report, for a new project
        // and for the module's example project.
        for (const auto& key : *m_suite.manager->GetModules())
        {
            const auto* layouts = m_suite.manager->GetModuleLayouts(key.module->GetName());
            if (!layouts)
                continue;
            QStringList projects{QString()};
            const QString example = ExampleWith(m_examples, ElementName(key.module));
            if (!example.isEmpty())
                projects << example;
            for (const QString& project : projects)
                for (int page = 0; page < int(layouts->size()); ++page)
                    for (QPushButton* button : ReportButtons(layouts->at(std::size_t(page))->page))
                        QTest::newRow(qPrintable(
                            QStringLiteral("%1, %2, page %3, %4")
                                .arg(QFileInfo(key.path).completeBaseName(),
                                     project.isEmpty() ? QStringLiteral("new project") : QFileInfo(project).fileName())
                                .arg(page + 1)
                                .arg(button->text() == PdfButton ? QStringLiteral("pdf") : QStringLiteral("workbook"))))
                            << key.type << page << button->text() << project;
        }
    }

    // The report of a project, as its page prints it: a PDF file of the
    // pages it was laid out for, with the report's texts, or a workbook whose
    // stamp and notes rows hold only what the report manager writes there.
    // Printing is no change of the project.
    void everyReport()
    {
        QFETCH(unsigned int, type);
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, project);
        const QByteArray opened = OpenAndSave(project);
        QVERIFY(!opened.isEmpty());
        IQuorelAddonModule* module = Module(type);
        QVERIFY(module);
        auto* data = dynamic_cast<QuorelInterfaces::IReportData*>(module);
        QVERIFY(data);
        const QList<QWidget*> pages = ShowPages(m_suite.manager.get(), m_suite.tabs.get(), module);
        QVERIFY(page < pages.size());
        OpenPage(m_suite.tabs.get(), page);
        QPushButton* print = nullptr;
        for (QPushButton* candidate : ReportButtons(pages.at(page)))
            if (candidate->text() == button)
                print = candidate;
        QVERIFY(print);
        QVERIFY2(print->isEnabled(), "the button is disabled");

        if (button == PdfButton)
        {
            const QString file = Path(QStringLiteral("report.pdf"));
            QFile::remove(file);
            QuorelTest::AnswerNextFileDialog(file, QStringLiteral("Сохранить отчет в pdf-файл"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Файл с отчетом успешно сгенерирован!")); // the file was written
            print->click();
            QVERIFY2(QuorelTest::PendingAnswers() == 0 && QFileInfo(file).size() > 0,
                     qPrintable(QuorelTest::AnsweredTexts().join('|')));
            QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
            QVERIFY(QUOREL_ANSWERED_TEXT(-1).startsWith(QStringLiteral("Файл с отчетом успешно сгенерирован!")));
            if (QuorelTest::HaveTool(QStringLiteral("pdfinfo")) && QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            {
                const int laid = std::max(m_suite.reports->GetPageCount(), m_suite.reports->GetPageNumber());
                QCOMPARE(QuorelTest::PdfPageCount(file), laid);
                // The drawing stamp names the report in Cyrillic on the first page.
                const QString first = QuorelTest::PdfPageText(file, 1).simplified();
                const QString word = data->GetStampText().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
                QVERIFY2(!word.isEmpty() && first.contains(word), qPrintable(word + QStringLiteral(" not in: ") + first));
            }
            QFile::remove(file);
        }
        else
        {
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // no viewer headless
            print->click();
            const QString path = m_suite.reports->GetLastWorkbookPath();
            QVERIFY2(!path.isEmpty() && QFileInfo(path).size() > 0, qPrintable(QuorelTest::AnsweredTexts().join('|')));
            QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
            QVERIFY(!QuorelTest::ReadZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")).isEmpty());
            QFile::remove(path);
            const bool landscape = m_suite.reports->IsLandscape();
            const QStringList changed = InStamp(
                QuorelTest::StampRowsChangedInWorkbook(m_suite.reports, data, m_suite.reports->GetProjectData()), landscape);
            QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
        }
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        LeavePages(m_suite.tabs.get());

        // Printing changed nothing.
        QVERIFY2(!module->IsModified(), qPrintable(module->GetName()));
        const QString saved = Path(QStringLiteral("printed.xml"));
        QVERIFY(m_suite.manager->SaveProject(saved));
        const QString differing = DifferingElements(opened, ReadAll(saved));
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }
};

QTEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
