#pragma once

#include <QDialog>

namespace Ui
{
class HL_CConstructionInputDialog;
}

// The name and the one variant parameter of a layered construction. The
// construction tree fills and reads its widgets; the dialog itself checks
// nothing.
class CConstructionInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CConstructionInputDialog(QWidget* parent = nullptr);
    ~CConstructionInputDialog() override;

    Ui::HL_CConstructionInputDialog* GetForm() const { return m_pUi; }

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnCancel();

private:
    Ui::HL_CConstructionInputDialog* m_pUi = nullptr;
};
