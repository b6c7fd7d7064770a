#pragma once

#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class Ui_DH_CSectionHeatingDialog;

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;

// One insulated pipe section: its inputs, pipe and insulation, and its flow,
// velocity and end temperature. Accepted only with a calculation made after
// the last edit.
class CSectionHeatingDialog : public QDialog
{
    Q_OBJECT

public:
    CSectionHeatingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CSectionHeatingDialog() override;

    void SetData(const CSectionData& section);
    const CSectionData& GetData() const { return m_section; }
    Ui_DH_CSectionHeatingDialog* Form() const { return m_pUi.get(); }

public slots:
    void slotDropResults();
    void slotOkClicked();
    void slotCalculateResults();
    void slotPipeComboChanged(QString text);
    void slotHeaterComboChanged(QString text);

private:
    void ShowInputs();
    bool ReadInputs();
    void BlockAllSignals(bool block);

    std::unique_ptr<Ui_DH_CSectionHeatingDialog> m_pUi;
    CSectionData m_section;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
};

} // namespace QuorelHeatingDevices
