/*
 * Shows one set of constructions as a two-level tree, with the layers under their construction,
 * and edits it through dialogs and a context menu. The set is the data and the items mirror it: a
 * handler finds the record by the item's text, changes a copy, lets StoreConstruction calculate it
 * and put it in place of the old record, then updates the item. Initialize has to run before
 * FillConstructionTree, because the kind it sets decides the value columns, the calculation and
 * the dialog's choices. A stored or deleted record raises a flag that TakeChange reads and clears;
 * the signal treeChanged alone does not prove a change.
 */
#include "QConstructionTree.h"

#include "CConstructionInputDialog.h"
#include "HL_Xml.h"
#include "HL_Calculation.h"
#include "HL_Ranges.h"
#include "HL_ListRoutines.h"
#include "LayerDialog.h"
#include "MaterialDatabase.h"
#include "ProjectFileText.h"
#include "ui_HL_CConstructionInputDialog.h"

#include "FieldWidth.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

using QuorelHeatLoss::CConstructionData;
using QuorelMaterialDatabase::CLayerData;

namespace
{

// Column 0 holds the shown text and hidden column 1 the layer number, by which FindLayer gets from
// an item back to its record.
const int kFirstValueColumn = 2;

QString PicturePath(const char* name)
{
    return QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/QuorelHeatLoss/") + QLatin1String(name);
}

// Number of columns a construction item fills: name, layer number, R and K
// of one variant, or of four zones for ground floors.
int ValueColumns(int kind)
{
    // A floor has 4 zones with R and K each, so 8 columns, 2 to 9 of the tree; the other kinds use
    // columns 2 and 3 only.
    return kind == CConstructionData::KindFloor ? 8 : 2;
}

} // namespace

// The three texts go into one arg call, which replaces the markers in a single pass: a material
// name that itself contains "%1" is shown as it is.
QString QConstructionTree::LayerItemText(const CLayerData& layer)
{
    // The thickness and the conductivity first: a long material name is
    // shortened at its end, never the numbers the layer is calculated with.
    return tr("%1 см, λ %2 — %3")
        .arg(QuorelMaterialDatabase::LayerThicknessText(layer.Thickness),
             QuorelMaterialDatabase::LayerLambdaText(layer.Lambda), layer.LayerMaterial);
}

// The actions are made once and belong to the tree; later code only attaches and detaches them. At
// first only adding a construction is offered, the one command that needs no item.
QConstructionTree::QConstructionTree(QWidget* parent) : QTreeWidget(parent)
{
    hideColumn(1);
    // The attached actions are the menu; contextMenuEvent first attaches
    // those of the item under the pointer.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &QConstructionTree::OnDblClickTree);
    connect(this, &QTreeWidget::itemClicked, this, &QConstructionTree::OnClickTree);

    // Read once: an icon made from its file reads the picture again.
    m_constructionIcon = QIcon(PicturePath("construction.png"));
    m_layerIcon = QIcon(PicturePath("layer.png"));

    m_pSeparatorAction = new QAction(QString(), this);
    m_pSeparatorAction->setSeparator(true);
    // A widget lists an action once: the separator above the help entry is
    // a second one.
    m_pHelpSeparatorAction = new QAction(QString(), this);
    m_pHelpSeparatorAction->setSeparator(true);
    m_pHelpAction = new QAction(tr("Пояснение..."), this);
    m_pAddConstructionAction = new QAction(tr("Добавить конструкцию..."), this);
    m_pDelConstructionAction = new QAction(tr("Удалить конструкцию"), this);
    m_pModConstructionAction = new QAction(tr("Изменить конструкцию..."), this);
    m_pAddLayerAction = new QAction(tr("Добавить слой..."), this);
    m_pDelLayerAction = new QAction(tr("Удалить слой"), this);
    m_pModLayerAction = new QAction(tr("Изменить слой..."), this);
    connect(m_pHelpAction, &QAction::triggered, this, &QConstructionTree::OnHelpConstruction);
    connect(m_pAddConstructionAction, &QAction::triggered, this, &QConstructionTree::OnAddConstruction);
    connect(m_pDelConstructionAction, &QAction::triggered, this, &QConstructionTree::OnDelConstruction);
    connect(m_pModConstructionAction, &QAction::triggered, this, &QConstructionTree::OnModConstruction);
    connect(m_pAddLayerAction, &QAction::triggered, this, &QConstructionTree::OnAddLayer);
    connect(m_pDelLayerAction, &QAction::triggered, this, &QConstructionTree::OnDelLayer);
    connect(m_pModLayerAction, &QAction::triggered, this, &QConstructionTree::OnModLayer);

    addAction(m_pAddConstructionAction);
}

