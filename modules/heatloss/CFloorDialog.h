#pragma once

#include "ChoiceValue.h"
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
    void OnBnClickedCheckFloorTypeOnNorm(bool normal);
    void OnBnClickedOverlape(bool overlap);

protected:
    // The floor: its boxes, ticks and choices write it as they change.
    QString EditedState() const override;

private:
    // n, K1..K4 of the floor's type; a type that cannot be found gives 0 and
    // its message.
    void GetFloorCoefficients(double& n, double& k1, double& k2, double& k3, double& k4);
    void Recalculate();
    void ShowHeatLoss();
    void EnableKindBoxes();
    // The type of the floor's kind and way (or of the kind and way named).
    QuorelModuleSkeleton::CChoiceValue* TypeValue() const;
    QuorelModuleSkeleton::CChoiceValue* TypeValue(bool overlap, bool norms) const;
    // The two lists show the types of the floor's way.
    void BindTypeLists();
    // The kind or way changed: its list's type becomes the floor's.
    void FollowKind();
    void OnTypeChosen(const QString& name);

    Ui::HL_CFloorDialog* m_pUi = nullptr;
    CQuorelHeatLoss* module = nullptr;
    QSharedPointer<CMessage> messages;
    // The floor's typed numbers.
    QuorelModuleSkeleton::CFieldValues m_values;

    CFloorData floor;
    // The ticks of the type by norms and of the floor over an overlap; the
    // type in each list, by kind (ground, overlap) and way (constructions,
    // norms).
    QuorelModuleSkeleton::CFlagValue* m_pNormal = nullptr;
    QuorelModuleSkeleton::CFlagValue* m_pOverlap = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pTypes[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    int buildingTypeId = 0;
    CModeData roomMode;
    double roomArea = 0.0;
    std::map<QString, CEmbrasureTypeValues> overlapNormTypes;
    std::map<QString, CEmbrasureTypeValues> groundNormTypes;
    bool filling = false;
};

} // namespace QuorelHeatLoss
