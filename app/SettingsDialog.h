#pragma once

#include "ui_SettingsDialog.h"

#include <QDialog>

namespace Quorel
{

// Chooses the climate edition (1999 or 2013).
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    void SetEdition1999(bool edition1999);
    bool IsEdition1999() const;

private:
    Ui_SettingsDialog m_ui;
};

} // namespace Quorel
