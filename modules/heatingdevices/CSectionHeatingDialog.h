#pragma once

#include "FieldValue.h"
#include "RecordDialog.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>

#include <memory>

class Ui_DH_CSectionHeatingDialog;

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;

// One insulated pipe section: its inputs, pipe and insulation, and its flow,
// velocity and end temperature. Accepted only with a calculation made after
// the last edit.
class CSectionHeatingDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CSectionHeatingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CSectionHeatingDialog() override;

    // startCalculated: the start temperature is where the section before
    // leaves the coolant, as calculated (shown as results are); otherwise
    // it was given.
    void SetData(const CSectionData& section, bool startCalculated = false);
    // The numbers of the branch's other sections: OK refuses them and keeps
    // the dialog open with what was typed.
    void SetTakenIds(const QList<int>& ids) { m_takenIds = ids; }
    const CSectionData& GetData() const { return m_section; }
    Ui_DH_CSectionHeatingDialog* Form() const { return m_pUi.get(); }

public slots:
    void slotDropResults();
    void slotOkClicked();
    void slotCalculateResults();
    void slotPipeComboChanged(QString text);
    void slotHeaterComboChanged(QString text);

protected:
    // The section as the project file would hold it: its inputs and choices
    // write it as they change.
    QString EditedState() const override;

private:
    // The section's inputs: a value object per field, its view the field;
    // a committed value is written to the section and drops the results.
    void BindInputs();
    void ShowInputs(bool startCalculated);
    void BlockAllSignals(bool block);
    // The section came with pipe numbers of its own.
    bool StoredPipe() const;
    void ShowPipe();

    std::unique_ptr<Ui_DH_CSectionHeatingDialog> m_pUi;
    CSectionData m_section;
    // The section as it came in: its pipe and insulation are kept while
    // they are chosen.
    CSectionData m_stored;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    QList<int> m_takenIds;
    QuorelModuleSkeleton::CFieldValues m_values;
    // The results shown follow the inputs as they are now (a calculation
    // since the last edit).
    bool m_calculated = false;
};

} // namespace QuorelHeatingDevices
