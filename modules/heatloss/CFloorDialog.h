#pragma once

#include "FieldValue.h"
#include "HL_DialogSupport.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "RecordDialog.h"
#include <QSharedPointer>

#include <map>

namespace Ui
{
class HL_CFloorDialog;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;

// One floor of a room, over an overlap or on the ground in four zones; its
// type is a construction of step 2 or a type by norms.
class CFloorDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CFloorDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CFloorDialog() override;

    void SetFloor(const CFloorData& floor, const int& buildingTypeId, const CModeData& mode, const double& roomArea,
                  const double& outerTemperature);
    const CFloorData& GetFloor() const { return floor; }

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnShowFloorStructure();
    void OnBnClickedCheckFloorTypeOnNorm(int nState);
    void OnCbnSelchangeComboOverlape(int nPos);
    void OnCbnSelchangeComboGround(int nPos);
    void OnBnClickedOverlape(bool bState);
    void OnBnClickedGround(bool bState);

protected:
    // The floor: its boxes, ticks and choices write it as they change.
    QString EditedState() const override;

private:
    // n, K1..K4 of the floor's type; a type that cannot be found gives 0 and
    // its message.
    void GetFloorCoefficients(double& n, double& k1, double& k2, double& k3, double& k4);
    void Recalculate();
    void ShowHeatLoss();
    void FillTypeCombos();
    void EnableKindBoxes();
    void RunEnabledComboSlot();

    Ui::HL_CFloorDialog* m_pUi = nullptr;
    CQuorelHeatLoss* module = nullptr;
    QSharedPointer<CMessage> messages;
    // The floor's typed numbers.
    QuorelModuleSkeleton::CFieldValues m_values;

    CFloorData floor;
    // The floor as the dialog showed it.
    CFloorData m_shown;
    int buildingTypeId = 0;
    CModeData roomMode;
    double roomArea = 0.0;
    std::map<QString, CEmbrasureTypeValues> overlapNormTypes;
    std::map<QString, CEmbrasureTypeValues> groundNormTypes;
    bool filling = false;
};

} // namespace QuorelHeatLoss
