#pragma once

#include "IReportManager.h"
#include "WF_DataTypes.h"
#include "WF_Message.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QStringList>

namespace Ui
{
class WF_CTab01;
}
namespace QuorelInterfaces
{
class IReportManager;
}
class QLabel;
class QTableWidget;

namespace QuorelWarmFloor
{

class CQuorelWarmFloor;
class CRoomDialog;

// Step 1: the heated-floor rooms of the project, each edited and calculated
// in the room dialog, and the heat report.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelWarmFloor* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_01() override;

    // A new project: no rows.
    void ResetPage();
    // Report section 1.
    void WriteHeatReport(QuorelInterfaces::IReportManager* reportManager);

    QTableWidget* RoomsTable() const;
    CRoomDialog* RoomDialog() const { return m_pRoomDialog; }
    // Rows of the heat report and its page count for the report manager's current page.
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
    static QStringList RoomRow(const CFloorRoomData& room);
    void WriteRoomRow(int row, const CFloorRoomData& room);
    void Report(QuorelInterfaces::ReportOutput kind);
    // Under the rooms: the rooms whose pipe numbers the pipe database gives
    // otherwise (the project keeps its own).
    void ShowPipeNotice();

    QScopedPointer<Ui::WF_CTab01> m_pUi;
    CQuorelWarmFloor* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CRoomDialog* m_pRoomDialog = nullptr;
    QLabel* m_pPipeNotice = nullptr;
};

} // namespace QuorelWarmFloor
