#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "RecordDialog.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "WW_Calculation.h"
#include "WW_DataTypes.h"
#include "WW_Message.h"

#include <QDialog>
#include <QStringList>
#include <QScopedPointer>
#include <QSharedPointer>

#include <utility>
#include <vector>

namespace Ui
{
class WW_CWallDialog;
}
class QLabel;
class QTableWidget;

namespace QuorelWarmWall
{

class CQuorelWarmWall;

// One heated wall: name, space behind it, coolant temperatures, pipe,
// layers in front of and behind the pipes and the height zones;
// "Рассчитать" calculates the wall, "Принять" recalculates and stores it.
class CWallDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CWallDialog(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CWallDialog() override;

    // Loads a wall. With useClimate the street temperature is the project
    // settlement's; without it, the climate's when the settlement is known
    // and otherwise tempOutside for a wall that already faces the street.
    // A street temperature nobody knows is shown empty for the user to type.
    // Names of the room's other walls: "Принять" refuses them, the dialog
    // stays open.
    void SetTakenNames(const QStringList& names) { m_takenNames = names; }
    void SetWallData(const CHeatedWallData& wall, const double& tempInRoom, const bool& useClimate,
                     const double& tempOutside);
    // Calculates the loaded wall without showing the dialog. A wall that
    // cannot be calculated (a temperature missing) comes back unchanged.
    const CHeatedWallData& GetCalculatedWall();

    // save: the name, the choices and the values into m_wallData (false,
    // with a message naming the field when interactive, for a value that is
    // not given or an edit refused at its end); otherwise m_wallData into
    // the fields.
    bool UpdateData(bool save, bool interactive = true);
    void FillZoneRow(int row, const CWallZoneData& zone);

    Ui::WW_CWallDialog* Form() const { return m_pUi.data(); }
    // The layers in front of (before) or behind the pipes.
    QuorelSurfaceLoops::CLayerTableValues* LayerValues(bool before) const
    {
        return before ? m_pLayersUnder : m_pLayersOver;
    }
    double StreetTemperature() const { return m_dTempStreet; }

    CHeatedWallData m_wallData;

public slots:
    void OnBnClickedBtnBeforeAdd();
    void OnBnClickedBtnBeforeModify();
    void OnBnClickedBtnBeforeDelete();
    void OnBnClickedBtnAfterAdd();
    void OnBnClickedBtnAfterModify();
    void OnBnClickedBtnAfterDelete();
    void OnBnClickedBtnOk();
    void OnBnClickedBtnZoneAdd();
    void OnBnClickedBtnZoneDelete();
    void OnBnClickedBtnCalculate();
    void OnCellDoubleClickedBefore(int nRow, int nCol);
    void OnCellDoubleClickedAfter(int nRow, int nCol);
    void OnCellClickedZones(int nRow, int nCol);
    void OnCellClickedZones2(int nRow, int nCol);

protected:
    // The wall as "Принять" would store it now, as the project file holds it.
    QString EditedState() const override;

private:
    // The wall as its values, choices and tables hold it now, calculated as "Принять" calculates it (as it
    // stands where the calculation refuses it): the calculation's status.
    int TypedWall(CHeatedWallData& wall) const;
    // Says where the street temperature shown differs from the climate
    // database's for the project's settlement.
    void ShowClimateNotice();
    QLabel* m_pClimateNotice = nullptr;
    // Under the pipe: where the pipe database holds other numbers for the
    // wall's own pipe than the wall.
    QLabel* m_pPipeNotice = nullptr;
    // The results shown no longer follow the inputs: they are cleared until
    // the next calculation, never shown as current.
    void ResultsOutOfDate();
    // The whole calculation from the fields and tables; false when an input is no number.
    bool Calculate(bool interactive);
    bool ReadTables(bool interactive);
    void ApplyAfterWallType();
    void CalcResistances();
    void LayersChanged();
    void DeleteLayer(QTableWidget* table);
    void NotANumber(const QString& text, bool interactive);
    QString NotFiniteInputText(const CHeatedWallData& wall) const;
    // The net pipe length the zones' values give, m.
    double TypedZonesPipeLength() const;
    // The zones' tables show these zones; each row's step and area are
    // views of the row's own values.
    void FillZones(const TWallZoneSet& zones);
    void AppendZoneRow(const CWallZoneData& zone);
    // The zones as their values hold them, numbered in row order.
    TWallZoneSet TypedZones() const;
    // The refusal of a typed net pipe length other than the zones' own.
    QString PipeLengthRefusal(double value) const;

    QScopedPointer<Ui::WW_CWallDialog> m_pUi;
    CQuorelWarmWall* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    // The typed numbers of the wall: its temperatures and net pipe length.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The layers in front of (under) and behind (over) the pipes, and each
    // zone row's step and area.
    QuorelSurfaceLoops::CLayerTableValues* m_pLayersUnder = nullptr;
    QuorelSurfaceLoops::CLayerTableValues* m_pLayersOver = nullptr;
    std::vector<std::pair<QuorelModuleSkeleton::CFieldValue*, QuorelModuleSkeleton::CFieldValue*>> m_zoneValues;
    // What is behind the wall and its pipe: the lists are their views; the
    // shown one picked again brings back the values the wall held with it.
    QuorelModuleSkeleton::CChoiceValue* m_pBehind = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pPipe = nullptr;
    QWidget* m_pParentWidget = nullptr;
    bool m_bLoading = true;
    double m_dTempInRoom = 0.0;
    double m_dTempStreet = 0.0;
    double m_dResistBeforeSum = 0.0;
    double m_dResistAfterSum = 0.0;
    double m_dResistBefore = 0.0;
    double m_dResistAfter = 0.0;
    double m_dPipeResist = 0.0;
    double m_dAlphaAfter = 0.0;
    QStringList m_takenNames;
    // The wall's pipe numbers: the wall takes them and the boxes show them;
    // where the pipe database holds others for the wall's pipe, the notice
    // under the pipe says so.
    void ShowWallPipe(const QuorelSurfaceLoops::CPipeValues& pipe);
    // The current row of a layer table; false after saying that none is chosen.
    bool ChosenLayerRow(QTableWidget* table, int& row);
};

} // namespace QuorelWarmWall
