#pragma once

#include "DIN_DataTypes.h"
#include "DIN_Message.h"
#include "FieldValue.h"
#include "ui_ED_CTab01.h"

#include <QDialog>

#include <map>
#include <vector>

class QComboBox;
class QTableWidgetItem;
#include <QSharedPointer>

namespace QuorelModuleSkeleton
{
class CChoiceValue;
}

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceDin
{

class CQuorelWaterExpenceDin;
class CDeviceCatalogue;

// The DIN module's page: purpose, consumers, installed devices, the
// calculation and the report buttons. It owns the module's whole state.
//
// Every input the user changes is taken at once: a value that can be read
// becomes the module's value (the results follow it, and the module says it
// changed); one that cannot is refused where it was typed, the field or cell
// shows the value in force again and a box says why. So no field holds a
// value that blocks the others, and what a save writes is what the page
// shows.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelWaterExpenceDin* module, const QSharedPointer<CMessage>& messages, QWidget* parent);

    void resetPage();
    void activatePage();
    // Moves the stored values between the state and the widgets. From the
    // widgets, false when a number field held no number (message shown).
    bool updateData(bool fromWidgets);
    // Before a save or a check for changes: an edit still open (a count
    // cell being typed, the consumers field) is finished first, as when it
    // loses the focus.
    void CollectValues();
    void fillReportSheet(QuorelInterfaces::IReportManager* manager);

    const CDinValues& GetValues() const { return m_values; }
    // The values of a project; its device rows are also kept as stored, for
    // devices the database lacks or has no usable flows for.
    void SetValues(const CDinValues& values);

    Ui_ED_CTab01& Form() { return m_ui; }

    // The device of a table row (its name).
    QString RowDevice(int row) const;
    // The user chose a device for a row from the row's list: taken, or
    // refused with its reason (the row keeps its device); true when taken.
    bool ChooseRowDevice(int row, const QString& name);
    // Fills a row's list of devices: every device of the database with its
    // flows as stored (the name as the item's data), and a device of the
    // project the database lacks, marked; the row's device is selected.
    void fillDeviceCombo(QComboBox* combo, const QString& name) const;

public slots:
    void OnActivated(int code);
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedBtnDeviceAdd();
    void OnBnClickedBtnDeviceDelete();
    void OnBnClickedCalculateWaterExpence();

private slots:
    void OnPurposeChosen(const QString& name);

private:
    void fillPurposeCombo();
    void fillDeviceTable();
    // A table row for a device and its count (signals of the table blocked
    // by the caller).
    void setDeviceRow(int row, const QString& name, int count, const CDeviceCatalogue& catalogue);
    // Which results stay shown while an input is typed: none (a count), or
    // the design flows without the daily demand (the consumers).
    enum class ResultsShown
    {
        None,
        FlowsOnly
    };
    // The results of the values in force.
    void showResults();
    // The notice under the table: the rows whose stored flows differ from
    // those the database gives their devices (hidden when none do).
    void showDeviceNotice();
    // Clears the results an input being typed changes.
    void hideResults(ResultsShown shown);
    void report(int kind);
    // The device rows the table holds, with their counts in force (row
    // given: with count in its place) and their flows; false with the
    // user's message in problem (when given) for rows that cannot be taken.
    bool readDeviceRows(DeviceList& rows, QString* problem, int row = -1, int count = 0) const;
    // The count cells of the rows as views of the rows' counts (made anew
    // for the rows the table holds, a row's device named in its refusals).
    void bindCounts(const std::vector<int>& counts);
    // The counts in force of the rows, row by row.
    std::vector<int> rowCounts() const;
    // Flows of the rows from the database, but the stored ones (scaled to
    // the count) for devices it lacks or gives other flows; false with the
    // user's message for a device whose flows in the database are unusable.
    bool flowsOf(DeviceRow& row, const CDeviceCatalogue& catalogue, QString* problem) const;
    // The input in force, into values (results untouched); false with the
    // user's message in problem (when given) for rows that cannot be taken.
    bool readInputs(CDinValues& values, QString* problem) const;
    // Takes the table's rows as the module's device rows; false with the
    // message when they cannot be taken (nothing changed then).
    bool takeTableRows(QString* problem);
    // values (inputs changed by the user) become the module's values with
    // their results; the page shows the results and the module is told.
    void takeInputs(CDinValues values);
    void finishTableEdit();
    void warn(const QString& text);

    Ui_ED_CTab01 m_ui;
    CQuorelWaterExpenceDin* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CDinValues m_values;
    // The device rows as the project stored them, by name (a row deleted
    // whose device the database holds is forgotten: added again, it takes
    // the database's flows).
    std::map<QString, DeviceRow> m_storedRows;
    // The consumers, the field their view; the rows' counts, the count
    // cells their views.
    QuorelModuleSkeleton::CFieldValue* m_consumerValue = nullptr;
    // The purpose, the purpose list its view.
    QuorelModuleSkeleton::CChoiceValue* m_purpose = nullptr;
    std::vector<QuorelModuleSkeleton::CFieldValue*> m_countValues;
    // A refusal box is shown (its focus change finishes the edit again).
    bool m_warning = false;
};

} // namespace QuorelWaterExpenceDin
