#pragma once

#include "FieldValue.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "XmlValue.h"

#include <QSharedPointer>
#include <QString>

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
// Element tables: whole single rows, no editing, hidden number column, the
// name column (1) given the room the others leave.
void PrepareElementTable(QTableWidget* table);
// Places the dialog, keeping its size, in the middle of the available area
// of the screen that shows the reference widget (or of the primary screen).
void CentreOnScreen(QWidget* dialog, const QWidget* reference);
// Results are shown with at most two decimals and no tail of zeros (6155,
// 12.35), small values with their significant digits (0.005 not as 0.01).
QString FormatValue(double value);

// A value a dialog works out from typed numbers for a field of its own (an
// area from its measures), without the noise of binary arithmetic in its
// last digits: 1.2 x 1.5 x 2 is 3.6, not 3.5999999999999996.
double WorkedOutValue(double value);

// A number field of a dialog as a view of the record's value of the
// module's field table (key), and what the record takes when an edit of it
// is committed (the value, to store and recalculate with).
struct CFieldBinding
{
    const char* key;
    QLineEdit* edit;
    std::function<void(double value)> take;
};
void BindFields(QuorelModuleSkeleton::CFieldValues& values, QObject* receiver,
                std::initializer_list<CFieldBinding> fields);
// What a field's commit does in most dialogs: the record's member takes the
// value, then the dialog does `then` (recalculates; none: nothing more).
template <class Dialog, class Record, class Member>
std::function<void(double)> TakeInto(Dialog* dialog, Record& record, Member Record::*member,
                                     void (Dialog::*then)() = nullptr)
{
    return [dialog, &record, member, then](double value) {
        record.*member = Member(value);
        if (then)
            (dialog->*then)();
    };
}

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
