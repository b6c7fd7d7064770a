#include "ClimateDatabaseViewer.h"

#include "ClimateDatabase.h"
#include "ClimateValueColumns.h"
#include "ClimateValuePages.h"
#include "FieldValue.h"
#include "ProjectFileText.h"
#include "ShortTextDelegate.h"
#include "ShortValue.h"
#include "WidgetWidth.h"
#include "ui_CClimateFormDialog.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QShowEvent>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QMessageBox>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace QuorelClimateDatabase
{

namespace
{

QIcon ApplicationIcon(const char* file)
{
    return QIcon(QuorelAuxiliary::ApplicationDir() + QLatin1String(file));
}

// Calls use(value, table) with value n (1-based) of a page's block of the
// settlement (of a settlement of no values when there is none), read from
// a copy of the block; nothing happens for a value the page lacks.
template <class Use>
void UsePageValue(const CClimateSettlement* settlement, int pageIndex, int n, Use use)
{
    const CClimateSettlement none;
    const CClimateSettlement& source = settlement ? *settlement : none;
    auto useOf = [&](auto block) {
        const std::vector<CClimateValueRef> values = ClimateValueColumns(block);
        if (n >= 1 && n <= int(values.size()))
            use(values[size_t(n - 1)], ClimatePageTable(pageIndex));
    };
    switch (pageIndex)
    {
    case PageColdSeason:
        useOf(source.GetColdSeason());
        break;
    case PageWarmSeason:
        useOf(source.GetWarmSeason());
        break;
    case PageTemperature:
        useOf(source.GetTemperature());
        break;
    case PagePressure:
        useOf(source.GetVapourPressure());
        break;
    default:
        break;
    }
}

// Calls change(value) with value n of a page's block of the settlement; the
// block is written back when change returns true, the other values of the
// block exactly as they were.
template <class Change>
void ChangePageValue(CClimateSettlement& settlement, int pageIndex, int n, Change change)
{
    auto changeOf = [&](auto block, auto store) {
        const std::vector<CClimateValueRef> values = ClimateValueColumns(block);
        if (n >= 1 && n <= int(values.size()) && change(values[size_t(n - 1)]))
            store(block);
    };
    switch (pageIndex)
    {
    case PageColdSeason:
        changeOf(settlement.GetColdSeason(), [&](const CClimateColdSeason& b) { settlement.SetColdSeason(b); });
        break;
    case PageWarmSeason:
        changeOf(settlement.GetWarmSeason(), [&](const CClimateWarmSeason& b) { settlement.SetWarmSeason(b); });
        break;
    case PageTemperature:
        changeOf(settlement.GetTemperature(), [&](const CClimateMonthlyValues& b) { settlement.SetTemperature(b); });
        break;
    case PagePressure:
        changeOf(settlement.GetVapourPressure(),
                 [&](const CClimateMonthlyValues& b) { settlement.SetVapourPressure(b); });
        break;
    default:
        break;
    }
}

// The countries as text: every name and every value of every settlement as
// its cell is written (the shortest text that reads back the same value,
// empty for a missing one).
QString CountriesText(const std::vector<CClimateCountry>& countries)
{
    QString text;
    const auto name = [&text](QChar kind, const QString& name) {
        text += kind + QString::number(name.size()) + QLatin1Char(':') + name + QLatin1Char('\n');
    };
    const auto values = [&text](auto block) {
        for (const CClimateValueRef& value : ClimateValueColumns(block))
            text += FormatClimateValue(value) + QLatin1Char('\t');
        text += QLatin1Char('\n');
    };
    for (const CClimateCountry& country : countries)
    {
        name(QLatin1Char('C'), country.GetName());
        for (const CClimateRegion& region : country.GetRegions())
        {
            name(QLatin1Char('R'), region.GetName());
            for (const CClimateSettlement& settlement : region.GetSettlements())
            {
                name(QLatin1Char('S'), settlement.GetName());
                values(settlement.GetColdSeason());
                values(settlement.GetWarmSeason());
                values(settlement.GetTemperature());
                values(settlement.GetVapourPressure());
            }
        }
    }
    return text;
}

} // namespace

CClimateDatabaseViewer::CClimateDatabaseViewer(CClimateDatabase* database, const QString& coldTable,
                                               const QString& warmTable, const QString& temperatureTable,
                                               const QString& pressureTable, QWidget* parent)
    : QDialog(parent)
    , m_pForm(new Ui_CClimateFormDialog)
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_coldTable = coldTable;
    m_warmTable = warmTable;
    m_temperatureTable = temperatureTable;
    m_pressureTable = pressureTable;
    m_pDatabase = database;
    m_currentSettlement = CSettlementKey();
    m_tracker.SetRecordText(
        [this] { return m_pDatabase ? CountriesText(m_pDatabase->GetCountries()) : QString(); });

    m_pColdSeasonDlg = new CColdSeasonDialog(this);
    m_pWarmSeasonDlg = new CWarmSeasonDialog(this);
    m_pTemperatureDlg = new CTemperatureDialog(this);
    m_pPressureDlg = new CPressureDialog(this);

    setWindowIcon(ApplicationIcon("/Images/Quorel.png"));

    QTabWidget* tabs = m_pForm->tabWidget;
    while (tabs->count() > 0)
    {
        QWidget* placeholder = tabs->widget(0);
        tabs->removeTab(0);
        if (placeholder != m_pColdSeasonDlg && placeholder != m_pWarmSeasonDlg
            && placeholder != m_pTemperatureDlg && placeholder != m_pPressureDlg)
            delete placeholder;
    }
    for (CClimateValuePage* page : {static_cast<CClimateValuePage*>(m_pColdSeasonDlg),
                                    static_cast<CClimateValuePage*>(m_pWarmSeasonDlg),
                                    static_cast<CClimateValuePage*>(m_pTemperatureDlg),
                                    static_cast<CClimateValuePage*>(m_pPressureDlg)})
        tabs->addTab(page, page->windowTitle());
    connect(tabs, &QTabWidget::currentChanged, this, &CClimateDatabaseViewer::OnTabIndexChanged);
    bindValueEdits();

    QTreeWidget* tree = m_pForm->treeWidget;
    tree->setColumnCount(1);
    tree->setHeaderLabel(tr("База климатологии"));
    tree->setHeaderHidden(true);
    tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(tree, &QTreeWidget::itemClicked, this, &CClimateDatabaseViewer::OnClickTree);
    // Moving with the keyboard, or pressing the right button on an item,
    // makes it current: it is then handled as a click, so the context menu
    // acts on the item it was opened on.
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnClickTree(current, 0); });
    // Long region names are shown whole: the column is as wide as its names
    // and the tree as wide as the column (fitTreeToNames). A name longer
    // than a message quotes is measured, and one too long to be read shown,
    // as a message quotes it, so a damaged name of any length is laid out
    // as fast as a good one.
    tree->setItemDelegate(new QuorelRedactor::CShortTextDelegate(tree));
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(m_pForm->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pForm->saveChangesBtn, &QPushButton::clicked, this, &CClimateDatabaseViewer::OnSaveChangesBtn);

    createTreeActions();
}

