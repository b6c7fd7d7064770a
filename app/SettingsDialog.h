#pragma once

#include "ui_SettingsDialog.h"

#include <QDialog>

namespace Quorel
{

// Chooses the climate edition (1999 or 2013) and the folder workbook
// reports are saved to (empty: beside the project file).
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    void SetEdition1999(bool edition1999);
    bool IsEdition1999() const;
    void SetReportFolder(const QString& folder);
    QString ReportFolder() const;

public slots:
    // A folder typed that does not exist is refused; the dialog stays open.
    void accept() override;

private slots:
    void OnReportFolderButton();

private:
    Ui_SettingsDialog m_ui;
    // The climate edition chosen: 1999 (true) or 2013.
    bool m_edition1999 = false;
};

} // namespace Quorel
