#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HL_DataTypes.h"
#include "HL_DialogSupport.h"
#include "HL_Message.h"
#include "RecordDialog.h"
#include <QSharedPointer>

namespace Ui
{
class HL_CCeilingDialog;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;
class CEmbrasureDialog;

// One ceiling of a room: a ceiling kind by norms or a ceiling construction
// of step 2, its area, outdoor temperature and openings.
class CCeilingDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CCeilingDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CCeilingDialog() override;

    void SetCeiling(const CCeilingData& ceiling, const int& buildingTypeId, const int& floorNumber,
                    const int& angleRoom, const CModeData& mode, const double& airSpecificWeight,
                    const double& roomArea, const double& outerTemperature, const CEmbrasureData& defaultOpening);
    CCeilingData& GetCeiling() { return m_ceiling; }
    // Built when first used.
    CEmbrasureDialog* GetEmbrasureDialog();
    // The ceiling kinds by the regime's norms: kind -> (k, n).
    const TCeilingKinds& GetCeilingKinds() const { return m_ceilingKinds; }

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnEmbrasureAdd();
    void OnBnClickedBtnEmbrasureModify();
    void OnBnClickedBtnEmbrasureDelete();
    void OnBnClickedBtnShowCeilingStructure();
    void OnBnClickedCheckCeilingTypeOnNorm(bool normal);
    void OnCbnSelchangeComboType(const QString& name);
    void OnBnClickedBtnEmbrasureMod(int, int);

protected:
    // The ceiling with its openings, besides the fields.
    QString EditedState() const override;

private:
    void Recalculate();
    void ShowResults();
    // The type of the way the ceiling's tick gives (or of the way named).
    QuorelModuleSkeleton::CChoiceValue* TypeValue() const;
    QuorelModuleSkeleton::CChoiceValue* TypeValue(bool norms) const;
    bool RunEmbrasureDialog(const CEmbrasureData& opening, CEmbrasureData& accepted);
    TOpeningDialogRun OpeningRun();

    Ui::HL_CCeilingDialog* m_pUi = nullptr;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CEmbrasureDialog* m_pEmbrasureDialog = nullptr;
    // The ceiling's typed numbers.
    QuorelModuleSkeleton::CFieldValues m_values;

    CCeilingData m_ceiling;
    int m_buildingTypeId = 0;
    int m_floorNumber = 0;
    int m_angleRoom = 0;
    double m_roomArea = 0.0;
    double m_airSpecificWeight = 0.0;
    CEmbrasureData m_defaultOpening;
    CModeData m_mode;
    TCeilingKinds m_ceilingKinds;
    // The tick of the type by norms and the type in each way's list (the
    // constructions, the kinds by norms).
    QuorelModuleSkeleton::CFlagValue* m_pNormal = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pTypes[2] = {nullptr, nullptr};
    bool m_updating = false;
};

} // namespace QuorelHeatLoss
