#pragma once

#include "ui_KvConversionDialog.h"

#include "FieldValue.h"

#include <QDialog>

namespace Quorel
{

// Converts between the flow coefficient Kv and the local resistance
// coefficient for a given inner diameter. Each field is the view of a value
// of the tool's own; the value typed last (Kv or ζ) is converted into the
// other, which follows it while it is typed.
class KvConversionDialog : public QDialog, public Ui_KvConversionDialog
{
    Q_OBJECT

public:
    explicit KvConversionDialog(QWidget* parent = nullptr);
    ~KvConversionDialog() override;

private:
    // Shows the conversion of the values in force, or, while typing is
    // being typed in with a text its field takes, of what the edit would
    // commit (the value in force stays until the edit ends).
    void ShowConversion(const QLineEdit* typing = nullptr);

    QuorelModuleSkeleton::CFieldValues m_values;
    // The field the user gave last (Kv or ζ), which the other is converted
    // from; null before either is given.
    QLineEdit* m_pSource = nullptr;
};

} // namespace Quorel
