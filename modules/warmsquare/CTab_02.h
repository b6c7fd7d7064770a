#pragma once

#include <QDialog>

namespace QuorelWarmSquare
{

class CQuorelWarmSquare;

// Step-2 page of the snow-melting module (its controls are still to come).
class CTab_02 : public QDialog
{
    Q_OBJECT

public:
    explicit CTab_02(CQuorelWarmSquare* module, QWidget* parent = nullptr);

public slots:
    // Code 1: the page is shown and refreshes from the record.
    void OnActivated(int code);

private:
    CQuorelWarmSquare* m_pModule = nullptr;
};

} // namespace QuorelWarmSquare
