#pragma once

#include <QDialog>

namespace QuorelWarmSquare
{

class CQuorelWarmSquare;

// Step-1 page of the snow-melting module (its controls are still to come).
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    explicit CTab_01(CQuorelWarmSquare* module, QWidget* parent = nullptr);

public slots:
    // Code 1: the page is shown and refreshes from the record.
    void OnActivated(int code);

public:
    // Rebuilds the record's layer sets from the page's layer tables.
    void CollectLayers();

private:
    CQuorelWarmSquare* m_pModule = nullptr;
};

} // namespace QuorelWarmSquare
