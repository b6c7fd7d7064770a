#pragma once

#include "FieldValue.h"
#include "RecordDialog.h"
#include "SP_DataTypes.h"
#include "SP_Message.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class Ui_SectionDialog;

namespace QuorelWaterExpenceSP
{

class CQuorelWaterExpenceSP;

// Edits one section on a working copy: name, distribution-pipe flag, sewage
// flow of a device, permitted temperature drop, consumers and circulation
// pipes. The copy is recalculated after every change. OK refuses a name
// another section of the module has and stays open.
class SectionDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    SectionDialog(const Section& section, CQuorelWaterExpenceSP* module, const QSharedPointer<CMessage>& message,
                  QWidget* parent);
    ~SectionDialog() override;

    Section getSection() const { return m_section; }
    Ui_SectionDialog* form() const { return m_ui.get(); }

    static constexpr int IdRole = Qt::UserRole + 1;

public slots:
    void slotOkClicked();
    void slotConsumerAdd();
    void slotConsumerDelete();
    void slotConsumerModify();
    void slotCirculationAdd();
    void slotCirculationDelete();
    void slotCirculationModify();
    void slotDistributionPipeClicked(bool clicked);
    void slotMaxExpenseChanged(double value);
    void slotTempDeltaChanged(double value);
    void slotActiveConsumerChanged();
    void slotCirculationSelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    // The section: its name, tick, boxes, consumers and pipes write it as
    // they change.
    QString EditedState() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recalculate();
    // The note's room: the height its longest text takes at its width.
    void reserveNoteRoom();
    // Both tables' columns as wide as their headers and cells, the consumer
    // names sharing the room left.
    void fitColumns();
    void fillConsumersTable();
    void fillCirculationTable();
    bool hasOtherPoolConsumer(const ConsumerParams* excluded) const;
    // The id kept in column 0 of the table's current row; false when none.
    static bool currentId(const QTableWidget* table, unsigned& id);

    std::unique_ptr<Ui_SectionDialog> m_ui;
    Section m_section;
    // The name the section came with (kept by OK though another section
    // were to have it).
    QString m_givenName;
    CQuorelWaterExpenceSP* m_pModule;
    QSharedPointer<CMessage> m_pMessage;
    // The section's numbers; the boxes are their views.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The consumer table's columns are being fitted (its resize comes back).
    bool m_fitting = false;
};

} // namespace QuorelWaterExpenceSP
