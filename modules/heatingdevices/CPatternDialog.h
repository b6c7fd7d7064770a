#pragma once

#include "RecordDialog.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class Ui_DH_PatternDialog;

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;
class CHeatFluxDialog;

// The pipe runs past one device with the sum of their heat flux.
class CPatternDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CPatternDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CPatternDialog() override;

    void SetData(const CDeviceData& device, const CHeatFluxData& pattern);
    CHeatFluxCommonData& GetData() { return m_device.heatFlux; }
    Ui_DH_PatternDialog* Form() const { return m_pUi.get(); }
    // Built when first used.
    CHeatFluxDialog* HeatFluxDialog();

public slots:
    void slotOkClicked();
    void slotClickedBtnSectionAdd();
    void slotClickedBtnSectionDel();
    void slotClickedBtnSectionMod();

protected:
    // The device's pipe runs as the project file would hold them: runs
    // added, changed or removed are in them at once.
    QString EditedState() const override;

private:
    void AddTableRow(const CHeatFluxData& run);
    void UpdateTableRow(int row, const CHeatFluxData& run);
    void RebuildTable();
    void UpdateSum();
    CHeatFluxData MakeNewPipe() const;

    std::unique_ptr<Ui_DH_PatternDialog> m_pUi;
    CHeatFluxDialog* m_pHeatFluxDialog = nullptr;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    CDeviceData m_device;
    CHeatFluxData m_pattern;
};

} // namespace QuorelHeatingDevices
