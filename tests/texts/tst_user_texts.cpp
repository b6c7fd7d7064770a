// Misspellings that must not appear in what users read: every
// text of the program's sources, forms, message tables, reference data and
// manual is searched for them.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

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

// Every hit of pattern in the text files under the given folders of root,
// as "file:line: text".
QStringList Hits(const QString& root, const QStringList& folders, const QRegularExpression& pattern)
{
    QStringList hits;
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
                if (pattern.match(lines.at(i)).hasMatch())
                    hits << QStringLiteral("%1:%2: %3").arg(path.mid(root.size() + 1)).arg(i + 1).arg(
                        lines.at(i).trimmed());
        }
    }
    return hits;
}

QRegularExpression Expression(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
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