CClimateDatabaseViewer::~CClimateDatabaseViewer()
{
    delete m_pForm;
}

void CClimateDatabaseViewer::createTreeActions()
{
    QTreeWidget* tree = m_pForm->treeWidget;
    m_pSeparator = new QAction(tree);
    m_pSeparator->setSeparator(true);

    auto make = [this, tree](const char* text, void (CClimateDatabaseViewer::*slot)()) {
        auto* action = new QAction(QApplication::tr(text), tree);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_pAddCountry = make("Добавить страну", &CClimateDatabaseViewer::OnAddCountry);
    m_pDelCountry = make("Удалить страну", &CClimateDatabaseViewer::OnDelCountry);
    m_pModCountry = make("Изменить страну", &CClimateDatabaseViewer::OnModCountry);
    m_pAddRegion = make("Добавить область", &CClimateDatabaseViewer::OnAddRegion);
    m_pDelRegion = make("Удалить область", &CClimateDatabaseViewer::OnDelRegion);
    m_pModRegion = make("Изменить область", &CClimateDatabaseViewer::OnModRegion);
    m_pAddCity = make("Добавить город", &CClimateDatabaseViewer::OnAddCity);
    m_pDelCity = make("Удалить город", &CClimateDatabaseViewer::OnDelCity);
    m_pModCity = make("Изменить город", &CClimateDatabaseViewer::OnModCity);
}

void CClimateDatabaseViewer::removeTreeActions()
{
    QTreeWidget* tree = m_pForm->treeWidget;
    const QList<QAction*> actions = tree->actions();
    for (QAction* action : actions)
        tree->removeAction(action);
}

CClimateValuePage* CClimateDatabaseViewer::GetPage(int pageIndex) const
{
    switch (pageIndex)
    {
    case PageColdSeason:
        return m_pColdSeasonDlg;
    case PageWarmSeason:
        return m_pWarmSeasonDlg;
    case PageTemperature:
        return m_pTemperatureDlg;
    case PagePressure:
        return m_pPressureDlg;
    default:
        return nullptr;
    }
}

CClimateSettlement* CClimateDatabaseViewer::GetCurrentSettlement() const
{
    if (!m_currentSettlement.valid || !m_pDatabase)
        return nullptr;
    CClimateCountry* country = m_pDatabase->FindCountry(m_currentSettlement.country);
    if (!country)
        return nullptr;
    CClimateRegion* region = country->FindRegion(m_currentSettlement.region);
    if (!region)
        return nullptr;
    return region->FindSettlement(m_currentSettlement.settlement);
}

void CClimateDatabaseViewer::BuildClimateTree(const std::vector<CClimateCountry>& countries)
{
    QTreeWidget* tree = m_pForm->treeWidget;
    tree->clear();

    QTreeWidgetItem* firstCountry = nullptr;
    bool failed = false;
    int nameless = 0;
    for (const CClimateCountry& country : countries)
    {
        QTreeWidgetItem* countryItem = addCountryItem(country.GetName());
        if (!countryItem)
        {
            failed = true;
            break;
        }
        if (!firstCountry)
            firstCountry = countryItem;
        for (const CClimateRegion& region : country.GetRegions())
        {
            QTreeWidgetItem* regionItem = addRegionItem(region.GetName(), countryItem);
            if (!regionItem)
            {
                failed = true;
                break;
            }
            for (const CClimateSettlement& settlement : region.GetSettlements())
            {
                // A row without a settlement name is legal in the tables but
                // cannot be an item; the rest of the tree is built.
                if (settlement.GetName().isEmpty())
                {
                    ++nameless;
                    continue;
                }
                if (!addSettlementItem(settlement.GetName(), regionItem))
                {
                    failed = true;
                    break;
                }
            }
            if (failed)
                break;
        }
        if (failed)
            break;
    }
    if (nameless > 0)
        qWarning("Climate tree: %d settlement row(s) without a name left out.", nameless);
    if (failed)
        showCritical(MsgTreeBuildFailed);
    if (firstCountry)
        tree->setCurrentItem(firstCountry);
    fitTreeToNames();
}

void CClimateDatabaseViewer::fitTreeToNames()
{
    // The widest name, with the indentation of its level, its icon and the
    // item's margins: the tree is at least that wide (frame and vertical
    // scroll bar added), so every name is seen whole, expanded or not,
    // without scrolling sideways; the window grows with it where needed.
    QTreeWidget* tree = m_pForm->treeWidget;
    QStyle* style = tree->style();
    const int iconSize = tree->iconSize().isValid() ? tree->iconSize().width()
                                                    : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    const QFontMetrics metrics(tree->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
    {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        const int width = depth * tree->indentation() + iconSize + 4 * margin
            + metrics.horizontalAdvance(QuorelRedactor::MeasuredText((*it)->text(0)));
        widest = std::max(widest, width);
    }
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    const int needed = widest + 2 * tree->frameWidth() + scrollBar + 2 * margin;
    if (needed > tree->minimumWidth())
        tree->setMinimumWidth(needed);
}

QTreeWidgetItem* CClimateDatabaseViewer::addCountryItem(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    QTreeWidget* tree = m_pForm->treeWidget;
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly, 0);
    if (!found.isEmpty())
        return found.first();
    auto* item = new QTreeWidgetItem(tree, QStringList(name));
    item->setIcon(0, ApplicationIcon("/Images/tree_country.png"));
    return item;
}

QTreeWidgetItem* CClimateDatabaseViewer::addRegionItem(const QString& name, QTreeWidgetItem* countryItem)
{
    if (name.isEmpty() || !countryItem)
        return nullptr;
    // A country holds each region name once; an item of the same text is
    // reused, as for countries.
    for (int i = 0; i < countryItem->childCount(); ++i)
    {
        if (countryItem->child(i)->text(0) == name)
            return countryItem->child(i);
    }
    auto* item = new QTreeWidgetItem(countryItem, QStringList(name));
    item->setIcon(0, ApplicationIcon("/Images/tree_region.png"));
    return item;
}

QTreeWidgetItem* CClimateDatabaseViewer::addSettlementItem(const QString& name, QTreeWidgetItem* regionItem)
{
    if (name.isEmpty() || !regionItem)
        return nullptr;
    auto* item = new QTreeWidgetItem(regionItem, QStringList(name));
    item->setIcon(0, ApplicationIcon("/Images/tree_settlement.png"));
    return item;
}

QString CClimateDatabaseViewer::currentParentText() const
{
    const QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item || !item->parent())
        return QString();
    return item->parent()->text(0);
}

