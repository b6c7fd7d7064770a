#pragma once

#include "CQuorelPipeThroughput.h"
#include "IReportManager.h"
#include "ChoiceValue.h"
#include "FieldValue.h"
#include "PT_DataTypes.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class Ui_PT_CTab01;

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelPipeThroughput
{

class CNumberSpinBox;

// The module's page: pipe type, temperature difference and allowed
// velocity (typed, or taken from a preset system type), the table of every
// size of the pipe type recalculated on each change, and the report buttons.
// The widgets are views of the module's settings: a value typed, a name
// picked or the tick is taken into the settings, and the table and the
// report are calculated from the settings alone.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelPipeThroughput* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CTab_01() override;

    // The new-project settings shown.
    void refreshAfterReset();
    // The loaded settings shown as they were stored.
    void refreshAfterLoad();
    // Resets the report manager; the pages of the report.
    int reportPageCount(QuorelInterfaces::IReportManager* manager);
    void WriteReport(QuorelInterfaces::IReportManager* manager);

    Ui_PT_CTab01* Form() const { return m_ui.get(); }

public slots:
    void slotSystemTypeClicked(bool state);
    void OnSystemTypeChosen(int index);
    void OnPipeTypeChosen(int index);
    void OnActivated(int nCode);
    void slotReportPDF();
    void slotReportExcel();
    void slotReport();
    void slotRefillTable();

private:
    // The settings taken (the module marked when they differ) and shown.
    void takeSettings(const PipeThroughputSettings& settings);
    // A system type or a pipe type picked, with what follows it.
    void takeSystemType(const QString& name);
    void takePipeType(const QString& name);
    // Every widget shows the settings; the table is recalculated.
    void showSettings();
    // A value the program sets (a preset, the project's): shown, not typed.
    void showValue(const char* key, double value);
    // The pipe types with the sizes of the settings' type calculated from
    // the settings.
    const QVector<PipeTypeInfo>& calculatedTypes();
    void addSizeRow(const PipeSize& size);
    void setVelocityFromPreset(bool preset);
    void setDeltaLocked(bool locked);
    void runReport(QuorelInterfaces::ReportOutput output);

    CQuorelPipeThroughput* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    std::unique_ptr<Ui_PT_CTab01> m_ui;
    // The typed values of the page: the boxes are views of them.
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pPipeType = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pSystemType = nullptr;
    QuorelModuleSkeleton::CFlagValue* m_pAutoSystemType = nullptr;
};

} // namespace QuorelPipeThroughput