QConstructionTree::~QConstructionTree() = default;

// Takes over the data and the kind but makes no items, which is left to FillConstructionTree. Both
// messages and materials may be null: the handlers test them before each use. The change flag is
// lowered, as data just handed in holds no edit of the user.
void QConstructionTree::Initialize(const QSharedPointer<QuorelHeatLoss::CMessage>& messages,
                                   const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& materials,
                                   const QuorelHeatLoss::TCeilingKinds& ceilingKinds,
                                   const QuorelHeatLoss::TConstructionSet& constructions,
                                   const QString& labelText, int kind)
{
    this->messages = messages;
    this->materials = materials;
    // A caller may pass the tree's own member back by reference; then there is nothing to copy.
    // The same holds for the constructions below.
    if (&ceilingKinds != &this->ceilingKinds)
        this->ceilingKinds = ceilingKinds;
    if (&constructions != &this->constructions)
        this->constructions = constructions;
    changed = false;
    this->kind = kind;
    this->labelText = labelText;
    if (kind == CConstructionData::KindFloor)
    {
        addAction(m_pHelpSeparatorAction);
        addAction(m_pHelpAction);
    }
    SetHeaderWidths();
}

void QConstructionTree::SetHeaderWidths()
{
    // A tree made without the page's form gets the headers it needs.
    const int columns = kFirstValueColumn + ValueColumns(kind);
    // A floor needs 2 + 8 = 10 columns, the other kinds 2 + 2 = 4. A tree that already has that
    // many keeps its headers.
    if (columnCount() < columns)
    {
        // The order has to match the cells ShowConstructionValues fills: R1 and K1 are columns 2
        // and 3, R4 and K4 are columns 8 and 9.
        QStringList headers{tr("Название"), QStringLiteral("LayerID")};
        if (kind == CConstructionData::KindFloor)
            for (int zone = 1; zone <= 4; ++zone)
                headers << QStringLiteral("R%1").arg(zone) << QStringLiteral("K%1").arg(zone);
        else
            headers << QStringLiteral("R") << QStringLiteral("K");
        setHeaderLabels(headers);
    }
    // The names take what the values leave; a long layer name is
    // shortened, whole in its tool tip.
    hideColumn(1);
    QuorelModuleSkeleton::GiveRestToColumn(this, header(), 0);
}

// Empties the tree and the set together, so that no item is left without its record, and lowers
// the flag: clearing does not count as an edit.
void QConstructionTree::ClearConstructions()
{
    clear();
    constructions.clear();
    changed = false;
}

// Rebuilds the items from the set and shows the results the records hold, without calculating them
// anew. Item pointers kept from before are invalid afterwards, as clear() deletes the items.
void QConstructionTree::FillConstructionTree()
{
    clear();
    // The names of the set are unique: no item needs looking for, and the
    // items are made first and put into the tree at once.
    QList<QTreeWidgetItem*> items;
    items.reserve(int(constructions.size()));
    bool filled = true;
    for (const CConstructionData& construction : constructions)
    {
        QTreeWidgetItem* item = NewConstructionItem(construction.ConstructionName, nullptr);
        if (!item)
        {
            // Only an empty name gives no item. The loop stops there, and the constructions before
            // it are still shown, followed by the message.
            filled = false;
            break;
        }
        items.append(item);
        ShowConstructionValues(construction, item);
        for (const CLayerData& layer : construction.Layers)
            AddLayerItem(layer, item);
    }
    // The items were made without a tree, and until this call nothing owns them; from here on the
    // tree deletes them.
    addTopLevelItems(items);
    if (!filled)
        ShowCritical(tr("Неизвестная ошибка создания дерева конструкций!"));
}

