#pragma once

#include "ChoiceValue.h"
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
    // A pipe or an insulation picked: the base's numbers.
    void slotPipePicked(const QString& name);
    void slotHeaterPicked(const QString& name);

protected:
    // The section as the project file would hold it: its inputs and choices
    // write it as they change.
    QString EditedState() const override;

private:
    // The section's inputs: a value object per field, its view the field;
    // a committed value is written to the section and drops the results.
    void BindInputs();
    void ShowInputs(bool startCalculated);
    // The pipe base's numbers of a pipe, the material base's conductivity
    // of an insulation (none for one the base lacks).
    void TakePipeNumbers(const QString& name);
    void TakeInsulationNumber(const QString& name);
    void ShowPipe();
    void ShowInsulation();

    std::unique_ptr<Ui_DH_CSectionHeatingDialog> m_pUi;
    CSectionData m_section;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    QList<int> m_takenIds;
    QuorelModuleSkeleton::CFieldValues m_values;
    // The section's pipe and insulation: their lists the bases' names; the
    // one shown picked again brings back the numbers the section was shown
    // with.
    QuorelModuleSkeleton::CChoiceValue* m_pPipe = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pInsulation = nullptr;
    // The results shown follow the inputs as they are now (a calculation
    // since the last edit).
    bool m_calculated = false;
};

} // namespace QuorelHeatingDevices
