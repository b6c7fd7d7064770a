#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "RecordDialog.h"
#include "ES_CGroupDialog.h"
#include "ES_Calculation.h"
#include "ES_DataTypes.h"
#include "ES_Message.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QScreen;
class QTableWidget;
class Ui_ES_CSectionDialog;

namespace QuorelWaterExpenceSnip
{

class CQuorelWaterExpenceSnip;

// The widest norm the norms boxes show whole.
QString NormSample();

// Places a dialog, keeping its size, in the middle of the screen's available area.
void CenterOnScreen(QWidget* dialog, const QScreen* screen);

// Edits one section on its own copy: name, circulation kind and position,
// the two switches, the cold-water temperatures, the consumer groups (through
// the group dialog) and the circulation runs. Edits recompute what they
// affect; OK calculates the whole section and closes only when the
// calculation went through.
class CSectionDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CSectionDialog(CQuorelWaterExpenceSnip* module, CMessage* messages, QWidget* parent);
    ~CSectionDialog() override;

    void LoadSection(const SnipSection& section);
    // The edited section; read it after exec() returned Accepted.
    const SnipSection& GetSection() const { return m_section; }
    const SectionCalcParams& GetCalcParams() const { return m_params; }

    // What follows an accepted group dialog. Adding: the group is checked
    // (one pool refill, no sub-category twice, a free id) and inserted;
    // false when refused. Changing: the group replaces the one with its id.
    // Only a pool-refill group brings its pool values into the section.
    bool AddGroup(const ConsumerParams& group, const SwimmingPoolRefill& pool);
    void ReplaceGroup(int row, const ConsumerParams& group, const SwimmingPoolRefill& pool);

    Ui_ES_CSectionDialog* form() const { return m_ui.get(); }
    // The group dialog, built when first used and kept.
    CGroupDialog* groupDialog();

public slots:
    void OnBnClickedBtnOK();
    void OnBnClickedBtnGroupAdd();
    void OnBnClickedBtnGroupDelete();
    void OnBnClickedBtnGroupModify();
    void OnCellDoubleClickedG(int row, int column);
    void OnCellClickedG(int row, int column);
    void OnBnClickedBtnCirculationAdd();
    void OnBnClickedBtnCirculationDelete();
    // The insulation box of the run with that id ticked or cleared.
    void OnRunInsulationToggled(unsigned id, bool insulated);
    // The section's switches ticked or cleared, its circulation's kind and
    // its position picked.
    void OnGVSCommitted(bool on);
    void OnWashTapCommitted(bool on);
    void OnCirculationKindChosen(const QString& kind);
    void OnPositionChosen(const QString& position);

protected:
    void showEvent(QShowEvent* event) override;
    // The section as OK would give it now (AcceptedSection), as the project
    // file holds it: the name, the choices, the ticks, the temperatures,
    // the groups and the runs write it as they change.
    QString EditedState() const override;

private:
    // The section as OK gives it: calculated whole (a probability above 1
    // taken as the user's yes takes it); as it stands without a group.
    SnipSection AcceptedSection() const;
    // Runs the group dialog on a group and pool values (a new group: added);
    // true when the user accepted it, with the edited values.
    bool EditGroup(ConsumerParams& group, SwimmingPoolRefill& pool, bool newGroup);
    // The cells of a row; fit: the table is measured to its contents anew.
    void FillGroupRow(QTableWidget* table, int row, const ConsumerParams& group, bool fit = true);
    void AddCirculationRow(QTableWidget* table, int row, const SectionCirculation& run, bool fit = true);
    unsigned FindFreeGroupId() const;
    unsigned FindFreeCirculationId() const;
    void EditRecalculation();
    void ShowGroupNorms(int row);
    void RefreshCirculationLosses();
    // The group of a table row, or null (message 24 shown).
    const ConsumerParams* GroupOfRow(int row);
    // Makes the length, diameter and air temperature cells of every run's
    // row views of the run's values (anew after rows were added or removed).
    // The length, diameter and air temperature cells are written by their
    // values only (BindRunCells); the insulation by its box.
    void BindRunCells();
    // Removes a run's row with its insulation box.
    void RemoveRunRow(int row);
    bool CirculationNone() const;
    // The position list enabled by the section's kind of circulation, and
    // the circulation worked out with the section's kind and position.
    void ShowCirculationKind();
    void ShowCritical(const QString& text);

    std::unique_ptr<Ui_ES_CSectionDialog> m_ui;
    CQuorelWaterExpenceSnip* m_pModule;
    CMessage* m_pMessage;
    CGroupDialog* m_pGroupDialog = nullptr;
    bool m_fillingRow = false;
    SnipSection m_section;
    // The name the section was loaded with: a name typed is refused when
    // another section has it.
    QString m_loadedName;
    SectionCalcParams m_params;
    // The cold water's temperatures; the fields are their views.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The values of the runs' cells, row by row.
    std::vector<QuorelModuleSkeleton::CFieldValue*> m_runValues;
};

} // namespace QuorelWaterExpenceSnip
