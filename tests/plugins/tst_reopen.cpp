// What a plug-in's reader accepts, its writer writes back so that the reader
// accepts it again. For every plug-in in the application's Modules folder a
// corpus of odd elements is opened, saved, opened again and saved again: the
// second open says nothing and the second save is byte-identical to the
// first. The corpus is made from the module's element in its example project
// (manual/examples), or its new-project element where no example holds it:
// - each attribute once missing and once empty (a value element without its
//   "value", a record without one of its attributes);
// - each kind of element once with only its first child left (a record
//   holding only its name) and once with an attribute no reader knows;
// and the hand-made elements of reopen/<element name>/*.xml.
// Every attribute of the element, results included, is also given in turn a
// fraction, a negative number, a huge number and no number (2.5, -1, 1e12,
// nan; an empty one is among the odd elements): a project that opens with it
// is saved, the save opens without a word, and a second save is the same
// bytes.
// The first open may refuse a value (it then names it); what it read is
// saved all the same, and that file must open cleanly. A value of an
// example refused on opening is said in one box naming its element,
// attribute and value.

#include "PluginSuite.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <functional>

using QuorelInterfaces::IQuorelAddonModule;
using namespace QuorelPluginTest;

namespace
{

// One odd element: how it is made from the module's element.
struct COddElement
{
    QString name;
    std::function<void(QDomElement&)> make;
};

// A value a file holds where another file holds another: the element's
// path below "root" (parts joined with "/") and the attribute.
struct CChangedValue
{
    QString element;
    QString attribute;
};

// The places where changed holds value and original another value (or
// none), walking both documents in step; a difference of shape (another
// element, another number of children) is noted in shapes.
void ChangedValues(const QDomElement& original, const QDomElement& changed, const QString& path,
                   const QString& value, QList<CChangedValue>* places, QString* shapes)
{
    if (original.tagName() != changed.tagName())
    {
        *shapes += QStringLiteral("<%1> against <%2> at \"%3\"; ").arg(original.tagName(), changed.tagName(), path);
        return;
    }
    const QDomNamedNodeMap attributes = changed.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (attribute.value() == value
            && (!original.hasAttribute(attribute.name()) || original.attribute(attribute.name()) != value))
            places->append({path, attribute.name()});
    }
    QDomElement a = original.firstChildElement();
    QDomElement b = changed.firstChildElement();
    for (; !a.isNull() && !b.isNull(); a = a.nextSiblingElement(), b = b.nextSiblingElement())
        ChangedValues(a, b, path.isEmpty() ? b.tagName() : path + QLatin1Char('/') + b.tagName(), value, places,
                      shapes);
    if (!a.isNull() || !b.isNull())
        *shapes += QStringLiteral("another number of children in \"%1\"; ").arg(path);
}

// The element's path from the module's element, by tag names only: every
// record of a list shares it.
QString ShapePath(const QDomElement& element, const QDomElement& top)
{
    QStringList parts;
    for (QDomElement at = element; !at.isNull() && at != top; at = at.parentNode().toElement())
        parts.prepend(at.tagName());
    return parts.join(QLatin1Char('/'));
}

// The first element below top with that shape path ("" is top itself).
QDomElement FindByShape(QDomElement top, const QString& path)
{
    if (path.isEmpty())
        return top;
    QDomElement at = top;
    for (const QString& part : path.split(QLatin1Char('/')))
    {
        at = at.firstChildElement(part);
        if (at.isNull())
            break;
    }
    return at;
}

void CollectShapes(const QDomElement& element, const QDomElement& top, QStringList* paths)
{
    const QString path = ShapePath(element, top);
    if (!paths->contains(path))
        paths->append(path);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        CollectShapes(child, top, paths);
}