QString QConstructionTree::DefaultConstructionName() const
{
    return QuorelHeatLoss::ProposedConstructionName(constructions, kind);
}

// Puts the tree's kind on the record before the calculation runs. A record from OnAddConstruction
// has not been given its kind by the handler until then.
void QConstructionTree::CalculateConstruction(CConstructionData& construction)
{
    construction.ConstructionKind = kind;
    QuorelHeatLoss::CalculateConstruction(construction);
}

// The reference parameters carry the opening values in and the accepted ones out; after a
// cancelled dialog they are unchanged. For a new construction oldName is empty, so that AcceptName
// refuses any name the set already holds.
bool QConstructionTree::EditConstructionDialog(const QString& oldName, QString& name, int& paramIdx,
                                               QString& typeName, double& alpha, double& kn)
{
    CConstructionInputDialog dialog(this);
    dialog.SetNameCheck([this, oldName](const QString& typed) { return AcceptName(typed, oldName); });
    dialog.GetForm()->label_2->setText(labelText);
    CConstructionData shown(name);
    shown.ConstructionParamIdx = paramIdx;
    shown.ConstructionTypeName = typeName;
    shown.ConstructionAlpha = alpha;
    shown.ConstructionKn = kn;
    if (kind == CConstructionData::KindCeiling)
        dialog.SetConstruction(shown, ceilingKinds);
    else if (kind == CConstructionData::KindFloor)
        dialog.SetConstruction(shown, QStringList{tr("Нет"), tr("Да")});
    else if (kind == CConstructionData::KindWall)
        dialog.SetConstruction(shown, QStringList{tr("Наружная без воздушной прослойки"),
                                                  tr("Наружная с воздушной прослойкой"), tr("Внутренняя")});
    else
        dialog.SetConstruction(shown, QStringList());

    if (dialog.exec() != QDialog::Accepted)
        return false;

    const CConstructionData& taken = dialog.GetConstruction();
    name = taken.ConstructionName;
    paramIdx = taken.ConstructionParamIdx;
    typeName = taken.ConstructionTypeName;
    alpha = taken.ConstructionAlpha;
    kn = taken.ConstructionKn;
    return true;
}

// Returns the item already showing the name, or makes one. The search covers top-level items only,
// so a layer whose text happens to equal the name is not taken for a construction. With several
// matches it is unclear which one is meant, and null is returned.
QTreeWidgetItem* QConstructionTree::AddConstructionItem(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    const QList<QTreeWidgetItem*> found = findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (found.size() == 1)
        return found.front();
    if (found.size() > 1)
        return nullptr;
    return NewConstructionItem(name, this);
}

// With a null tree the item has no owner, and the caller must put it into a tree, as
// FillConstructionTree does. An empty name gives null.
QTreeWidgetItem* QConstructionTree::NewConstructionItem(const QString& name, QTreeWidget* tree)
{
    if (name.isEmpty())
        return nullptr;
    auto* item = tree ? new QTreeWidgetItem(tree) : new QTreeWidgetItem();
    item->setText(0, name);
    // Placeholders that ShowConstructionValues overwrites; they stay for a construction that holds
    // no results at all.
    for (int column = kFirstValueColumn; column < kFirstValueColumn + ValueColumns(kind); ++column)
        item->setText(column, QStringLiteral("0"));
    item->setToolTip(0, name);
    item->setIcon(0, m_constructionIcon);
    return item;
}

