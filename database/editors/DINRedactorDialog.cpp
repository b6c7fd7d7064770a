#include "DINRedactorDialog.h"

#include "ReferenceRanges.h"

namespace QuorelDeviceDINDatabase
{

namespace
{

enum Column
{
    ColumnPressure = 0,
    ColumnCold = 1,
    ColumnHot = 2
};

// A device draws cold or hot water: a flow column is refused while neither
// flow is given.
QString CheckFlows(const CDeviceDINEntry& device, int column)
{
    if ((column != ColumnCold && column != ColumnHot) || device.HasFlow())
        return QString();
    return QuorelRedactor::CMessage::Instance().GetText(QuorelRedactor::MsgNoDinFlow,
                                                          QuorelRedactor::RangeText(QuorelDatabase::Ranges::DinFlow));
}

} // namespace

// The values of a device compared for unsaved changes.
static auto RecordFields(const CDeviceDINEntry& r)
{
    using QuorelRedactor::NumberField;
    return std::make_tuple(r.Type, NumberField(r.ExpenditureCold), NumberField(r.ExpenditureHot),
                           NumberField(r.Pressure));
}

CDINRedactorDialog::CDINRedactorDialog(QWidget* parent)
    : QDialog(parent),
      m_level1(&CDeviceDINEntry::Type,
               {{&CDeviceDINEntry::Pressure, &QuorelDatabase::Ranges::DinPressure},
                {&CDeviceDINEntry::ExpenditureCold, &QuorelDatabase::Ranges::DinFlow},
                {&CDeviceDINEntry::ExpenditureHot, &QuorelDatabase::Ranges::DinFlow}},
               CheckFlows)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.texts = QuorelRedactor::CategoryTexts(tr("Добавление нового прибора"), tr("Изменение типа прибора"));
    m_level1.Setup(this);
}

CDINRedactorDialog::~CDINRedactorDialog() = default;

void CDINRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CDINRedactorDialog::LoadRecords(const std::vector<CDeviceDINEntry>& records)
{
    m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CDINRedactorDialog::fillFirstCombo()
{
    m_level1.FillCombo(m_records);
    slotComboChanged1(-1);
}

void CDINRedactorDialog::slotClickedOk()
{
    if (m_level1.RefuseWhileCellsRefused())
        return;
    // A record the next load would not take (a value out of its range, no
    // flow at all) is shown and refused.
    if (!m_level1.RefuseUnusableRecord(m_records, [](const CDeviceDINEntry& entry) { return entry.IsUsable(); }))
        accept();
}

void CDINRedactorDialog::slotAddToCombo1()
{
    m_level1.Add(m_records);
}

void CDINRedactorDialog::slotDelToCombo1()
{
    m_level1.Delete(m_records);
}

void CDINRedactorDialog::slotModToCombo1()
{
    m_level1.Rename(m_records);
}

void CDINRedactorDialog::slotComboChanged1(int)
{
    m_level1.Show(m_records);
}

void CDINRedactorDialog::slotTableCellChanged(int row, int column)
{
    m_level1.Write(m_records, row, column);
}

} // namespace QuorelDeviceDINDatabase
