#include "SettingsDialog.h"

namespace Quorel
{

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    m_ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui.okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui.cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::SetEdition1999(bool edition1999)
{
    if (edition1999)
        m_ui.climate99->setChecked(true);
    else
        m_ui.climate13->setChecked(true);
}

bool SettingsDialog::IsEdition1999() const
{
    return m_ui.climate99->isChecked();
}

} // namespace Quorel