QTreeWidgetItem* QConstructionTree::AddLayerItem(const CLayerData& layer, QTreeWidgetItem* parent)
{
    // A layer read without its material is shown all the same (by its
    // number it can still be changed or deleted).
    if (!parent)
        return nullptr;
    // The item becomes the last child. That agrees with the order of the set, since OnAddLayer
    // gives a new layer a number above the largest one.
    auto* item = new QTreeWidgetItem(parent);
    ShowLayer(item, layer);
    item->setText(1, QString::number(layer.LayerMaterialID));
    item->setIcon(0, m_layerIcon);
    return item;
}

// Leaves column 1 alone, so an edited layer keeps the number that ties its item to its record.
void QConstructionTree::ShowLayer(QTreeWidgetItem* item, const CLayerData& layer)
{
    const QString text = LayerItemText(layer);
    item->setText(0, text);
    item->setToolTip(0, text);
}

void QConstructionTree::ShowConstructionValues(const CConstructionData& construction, QTreeWidgetItem* item)
{
    if (!item || construction.ThermalResistanceReduced.empty())
        return;
    // A construction without a result (a layer without conductivity, a
    // ceiling kind without outer coefficient) has R = 0: its cells stay empty.
    auto show = [item](int column, double r, double k) {
        const bool known = r > 0.0;
        item->setText(column, known ? QuorelHeatLoss::ConstructionValueText(r) : QString());
        item->setText(column + 1, known ? QuorelHeatLoss::ConstructionValueText(k) : QString());
    };
    const std::vector<double>& r = construction.ThermalResistanceReduced;
    const std::vector<double>& k = construction.KHeatTransmission;
    // The K values may be fewer than the R values; a missing one counts as 0 instead of being read
    // past the end.
    auto kAt = [&k](std::size_t i) { return i < k.size() ? k[i] : 0.0; };
    show(kFirstValueColumn, r[0], kAt(0));
    // Zone index 1 goes to columns 4 and 5, index 3 to columns 8 and 9. A floor with another
    // number of results than four shows only the first.
    if (kind == CConstructionData::KindFloor && r.size() == 4)
        for (std::size_t zone = 1; zone < 4; ++zone)
            show(kFirstValueColumn + 2 * int(zone), r[zone], kAt(zone));
}

// Taking off an action that is not attached does nothing, so the whole list can be run through
// whatever the menu held. The actions themselves live on and can be attached again.
void QConstructionTree::RemoveContextActions()
{
    for (QAction* action : {m_pSeparatorAction, m_pHelpSeparatorAction, m_pHelpAction, m_pAddConstructionAction, m_pDelConstructionAction,
                            m_pModConstructionAction, m_pAddLayerAction, m_pDelLayerAction, m_pModLayerAction})
        removeAction(action);
}

// Expects RemoveContextActions to have run: addAction appends, and the order of the calls is the
// order in the menu.
void QConstructionTree::AttachEmptyTreeActions()
{
    addAction(m_pAddConstructionAction);
    if (kind == CConstructionData::KindFloor)
    {
        addAction(m_pHelpSeparatorAction);
        addAction(m_pHelpAction);
    }
}

// Expects the item of a construction, as column 0 of a layer holds other text. The record is
// looked up by a probe carrying only the name. The pointer leads into the set and is invalid once
// StoreConstruction has erased that record, so the handlers copy it first. If nothing is found,
// the user is told and null is returned.
const CConstructionData* QConstructionTree::FindConstruction(QTreeWidgetItem* item)
{
    const QString name = item->text(0);
    const auto it = constructions.find(CConstructionData(name));
    if (it == constructions.end())
    {
        ShowCritical(messages ? messages->GetText(20, name) : name);
        return nullptr;
    }
    return &*it;
}

