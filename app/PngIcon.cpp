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

// Makes its icon on first use and then answers as that icon.
class CDeferredIconEngine : public QIconEngine
{
public:
    explicit CDeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return Made().availableSizes(mode, state);
    }

    QIconEngine* clone() const override
    {
        auto* copy = new CDeferredIconEngine(m_make);
        copy->m_icon = m_icon;
        copy->m_made = m_made;
        return copy;
    }

    QString key() const override { return QStringLiteral("QuorelDeferred"); }

    void virtual_hook(int id, void* data) override
    {
        switch (id)
        {
        case QIconEngine::IsNullHook:
            *static_cast<bool*>(data) = Made().isNull();
            return;
        case QIconEngine::IconNameHook:
            *static_cast<QString*>(data) = Made().name();
            return;
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& Made() const
    {
        if (!m_made)
        {
            // Made once, even if making it asks the icon itself.
            m_made = true;
            m_icon = m_make ? m_make() : QIcon();
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    mutable QIcon m_icon;
    mutable bool m_made = false;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new CDeferredIconEngine(std::move(make)));
}

QIcon PngIcon(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QIcon();
    return DeferredIcon([path] { return ReadPngIcon(path); });
}

} // namespace Quorel