QString CClimateDatabaseViewer::currentGrandParentText() const
{
    const QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item || !item->parent() || !item->parent()->parent())
        return QString();
    return item->parent()->parent()->text(0);
}

void CClimateDatabaseViewer::OnClickTree(QTreeWidgetItem* pItem, int column)
{
    if (!pItem)
        return;
    m_currentSettlement = CSettlementKey();

    QTreeWidget* tree = m_pForm->treeWidget;
    if (!pItem->parent())
    {
        removeTreeActions();
        tree->addAction(m_pAddRegion);
        tree->addAction(m_pSeparator);
        tree->addAction(m_pAddCountry);
        tree->addAction(m_pModCountry);
        tree->addAction(m_pDelCountry);
    }
    else if (!pItem->parent()->parent())
    {
        removeTreeActions();
        tree->addAction(m_pAddCity);
        tree->addAction(m_pSeparator);
        tree->addAction(m_pModRegion);
        tree->addAction(m_pDelRegion);
    }
    else
    {
        CSettlementKey key;
        key.valid = true;
        key.settlement = pItem->text(column);
        key.region = pItem->parent()->text(column);
        key.country = pItem->parent()->parent()->text(column);
        m_currentSettlement = key;
        if (GetCurrentSettlement())
        {
            removeTreeActions();
            tree->addAction(m_pModCity);
            tree->addAction(m_pDelCity);
        }
        else
        {
            m_currentSettlement = CSettlementKey();
        }
    }

    const int tab = m_pForm->tabWidget->currentIndex();
    if (tab != -1)
        exchangeSettlementValues(true, tab);
}

