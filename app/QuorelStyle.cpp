#include "QuorelStyle.h"

#include "PngIcon.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace Quorel
{

CQuorelStyle::CQuorelStyle(QStyle* style) : QProxyStyle(style)
{
    // The style menu and the settings know a style by this name.
    if (style)
        setObjectName(style->objectName());
}

QIcon CQuorelStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    // An option lives only as long as the call: such an icon is made now.
    if (option)
        return QProxyStyle::standardIcon(which, option, widget);
    QPointer<QObject> self(const_cast<CQuorelStyle*>(this));
    QPointer<QWidget> owner(const_cast<QWidget*>(widget));
    return DeferredIcon([self, which, owner] {
        if (auto* style = static_cast<const CQuorelStyle*>(self.data()))
            return style->QProxyStyle::standardIcon(which, nullptr, owner.data());
        // The style has been replaced since: the icon of the one in use.
        const QStyle* current = QApplication::style();
        return current ? current->standardIcon(which, nullptr, owner.data()) : QIcon();
    });
}

} // namespace Quorel
