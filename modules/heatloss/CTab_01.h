#pragma once

#include "HL_DataTypes.h"
#include "HL_Message.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>

namespace Ui
{
class HL_CTab01;
}
namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;

// Step 1: the design climate and the indoor regimes with their required
// resistances.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_01() override;

    // A new project: empty step-1 data.
    void ResetPage();
    // Shows the data after a project was loaded.
    void Refresh();
    // Writes the step-1 report section.
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);

    CTab1Data m_Tab1Data;

public slots:
    void OnActivated(int code);

private:
    QScopedPointer<Ui::HL_CTab01> m_pUi;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
};

} // namespace QuorelHeatLoss
