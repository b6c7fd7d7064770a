#pragma once

#include <QProxyStyle>

namespace Quorel
{

// The style the user chose, as the program applies it: the chosen style in
// every respect, under its own name, except that its standard icons are made
// when first drawn. Qt's standard icons are picture files, and reading one
// asks every image-format plug-in of the system whether it reads it, which
// loads them all with the libraries they bring in; the menu bar's extension
// button alone (hidden unless the menus do not fit) would have that done
// before the window can show.
class CQuorelStyle : public QProxyStyle
{
public:
    // Takes style over.
    explicit CQuorelStyle(QStyle* style);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace Quorel
