#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "RecordDialog.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class Ui_CHeatFluxDialog;

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;

// One pipe run past a device: pipe and lengths, its heat flux recomputed on
// every change.
class CHeatFluxDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CHeatFluxDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CHeatFluxDialog() override;

    void SetData(double t1, double tRoom, double kPipe, const CHeatFluxData& run);
    CHeatFluxData& GetData() { return m_run; }
    Ui_CHeatFluxDialog* Form() const { return m_pUi.get(); }

public slots:
    void slotOkClicked();
    void slotCalculateResults();
    // A pipe picked: the pipe base's diameters and conductivity.
    void slotPipePicked(const QString& name);

protected:
    // The run as the project file would hold it: the pipe's choice and the
    // lengths write it as they change.
    QString EditedState() const override;

private:
    // The pipe base's numbers of a pipe (none for a pipe it lacks).
    void TakePipeNumbers(const QString& name);
    void ShowPipe();

    std::unique_ptr<Ui_CHeatFluxDialog> m_pUi;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    double m_t1 = 0.0;
    double m_tRoom = 0.0;
    double m_kPipe = 0.0;
    CHeatFluxData m_run;
    // The lengths' values, the length fields their views; a committed
    // length is written to the run and the heat flux follows it.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The run's pipe: its list the pipe base's names; the pipe shown picked
    // again brings back the numbers the run was shown with.
    QuorelModuleSkeleton::CChoiceValue* m_pPipe = nullptr;
};

} // namespace QuorelHeatingDevices
