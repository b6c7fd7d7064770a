#include "PngIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace Quorel
{

QIcon PngIcon(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return QIcon();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace Quorel
