/*
 * Normalises a picture path to forward slashes and, if nothing exists there, looks once more with
 * the case of its image folders swapped.
 */
#include "PicturePath.h"

#include <QFileInfo>
#include <QStringList>

namespace QuorelReportManager
{

QString ResolvePicturePath(const QString& path)
{
    QString clean = path;
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (clean.isEmpty() || QFileInfo::exists(clean))
        return clean;

    // Try the other spelling of every "images" folder of the path.
    QStringList parts = clean.split(QLatin1Char('/'));
    bool changed = false;
    // The last part is the file name, so it is never changed.
    for (int i = 0; i + 1 < parts.size(); ++i)
    {
        if (parts.at(i) == QLatin1String("images"))
        {
            parts[i] = QStringLiteral("Images");
            changed = true;
        }
        else if (parts.at(i) == QLatin1String("Images"))
        {
            parts[i] = QStringLiteral("images");
            changed = true;
        }
    }
    if (changed)
    {
        // All matches are swapped together and tried once: "Images/images/a.png" is looked up as
        // "images/Images/a.png".
        const QString other = parts.join(QLatin1Char('/'));
        if (QFileInfo::exists(other))
            return other;
    }
    return clean;
}

} // namespace QuorelReportManager
