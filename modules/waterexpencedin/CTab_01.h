#pragma once

#include "DIN_DataTypes.h"
#include "DIN_Message.h"
#include "ui_ED_CTab01.h"

#include <QDialog>

#include <map>

class QComboBox;
#include <QSharedPointer>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceDin
{

class CQuorelWaterExpenceDin;

// The DIN module's page: purpose, consumers, installed devices, the
// calculation and the report buttons. It owns the module's whole state.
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
    // Takes what the page shows into the values before a save or a check for
    // changes: typed input counts even before "Рассчитать", and the results
    // are brought up to it. Shows nothing and leaves the widgets alone.
    void CollectValues();
    void fillReportSheet(QuorelInterfaces::IReportManager* manager);

    const CDinValues& GetValues() const { return m_values; }
    // The values of a project; its device rows are also kept as stored, for
    // devices the database lacks or has no usable flows for.
    void SetValues(const CDinValues& values);

    Ui_ED_CTab01& Form() { return m_ui; }

public slots:
    void OnActivated(int code);
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedBtnDeviceAdd();
    void OnBnClickedBtnDeviceDelete();
    void OnBnClickedCalculateWaterExpence();

private:
    void fillPurposeCombo();
    void fillDeviceTable();
    void addDeviceRow(const QString& name, int count);
    void fillDeviceCombo(QComboBox* combo, const QString& name);
    void report(int kind);
    // The input the widgets hold, into values (results untouched); false with
    // the user's message in problem (when given) for a refused field.
    bool readInputs(CDinValues& values, QString* problem) const;

    Ui_ED_CTab01 m_ui;
    CQuorelWaterExpenceDin* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CDinValues m_values;
    // The device rows as the project stored them, by name.
    std::map<QString, DeviceRow> m_storedRows;
    // The user changed an input since the page was last filled.
    bool m_inputTouched = false;
};

} // namespace QuorelWaterExpenceDin
