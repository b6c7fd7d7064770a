#pragma once

#include "CA_DataTypes.h"
#include "CA_Message.h"
#include "ChoiceValue.h"
#include "FieldValue.h"
#include "IReportManager.h"
#include "ui_CA_CTab01.h"

#include <QDialog>
#include <QSharedPointer>

#include <vector>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelChimneyAerodynamics
{

class CQuorelChimneyAerodynamics;
class CChimneySectionDialog;

// The chimney page: boiler, fuel and temperatures, the fuel quantities, the
// sections of the chimney (edited in the section dialog), the totals, the
// verdict on the draught and the report buttons. It owns the module's data.
class CTab_01 : public QDialog, public Ui_CA_CTab01
{
    Q_OBJECT

public:
    CTab_01(CQuorelChimneyAerodynamics* module, const QSharedPointer<CMessage>& messages, QWidget* parent);

    void resetData();
    void updateControls();
    void writeReportSheet(QuorelInterfaces::IReportManager* manager);
    // Resets the manager, sets the report's notes and returns the page count.
    int prepareReport(QuorelInterfaces::IReportManager* manager);

    const ChimneyData& GetData() const { return m_data; }
    void SetData(const ChimneyData& data) { m_data = data; }
    // The section dialog, built when first used and kept.
    CChimneySectionDialog* SectionDialog();

    // A number field of the page: its key in the module's field table, the
    // value it sets and the range of that value (the reader's).
    struct NumberField
    {
        QLineEdit* edit;
        QLabel* label;
        const char* key;
        double ChimneyData::*value;
        CValueRange range;
    };
    std::vector<NumberField> numberFields() const;

public slots:
    void OnActivated(int nCode);
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnAddSection();
    void OnModSection();
    void OnDelSection();
    // The quantities and totals of the record as it stands.
    void OnUpdateData();
    // The fuel picked: the record's; the quantities and totals follow.
    void OnFuelChosen(const QString& fuel);

private:
    // A typed value taken: the record holds it, the results follow.
    void OnValueCommitted(double ChimneyData::*value, double number);
    // The fuel quantities and the totals from the record.
    void recalculate();
    void calcChimneyHeight();
    void showHeightField();
    // One row per section in name order, the table measured once.
    void fillSectionRows();
    void calcChimneyTotals();
    // The total resistance, mean gas temperature, self-draught and verdict.
    void showTotals();
    void showDraughtVerdict();
    // Keeps the verdict's place on the page whether or not it is shown.
    void reserveVerdictSpace();
    bool checkInputs();
    int nextSerialNumber() const;
    void addSectionRow(const QString& name);
    QTableWidgetItem* sectionItem(const QString& name, int row) const;
    void showFuelQuantities();
    // The user changed the module's data: the module says so.
    void dataChanged();
    void report(QuorelInterfaces::ReportOutput kind);
    void critical(int message);
    const ChimneySection* findSection(const QString& name) const;

    QSharedPointer<CMessage> m_messages;
    CQuorelChimneyAerodynamics* m_pModule = nullptr;
    CChimneySectionDialog* m_pSectionDialog = nullptr;
    ChimneyData m_data;
    // The typed values of the page, views of m_data's.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The record's fuel; the fuel list is its view.
    QuorelModuleSkeleton::CChoiceValue* m_pFuel = nullptr;
};

} // namespace QuorelChimneyAerodynamics
