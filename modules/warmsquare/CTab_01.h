#pragma once

#include "LayerData.h"
#include "WS_DataTypes.h"

#include <QDialog>
#include <QScopedPointer>
#include <QString>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace Ui
{
class WS_CTab01;
}

namespace QuorelWarmSquare
{

class CMessage;
class CQuorelWarmSquare;

// Step 1 of the snow-melting module: the climate of the project's
// settlement for the snowfall and snow-transfer cases, the area with its
// fence scheme, base and underside, the coolant, the pipe and the layers
// over and under the pipes. Every input goes straight into the module's
// open-area record; the layer tables reach it through CollectLayers.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelWarmSquare* module, CMessage* message, QWidget* parent = nullptr);
    ~CTab_01() override;

    // After the record was reset: the record shown.
    void ResetPage();
    // After the record was read from a project: the record shown, nothing
    // said (the page says what is missing when the user opens it).
    void LoadPage();
    // The layer tables into the record's two layer sets when they differ
    // from them (rows then numbered 0, 1, 2 ... in row order).
    void CollectLayers();
    // The layers the tables show, numbered as CollectLayers numbers them;
    // false (nothing given) while the tables have not shown the record yet.
    bool LayersOnPage(QuorelMaterialDatabase::TLayerSet& over, QuorelMaterialDatabase::TLayerSet& under) const;

    QTableWidget* LayerOverTable() const;
    QTableWidget* LayerUnderTable() const;
    Ui::WS_CTab01* Form() const { return m_pUi.data(); }

public slots:
    void OnNextStep();
    void OnEnableSnowMove(bool bState);
    void OnBnClickedBtnOAdd();
    void OnBnClickedBtnOModify();
    void OnBnClickedBtnODelete();
    void OnBnClickedBtnUAdd();
    void OnBnClickedBtnUModify();
    void OnBnClickedBtnUDelete();
    void OnPipeComboChanged(int nIndex);
    void OnSquareDownsideComboChanged(int nIndex);
    void OnSquareSchemaComboChanged(int nIndex);
    void OnSquareTypeComboChanged(int nIndex);
    void OnCoolantTypeComboChanged(int nIndex);
    void OnCellDoubleClickedO(int nRow, int nCol);
    void OnCellDoubleClickedU(int nRow, int nCol);
    void OnActivated(int nCode);
    void OnEnChangeEdit(QString sStr);
    void OnEnChangeEdit2(QString sStr);
    void OnEnChangeEdit3(QString sStr);
    void OnEnChangeEdit5(QString sStr);
    void OnEnChangeEdit10(QString sStr);
    void OnEnChangeEdit11(QString sStr);
    void OnEnChangeEdit14(QString sStr);
    void OnEnChangeEdit15(QString sStr);
    void OnEnChangeEdit16(QString sStr);

private:
    // Fills the page from the record; the record stays as it is.
    void ShowRecord();
    void UpdateData(bool save);
    void BlockInputSignals(bool block);
    // The climate of the project's settlement when the project particulars
    // name another settlement than the record's.
    void FollowProjectSettlement();
    // The climate values the record lacks named in the page's notice (with
    // the settlement when the edition lacks it), their fields marked; the
    // notice hidden while none is missing.
    void ShowClimateNotice();
    // The notice of the pipe group: shown while the pipe chosen is the
    // project's pipe whose database values cannot be used.
    void ShowPipeNotice();
    void FillInputControls();
    void FillLayerRow(QTableWidget* table, int row, const QString& name, double thickness, double lambda);
    void FillLayerTables();
    // The user has changed the record (not while the page shows it): the
    // module marks itself changed.
    void UserChanged();
    // Asks once whether to delete the loops of step 3 (while any exist);
    // the record has changed.
    void AskDiscardHydraulics();
    // A typed change: the question follows when the edit is finished.
    void NoteTypedChange();
    void OnEditFinished();
    void OnLayerCellChanged(QTableWidgetItem* item);
    void ShowSchemePicture();
    void EnableSnowMoveInputs();
    void LayerPick(QTableWidget* table, int row, double lambdaLimit);
    // The selected row of a layer table; -1, said to the user, when no
    // row is selected.
    int SelectedLayerRow(QTableWidget* table);
    void LayerModify(QTableWidget* table, double lambdaLimit);
    void LayerDelete(QTableWidget* table);
    double UnderLambdaLimit() const;

    QScopedPointer<Ui::WS_CTab01> m_pUi;
    CQuorelWarmSquare* m_pModule = nullptr;
    CMessage* m_pMessage = nullptr;
    bool m_bAskOnChange = true;
    bool m_bTypedChange = false;
    // The record when the hydraulic question was last settled (asked, or
    // the record shown): a finished edit that leaves the record so asks
    // nothing.
    CSquareData m_askedRecord;
    // The layer tables show the record's layers (after a reset, a load or
    // an activation): only then do they replace the record's sets.
    bool m_bTablesShown = false;
    // The pipe of the project as it was reset or read: chosen again, it
    // keeps the numbers the project stores.
    void KeepProjectPipe();
    struct CProjectPipe
    {
        QString PipeType;
        double PipeDiamOutside = 0.0;
        double PipeDiamInside = 0.0;
        double PipeUndulation = 0.0;
        double PipeLambda = 0.0;
    } m_projectPipe;
    bool m_bProjectPipeKept = false;
};

} // namespace QuorelWarmSquare
