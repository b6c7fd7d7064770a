#pragma once

#include "HL_DataTypes.h"
#include "HL_DialogSupport.h"
#include "HL_Message.h"

#include <QDialog>
#include <QSharedPointer>

namespace Ui
{
class HL_CWallDialog;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;
class CEmbrasureDialog;

// One wall of a room with its openings; every edit recalculates the wall.
class CWallDialog : public QDialog
{
    Q_OBJECT

public:
    CWallDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CWallDialog() override;

    void SetWall(const CWallData& wall, const int& buildingTypeId, const int& floorNumber, const int& angleRoom,
                 const CModeData& mode, const double& airSpecificWeight, const double& outerTemperature,
                 const CEmbrasureData& defaultOpening);
    CWallData& GetWall() { return m_wall; }
    // Built when first used.
    CEmbrasureDialog* GetEmbrasureDialog();

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnEmbrasureAdd();
    void OnBnClickedBtnEmbrasureModify();
    void OnBnClickedBtnEmbrasureDelete();
    void OnBnClickedBtnShowWallStructure();
    void OnCbnSelchangeComboOrientation(int nPos);
    void OnCbnSelchangeComboType(int nPos);
    void OnEnChangeLength(QString sStr);
    void OnEnChangeHeight(QString sStr);
    void OnEnChangeSquareWithoutEmbr(QString sStr);
    void OnEnChangeCalcTemp(QString sStr);
    void OnBnClickedBtnEmbrasureMod(int, int);

private:
    void Recalculate();
    void ShowResults();
    void UpdateGrossArea();
    // The wall's coefficient as the calculation takes it; -1 for a type the
    // calculation does not know.
    double WallCoefficient() const;
    bool RunEmbrasureDialog(const CEmbrasureData& opening, CEmbrasureData& accepted);
    TOpeningDialogRun OpeningRun();

    Ui::HL_CWallDialog* m_pUi = nullptr;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CEmbrasureDialog* m_pEmbrasureDialog = nullptr;
    CWallData m_wall;
    int m_buildingTypeId = 0;
    int m_floorNumber = 0;
    int m_angleRoom = 0;
    double m_airSpecificWeight = 0.0;
    CEmbrasureData m_defaultOpening;
    CModeData m_mode;
    bool m_updating = false;
};

} // namespace QuorelHeatLoss