void CClimateDatabaseViewer::OnTabIndexChanged(int nIndex)
{
    if (nIndex != -1)
        exchangeSettlementValues(true, nIndex);
}

void CClimateDatabaseViewer::exchangeSettlementValues(bool toPage, int pageIndex)
{
    if (!GetPage(pageIndex))
        return;
    if (toPage)
    {
        showPageValues(pageIndex);
        return;
    }
    const int tab = m_pForm->tabWidget->currentIndex();
    if (tab == pageIndex)
        endPageEdits();
}

void CClimateDatabaseViewer::showPageValues(int pageIndex)
{
    CClimateValuePage* page = GetPage(pageIndex);
    const CClimateSettlement* settlement = GetCurrentSettlement();
    const QString row = settlement ? QuorelDatabase::ShortValue(m_currentSettlement.settlement) : QString();
    for (int n = 1; page && n <= page->GetValueCount(); ++n)
    {
        QLineEdit* edit = page->GetValueEdit(n);
        QuorelModuleSkeleton::CFieldValue* field = valueOf(pageIndex, n);
        UsePageValue(settlement, pageIndex, n, [&](const CClimateValueRef& value, int) {
            if (field)
            {
                field->SetRowName(row);
                const double number = ClimateNumber(value);
                if (ClimateValueKnown(number))
                    field->SetValue(number);
                else
                    field->SetNotGiven();
            }
            else if (edit)
            {
                edit->setText(FormatClimateValue(value));
            }
        });
        // Without a settlement nothing would hold what was typed.
        if (edit)
            edit->setReadOnly(!settlement);
    }
}

void CClimateDatabaseViewer::forgetCurrentSettlement()
{
    m_currentSettlement = CSettlementKey();
    const int tab = m_pForm->tabWidget->currentIndex();
    if (tab != -1)
        exchangeSettlementValues(true, tab);
}

