#pragma once

#include "ui_KvConversionDialog.h"

#include <QDialog>

namespace Quorel
{

// Converts between the flow coefficient Kv and the local resistance
// coefficient for a given inner diameter.
class KvConversionDialog : public QDialog, public Ui_KvConversionDialog
{
    Q_OBJECT

public:
    explicit KvConversionDialog(QWidget* parent = nullptr);

private slots:
    void slotInnerD(const QString& text);
    void slotKV(const QString& text);
    void slotKMS(const QString& text);

private:
    void WriteResults(const QString& kv, const QString& zeta, const QString& message);

    // The field the user typed into last (Kv or ζ), or null.
    QLineEdit* m_lastTyped = nullptr;
};

} // namespace Quorel
