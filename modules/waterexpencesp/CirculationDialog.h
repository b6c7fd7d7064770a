#pragma once

#include "FieldValue.h"
#include "RecordDialog.h"
#include "SP_DataTypes.h"

#include <QDialog>

#include <memory>

class Ui_CirculationDialog;

namespace QuorelWaterExpenceSP
{

// Edits one hot-water circulation pipe: insulation, outer diameter, length
// and ambient temperature.
class CirculationDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CirculationDialog(const SectionCirculation& circulation, QWidget* parent);
    ~CirculationDialog() override;

    SectionCirculation GetCirculation() const { return m_circulation; }
    Ui_CirculationDialog* form() const { return m_ui.get(); }

public slots:
    void slotOkClicked();

protected:
    // The pipe: the tick and every box write it as they change.
    QString EditedState() const override;

private:
    std::unique_ptr<Ui_CirculationDialog> m_ui;
    SectionCirculation m_circulation;
    // The pipe's numbers; the boxes are their views.
    QuorelModuleSkeleton::CFieldValues m_values;
};

} // namespace QuorelWaterExpenceSP
