#include "SettingsDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Quorel
{

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    m_ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui.okButton, &QPushButton::clicked, this, &SettingsDialog::accept);
    connect(m_ui.reportFolderButton, &QPushButton::clicked, this, &SettingsDialog::OnReportFolderButton);
    connect(m_ui.cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The edition chosen is the dialog's value; the buttons show it and a
    // click on either changes it.
    connect(m_ui.climate99, &QRadioButton::toggled, this, [this](bool checked) { m_edition1999 = checked; });
    SetEdition1999(m_edition1999);
}

void SettingsDialog::SetEdition1999(bool edition1999)
{
    m_edition1999 = edition1999;
    if (edition1999)
        m_ui.climate99->setChecked(true);
    else
        m_ui.climate13->setChecked(true);
}

bool SettingsDialog::IsEdition1999() const
{
    return m_edition1999;
}

void SettingsDialog::SetReportFolder(const QString& folder)
{
    m_ui.reportFolder->setText(QDir::toNativeSeparators(folder));
}

QString SettingsDialog::ReportFolder() const
{
    const QString folder = m_ui.reportFolder->text().trimmed();
    return folder.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

void SettingsDialog::OnReportFolderButton()
{
    const QString current = ReportFolder();
    QFileDialog dialog(this, m_ui.reportFolderBox->title(),
                       QFileInfo(current).isDir() ? current : QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SetReportFolder(dialog.selectedFiles().first());
}

void SettingsDialog::accept()
{
    const QString folder = ReportFolder();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
    {
        QMessageBox::warning(this, windowTitle(),
                             tr("Папка не найдена:\n%1").arg(QDir::toNativeSeparators(folder)), QMessageBox::Ok);
        m_ui.reportFolder->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace Quorel
