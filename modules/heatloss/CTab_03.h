#pragma once

#include "HL_DataTypes.h"
#include "HL_Message.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>

namespace Ui
{
class HL_CTab03;
}
namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;

// Step 3: the building, its groups of rooms and the building total.
class CTab_03 : public QDialog
{
    Q_OBJECT

public:
    CTab_03(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_03() override;

    // A new project: empty step-3 data.
    void ResetPage();
    // Shows the data after a project was loaded.
    void Refresh();
    // Writes the step-3 report section.
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);

    CTab3Data m_Tab3Data;

public slots:
    void OnActivated(int code);

private:
    QScopedPointer<Ui::HL_CTab03> m_pUi;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
};

} // namespace QuorelHeatLoss
