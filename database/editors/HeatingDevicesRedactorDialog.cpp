#include "HeatingDevicesRedactorDialog.h"

#include <algorithm>

namespace QuorelHeatingDevicesDatabase
{

namespace
{

auto GroupName = [](auto& group) -> auto& { return group.groupName; };

const int ColumnSketch = 12;
const char* const SketchFormat = "png";

int* IntField(CHeatingDeviceEntry& d, int column)
{
    switch (column)
    {
    case 4:
        return &d.wheelbase;
    case 5:
        return &d.height;
    case 6:
        return &d.depth;
    case 7:
        return &d.width;
    default:
        return nullptr;
    }
}

double* DoubleField(CHeatingDeviceEntry& d, int column)
{
    switch (column)
    {
    case 8:
        return &d.heatFlowUsual;
    case 9:
        return &d.heatFlowLast;
    case 10:
        return &d.exponentUsual;
    case 11:
        return &d.exponentLast;
    default:
        return nullptr;
    }
}

QString* TextField(CHeatingDeviceEntry& d, int column)
{
    switch (column)
    {
    case 1:
        return &d.vendor;
    case 2:
        return &d.model;
    case 3:
        return &d.brand;
    default:
        return nullptr;
    }
}

} // namespace

CHeatingDevicesRedactorDialog::CHeatingDevicesRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.duplicate = tr("Категория с таким именем уже существует!");
    m_level1.notFound = tr("Не удалось найти категорию %1!");
    m_level1.deleteQuestion = tr("Подтверждаете удаление категории?");
    m_strDeleteRowQuestion = tr("Подтверждаете удаление прибора?");
    m_level1.addTitle = tr("Добавление нового типа прибора");
    m_level1.renameTitle = tr("Изменение типа прибора");

    connect(m_pOKBtn, SIGNAL(clicked()), this, SLOT(slotClickedOk()));
    connect(m_pCancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
    connect(m_pAdd1, SIGNAL(clicked()), this, SLOT(slotAddToCombo1()));
    connect(m_pDel1, SIGNAL(clicked()), this, SLOT(slotDelToCombo1()));
    connect(m_pMod1, SIGNAL(clicked()), this, SLOT(slotModToCombo1()));
    connect(m_pAdd2, SIGNAL(clicked()), this, SLOT(slotAddToTable()));
    connect(m_pDel2, SIGNAL(clicked()), this, SLOT(slotDelToTable()));
    connect(m_lineEditId, SIGNAL(textChanged(QString)), this, SLOT(slotChangedGroupId(QString)));
    connect(m_pComboBox1, SIGNAL(currentIndexChanged(int)), this, SLOT(slotComboChanged1(int)));
    connect(m_pDataTableWidget, SIGNAL(cellChanged(int, int)), this, SLOT(slotTableCellChanged(int, int)));

    m_pDataTableWidget->setColumnHidden(0, true);
    QuorelRedactor::AddSketchActions(m_pDataTableWidget, this, SLOT(slotAddImage()), SLOT(slotDelImage()));
    QuorelRedactor::SetupGroupIdField(m_lineEditId);
}

CHeatingDevicesRedactorDialog::~CHeatingDevicesRedactorDialog() = default;

void CHeatingDevicesRedactorDialog::LoadRecords(const std::vector<CHeatingDeviceGroup>& records)
{
    m_records = records;
    fillFirstCombo();
}

void CHeatingDevicesRedactorDialog::fillFirstCombo()
{
    QStringList names = QuorelRedactor::NamesOf(m_records, GroupName);
    std::sort(names.begin(), names.end());
    QuorelRedactor::SetComboItems(m_pComboBox1, names);
    slotComboChanged1(-1);
}

CHeatingDeviceGroup* CHeatingDevicesRedactorDialog::currentGroup()
{
    CHeatingDeviceGroup* group = QuorelRedactor::FindNamed(m_records, m_pComboBox1->currentText(), GroupName);
    if (!group)
        QuorelRedactor::ShowNotFound(this, m_level1, m_pComboBox1->currentText());
    return group;
}

void CHeatingDevicesRedactorDialog::moveToEnd(const CHeatingDeviceGroup& changed)
{
    const CHeatingDeviceGroup copy = changed;
    m_records.erase(std::find_if(m_records.begin(), m_records.end(),
                                 [&](const CHeatingDeviceGroup& g) { return &g == &changed; }));
    m_records.push_back(copy);
}

// A device type without a number cannot be told apart by the heating-device
// module: it is refused until a number is typed.
void CHeatingDevicesRedactorDialog::slotClickedOk()
{
    for (const CHeatingDeviceGroup& group : m_records)
    {
        if (group.groupId >= 0)
            continue;
        QuorelRedactor::ChooseComboItem(m_pComboBox1, group.groupName);
        QuorelRedactor::ShowInformation(
            this, QuorelRedactor::CMessage::Instance().GetText(QuorelRedactor::MsgGroupNumberMissing, group.groupName));
        m_lineEditId->setFocus();
        return;
    }
    accept();
}

void CHeatingDevicesRedactorDialog::slotAddToCombo1()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName,
        [](const QString& name) { return CHeatingDeviceGroup(name, -1); }, [this] { slotComboChanged1(-1); });
}