void CClimateDatabaseViewer::bindValueEdits()
{
    for (int pageIndex = PageColdSeason; pageIndex <= PagePressure; ++pageIndex)
    {
        CClimateValuePage* page = GetPage(pageIndex);
        const int table = ClimatePageTable(pageIndex);
        const std::vector<QuorelModuleSkeleton::CFieldSpec>& fields = ClimateFieldTable(table).Fields();
        m_values[pageIndex].assign(fields.size(), nullptr);
        for (int n = 1; page && n <= page->GetValueCount(); ++n)
        {
            QLineEdit* edit = page->GetValueEdit(n);
            if (!edit)
                continue;
            // No settlement is shown yet.
            edit->setReadOnly(true);
            bool compass = false;
            UsePageValue(nullptr, pageIndex, n, [&compass](const CClimateValueRef& value, int) {
                compass = value.kind == EClimateValueKind::Compass;
            });
            if (compass)
            {
                connect(edit, &QLineEdit::editingFinished, this,
                        [this, pageIndex, n] { windDirectionEdited(pageIndex, n, true); });
                continue;
            }
            auto* field = new QuorelModuleSkeleton::CFieldValue(fields[size_t(n - 1)], page);
            field->SetTitle(m_messages.GetTitle());
            field->Bind(edit);
            connect(field, &QuorelModuleSkeleton::CFieldValue::Committed, this,
                    [this, pageIndex, n] { takeValue(pageIndex, n); });
            m_values[pageIndex][size_t(n - 1)] = field;
        }
    }
}

QuorelModuleSkeleton::CFieldValue* CClimateDatabaseViewer::valueOf(int pageIndex, int n) const
{
    if (pageIndex < PageColdSeason || pageIndex > PagePressure || n < 1
        || n > int(m_values[pageIndex].size()))
        return nullptr;
    return m_values[pageIndex][size_t(n - 1)];
}

void CClimateDatabaseViewer::takeValue(int pageIndex, int n)
{
    CClimateSettlement* settlement = GetCurrentSettlement();
    const QuorelModuleSkeleton::CFieldValue* field = valueOf(pageIndex, n);
    if (!settlement || !field)
        return;
    ChangePageValue(*settlement, pageIndex, n, [field](const CClimateValueRef& value) {
        SetClimateNumber(value, field->IsGiven(), field->Value());
        return true;
    });
}

QString CClimateDatabaseViewer::windDirectionRefusal(int pageIndex, int n, const QString& text) const
{
    const QString reason = WindDirectionRefusal(text);
    if (reason.isEmpty())
        return QString();
    const CClimateValuePage* page = GetPage(pageIndex);
    return QStringLiteral("«%1» (%2):\n%3")
        .arg(page ? page->GetValueCaption(n) : QString(), QuorelDatabase::ShortValue(m_currentSettlement.settlement),
             reason);
}

void CClimateDatabaseViewer::windDirectionEdited(int pageIndex, int n, bool say)
{
    CClimateValuePage* page = GetPage(pageIndex);
    QLineEdit* edit = page ? page->GetValueEdit(n) : nullptr;
    CClimateSettlement* settlement = GetCurrentSettlement();
    if (!edit || !settlement || edit->isReadOnly())
        return;
    const QString text = edit->text();
    QString held;
    bool refused = false;
    ChangePageValue(*settlement, pageIndex, n, [&](const CClimateValueRef& value) {
        held = FormatClimateValue(value);
        if (text == held)
            return false;
        refused = !WindDirectionRefusal(text).isEmpty();
        if (refused)
            return false;
        *static_cast<int*>(value.target) = WindDirectionCode(text);
        return true;
    });
    if (!refused)
        return;
    // The direction in force is shown again before the box takes the
    // keyboard (the edit's end that brings is then no edit).
    edit->setText(held);
    if (say)
        QMessageBox::warning(this, m_messages.GetTitle(), windDirectionRefusal(pageIndex, n, text), QMessageBox::Ok);
}

void CClimateDatabaseViewer::endPageEdits()
{
    const int tab = m_pForm->tabWidget->currentIndex();
    CClimateValuePage* page = GetPage(tab);
    if (!page || !GetCurrentSettlement())
        return;
    for (int n = 1; n <= page->GetValueCount(); ++n)
    {
        QLineEdit* edit = page->GetValueEdit(n);
        QuorelModuleSkeleton::CFieldValue* field = valueOf(tab, n);
        if (!edit)
            continue;
        if (!field)
        {
            windDirectionEdited(tab, n, false);
            continue;
        }
        if (!field->IsEditing())
            continue;
        if (field->Message(edit->text()).isEmpty())
            field->FinishEdit();
        else if (field->IsGiven())
            field->SetValue(field->Value());
        else
            field->SetNotGiven();
    }
}

