#pragma once

#include "IReportManager.h"
#include "WW_DataTypes.h"
#include "WW_Message.h"

#include <QDialog>
#include <QStringList>
#include <QScopedPointer>
#include <QSharedPointer>

namespace Ui
{
class WW_CTab01;
}
namespace QuorelInterfaces
{
class IReportManager;
}
class QLabel;
class QTableWidget;
class QLineEdit;

namespace QuorelWarmWall
{

class CQuorelWarmWall;
class CRoomDialog;

// Step 1: the rooms with heated walls, the object totals and the heat report.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_01() override;

    // A new project: no rows, totals 0.
    void ResetPage();
    // Report section 1.
    void WriteHeatReport(QuorelInterfaces::IReportManager* reportManager);

    QTableWidget* RoomsTable() const;
    QLineEdit* HeatIntoRoomsBox() const;
    QLineEdit* HeatBehindWallsBox() const;
    CRoomDialog* RoomDialog() const { return m_pRoomDialog; }
    int ReportPageCount() const;

public slots:
    void OnActivated(int nCode);
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedBtnRoomAdd();
    void OnBnClickedBtnRoomDelete();
    void OnBnClickedBtnRoomModify();
    void OnCellDoubleClickedR(int nRow, int nCol);

private:
    static QStringList RoomRow(const CWallRoomData& room);
    void WriteRoomRow(int row, const CWallRoomData& room);
    // The room of a table row, found by the name the row keeps; end() for a row keeping none.
    TWallRoomSet::iterator RowRoom(int row) const;
    void Report(QuorelInterfaces::ReportOutput kind);
    // The object totals summed over every room, and shown.
    void UpdateTotals();
    // The totals after one room was removed and/or added (no sum over the
    // rooms), and shown.
    void ChangeTotals(const CWallRoomData* removed, const CWallRoomData* added);
    void ShowTotals();
    // Under the totals: the walls whose pipe numbers the pipe database
    // gives otherwise (the project keeps its own).
    void ShowPipeNotice();

    QScopedPointer<Ui::WW_CTab01> m_pUi;
    CQuorelWarmWall* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CRoomDialog* m_pRoomDialog = nullptr;
    QLabel* m_pPipeNotice = nullptr;
    double m_heatIntoRooms = 0.0;
    double m_heatBehindWalls = 0.0;
    QStringList RoomNames(const QString& except) const;
};

} // namespace QuorelWarmWall
