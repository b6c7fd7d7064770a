#include "PngIcon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace Quorel
{

namespace
{

QIcon ReadPngIcon(const QString& path)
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

// Reads its picture on first use and then answers as the icon of it.
class CPngIconEngine : public QIconEngine
{
public:
    explicit CPngIconEngine(const QString& path) : m_path(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Read().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Read().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return Read().availableSizes(mode, state);
    }

    QIconEngine* clone() const override
    {
        auto* copy = new CPngIconEngine(m_path);
        copy->m_icon = m_icon;
        copy->m_read = m_read;
        return copy;
    }

    QString key() const override { return QStringLiteral("QuorelPng"); }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::IsNullHook)
        {
            *static_cast<bool*>(data) = Read().isNull();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon& Read() const
    {
        if (!m_read)
        {
            m_icon = ReadPngIcon(m_path);
            m_read = true;
        }
        return m_icon;
    }

    QString m_path;
    mutable QIcon m_icon;
    mutable bool m_read = false;
};

} // namespace

QIcon PngIcon(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QIcon();
    return QIcon(new CPngIconEngine(path));
}

} // namespace Quorel
