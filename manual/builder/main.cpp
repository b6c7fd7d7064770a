// Builds the user manual: the chapters of a folder with the pictures they
// name, laid out on A4 pages with a table of contents, into a PDF file.
//   QuorelManualBuilder <chapter folder> <output.pdf> <image folder>...
// Fails (exit code 1, nothing written) when a chapter is malformed or names
// a picture that none of the image folders holds.

#include "ManualDocument.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Built on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
    {
        err << "usage: QuorelManualBuilder <chapter folder> <output.pdf> <image folder>...\n";
        return 2;
    }
    const QString chapterFolder = arguments.at(1);
    const QString output = arguments.at(2);
    const QStringList imageFolders = arguments.mid(3);

    std::vector<QuorelManual::Chapter> chapters;
    QString error;
    if (!QuorelManual::ReadChapters(chapterFolder, &chapters, &error))
    {
        err << "manual: " << error << '\n';
        return 1;
    }
    QuorelManual::CManualDocument document(chapters, imageFolders);
    if (!document.WritePdf(output, &error))
    {
        err << "manual: " << error << '\n';
        return 1;
    }
    QTextStream(stdout) << "manual: " << output << ", " << document.PageCount() << " pages, "
                        << chapters.size() << " chapters\n";
    return 0;
}
