#pragma once

#include "FieldValue.h"
#include "HL_Calculation.h"
#include "HL_DataTypes.h"
#include "HL_DialogSupport.h"
#include "HL_Message.h"
#include "ChoiceValue.h"
#include "RecordDialog.h"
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
class CWallDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CWallDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CWallDialog() override;

    // The wall and the context of its room; roomWalls are the room's walls as
    // they stand (the wall itself among them or not): with the wall's own
    // direction they decide the corner part of a corner room.
    void SetWall(const CWallData& wall, const int& buildingTypeId, const int& floorNumber, const int& angleRoom,
                 const CModeData& mode, const double& airSpecificWeight, const double& outerTemperature,
                 const CEmbrasureData& defaultOpening, const std::set<CWallData>& roomWalls = std::set<CWallData>());
    CWallData& GetWall() { return m_wall; }
    // Built when first used.
    CEmbrasureDialog* GetEmbrasureDialog();

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnEmbrasureAdd();
    void OnBnClickedBtnEmbrasureModify();
    void OnBnClickedBtnEmbrasureDelete();
    void OnBnClickedBtnShowWallStructure();
    void OnCbnSelchangeComboType(int nPos);
    void OnBnClickedBtnEmbrasureMod(int, int);

protected:
    // The wall with its openings, besides the fields.
    QString EditedState() const override;

private:
    void Recalculate();
    void ShowResults();
    // The room's corner part with the wall's current direction.
    CCornerAddition CornerAddition() const;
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
    // The wall's typed numbers.
    QuorelModuleSkeleton::CFieldValues m_values;

    CWallData m_wall;
    // The wall's type, a view of which is the type list: the type shown
    // picked again brings back what the wall held with it.
    QuorelModuleSkeleton::CChoiceValue* m_pWallType = nullptr;
    // The wall's direction, a view of which is the direction list.
    QuorelModuleSkeleton::CChoiceValue* m_pDirection = nullptr;
    int m_buildingTypeId = 0;
    int m_floorNumber = 0;
    int m_angleRoom = 0;
    // The directions of the room's other walls.
    QStringList m_otherDirections;
    double m_airSpecificWeight = 0.0;
    CEmbrasureData m_defaultOpening;
    CModeData m_mode;
    bool m_updating = false;
};

} // namespace QuorelHeatLoss