// The odd elements made from the module's element: one of each kind per
// element shape and attribute.
QList<COddElement> OddElements(const QDomElement& top)
{
    QList<COddElement> odd;
    QStringList shapes;
    CollectShapes(top, top, &shapes);
    for (const QString& shape : shapes)
    {
        const QDomElement element = FindByShape(top, shape);
        const QString where = shape.isEmpty() ? top.tagName() : shape;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i)
        {
            const QString attribute = attributes.item(i).toAttr().name();
            odd.append({where + QStringLiteral("@") + attribute + QStringLiteral(" missing"),
                        [shape, attribute](QDomElement& root) {
                            FindByShape(root, shape).removeAttribute(attribute);
                        }});
            odd.append({where + QStringLiteral("@") + attribute + QStringLiteral(" empty"),
                        [shape, attribute](QDomElement& root) {
                            FindByShape(root, shape).setAttribute(attribute, QString());
                        }});
        }
        odd.append({where + QStringLiteral(" extra attribute"), [shape](QDomElement& root) {
                        FindByShape(root, shape).setAttribute(QStringLiteral("QuorelUnknownAttribute"),
                                                              QStringLiteral("1"));
                    }});
        if (!element.firstChildElement().isNull() && !element.firstChildElement().nextSiblingElement().isNull())
        {
            odd.append({where + QStringLiteral(" only first child"), [shape](QDomElement& root) {
                            QDomElement at = FindByShape(root, shape);
                            const QDomElement first = at.firstChildElement();
                            while (!first.nextSiblingElement().isNull())
                                at.removeChild(first.nextSiblingElement());
                        }});
        }
    }
    return odd;
}

// The values each attribute is given in turn.
const char* const FuzzedValues[] = {"2.5", "-1", "1e12", "nan"};

// Every attribute of the first element of each shape, as
// "shape@attribute" (the shape "" is the module's element itself).
QList<QPair<QString, QString>> Attributes(const QDomElement& top)
{
    QList<QPair<QString, QString>> attributes;
    QStringList shapes;
    CollectShapes(top, top, &shapes);
    for (const QString& shape : shapes)
    {
        const QDomNamedNodeMap map = FindByShape(top, shape).attributes();
        for (int i = 0; i < map.count(); ++i)
            attributes.append(qMakePair(shape, map.item(i).toAttr().name()));
    }
    return attributes;
}

} // namespace

class TestReopen : public QObject
{
    Q_OBJECT

private:
    CPluginSuite m_suite;
    QStringList m_examples;

    QString Path(const QString& name) const { return m_suite.Path(name); }

