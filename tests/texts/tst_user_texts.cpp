// Misspellings that must not appear in what users read: every
// text of the program's sources, forms, message tables, reference data and
// manual is searched for them, and for two blanks in a row inside a text.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace
{

struct CForbidden
{
    QString pattern; // a regular expression
    QString correct; // what users should read instead
};

const QList<CForbidden>& Forbidden()
{
    static const QList<CForbidden> list{
        // The ordinal sign (U+00BA) where the degree sign (U+00B0) belongs.
        {QStringLiteral("\u00BA\\s?[СC]"), QStringLiteral("°С")},
        {QStringLiteral("бибилиотек"), QStringLiteral("библиотек")},
        {QStringLiteral("идентификтор"), QStringLiteral("идентификатор")},
        {QStringLiteral("(?<![а-яё])таим(?![а-яё])"), QStringLiteral("таким")},
        {QStringLiteral("верятност"), QStringLiteral("вероятност")},
        {QStringLiteral("климатологоии"), QStringLiteral("климатологии")},
        {QStringLiteral("вояного"), QStringLiteral("водяного")},
        {QStringLiteral("Массный"), QStringLiteral("Массовый")},
        {QStringLiteral("масимальн"), QStringLiteral("максимальн")},
        {QStringLiteral("Радитор"), QStringLiteral("Радиатор")},
        {QStringLiteral("Рассчетн"), QStringLiteral("Расчетн")},
        {QStringLiteral("по таблицами"), QStringLiteral("по таблицам")},
        {QStringLiteral("(?<![а-яё])КВт"), QStringLiteral("кВт")},
    };
    return list;
}

// Folders whose files hold what users read; tests are left out, since they
// may name a wrong text to show it is gone.
const QStringList& Folders()
{
    static const QStringList folders{QStringLiteral("app"),           QStringLiteral("common"),
                                     QStringLiteral("data"),          QStringLiteral("database"),
                                     QStringLiteral("interfaces"),    QStringLiteral("manual"),
                                     QStringLiteral("modulemanager"), QStringLiteral("modules"),
                                     QStringLiteral("projectmanager"), QStringLiteral("reportmanager")};
    return folders;
}

bool IsTextFile(const QString& path)
{
    static const QStringList suffixes{QStringLiteral(".cpp"), QStringLiteral(".h"), QStringLiteral(".ui"),
                                      QStringLiteral(".sql"), QStringLiteral(".csv"), QStringLiteral(".html"),
                                      QStringLiteral(".md")};
    for (const QString& suffix : suffixes)
        if (path.endsWith(suffix))
            return true;
    return false;
}

// Calls visit(path relative to root, line number, line) for every line of
// the text files under the given folders of root (tests left out).
void ForEachLine(const QString& root, const QStringList& folders,
                 const std::function<void(const QString&, int, const QString&)>& visit)
{
    for (const QString& folder : folders)
    {
        QDirIterator it(root + QLatin1Char('/') + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            if (!IsTextFile(path) || path.contains(QStringLiteral("/tests/")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                visit(path.mid(root.size() + 1), i + 1, lines.at(i));
        }
    }
}

// Every hit of pattern in the text files under the given folders of root,
// as "file:line: text".
QStringList Hits(const QString& root, const QStringList& folders, const QRegularExpression& pattern)
{
    QStringList hits;
    ForEachLine(root, folders, [&](const QString& path, int number, const QString& line) {
        if (pattern.match(line).hasMatch())
            hits << QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(line.trimmed());
    });
    return hits;
}

QRegularExpression Expression(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// The texts users read in one line of a file: the string literals of
// sources, the <string> elements of forms, the quoted values of SQL, the
// whole line of the other kinds.
QStringList UserTexts(const QString& path, const QString& line)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression form(QStringLiteral("<string[^>]*>([^<]*)</string>"));
    static const QRegularExpression sql(QStringLiteral("'((?:[^']|'')*)'"));
    const QRegularExpression* expression = nullptr;
    if (path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h")))
        expression = &literal;
    else if (path.endsWith(QLatin1String(".ui")))
        expression = &form;
    else if (path.endsWith(QLatin1String(".sql")))
        expression = &sql;
    if (!expression)
        return {line};
    QStringList texts;
    QRegularExpressionMatchIterator it = expression->globalMatch(line);
    while (it.hasNext())
        texts << it.next().captured(1);
    return texts;
}

// Texts that hold two blanks in a row and stay so: names stored in project
// files and compared with the built-in tables and the reference database
// (a chimney material, the default consumer of SNiP water), which a project
// saved earlier still holds.
const QStringList& DoubleBlankKeys()
{
    static const QStringList keys{QStringLiteral("Кирпич толщиной 25см сечение  25х25 см"),
                                  QStringLiteral("Кирпич толщиной 25см сечение  12х12 см"),
                                  QStringLiteral("с централизованным ГВС. ванными  длиной 1500-1700мм с душами")};
    return keys;
}

// Every user text (UserTexts) under the given folders of root with two
// blanks in a row between its words (blanks that indent or end a text are
// layout), as "file:line: text".
QStringList DoubleBlankHits(const QString& root, const QStringList& folders)
{
    static const QRegularExpression cyrillic(QStringLiteral("[а-яёА-ЯЁ]"));
    static const QRegularExpression doubleBlank(QStringLiteral("\\S {2,}\\S"));
    QStringList hits;
    ForEachLine(root, folders, [&](const QString& path, int number, const QString& line) {
        for (const QString& text : UserTexts(path, line))
            if (text.contains(cyrillic) && text.contains(doubleBlank) && !DoubleBlankKeys().contains(text))
                hits << QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(text);
    });
    return hits;
}

} // namespace

class TestUserTexts : public QObject
{
    Q_OBJECT

private slots:
    // The search finds what it looks for: a scratch tree with one wrong
    // text of each kind, in a source, a form and a test (the test is left
    // alone).
    void searchFindsEveryKind()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("modules/x/tests")));
        QStringList written;
        int n = 0;
        for (const CForbidden& forbidden : Forbidden())
        {
            QString sample = forbidden.pattern;
            sample.replace(QStringLiteral("\\s?[СC]"), QStringLiteral("С"))
                .replace(QStringLiteral("(?<![а-яё])"), QString())
                .replace(QStringLiteral("(?![а-яё])"), QString());
            const QString suffix = n % 2 ? QStringLiteral("ui") : QStringLiteral("cpp");
            const QString name = QStringLiteral("modules/x/f%1.%2").arg(n).arg(suffix);
            ++n;
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("tr(\"Текст %1 текст\");\n").arg(sample).toUtf8());
            written << name;
            QFile test(dir.filePath(QStringLiteral("modules/x/tests/t%1.cpp").arg(n)));
            QVERIFY(test.open(QIODevice::WriteOnly));
            test.write(QStringLiteral("\"%1\"\n").arg(sample).toUtf8());
        }
        for (int i = 0; i < Forbidden().size(); ++i)
        {
            const QStringList hits = Hits(dir.path(), {QStringLiteral("modules")}, Expression(Forbidden()[i].pattern));
            QCOMPARE(hits.size(), 1);
            QVERIFY2(hits.first().startsWith(written[i] + QLatin1Char(':')), qPrintable(hits.first()));
        }
        // A word that merely holds the letters is no hit.
        QFile file(dir.filePath(QStringLiteral("modules/x/ok.cpp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("\"утаим, 20 °С, 5 \u00BA\"\n").toUtf8());
        file.close();
        for (const CForbidden& forbidden : Forbidden())
            for (const QString& hit : Hits(dir.path(), {QStringLiteral("modules")}, Expression(forbidden.pattern)))
                QVERIFY2(!hit.startsWith(QStringLiteral("modules/x/ok.cpp")), qPrintable(hit));
    }

    // Two blanks inside a text are found in sources, forms and data; blanks
    // that indent or end a text, texts without a Cyrillic letter, code
    // between texts, tests and the listed keys are left alone.
    void doubleBlankSearch()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("modules/x/tests")));
        const struct
        {
            const char* name;
            const char* content;
            bool hit;
        } files[] = {
            {"modules/x/a.cpp", "tr(\"Полы по грунту и  стены\");", true},
            {"modules/x/b.ui", "<string>Паспортная  температура, °C:</string>", true},
            {"modules/x/c.sql", "INSERT INTO T VALUES ('Трубы  стальные', 1);", true},
            {"modules/x/d.ui", "<string>     - на нагрев снега: </string>", false},
            {"modules/x/e.cpp", "f(\"Вода\",  \"Лёд\");    g(\"a  b\");", false},
            {"modules/x/f.cpp", "tr(\"Кирпич толщиной 25см сечение  25х25 см\");", false},
            {"modules/x/tests/g.cpp", "QStringLiteral(\"Полы по грунту и  стены\");", false},
        };
        for (const auto& f : files)
        {
            QFile file(dir.filePath(QString::fromUtf8(f.name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(f.content);
            file.write("\n");
        }
        const QStringList hits = DoubleBlankHits(dir.path(), {QStringLiteral("modules")});
        for (const auto& f : files)
        {
            const QString name = QString::fromUtf8(f.name) + QLatin1Char(':');
            const bool found = std::any_of(hits.begin(), hits.end(), [&](const QString& hit) { return hit.startsWith(name); });
            QVERIFY2(found == f.hit, f.name);
        }
        QCOMPARE(hits.size(), 3);
    }

    void noDoubleBlankInUserTexts()
    {
        const QString root = qEnvironmentVariable("QUOREL_SOURCE_DIR");
        QVERIFY2(QFileInfo(root + QStringLiteral("/app")).isDir(), "QUOREL_SOURCE_DIR is not the source tree");
        const QStringList hits = DoubleBlankHits(root, Folders());
        QVERIFY2(hits.isEmpty(), qPrintable(QStringLiteral("one blank between words:\n") + hits.join('\n')));
    }

    void noCorrectedMisspellingComesBack_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("correct");
        for (const CForbidden& forbidden : Forbidden())
            QTest::newRow(qPrintable(forbidden.correct)) << forbidden.pattern << forbidden.correct;
    }

    void noCorrectedMisspellingComesBack()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, correct);
        const QString root = qEnvironmentVariable("QUOREL_SOURCE_DIR");
        QVERIFY2(QFileInfo(root + QStringLiteral("/app")).isDir(), "QUOREL_SOURCE_DIR is not the source tree");
        const QStringList hits = Hits(root, Folders(), Expression(pattern));
        QVERIFY2(hits.isEmpty(), qPrintable(QStringLiteral("write \"%1\":\n").arg(correct) + hits.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestUserTexts)
#include "tst_user_texts.moc"