bool QConstructionTree::AcceptName(const QString& name, const QString& oldName)
{
    if (name.trimmed().isEmpty())
    {
        // A construction without a name could be neither shown nor chosen.
        QMessageBox::warning(this, messages ? messages->GetTitle() : QString(),
                             messages ? messages->GetText(12) : QString(), QMessageBox::Ok);
        return false;
    }
    // A construction that keeps its name finds itself in the set, which is no clash; hence the
    // comparison with oldName first.
    if (name != oldName && constructions.count(CConstructionData(name)) != 0)
    {
        ShowCritical(messages ? messages->GetText(35, name) : name);
        return false;
    }
    return true;
}

// Reports an edit once: a second call gives false until a record is stored or deleted again.
bool QConstructionTree::TakeChange()
{
    const bool was = changed;
    changed = false;
    return was;
}

// Replaces the record stored under oldName. The erase has to come before the insert: with the name
// kept, the set would refuse the new record and hand back the old one, and after a rename from "A"
// to "B" both would remain. The result refers to the element in the set, so use it before the set
// changes again.
const CConstructionData& QConstructionTree::StoreConstruction(CConstructionData& construction,
                                                               const QString& oldName)
{
    changed = true;
    CalculateConstruction(construction);
    constructions.erase(CConstructionData(oldName));
    return *constructions.insert(construction).first;
}

// Searches the caller's copy, so the iterator may be used to erase from that copy but not from the
// stored record. The user is told when nothing is found; the caller still has to test for end().
QuorelMaterialDatabase::TLayerSet::iterator QConstructionTree::FindLayer(QTreeWidgetItem* item,
                                                                        CConstructionData& construction)
{
    CLayerData probe;
    // Only the number is filled in, as layers are found by it: the text "3" looks for layer 3.
    // Text that is no number gives 0.
    probe.LayerMaterialID = item->text(1).toUInt();
    const auto found = construction.Layers.find(probe);
    if (found == construction.Layers.end())
        ShowCritical(messages ? messages->GetText(26, item->text(0)) : item->text(0));
    return found;
}

// OnAddLayer and OnModLayer both take the limit from here, so a layer is added and changed under
// the same one.
double QConstructionTree::LambdaLimit() const
{
    return kind == CConstructionData::KindFloor ? 1.2 : -1.0;
}

void QConstructionTree::ShowCritical(const QString& text)
{
    QMessageBox::critical(this, messages ? messages->GetTitle() : QString(), text, QMessageBox::Ok);
}

void QConstructionTree::OnDblClickTree(QTreeWidgetItem* pItem, int nColumn)
{
    Q_UNUSED(nColumn);
    // Only layers have a parent item. The handlers called here work on currentItem(), not on
    // pItem, and rely on the click having made the item current.
    if (pItem && pItem->parent())
        OnModLayer();
    else
        OnModConstruction();
}

void QConstructionTree::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu opened from the keyboard has no meaningful pointer position, so it belongs to the
    // current item.
    QTreeWidgetItem* item =
        event->reason() == QContextMenuEvent::Mouse ? itemAt(event->pos()) : currentItem();
    // The menu's handlers act on currentItem(); without this they would change the construction
    // selected before the right click.
    if (item)
        setCurrentItem(item);
    OnClickTree(item, 0);
    // A copy of the list, taken after OnClickTree has renewed it: a handler run from the menu may
    // detach actions while the menu is still being executed.
    const QList<QAction*> offered = actions();
    if (!offered.isEmpty())
        QMenu::exec(offered, event->globalPos(), nullptr, this);
    event->accept();
}

void QConstructionTree::OnClickTree(QTreeWidgetItem* pItem, int nColumn)
{
    Q_UNUSED(nColumn);
    // Starts from an empty menu each time, as attached actions keep their old places and the
    // entries of the item clicked before would remain.
    RemoveContextActions();
    // Without an item (a click beside the items) only a new construction
    // can be made.
    if (constructions.empty() || !pItem)
    {
        addAction(m_pAddConstructionAction);
    }
    else if (pItem && pItem->parent())
    {
        addAction(m_pModLayerAction);
        addAction(m_pDelLayerAction);
    }
    else
    {
        addAction(m_pAddLayerAction);
        addAction(m_pSeparatorAction);
        addAction(m_pAddConstructionAction);
        addAction(m_pModConstructionAction);
        addAction(m_pDelConstructionAction);
    }
    if (kind == CConstructionData::KindFloor)
    {
        addAction(m_pHelpSeparatorAction);
        addAction(m_pHelpAction);
    }
}

