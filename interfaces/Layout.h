#pragma once

#include <QString>

class QWidget;

namespace QuorelInterfaces
{

// One page of a module as GetLayouts returns it. The record and its page
// widget are owned by the module.
struct Layout
{
    int number = 1;            // page number, from 1
    QWidget* page = nullptr;   // a QDialog created with the tab widget as parent
    QString caption;           // tab caption
    int tabIndex = -1;
};

} // namespace QuorelInterfaces
