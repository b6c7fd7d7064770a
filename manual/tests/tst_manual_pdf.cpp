// The manual of the application directory: help.pdf is there after a build
// and its text holds every chapter's title, on the page its table of
// contents names.

#include "ManualDocument.h"
#include "ReportTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace
{

const QString AppDir = qEnvironmentVariable("QUOREL_APP_DIR");

QString Simplified(const QString& text)
{
    // pdftotext breaks long lines and may split a word at a hyphen.
    return QString(text).replace(QStringLiteral("-\n"), QStringLiteral("-")).simplified();
}

QString PdfText(const QString& pdf, int first = 0, int last = 0, bool layout = false)
{
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    arguments << pdf << QStringLiteral("-");
    return QuorelTest::RunTool(QStringLiteral("pdftotext"), arguments);
}

} // namespace

class TestManualPdf : public QObject
{
    Q_OBJECT

private:
    std::vector<QuorelManual::Chapter> m_chapters;
    QString m_pdf;
    QString m_text;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(QuorelManual::ReadChapters(QStringLiteral(QUOREL_MANUAL_CHAPTERS), &m_chapters, &error),
                 qPrintable(error));
        m_pdf = AppDir + QStringLiteral("/help.pdf");
        QVERIFY2(QFile::exists(m_pdf), qPrintable(m_pdf));
        if (!QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("pdftotext is not installed");
        m_text = PdfText(m_pdf);
        QVERIFY(!m_text.isEmpty());
    }

    void holdsEveryChapterTitle()
    {
        const QString text = Simplified(m_text);
        int number = 0;
        for (const QuorelManual::Chapter& chapter : m_chapters)
        {
            ++number;
            const QString heading = QStringLiteral("%1. %2").arg(number).arg(chapter.title);
            QVERIFY2(text.contains(heading), qPrintable(heading));
            for (const QString& section : chapter.sections)
                QVERIFY2(text.contains(section), qPrintable(chapter.fileName + QStringLiteral(": ") + section));
        }
    }

    // The contents name the page each chapter begins on.
    void contentsPointToTheChapters()
    {
        // Laid out as printed, so that a title and its page number share a line.
        const QString text = Simplified(PdfText(m_pdf, 2, 6, true));
        int number = 0;
        for (const QuorelManual::Chapter& chapter : m_chapters)
        {
            ++number;
            const QString heading = QStringLiteral("%1. %2").arg(number).arg(chapter.title);
            const int first = text.indexOf(heading);
            QVERIFY2(first >= 0, qPrintable(heading));
            const QRegularExpressionMatch page =
                QRegularExpression(QStringLiteral("^ (\\d+)")).match(text.mid(first + heading.size()));
            QVERIFY2(page.hasMatch(), qPrintable(heading));
            const int pageNumber = page.captured(1).toInt();
            const QString onPage = Simplified(PdfText(m_pdf, pageNumber, pageNumber));
            QVERIFY2(onPage.startsWith(heading), qPrintable(heading + QStringLiteral(" on ") + page.captured(1)));
        }
    }

    void isSetInLiberationFonts()
    {
        const QString fonts = QuorelTest::RunTool(QStringLiteral("pdffonts"), {m_pdf});
        if (fonts.isEmpty())
            QSKIP("pdffonts is not installed");
        QVERIFY(fonts.contains(QStringLiteral("LiberationSerif")));
        QVERIFY(fonts.contains(QStringLiteral("LiberationSans")));
        // Every font is embedded, so the manual reads the same everywhere.
        const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        for (const QString& line : lines)
        {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 5 && columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(line));
        }
    }
};

QTEST_MAIN(TestManualPdf)
#include "tst_manual_pdf.moc"
