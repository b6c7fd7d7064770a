#pragma once

#include "RecordDialog.h"

#include <functional>

namespace Ui
{
class HL_CConstructionInputDialog;
}

// The name and the one variant parameter of a layered construction. The
// construction tree fills and reads its widgets and gives the check of the
// name: OK refuses a name the check refuses and keeps the dialog open with
// what was typed. A name typed or a variant picked asks before Cancel,
// Escape or closing throws it away.
class CConstructionInputDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    explicit CConstructionInputDialog(QWidget* parent = nullptr);
    ~CConstructionInputDialog() override;

    Ui::HL_CConstructionInputDialog* GetForm() const { return m_pUi; }
    // Says why a name is refused (with a message box) and returns false.
    void SetNameCheck(std::function<bool(const QString&)> check) { m_nameCheck = std::move(check); }

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnCancel();

private:
    Ui::HL_CConstructionInputDialog* m_pUi = nullptr;
    std::function<bool(const QString&)> m_nameCheck;
};
