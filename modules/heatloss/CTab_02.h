#pragma once

#include "HL_DataTypes.h"
#include "HL_Message.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>

namespace Ui
{
class HL_CTab02;
}
namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;

// Step 2: the layered constructions of walls, ground floors and ceilings;
// the module keeps their sets.
class CTab_02 : public QDialog
{
    Q_OBJECT

public:
    CTab_02(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_02() override;

    // A new project: empty construction trees.
    void ClearTrees();
    // Shows the data after a project was loaded.
    void Refresh();
    // Writes the step-2 report section.
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);

public slots:
    void OnActivated(int code);

private:
    QScopedPointer<Ui::HL_CTab02> m_pUi;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
};

} // namespace QuorelHeatLoss