void QConstructionTree::OnAddConstruction()
{
    CConstructionData construction(DefaultConstructionName());
    QString name = construction.ConstructionName;
    if (!EditConstructionDialog(QString(), name, construction.ConstructionParamIdx, construction.ConstructionTypeName,
                                construction.ConstructionAlpha, construction.ConstructionKn))
        return;
    construction.ConstructionName = name;
    // The new name also serves as the old one: AcceptName refuses names already in the set, so
    // there is nothing to erase.
    const CConstructionData& stored = StoreConstruction(construction, name);
    if (QTreeWidgetItem* item = AddConstructionItem(name))
        ShowConstructionValues(stored, item);
    emit treeChanged();
}

void QConstructionTree::OnModConstruction()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const CConstructionData* found = FindConstruction(item);
    if (!found)
        return;
    // Work goes on in a copy, so a cancelled dialog leaves the set as it was.
    CConstructionData copy(*found);
    const QString oldName = copy.ConstructionName;
    QString name = oldName;
    if (!EditConstructionDialog(oldName, name, copy.ConstructionParamIdx, copy.ConstructionTypeName,
                                copy.ConstructionAlpha, copy.ConstructionKn))
        return;
    copy.ConstructionName = name;
    // Accepted as it opened: the construction, and so the project, stays as
    // it is.
    CConstructionData recalculated(copy);
    // The copy is calculated before the comparison because the record's text covers results as
    // well as inputs. A record whose stored results differ from fresh ones therefore counts as
    // changed even when no input was edited.
    CalculateConstruction(recalculated);
    if (QuorelHeatLoss::RecordText(recalculated) == QuorelHeatLoss::RecordText(*found))
        return;
    const CConstructionData& stored = StoreConstruction(copy, oldName);
    // The item is renamed in place, which keeps its layers under it; from here on found no longer
    // points to a record.
    item->setText(0, name);
    item->setToolTip(0, name);
    ShowConstructionValues(stored, item);
    emit treeChanged();
}

void QConstructionTree::OnDelConstruction()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    if (QMessageBox::question(this, messages ? messages->GetTitle() : QString(),
                              messages ? messages->GetText(4) : QString(), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    // An item without a record stops here with a message and stays in the tree.
    if (!FindConstruction(item))
        return;
    constructions.erase(CConstructionData(item->text(0)));
    changed = true;
    // Deletes the layer items too and takes the item out of the tree. The name had to be read for
    // the erase before this.
    delete item;
    if (constructions.empty())
    {
        // With the last construction gone, the attached actions would still be those for an item
        // that no longer exists.
        RemoveContextActions();
        AttachEmptyTreeActions();
    }
    emit treeChanged();
}

void QConstructionTree::OnAddLayer()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const CConstructionData* found = FindConstruction(item);
    if (!found)
        return;
    // One more than the largest number, and 1 for the first layer: layers 1, 2 and 5 are followed
    // by 6. Gaps are not filled, so the number is always free within the construction.
    unsigned number = 1;
    if (!found->Layers.empty())
        number = found->Layers.rbegin()->LayerMaterialID + 1;

    if (materials && materials->SelectLayerMaterial(QString(), QString(), 0.0, LambdaLimit()))
    {
        QString text;
        double lambda = 0.0;
        double thickness = 0.0;
        // Mind the order: the conductivity comes before the thickness here, but after it in the
        // constructor of CLayerData below.
        materials->GetSelectedLayerMaterial(text, lambda, thickness);
        CConstructionData copy(*found);
        const CLayerData layer(number, text, thickness, lambda);
        copy.Layers.insert(layer);
        const CConstructionData& stored = StoreConstruction(copy, copy.ConstructionName);
        AddLayerItem(layer, item);
        ShowConstructionValues(stored, item);
    }
    // Also emitted when the picker was cancelled; the flag is then not raised, so TakeChange tells
    // the two cases apart.
    emit treeChanged();
}

