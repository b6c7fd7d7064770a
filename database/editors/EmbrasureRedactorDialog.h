#pragma once

#include "EmbrasureDatabase.h"
#include "QuorelExport.h"
#include "RedactorFrame.h"
#include "ui_EmbrasureInputDialog.h"
#include "ui_EmbrasureRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelEmbrasureDatabase
{

// The three texts that name an opening: its type, frame material and glass.
// None of them may hold a ":", which separates them in the stored name.
class QUOREL_DATABASE_EXPORT CEmbrasureInputDialog : public QDialog, public Ui_CEmbrasureInputDialog
{
    Q_OBJECT

public:
    explicit CEmbrasureInputDialog(QWidget* parent = nullptr);
    ~CEmbrasureInputDialog() override;

    void setOpeningTexts(const QString& type, const QString& material, const QString& glass);
    QString openingType() const;
    QString frameMaterial() const;
    QString glassType() const;

private slots:
    void slotClickedOk();

private:
    // The text of a field, or the whole text given to it (0 type, 1 frame
    // material, 2 glass) while the field shows it as it was set.
    QString fieldText(const QLineEdit* edit, int given) const;

    QStringList m_givenTexts;
};

// The editor of the opening database: combo 1 lists the groups of openings,
// combo 2 the openings of the current group, the table the current opening's
// five values.
class QUOREL_DATABASE_EXPORT CEmbrasureRedactorDialog : public QDialog, public Ui_CEmbrasureRedactorDialog
{
    Q_OBJECT

public:
    explicit CEmbrasureRedactorDialog(QWidget* parent = nullptr);
    ~CEmbrasureRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CEmbrasureGroup>& records);
    std::vector<CEmbrasureGroup>& GetEditedRecords() { return m_records; }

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
    void clearTable();
    CEmbrasureGroup* currentGroup();
    CEmbrasureEntry* currentOpening(CEmbrasureGroup& group);

    std::vector<CEmbrasureGroup> m_records;
    CEmbrasureInputDialog* m_pInputDialog = nullptr;
    QuorelRedactor::CLevelTexts m_level1;
    QuorelRedactor::CLevelTexts m_level2;
};

} // namespace QuorelEmbrasureDatabase
