#pragma once

#include "FieldValue.h"
#include "HL_DialogSupport.h"
#include "HL_Calculation.h"
#include "RecordDialog.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"

#include <QSharedPointer>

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

    // The groups of the catalogue offered for a wall (isWall) or a ceiling,
    // text selected; with keepText a group the catalogue lacks is listed
    // marked (each item's data is its group).
    static void FillOpeningGroupCombo(QComboBox* combo, const TEmbrasureCatalogue& catalogue, int isWall,
                                      const QString& text, bool keepText = false);
    static void FillOpeningTypeCombo(QComboBox* combo, const std::map<QString, CEmbrasureTypeValues>& types,
                                     const QString& text);

public slots:
    void OnBnClickedBtnOk();
    void OnCbnSelchangeComboType(int nPos);
    void OnCbnSelchangeComboConstruction(int nPos);

protected:
    // The opening: its boxes and choices write it as they change.
    QString EditedState() const override;

private:
    void Recalculate();
    void ShowResults();
    // What the heights allow of the opening's infiltration (given while
    // infiltration is off: nothing of it is shown then).
    OpeningHeights Heights() const;
    // The opening type chosen in the two combos; null when the catalogue
    // does not hold it.
    const CEmbrasureTypeValues* ChosenTypeValues() const;
    // Says that the chosen type has no usable values.
    void ShowUnusableType();
    void BlockInputSignals(bool block);
    void UpdateSquare();
    void ComposeType(const QString& group, const QString& type);
    // The group chosen (its name, without a mark).
    QString ChosenGroup() const;
    // The types of the group, type selected (the first when empty or not
    // there, and type becomes it); the opening's own type the catalogue
    // lacks is listed marked.
    void FillTypes(const QString& group, QString& type);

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
    // The opening's own group and type as it came in, with the values it
    // holds for them (m_storedOwn: it holds values).
    bool m_storedOwn = false;
    QString m_storedGroup;
    QString m_storedType;
    CEmbrasureTypeValues m_storedValues;
    // Says where the opening catalogue gives the opening's own type other
    // values than the opening holds (the project keeps its own).
    void ShowTypeNotice();
    QLabel* m_pTypeNotice = nullptr;
};

} // namespace QuorelHeatLoss