void QConstructionTree::OnModLayer()
{
    QTreeWidgetItem* item = currentItem();
    if (!item || !item->parent())
        return;
    QTreeWidgetItem* parentItem = item->parent();
    const CConstructionData* found = FindConstruction(parentItem);
    if (!found)
        return;
    CConstructionData copy(*found);
    // The iterator has to come from the copy, since it is used below to erase from the copy's
    // layers.
    const auto layerIt = FindLayer(item, copy);
    if (layerIt == copy.Layers.end())
        return;
    // The picker opens with the layer's own values; accepted as it opened,
    // the construction stays as it is.
    CLayerData layer = *layerIt;
    // The picker writes into layer while layerIt still holds the former values, so the two can be
    // compared afterwards. The test is exact: the smallest difference in thickness or conductivity
    // counts as a change.
    if (materials
        && QuorelMaterialDatabase::EditStoredLayer(*materials, layer.LayerMaterial, layer.Thickness, layer.Lambda,
                                                   LambdaLimit())
        && !(layer.LayerMaterial == layerIt->LayerMaterial && layer.Thickness == layerIt->Thickness
             && layer.Lambda == layerIt->Lambda))
    {
        // An element of a set cannot be changed in place, so it is taken out and put back. Its
        // number is the same, which keeps its place and the item's column 1 valid.
        copy.Layers.erase(layerIt);
        copy.Layers.insert(layer);
        const CConstructionData& stored = StoreConstruction(copy, copy.ConstructionName);
        ShowLayer(item, layer);
        ShowConstructionValues(stored, parentItem);
    }
    emit treeChanged();
}

void QConstructionTree::OnDelLayer()
{
    QTreeWidgetItem* item = currentItem();
    if (!item || !item->parent())
        return;
    if (QMessageBox::question(this, messages ? messages->GetTitle() : QString(),
                              messages ? messages->GetText(8) : QString(), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    // Fetched before the item is deleted, as the construction's values are shown anew afterwards.
    QTreeWidgetItem* parentItem = item->parent();
    const CConstructionData* found = FindConstruction(parentItem);
    if (!found)
        return;
    CConstructionData copy(*found);
    const auto layerIt = FindLayer(item, copy);
    if (layerIt == copy.Layers.end())
        return;
    // The other layers keep their numbers: without layer 2, layers 1, 2 and 3 become 1 and 3, and
    // the next one added gets 4.
    copy.Layers.erase(layerIt);
    const CConstructionData& stored = StoreConstruction(copy, copy.ConstructionName);
    delete item;
    ShowConstructionValues(stored, parentItem);
    emit treeChanged();
}

void QConstructionTree::OnHelpConstruction()
{
    // Without a parent the label is a window of its own, which the user can leave open while
    // working in the tree. No one keeps the pointer: closing the window deletes it.
    auto* window = new QLabel;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setPixmap(QPixmap(PicturePath("helper_1.png")));
    window->resize(640, 480);
    if (QScreen* shown = screen())
    {
        const QRect area = shown->availableGeometry();
        // Centres the window in the usable part of the tree's screen: with 1920 pixels of width
        // and left edge 0, the window of 640 starts at (1920 - 640) / 2 = 640.
        window->move(area.left() + (area.width() - window->width()) / 2,
                     area.top() + (area.height() - window->height()) / 2);
    }
    // Without a parent the window would outlast the tree, so it is closed along with it. If the
    // user closes it first, Qt drops the connection with the deleted window.
    connect(this, &QObject::destroyed, window, &QWidget::close);
    window->show();
}
