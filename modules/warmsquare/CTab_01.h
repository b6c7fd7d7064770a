#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "LayerData.h"
#include "RecordTracker.h"
#include "WS_DataTypes.h"

#include <QDialog>
#include <QPointer>
#include <QScopedPointer>
#include <QString>

#include <vector>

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
// over and under the pipes. Every number field and every number cell of the
// layer tables is a view of a value of the module's field table: the
// open-area record takes a value when its edit ends accepted, and what
// follows from it (the area, the air under the area) with it. Each choice
// (pipe, coolant, fence scheme, base, underside) and the canopy tick are
// views of the table's choices and tick: a pick is the record's, what
// follows it is filled from its list, and the name shown picked again
// brings back what the record held with it.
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
    // A choice picked (other than the one shown: what follows it is
    // filled from its list; the one shown again: its dependents brought
    // back what the record held with it).
    void slotOnPipeChosen(bool shown);
    void slotOnDownsideChosen(bool shown);
    void slotOnSchemeChosen(bool shown);
    void slotOnSquareTypeChosen(bool shown);
    void slotOnCoolantChosen(bool shown);
    void slotOnWithCoverCommitted(bool withCover);
    void OnCellDoubleClickedO(int nRow, int nCol);
    void OnCellDoubleClickedU(int nRow, int nCol);
    void OnActivated(int nCode);

private:
    // Fills the page from the record; the record stays as it is. With
    // markShown (a record reset or read) the choices remember it as the
    // record they were shown with: picked again, a choice brings back what
    // the record held with it.
    void ShowRecord(bool markShown = false);
    void UpdateData();
    // The choices and the tick show the record's names (the lists of the
    // reference data).
    void ShowChoices(bool markShown);
    // The record's pipe that the database holds with values that cannot be
    // used, listed (to be picked again), marked.
    void MarkUnusablePipe();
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
    // Every number field shows the record's value (the values that follow
    // another one included).
    void ShowNumbers();
    // A number field's value committed: the record takes it with what
    // follows from it; the snow-transfer temperatures are texts of it.
    void OnNumberCommitted(double CSquareData::*field, const QuorelModuleSkeleton::CFieldValue& value);
    void OnTransferCommitted(QString CSquareData::*field, const QuorelModuleSkeleton::CFieldValue& value);
    // A layer's thickness or conductivity committed in its cell.
    void OnLayerCommitted(QTableWidget* table, int row, double QuorelMaterialDatabase::CLayerData::*member,
                          double value);
    QuorelMaterialDatabase::TLayerSet& LayersOf(const QTableWidget* table);
    // The layer tables show the record's layer sets, each number cell a
    // view of its layer's value.
    void FillLayerTables();
    void FillLayerRow(QTableWidget* table, int row, const QuorelMaterialDatabase::CLayerData& layer);
    // The user has changed the record (not while the page shows it): the
    // module marks itself changed.
    void UserChanged();
    // Asks once whether to delete the loops of step 3 (while any exist);
    // the record has changed.
    void AskDiscardHydraulics();
    // After a change the user keeps: the results of step 2 are out of date
    // (missing) unless the inputs are those the page showed again.
    void ResultsFollowInputs(CSquareData& d) const;
    void ShowSchemePicture();
    // The scheme of the record's description and canopy from the tables.
    void TakeScheme();
    // The record's inputs as text (every value the project stores but the
    // results of step 2 and the loops): what the page compares.
    QString InputsText() const;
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
    // The record when the hydraulic question was last settled (asked, or
    // the record shown): «Нет» brings it back.
    CSquareData m_askedRecord;
    // The inputs as the page showed them, against the inputs now: when a
    // change is put back, the results of step 2 the page showed with them
    // hold again.
    QuorelAuxiliary::CRecordTracker m_shownInputs;
    struct CShownResults
    {
        CSnowMeltResult Results;
        double CalcSnowLevelShowFall = 0.0;
        double CalcSnowLevelShowMove = 0.0;
    } m_shownResults;
    // The values of the page's number fields, choices and tick, and those
    // of the layer tables' cells (made anew whenever the tables are
    // filled).
    QuorelModuleSkeleton::CFieldValues m_values;
    std::vector<QPointer<QuorelModuleSkeleton::CFieldValue>> m_layerValues;
    QuorelModuleSkeleton::CChoiceValue* m_pPipe = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pCoolant = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pScheme = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pSquareType = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pDownside = nullptr;
    QuorelModuleSkeleton::CFlagValue* m_pWithCover = nullptr;
    // The page has shown a record (its choices remember one).
    bool m_bShown = false;
};

} // namespace QuorelWarmSquare
