#include "PipeRedactorDialog.h"

#include "ReferenceRanges.h"

#include <QCoreApplication>

namespace QuorelPipeDatabase
{

namespace
{

// The columns: outer and inner diameter, roughness, conductivity of the wall.
const int ColumnOutside = 0;
const int ColumnInside = 1;

// A pipe's wall has a thickness: the inner diameter is below the outer.
QString CheckDiameters(const CPipeEntry& pipe, int column)
{
    const QString fault = CPipeEntry::InsideFault(pipe.d_inside, pipe.d_outside);
    if (fault.isEmpty() || (column != ColumnOutside && column != ColumnInside))
        return QString();
    return QCoreApplication::translate("QApplication",
                                       "Внутренний диаметр %1 мм должен быть меньше наружного диаметра %2 мм.")
        .arg(QuorelDatabase::ShortValue(pipe.d_inside.trimmed()), QuorelDatabase::ShortValue(pipe.d_outside.trimmed()));
}

} // namespace

// The values of a pipe compared for unsaved changes.
static auto RecordFields(const CPipeEntry& r)
{
    using QuorelRedactor::NumberField;
    return std::make_tuple(std::cref(r.pipeType), NumberField(r.d_outside), NumberField(r.d_inside),
                           NumberField(r.roughness), NumberField(r.lamda));
}

CPipeRedactorDialog::CPipeRedactorDialog(QWidget* parent)
    : QDialog(parent),
      m_level1(&CPipeEntry::pipeType,
               {{&CPipeEntry::d_outside, &QuorelDatabase::Ranges::PipeDiameter},
                {&CPipeEntry::d_inside, &QuorelDatabase::Ranges::PipeDiameter},
                {&CPipeEntry::roughness, &QuorelDatabase::Ranges::PipeRoughness},
                {&CPipeEntry::lamda, &QuorelDatabase::Ranges::PipeWallConductivity}},
               CheckDiameters)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.texts = QuorelRedactor::CategoryTexts(tr("Добавление нового типа трубы"), tr("Изменение типа трубы"));
    m_level1.Setup(this);
}

CPipeRedactorDialog::~CPipeRedactorDialog() = default;

void CPipeRedactorDialog::LoadRecords(const std::vector<CPipeEntry>& records)
{
    m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CPipeRedactorDialog::fillFirstCombo()
{
    m_level1.FillCombo(m_records);
    slotComboChanged1(-1);
}

void CPipeRedactorDialog::slotClickedOk()
{
    if (m_level1.RefuseWhileCellsRefused())
        return;
    // A record the next load would not take is shown and refused.
    if (!m_level1.RefuseUnusableRecord(m_records, [](const CPipeEntry& entry) { return entry.IsUsable(); }))
        accept();
}

void CPipeRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CPipeRedactorDialog::slotAddToCombo1()
{
    m_level1.Add(m_records);
}

void CPipeRedactorDialog::slotDelToCombo1()
{
    m_level1.Delete(m_records);
}

void CPipeRedactorDialog::slotModToCombo1()
{
    m_level1.Rename(m_records);
}

void CPipeRedactorDialog::slotComboChanged1(int)
{
    m_level1.Show(m_records);
}

void CPipeRedactorDialog::slotTableCellChanged(int row, int column)
{
    m_level1.Write(m_records, row, column);
}

} // namespace QuorelPipeDatabase
