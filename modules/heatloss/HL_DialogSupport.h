#pragma once

#include "FieldGuard.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "XmlValue.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace QuorelMaterialDatabase
{
class CMaterialDatabase;
}

namespace QuorelHeatLoss
{

// Read-only result field in the colours of the pages' result fields.
void SetResultLook(QLineEdit* edit);
// Element tables: whole single rows, no editing, hidden number column,
// stretched last column.
void PrepareElementTable(QTableWidget* table);
// Places the dialog, keeping its size, in the middle of the available area
// of the screen that shows the reference widget (or of the primary screen).
void CentreOnScreen(QWidget* dialog, const QWidget* reference);
// Results are shown with two decimals, small values with their significant
// digits (0.005 not as 0.01).
QString FormatValue(double value);

// The module's texts for a refused number (its title, message
// kMessageNotNumber for a text that is no number, the range named for a
// number outside it).
QuorelModuleSkeleton::CFieldGuard FieldTexts(CMessage& messages);
// A dialog's number field bound to its range and named by its label: an
// edit that ends (Tab, focus out, Enter) with a text that is no number within
// the range is refused there and then, the warning naming the field, and the
// field returns to the value in force (its text set back as if typed, so the
// dialog's record and results follow it). Enter on a refused text presses no
// button. An empty field passes: OK says what is missing.
//
// A dialog whose record follows its fields while they are typed (a length
// typed changes the area too) gives `begin`, run when the user starts an
// edit of the field, before the text changes (the dialog keeps its record
// then), and `refused`, run when that edit ends refused, after the field's
// text is back (the dialog takes the record it kept back and shows it).
struct CFieldEditHooks
{
    std::function<void()> begin;
    std::function<void()> refused;
};
void GuardDialogField(QLineEdit* edit, const QLabel* label, QuorelAuxiliary::CValueRange range, CMessage& messages,
                      const CFieldEditHooks& hooks = CFieldEditHooks());
// The caption a label gives its field in messages: its text without markup
// and without its closing colon.
QString FieldCaption(const QLabel* label);

// The texts of a dialog's number fields kept when an edit begins, with the
// values they show, to be put back when the edit ends refused (a length
// typed on the way changed the area, which shows its own text again).
class CKeptFieldTexts
{
public:
    void Keep(const std::vector<QLineEdit*>& edits);
    // Each field shows its kept text again without its dialog following it.
    void PutBack() const;

private:
    struct CKept
    {
        QPointer<QLineEdit> edit;
        QString text;
        QVariant value;
        QVariant shownText;
    };
    std::vector<CKept> m_kept;
};

// Shows a record's value in a dialog's number field. While the field shows
// that text, FieldValue gives the value to its last digit (a stored 12.3456
// shown as 12.35 stays 12.3456, also when a refused edit brings the text
// back), so a dialog accepted untouched stores what it was given.
void ShowFieldValue(QLineEdit* edit, double value);
// The field's number: the value it was shown with while it shows that text,
// else the number typed; false (value left alone) while the text is no
// number within the field's range.
bool FieldValue(const QLineEdit* edit, double& value);

void ShowInformation(QWidget* parent, CMessage& messages, int number);
void ShowCritical(QWidget* parent, CMessage& messages, int number, const QString& argument);
// A question with Yes and No and no default button; true for Yes.
bool AskQuestion(QWidget* parent, CMessage& messages, int number);

// The openings of a wall or a ceiling as its dialog edits them in its table
// (column 0 the hidden number, column 1 the type). `run` runs the opening
// dialog for a proposal and gives the accepted opening; `tooLarge` is the
// message for openings that would exceed the element's gross area (44 wall,
// 45 ceiling). Add, Modify and Delete return true when the set changed.
using TOpeningDialogRun = std::function<bool(const CEmbrasureData& proposal, CEmbrasureData& accepted)>;
void FillOpeningTable(QTableWidget* table, const TEmbrasureSet& openings);
// A new opening is proposed from the default or the last opening; while the
// height of its top is hidden (infiltration off, upperHeightShown false) the
// proposal holds none, as a height copied unseen would later count as typed.
bool AddOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                double grossArea, const CEmbrasureData& defaultOpening, int tooLarge, const TOpeningDialogRun& run,
                bool upperHeightShown);
bool ModifyOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                   double grossArea, int tooLarge, const TOpeningDialogRun& run);
bool DeleteOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings);

// The layers of a construction, one line each (material, thickness in cm,
// conductivity), in a modal window.
void ShowLayerList(const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& materials,
                   const QuorelMaterialDatabase::TLayerSet& layers, QWidget* parent);

} // namespace QuorelHeatLoss