void CHeatingDevicesRedactorDialog::slotDelToCombo1()
{
    QuorelRedactor::DeleteNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName, [this] { slotComboChanged1(-1); });
}

void CHeatingDevicesRedactorDialog::slotModToCombo1()
{
    QuorelRedactor::RenameNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName);
}

// A new device gets a number no device of the type has.
void CHeatingDevicesRedactorDialog::slotAddToTable()
{
    CHeatingDeviceGroup* group = currentGroup();
    if (!group)
        return;
    int id = 0;
    for (const CHeatingDeviceEntry& device : group->devices)
        id = std::max(id, device.id + 1);
    group->devices.push_back(CHeatingDeviceEntry(id));
    moveToEnd(*group);
    slotComboChanged1(-1);
}

// The device of the chosen row goes, whatever the numbers of the devices.
void CHeatingDevicesRedactorDialog::slotDelToTable()
{
    const int row = m_pDataTableWidget->currentRow();
    if (row < 0)
        return;
    if (!QuorelRedactor::Confirm(this, m_strDeleteRowQuestion))
        return;
    CHeatingDeviceGroup* group = currentGroup();
    if (!group)
        return;
    if (row < int(group->devices.size()))
        group->devices.erase(group->devices.begin() + row);
    for (int i = 0; i < int(group->devices.size()); ++i)
        group->devices[i].id = i;
    moveToEnd(*group);
    slotComboChanged1(-1);
}

void CHeatingDevicesRedactorDialog::slotComboChanged1(int)
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
    if (m_records.empty())
        return;
    CHeatingDeviceGroup* group = currentGroup();
    if (!group)
        return;
    QTableWidget* table = m_pDataTableWidget;
    const bool blocked = table->blockSignals(true);
    int row = 0;
    for (CHeatingDeviceEntry& device : group->devices)
    {
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(QString::number(device.id)));
        for (int column = 1; column < ColumnSketch; ++column)
        {
            QString text;
            if (const QString* field = TextField(device, column))
                text = *field;
            else if (const int* number = IntField(device, column))
                text = QString::number(*number);
            else if (const double* value = DoubleField(device, column))
                text = QuorelRedactor::FixedText(*value, 4);
            table->setItem(row, column, new QTableWidgetItem(text));
        }
        QuorelRedactor::SetSketchCell(table, row, ColumnSketch, device.image);
        ++row;
    }
    table->blockSignals(blocked);
    QuorelRedactor::ShowGroupId(m_lineEditId, group->groupId);
    QuorelRedactor::FitTable(table);
}

// Only the changed cell is read: the other values keep their precision and
// the sketches keep their bytes.
void CHeatingDevicesRedactorDialog::slotTableCellChanged(int row, int column)
{
    CHeatingDeviceGroup* group = currentGroup();
    if (!group || row < 0 || row >= int(group->devices.size()))
        return;
    CHeatingDeviceEntry& device = group->devices[row];
    if (QString* field = TextField(device, column))
    {
        *field = QuorelRedactor::CellText(m_pDataTableWidget, row, column);
    }
    else if (int* number = IntField(device, column))
    {
        int value = 0;
        if (QuorelRedactor::ReadIntCell(this, m_pDataTableWidget, row, column, QString::number(*number), value))
            *number = value;
    }
    else if (double* field = DoubleField(device, column))
    {
        double value = 0.0;
        if (QuorelRedactor::ReadDoubleCell(this, m_pDataTableWidget, row, column, QuorelRedactor::FixedText(*field, 4),
                                           value))
            *field = value;
    }
}

void CHeatingDevicesRedactorDialog::slotAddImage()
{
    const QTableWidgetItem* item = m_pDataTableWidget->currentItem();
    if (!item)
        return;
    const int row = item->row();
    CHeatingDeviceGroup* group = QuorelRedactor::FindNamed(m_records, m_pComboBox1->currentText(), GroupName);
    if (!group || row >= int(group->devices.size()))
        return;
    QPixmap picture;
    QByteArray bytes;
    if (!QuorelRedactor::AskSketchFile(this, tr("Графические Файлы (*.png)"), SketchFormat, picture, bytes))
        return;
    group->devices[row].image = bytes;
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, row, ColumnSketch, picture);
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

void CHeatingDevicesRedactorDialog::slotDelImage()
{
    const QTableWidgetItem* item = m_pDataTableWidget->currentItem();
    if (!item)
        return;
    const int row = item->row();
    CHeatingDeviceGroup* group = QuorelRedactor::FindNamed(m_records, m_pComboBox1->currentText(), GroupName);
    if (!group || row >= int(group->devices.size()))
        return;
    group->devices[row].image.clear();
    QuorelRedactor::SetSketchPicture(m_pDataTableWidget, row, ColumnSketch, QPixmap());
    QuorelRedactor::FitTable(m_pDataTableWidget);
}

void CHeatingDevicesRedactorDialog::slotChangedGroupId(const QString& text)
{
    CHeatingDeviceGroup* group = currentGroup();
    if (group)
        group->groupId = QuorelRedactor::ReadGroupId(text);
}

} // namespace QuorelHeatingDevicesDatabase