    // The new project with the module's element replaced by element (written
    // with the project's other elements as the new project holds them).
    QByteArray ProjectWith(const QString& name, const QDomElement& element) const
    {
        QDomDocument document;
        if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(m_suite.newProject)))
            return QByteArray();
        QDomElement root = document.documentElement();
        const QDomElement old = root.firstChildElement(name);
        const QDomNode fresh = document.importNode(element, true);
        if (old.isNull())
            root.appendChild(fresh);
        else
            root.replaceChild(fresh, old);
        return QuorelAuxiliary::ToProjectFileBytes(document.toString(1));
    }

    // The element the corpus is made from: the example's, else the new
    // project's.
    QDomElement SourceElement(const QString& name) const
    {
        const QString example = ExampleWith(m_examples, name);
        QDomDocument document;
        const QByteArray bytes = example.isEmpty() ? m_suite.newProject : ReadAll(example);
        if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes)))
            return QDomElement();
        return document.documentElement().firstChildElement(name);
    }

    // Up to eight message boxes, whatever they say, are acknowledged: an odd
    // project's refusals on the first open (what they said is kept), and
    // any box a later step shows, which then fails with its text.
    static void AnswerAnyBoxes()
    {
        for (int i = 0; i < 8; ++i)
            QuorelTest::AnswerNextDialogOf(QMessageBox::staticMetaObject, [](QDialog* dialog) {
                if (QAbstractButton* ok = static_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok))
                    ok->click();
                else
                    dialog->reject();
            });
    }

    // Opens the project, saves it, opens the save and saves again: the save
    // must open without a word (but a notice of a kept value the first open
    // gave too) and the two saves be the same bytes. An empty text means it
    // held.
    QString Reopen(const QByteArray& project, bool onlyWhenOpened = false)
    {
        const QString odd = Path(QStringLiteral("odd.xml"));
        const QString first = Path(QStringLiteral("odd-first.xml"));
        const QString second = Path(QStringLiteral("odd-second.xml"));
        if (!WriteAll(odd, project))
            return QStringLiteral("cannot write the odd project");
        // The first open may refuse a value: its boxes are answered.
        QuorelTest::ClearAnswers();
        AnswerAnyBoxes();
        const bool opened = m_suite.manager->OpenProject(odd);
        const QStringList firstOpen = QuorelTest::AnsweredTexts();
        if (onlyWhenOpened && !opened)
        {
            QuorelTest::ClearAnswers();
            return QString();
        }
        QFile::remove(first);
        QuorelTest::ClearAnswers();
        AnswerAnyBoxes();
        if (!m_suite.manager->SaveProject(first))
            return QStringLiteral("the first save failed: ") + QuorelTest::AnsweredTexts().join(QLatin1Char('\n'));
        QuorelTest::ClearAnswers();
        AnswerAnyBoxes();
        const bool reopened = m_suite.manager->OpenProject(first);
        const QStringList said = QuorelTest::AnsweredTexts();
        QuorelTest::ClearAnswers();
        // A value the project keeps though a list lacks it is said again
        // when the save opens, as the first open said it; anything else
        // said, or an open that fails, is a refusal of the save.
        bool saidBefore = true;
        for (const QString& text : said)
            saidBefore = saidBefore && firstOpen.contains(text);
        if (!reopened || !saidBefore)
            return QStringLiteral("the saved file was refused: ") + said.join(QLatin1Char('\n'))
                + QStringLiteral("\n(the first open said: ") + firstOpen.join(QLatin1Char('\n')) + QLatin1Char(')');
        AnswerAnyBoxes();
        if (!m_suite.manager->SaveProject(second))
            return QStringLiteral("the second save failed");
        QuorelTest::ClearAnswers();
        const QByteArray a = ReadAll(first);
        const QByteArray b = ReadAll(second);
        if (a != b)
        {
            const QStringList left = QuorelAuxiliary::FromProjectFileBytes(a).split(QLatin1Char('\n'));
            const QStringList right = QuorelAuxiliary::FromProjectFileBytes(b).split(QLatin1Char('\n'));
            for (int i = 0; i < qMax(left.size(), right.size()); ++i)
                if (left.value(i) != right.value(i))
                    return QStringLiteral("the second save differs at line %1:\n  %2\n  %3")
                        .arg(i + 1)
                        .arg(left.value(i), right.value(i));
        }
        return QString();
    }

    // The element of the row's module in the sources the odd and fuzzed
    // projects are made from, and its name.
    void ModuleSource(QString& name, QDomElement& source)
    {
        QFETCH(unsigned int, type);
        IQuorelAddonModule* module = m_suite.Module(type);
        QVERIFY(module);
        name = ElementName(module, Path(QStringLiteral("element.xml")));
        QVERIFY(!name.isEmpty());
        source = SourceElement(name);
        QVERIFY2(!source.isNull(), qPrintable(name));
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
        m_suite.SetUp(QStringLiteral(QUOREL_FIXTURE_DATABASE));
        m_examples = ExampleProjects();
    }

    void cleanupTestCase() { m_suite.TearDown(); }

    void init() { QuorelTest::ClearAnswers(); }

    void oddElementsReopen_data() { m_suite.AddModuleRows(); }

    // Every odd element made from the module's own element.
    void oddElementsReopen()
    {
        QString name;
        QDomElement source;
        ModuleSource(name, source);
        if (QTest::currentTestFailed())
            return;
        QStringList failures;
        for (const COddElement& odd : OddElements(source))
        {
            QDomDocument scratch;
            QDomElement element = scratch.importNode(source, true).toElement();
            scratch.appendChild(element);
            odd.make(element);
            const QString failure = Reopen(ProjectWith(name, element));
            if (!failure.isEmpty())
                failures << odd.name + QStringLiteral(": ") + failure;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n\n"))));
    }

    void fuzzedValuesReopen_data() { m_suite.AddModuleRows(); }

    // Every attribute of the module's element given each fuzzed value: a
    // project that opens with it is saved, and the save opens without a
    // word (but the notice of a kept value the first open gave) and saves
    // again to the same bytes.
    void fuzzedValuesReopen()
    {
        QString name;
        QDomElement source;
        ModuleSource(name, source);
        if (QTest::currentTestFailed())
            return;
        QStringList failures;
        int tried = 0;
        for (const auto& attribute : Attributes(source))
            for (const char* value : FuzzedValues)
            {
                const QString where = (attribute.first.isEmpty() ? name : attribute.first) + QLatin1Char('@')
                    + attribute.second + QLatin1Char('=') + QLatin1String(value);
                QDomDocument scratch;
                QDomElement element = scratch.importNode(source, true).toElement();
                scratch.appendChild(element);
                FindByShape(element, attribute.first).setAttribute(attribute.second, QLatin1String(value));
                ++tried;
                const QString failure = Reopen(ProjectWith(name, element), true);
                if (!failure.isEmpty())
                    failures << where + QStringLiteral(": ") + failure;
            }
        qInfo("%s: %d fuzzed values tried", qPrintable(name), tried);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n\n"))));
    }

    // A count stored with a fraction (an opening's count of 2.5) is no count:
    // opening the project says so, naming the value, instead of cutting it
    // to 2 without a word.
    void fractionalCountIsSaid()
    {
        IQuorelAddonModule* module = m_suite.Module(11);
        QVERIFY(module);
        const QString name = ElementName(module, Path(QStringLiteral("element.xml")));
        QDomDocument scratch;
        QDomElement element = scratch.importNode(SourceElement(name), true).toElement();
        scratch.appendChild(element);
        QDomElement count = element.elementsByTagName(QStringLiteral("EmbrasureNumber")).at(0).toElement();
        QVERIFY(!count.isNull());
        count.setAttribute(QStringLiteral("value"), QStringLiteral("2.5"));
        const QString path = Path(QStringLiteral("fraction.xml"));
        QVERIFY(WriteAll(path, ProjectWith(name, element)));

        QuorelTest::ClearAnswers();
        for (int i = 0; i < 8; ++i)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("\nМодуль \""));
        QVERIFY(!m_suite.manager->OpenProject(path));
        const QStringList said = QuorelTest::AnsweredTexts();
        QuorelTest::ClearAnswers();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("EmbrasureNumber>"))
                     && said.first().contains(QStringLiteral("значение 2.5 не является целым числом")),
                 qPrintable(said.first()));
    }

    void refusedValueIsSaidOnce_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("element"); // below "root", parts joined with "/"
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said"); // what the box says of the value
        const QString examples = qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/");
        const QString type = QStringLiteral("QuorelProjectManager/BuildingType");
        for (const QString& example : m_examples)
            QTest::newRow(qPrintable(QFileInfo(example).fileName() + QStringLiteral(", building type Id 2.5")))
                << example << type << "Id" << "2.5" << "значение 2.5 не является целым числом";
        const QString chimney = examples + QStringLiteral("chimney.xml");
        QTest::newRow("building type Vent -1") << chimney << type << "Vent" << "-1" << "значение -1 вне допустимых пределов";
        QTest::newRow("building type Vent 1e12") << chimney << type << "Vent" << "1e12"
                                                 << "значение 1e12 вне допустимых пределов";
        QTest::newRow("building type Vent nan") << chimney << type << "Vent" << "nan"
                                                << "значение \"nan\" не является числом";
        QTest::newRow("building type Vent empty") << chimney << type << "Vent" << "" << "значение не задано";
        const QString square = examples + QStringLiteral("warmsquare.xml");
        for (const char* name : {"TempCalc", "TemCalcUnderShowMove"})
        {
            const QString element = QStringLiteral("QuorelWarmSquare/") + QLatin1String(name);
            QTest::newRow(qPrintable(QStringLiteral("snow melting %1 1e12").arg(QLatin1String(name))))
                << square << element << "value" << "1e12" << "значение 1e12 вне допустимых пределов";
            QTest::newRow(qPrintable(QStringLiteral("snow melting %1 nan").arg(QLatin1String(name))))
                << square << element << "value" << "nan" << "значение \"nan\" не является числом";
        }
    }

    // A value of an example refused on opening is said in one box that
    // names the element, the attribute and the value; no box before it says
    // only that the document did not open.
    void refusedValueIsSaidOnce()
    {
        QFETCH(QString, example);
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        QFETCH(QString, said);
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(example))));
        QDomElement at = document.documentElement();
        for (const QString& part : element.split(QLatin1Char('/')))
            at = at.firstChildElement(part);
        QVERIFY2(!at.isNull() && at.hasAttribute(attribute), qPrintable(element));
        at.setAttribute(attribute, text);
        const QString path = Path(QStringLiteral("refused.xml"));
        QVERIFY(WriteAll(path, QuorelAuxiliary::ToProjectFileBytes(document.toString(1))));

        // Every box is answered: beside the refusal a module may say a
        // stored name its lists lack (the examples name what the program's
        // database holds, this suite opens them on the fixture's).
        QuorelTest::ClearAnswers();
        AnswerAnyBoxes();
        QVERIFY(!m_suite.manager->OpenProject(path));
        const QStringList boxes = QuorelTest::AnsweredTexts();
        QuorelTest::ClearAnswers();
        // One box says the value; its first words say what happened: the
        // project opened with one value refused (not that it did not open).
        QStringList failures;
        for (const QString& box : boxes)
            if (box.contains(QStringLiteral("не принято")) || box.startsWith(QStringLiteral("Не удалось открыть")))
                failures << box;
        QVERIFY2(failures.size() == 1, qPrintable(boxes.join(QStringLiteral("\n---\n"))));
        const QString box = failures.first();
        QVERIFY2(box.startsWith(QStringLiteral("Проект открыт, одно значение не принято.\n")), qPrintable(box));
        const QString named = QStringLiteral("элемент <%1>, атрибут \"%2\": %3").arg(element, attribute, said);
        QVERIFY2(box.contains(named), qPrintable(box + QStringLiteral("\nexpected: ") + named));
    }

    // Example projects with one whole number spoilt (a record number, a
    // flag, a material id or a temperature difference given as 2.5 or -1):
    // opening each says the value where it stands, naming the element and
    // the attribute; none is changed without a word.
    void spoiltWholeNumberIsSaid_data()
    {
        QTest::addColumn<QString>("file");
        const QDir corpus(SourcePath(QStringLiteral("tests/plugins/whole-numbers")));
        const QStringList files = corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
        // No file: one row that fails saying so (an empty table would abort
        // the run).
        if (files.isEmpty())
            QTest::newRow("no spoilt files") << QString();
    }

    void spoiltWholeNumberIsSaid()
    {
        QFETCH(QString, file);
        QVERIFY2(!file.isEmpty(), qPrintable(QStringLiteral("no spoilt example projects in %1")
                                                 .arg(SourcePath(QStringLiteral("tests/plugins/whole-numbers")))));
        // The value spoilt: 2.5 in the files "frac-*", -1 in "m1-*"; the
        // part of the name before its number names the example.
        const QString name = QFileInfo(file).completeBaseName();
        const QString spoilt = name.startsWith(QStringLiteral("frac-")) ? QStringLiteral("2.5") : QStringLiteral("-1");
        const QStringList parts = name.split(QLatin1Char('-'));
        QVERIFY2(parts.size() >= 3, qPrintable(name));
        const QString example = SourcePath(QStringLiteral("manual/examples/%1.xml").arg(parts.at(parts.size() - 2)));
        QDomDocument original;
        QDomDocument changed;
        QVERIFY2(original.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(example))), qPrintable(example));
        QVERIFY2(changed.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(file))), qPrintable(file));
        // Where the file holds the spoilt value and the example another one
        // (the examples have been edited since the files were made: only the
        // places holding the spoilt value count).
        QList<CChangedValue> places;
        QString shapes;
        ChangedValues(original.documentElement(), changed.documentElement(), QString(), spoilt, &places, &shapes);
        QVERIFY2(shapes.isEmpty(), qPrintable(QStringLiteral("%1 and %2 differ in shape: %3").arg(example, file, shapes)));
        QVERIFY2(!places.isEmpty(), qPrintable(QStringLiteral("%1 holds no %2 where %3 holds another value")
                                                   .arg(file, spoilt, example)));

        QuorelTest::ClearAnswers();
        AnswerAnyBoxes();
        m_suite.manager->OpenProject(file);
        const QStringList boxes = QuorelTest::AnsweredTexts();
        QuorelTest::ClearAnswers();
        // A box names the element (its path below "root"), the attribute
        // and the value as the file holds it.
        QStringList expected;
        bool said = false;
        for (const CChangedValue& place : places)
        {
            const QString where = QStringLiteral("<%1>").arg(place.element);
            const QString attribute = QStringLiteral("\"%1\"").arg(place.attribute);
            expected << where + QStringLiteral(", ") + attribute + QStringLiteral(" = ") + spoilt;
            for (const QString& box : boxes)
                said = said
                    || (box.contains(where) && box.contains(attribute)
                        && box.contains(QRegularExpression(QStringLiteral("(^|[^0-9.])%1([^0-9]|$)")
                                                               .arg(QRegularExpression::escape(spoilt)))));
        }
        QVERIFY2(said, qPrintable(QStringLiteral("%1: not said: %2; boxes:\n%3")
                                      .arg(file, expected.join(QStringLiteral(" or ")),
                                           boxes.join(QStringLiteral("\n---\n")))));
    }

    void handMadeElementsReopen_data()
    {
        QTest::addColumn<QString>("file");
        const QDir corpus(SourcePath(QStringLiteral("tests/plugins/reopen")));
        int rows = 0;
        for (const QString& folder : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        {
            const QDir elements(corpus.filePath(folder));
            for (const QString& file : elements.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            {
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + file)) << elements.filePath(file);
                ++rows;
            }
        }
        // No file: one row that fails saying so (an empty table would abort
        // the run).
        if (rows == 0)
            QTest::newRow("no hand-made elements") << QString();
    }

    // The hand-made elements: each file holds one element of the module its
    // folder is named after.
    void handMadeElementsReopen()
    {
        QFETCH(QString, file);
        QVERIFY2(!file.isEmpty(), qPrintable(QStringLiteral("no hand-made elements in %1")
                                                 .arg(SourcePath(QStringLiteral("tests/plugins/reopen")))));
        QString text;
        QVERIFY2(QuorelAuxiliary::DecodeProjectFile(ReadAll(file), &text), qPrintable(file));
        QDomDocument document;
        QVERIFY2(document.setContent(text), qPrintable(file));
        const QDomElement element = document.documentElement();
        const QString failure = Reopen(ProjectWith(element.tagName(), element));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(TestReopen)
#include "tst_reopen.moc"
