#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HL_DialogSupport.h"
#include "HL_Calculation.h"
#include "RecordDialog.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"

#include <QSharedPointer>

#include <map>

class QComboBox;

namespace Ui
{
class HL_CEmbrasureDialog;
}

class QLabel;

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;

// One opening of a wall or a ceiling: its group and type from the module's
// opening-type catalogue, its measures and count; every edit recalculates it.
class CEmbrasureDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CEmbrasureDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CEmbrasureDialog() override;

    // The opening and the context of its room and element: the room's corner
    // part (RoomCornerAddition, for an opening of an outer wall), the wall's
    // direction (empty for a ceiling); the largest allowed area is the
    // element's gross area.
    void SetEmbrasure(const CEmbrasureData& opening, const int& buildingTypeId, const int& floorNumber,
                      const CCornerAddition& corner, const int& isWall, const CModeData& mode,
                      const double& airSpecificWeight, const double& outerTemperature, const QString& direction,
                      const double& maxSquare);
    CEmbrasureData& GetEmbrasure() { return m_embrasure; }


public slots:
    void OnBnClickedBtnOk();

protected:
    // The opening: its boxes and choices write it as they change.
    QString EditedState() const override;

private:
    void Recalculate();
    void ShowResults();
    // What the heights allow of the opening's infiltration (given while
    // infiltration is off: nothing of it is shown then).
    OpeningHeights Heights() const;
    // The values of the opening type chosen: those the opening holds for
    // the type it was shown with, else the catalogue's; false when the
    // catalogue does not hold the type.
    bool ChosenTypeValues(CEmbrasureTypeValues& values) const;
    // Whether the group and type chosen are those the opening was shown
    // with and it holds type values.
    bool ShowsHeldType() const;
    // Says that the chosen type has no usable values.
    void ShowUnusableType();
    void BlockInputSignals(bool block);
    void UpdateSquare();
    void ComposeType(const QString& group, const QString& type);
    // The group and type chosen (their names, without a mark).
    QString ChosenGroup() const;
    QString ChosenType() const;
    // The type among the types of a group (made on first use), and among
    // those of the group chosen.
    QuorelModuleSkeleton::CChoiceValue* TypesOf(const QString& group);
    QuorelModuleSkeleton::CChoiceValue* Types();
    // A group picked: its type list shows, and the opening takes its type.
    void OnGroupChosen(const QString& group);

    Ui::HL_CEmbrasureDialog* m_pUi = nullptr;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    // The opening's typed numbers.
    QuorelModuleSkeleton::CFieldValues m_values;

    CEmbrasureData m_embrasure;
    int m_buildingTypeId = 0;
    int m_floorNumber = 0;
    CCornerAddition m_corner;
    int m_isWall = 0;
    double m_maxSquare = 0.0;
    double m_outerTemperature = 0.0;
    double m_airSpecificWeight = 0.0;
    QString m_direction;
    CModeData m_mode;
    // The chosen type has no usable values: no result, OK refused.
    bool m_typeUnusable = false;
    // The type last said to be unusable (said once per choice).
    QString m_unusableTypeSaid;
    // The opening's group, and its type within each group.
    QuorelModuleSkeleton::CChoiceValue* m_pGroup = nullptr;
    std::map<QString, QuorelModuleSkeleton::CChoiceValue*> m_types;
    // Says where the opening catalogue gives the opening's own type other
    // values than the opening holds (the project keeps its own).
    void ShowTypeNotice();
    QLabel* m_pTypeNotice = nullptr;
};

} // namespace QuorelHeatLoss
