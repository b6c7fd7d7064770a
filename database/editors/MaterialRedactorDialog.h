#pragma once

#include "MaterialDatabase.h"
#include "QuorelExport.h"
#include "RedactorFrame.h"
#include "ui_MaterialRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelMaterialDatabase
{

// The editor of the building-material database: combo 1 lists the groups,
// combo 2 the materials of the current group, the table the current
// material's density and thermal conductivity. A material's name ends in its
// density, once: changing the density changes the name with it.
class QUOREL_DATABASE_EXPORT CMaterialRedactorDialog : public QDialog, public Ui_CMaterialRedactorDialog
{
    Q_OBJECT

public:
    explicit CMaterialRedactorDialog(QWidget* parent = nullptr);
    ~CMaterialRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CMaterialGroup>& records);
    std::vector<CMaterialGroup>& GetEditedRecords() { return m_records; }

    // The name a material is listed under: its own name followed by a blank
    // and its density; a name that already ends in the old density drops it.
    static QString NameWithDensity(const QString& name, const QString& oldDensity, const QString& density);

private slots:
    void slotClickedOk();
    void slotAddToCombo1();
    void slotAddToCombo2();
    void slotDelToCombo1();
    void slotDelToCombo2();
    void slotModToCombo1();
    void slotModToCombo2();
    void slotComboChanged1(int);
    void slotComboChanged2(int);
    void slotTableCellChanged(int row, int column);

private:
    void fillFirstCombo();
    CMaterialGroup* currentGroup();
    CMaterialEntry* currentMaterial(CMaterialGroup& group);
    // OK is refused while a material is one the next load would not take.
    bool refuseUnusableMaterial();

    std::vector<CMaterialGroup> m_records;
    QuorelRedactor::CLevelTexts m_level1;
    QuorelRedactor::CLevelTexts m_level2;
};

} // namespace QuorelMaterialDatabase
