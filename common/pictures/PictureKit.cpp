#include "PictureKit.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>

namespace QuorelPictures
{

int RunPictureProgram(int argc, char* argv[], const std::function<bool(const QString& modulesFolder)>& draw)
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <Modules folder>\n", argv[0]);
        return 2;
    }
    return draw(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

QString PluginFolder(const QString& modulesFolder, const QString& plugin)
{
    const QString folder = modulesFolder + QLatin1Char('/') + plugin;
    return QDir().mkpath(folder) ? folder : QString();
}

bool DrawPicture(const QString& path, const QSize& size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(painter);
    }
    return image.save(path, QFileInfo(path).suffix().toUpper().toLatin1().constData());
}

bool DrawFormula(const QString& path, const QString& html, int pixelSize, int verticalPadding)
{
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setItalic(true);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.setTextWidth(-1);
    const QSize size = document.size().toSize() + QSize(24, 2 * verticalPadding);
    return DrawPicture(path, size, [&document, verticalPadding](QPainter& painter) {
        painter.translate(12, verticalPadding);
        document.drawContents(&painter);
    });
}

} // namespace QuorelPictures