bool CClimateDatabaseViewer::pageShowsRecord()
{
    const int tab = m_pForm->tabWidget->currentIndex();
    CClimateValuePage* page = GetPage(tab);
    if (!page || !GetCurrentSettlement())
        return true;
    for (int n = 1; n <= page->GetValueCount(); ++n)
    {
        QLineEdit* edit = page->GetValueEdit(n);
        QuorelModuleSkeleton::CFieldValue* field = valueOf(tab, n);
        if (!edit)
            continue;
        const QString text = edit->text();
        // An edit under way ends as leaving the field ends it: a refused
        // text is said there, and nothing is saved.
        if (field && field->IsEditing() && !field->FinishEdit())
            return false;
        QString held;
        bool shows = true;
        UsePageValue(GetCurrentSettlement(), tab, n, [&](const CClimateValueRef& value, int) {
            held = field ? QuorelModuleSkeleton::FieldValueText(ClimateNumber(value),
                                                                field->Spec().range.whole ? 0 : field->Spec().decimals)
                         : FormatClimateValue(value);
            shows = field ? edit->text() == field->Text() && SameClimateValue(ClimateNumber(value),
                                                                          field->IsGiven() ? field->Value()
                                                                                           : MissingClimateValue)
                          : text == held;
        });
        if (shows)
            continue;
        // The field shows the value in force again, which the record
        // keeps, and says why: a refused text as at the end of its edit,
        // any other text as one the save would not have written.
        const QString refusal = field ? (field->Message(text).isEmpty() ? QString() : field->RefusalText(text))
                                      : windDirectionRefusal(tab, n, text);
        if (field)
        {
            UsePageValue(GetCurrentSettlement(), tab, n, [field](const CClimateValueRef& value, int) {
                const double number = ClimateNumber(value);
                if (ClimateValueKnown(number))
                    field->SetValue(number);
                else
                    field->SetNotGiven();
            });
        }
        else
        {
            edit->setText(held);
        }
        edit->setFocus(Qt::OtherFocusReason);
        if (!refusal.isEmpty())
            QMessageBox::warning(this, m_messages.GetTitle(), refusal, QMessageBox::Ok);
        else
            QMessageBox::critical(this, m_messages.GetTitle(),
                                  m_messages.GetText(MsgShownNotSaved)
                                      .arg(QuorelDatabase::ShortValue(m_currentSettlement.settlement),
                                           page->GetValueCaption(n), QuorelDatabase::ShortValue(text), held),
                                  QMessageBox::Ok);
        return false;
    }
    return true;
}

void CClimateDatabaseViewer::showCritical(int message)
{
    QMessageBox::critical(this, m_messages.GetTitle(), m_messages.GetText(message), QMessageBox::Ok);
}

bool CClimateDatabaseViewer::askQuestion(int message)
{
    return QMessageBox::question(this, m_messages.GetTitle(), m_messages.GetText(message),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

bool CClimateDatabaseViewer::IsModified() const
{
    if (!m_pDatabase)
        return false;
    // Not shown yet: nothing is held.
    if (!m_tracker.IsShown())
        return !m_pDatabase->GetCountries().empty();
    return m_tracker.Changed();
}

void CClimateDatabaseViewer::showEvent(QShowEvent* pEvent)
{
    if (!pEvent->spontaneous() && m_pDatabase)
    {
        m_heldCountries = m_pDatabase->GetCountries();
        m_tracker.MarkShown();
    }
    // Opened with its title bar on the screen, in the middle where it fits.
    if (!pEvent->spontaneous())
        if (const QScreen* shown = screen())
            QuorelAuxiliary::PlaceInArea(this, shown->availableGeometry());
    QDialog::showEvent(pEvent);
}

void CClimateDatabaseViewer::done(int result)
{
    // An edit under way ends with the window: a value typed and taken is
    // an edit the question below covers; a refused text goes without a
    // word, as in every other window that closes during an edit.
    endPageEdits();
    if (IsModified())
    {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, m_messages.GetTitle(), m_messages.GetText(MsgSaveQuestion),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
        {
            // The file could not be written: the window stays open, so
            // that the user can try again or take note of the edits.
            if (!SaveTables())
                return;
        }
        else if (answer == QMessageBox::No)
        {
            if (m_pDatabase)
                m_pDatabase->GetCountries() = m_heldCountries;
            forgetCurrentSettlement();
        }
        else
        {
            return;
        }
    }
    QDialog::done(result);
}

} // namespace QuorelClimateDatabase
