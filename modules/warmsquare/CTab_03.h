#pragma once

#include <QDialog>

namespace QuorelWarmSquare
{

class CQuorelWarmSquare;

// Step-3 page of the snow-melting module (its controls are still to come).
class CTab_03 : public QDialog
{
    Q_OBJECT

public:
    explicit CTab_03(CQuorelWarmSquare* module, QWidget* parent = nullptr);

public slots:
    // Code 1: the page is shown and refreshes from the record.
    void OnActivated(int code);

private:
    CQuorelWarmSquare* m_pModule = nullptr;
};

} // namespace QuorelWarmSquare
