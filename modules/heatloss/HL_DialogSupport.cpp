#include "HL_DialogSupport.h"

#include "HL_ListRoutines.h"
#include "HL_StepPages.h"
#include "UserNumber.h"

#include "FieldRange.h"
#include "FieldWidth.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <cmath>

namespace QuorelHeatLoss
{

void SetResultLook(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->setReadOnly(true);
    SetResultEditColours(edit);
}

void PrepareElementTable(QTableWidget* table)
{
    if (!table)
        return;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnHidden(0, true);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void CentreOnScreen(QWidget* dialog, const QWidget* reference)
{
    if (!dialog)
        return;
    QScreen* screen = reference ? reference->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    dialog->move(area.left() + (area.width() - dialog->width()) / 2,
                 area.top() + (area.height() - dialog->height()) / 2);
}

QString FormatValue(double value)
{
    return QuorelAuxiliary::ShownNumber(std::isfinite(value) ? value : 0.0, 2);
}

QuorelModuleSkeleton::CFieldGuard FieldTexts(CMessage& messages)
{
    return QuorelModuleSkeleton::ModuleFieldTexts(messages, kMessageNotNumber);
}

namespace
{
const char* const ShownValueProperty = "heatLossShownValue";
const char* const ShownTextProperty = "heatLossShownText";
// Set while an edit the user started is under way.
const char* const EditStartedProperty = "heatLossEditStarted";

// Runs the dialog's `begin` at the first key of an edit, before the key
// changes the text.
class CEditStart : public QObject
{
public:
    CEditStart(QLineEdit* edit, std::function<void()> begin) : QObject(edit), m_edit(edit), m_begin(std::move(begin))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit)
        {
            if (event->type() == QEvent::FocusIn)
                m_edit->setProperty(EditStartedProperty, QVariant());
            else if (event->type() == QEvent::KeyPress && !m_edit->isReadOnly()
                     && !m_edit->property(EditStartedProperty).toBool())
            {
                m_edit->setProperty(EditStartedProperty, true);
                if (m_begin)
                    m_begin();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_edit;
    std::function<void()> m_begin;
};
} // namespace

QString FieldCaption(const QLabel* label)
{
    if (!label)
        return QString();
    QString caption = label->text();
    if (Qt::mightBeRichText(caption))
        caption = QTextDocumentFragment::fromHtml(caption).toPlainText();
    caption = caption.simplified();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' ')))
        caption.chop(1);
    return caption;
}

void GuardDialogField(QLineEdit* edit, const QLabel* label, QuorelAuxiliary::CValueRange range, CMessage& messages,
                      const CFieldEditHooks& hooks)
{
    QuorelModuleSkeleton::CFieldGuard guard = FieldTexts(messages);
    guard.emptyAllowed = true;
    // The caption is read when the message is said, in the language shown.
    guard.message = [&messages, label = QPointer<const QLabel>(label)](QuorelModuleSkeleton::FieldRefusal refusal,
                                                                        const QString& text,
                                                                        QuorelAuxiliary::CValueRange bounds) {
        using QuorelModuleSkeleton::FieldNumber;
        using QuorelModuleSkeleton::FieldRefusal;
        QString reason;
        if (refusal == FieldRefusal::OutOfRange)
            reason = QuorelModuleSkeleton::FieldNumberMessage(FieldNumber::OutOfRange, text, bounds);
        else if (refusal == FieldRefusal::NotWhole)
            reason = QuorelModuleSkeleton::FieldNumberMessage(FieldNumber::NotWhole, text, bounds);
        else
            reason = messages.GetText(kMessageNotNumber, text.trimmed());
        const QString caption = FieldCaption(label.data());
        return caption.isEmpty() ? reason : messages.GetText(kMessageFieldRefused).arg(caption, reason);
    };
    // An edit taken with another text than the value shown makes the typed
    // number the field's value.
    guard.taken = [edit] {
        edit->setProperty(EditStartedProperty, QVariant());
        if (edit->property(ShownTextProperty).toString() != edit->text())
        {
            edit->setProperty(ShownTextProperty, QVariant());
            edit->setProperty(ShownValueProperty, QVariant());
        }
    };
    if (hooks.refused)
        // The field's text is back (set as if typed); the record the dialog
        // kept when the edit began is taken back with every field and
        // result it shows.
        guard.inForce = [edit, refused = hooks.refused] {
            if (edit->property(EditStartedProperty).toBool())
            {
                edit->setProperty(EditStartedProperty, QVariant());
                refused();
            }
            return edit->text();
        };
    QuorelModuleSkeleton::GuardNumberField(edit, range, guard);
    if (hooks.begin)
        new CEditStart(edit, hooks.begin);
}

void CKeptFieldTexts::Keep(const std::vector<QLineEdit*>& edits)
{
    m_kept.clear();
    for (QLineEdit* edit : edits)
        if (edit)
            m_kept.push_back({edit, edit->text(), edit->property(ShownValueProperty),
                              edit->property(ShownTextProperty)});
}

void CKeptFieldTexts::PutBack() const
{
    for (const CKept& kept : m_kept)
    {
        QLineEdit* edit = kept.edit.data();
        if (!edit)
            continue;
        edit->setProperty(ShownValueProperty, kept.value);
        edit->setProperty(ShownTextProperty, kept.shownText);
        if (edit->text() != kept.text)
        {
            const QSignalBlocker blocker(edit);
            edit->setText(kept.text);
        }
        QuorelModuleSkeleton::RememberFieldTexts(edit);
    }
}

void ShowFieldValue(QLineEdit* edit, double value)
{
    if (!edit)
        return;
    const QString text = FormatValue(value);
    // Set before the text, so that a handler following the field reads the
    // value itself.
    edit->setProperty(ShownValueProperty, value);
    edit->setProperty(ShownTextProperty, text);
    // A field the dialog shows anew has no edit under way.
    edit->setProperty(EditStartedProperty, QVariant());
    edit->setText(text);
}

bool FieldValue(const QLineEdit* edit, double& value)
{
    if (!edit)
        return false;
    const QVariant shown = edit->property(ShownValueProperty);
    if (shown.isValid() && edit->text() == edit->property(ShownTextProperty).toString())
    {
        value = shown.toDouble();
        return true;
    }
    return QuorelModuleSkeleton::GuardedFieldValue(edit, value);
}

void ShowInformation(QWidget* parent, CMessage& messages, int number)
{
    QMessageBox::information(parent, messages.GetTitle(), messages.GetText(number), QMessageBox::Ok);
}

void ShowCritical(QWidget* parent, CMessage& messages, int number, const QString& argument)
{
    QMessageBox::critical(parent, messages.GetTitle(), messages.GetText(number, argument), QMessageBox::Ok);
}

bool AskQuestion(QWidget* parent, CMessage& messages, int number)
{
    return QMessageBox::question(parent, messages.GetTitle(), messages.GetText(number),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void FillOpeningTable(QTableWidget* table, const TEmbrasureSet& openings)
{
    ClearTableRows(table);
    for (const CEmbrasureData& opening : openings)
    {
        table->insertRow(table->rowCount());
        SetEmbrasureTableRow(table, table->rowCount() - 1, opening, false);
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

namespace
{
// The opening of the table's current row; false without a row, and after
// message 23 when the set lacks it.
bool CurrentOpening(QWidget* parent, CMessage& messages, QTableWidget* table, const TEmbrasureSet& openings,
                    int& row, TEmbrasureSet::const_iterator& found)
{
    row = table->currentRow();
    if (row < 0 || !table->item(row, 0))
        return false;
    found = openings.find(CEmbrasureData(table->item(row, 0)->text().toUInt()));
    if (found != openings.end())
        return true;
    ShowCritical(parent, messages, 23, table->item(row, 1) ? table->item(row, 1)->text() : QString());
    return false;
}

// The openings of the set, the one being replaced taken out and the new one
// put in, fit into the element (equality fits).
bool OpeningFits(QWidget* parent, CMessage& messages, const TEmbrasureSet& openings, double removed,
                 double added, double grossArea, int tooLarge)
{
    CEmbrasureTotals start;
    start.RemovedSquare = removed;
    start.AddedSquare = added;
    start.ElementSquare = grossArea;
    if (!CopyOpeningsWithResults(openings.begin(), openings.end(), start).ExceedsElement())
        return true;
    ShowInformation(parent, messages, tooLarge);
    return false;
}
} // namespace

bool AddOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                double grossArea, const CEmbrasureData& defaultOpening, int tooLarge, const TOpeningDialogRun& run,
                bool upperHeightShown)
{
    // The first opening is proposed from the default, later ones copy the last.
    CEmbrasureData proposal = openings.empty() ? defaultOpening : *openings.rbegin();
    if (!upperHeightShown)
        proposal.EmbrasureUpperHeight = 0.0;
    CEmbrasureData opening;
    if (!run(proposal, opening))
        return false;
    opening.EmbrasureId = unsigned(NextFreeEmbrasureId(openings));
    if (!OpeningFits(parent, messages, openings, 0.0, opening.EmbrasureSquare, grossArea, tooLarge))
        return false;
    table->insertRow(table->rowCount());
    SetEmbrasureTableRow(table, table->rowCount() - 1, opening);
    openings.insert(opening);
    return true;
}

bool ModifyOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                   double grossArea, int tooLarge, const TOpeningDialogRun& run)
{
    int row = -1;
    TEmbrasureSet::const_iterator found;
    if (!CurrentOpening(parent, messages, table, openings, row, found))
        return false;
    CEmbrasureData changed;
    if (!run(*found, changed))
        return false;
    if (!OpeningFits(parent, messages, openings, found->EmbrasureSquare, changed.EmbrasureSquare, grossArea,
                     tooLarge))
        return false;
    SetEmbrasureTableRow(table, row, changed);
    openings.erase(found);
    openings.insert(changed);
    return true;
}

bool DeleteOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings)
{
    if (table->currentRow() < 0 || !AskQuestion(parent, messages, 5))
        return false;
    int row = -1;
    TEmbrasureSet::const_iterator found;
    if (!CurrentOpening(parent, messages, table, openings, row, found))
        return false;
    table->removeRow(row);
    openings.erase(found);
    return true;
}

void ShowLayerList(const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& materials,
                   const QuorelMaterialDatabase::TLayerSet& layers, QWidget* parent)
{
    Q_UNUSED(materials);
    auto tr = [](const char* text) { return QApplication::translate("CMaterialDatabase", text); };
    QDialog window(parent);
    window.setWindowFlags(window.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    window.setWindowTitle(tr("Состав конструкции"));
    window.resize(640, 300);
    auto* layout = new QVBoxLayout(&window);
    auto* table = new QTableWidget(int(layers.size()), 3, &window);
    table->setObjectName(QStringLiteral("m_pLayersTable"));
    table->setHorizontalHeaderLabels({tr("Материал"), tr("Толщина, см"), tr("Теплопроводность, Вт/(м К)")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The material takes what the numbers leave; a long name is shortened,
    // whole in its tool tip.
    QuorelModuleSkeleton::GiveRestToColumn(table, table->horizontalHeader(), 0);
    int row = 0;
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        auto* name = new QTableWidgetItem(layer.LayerMaterial);
        name->setToolTip(layer.LayerMaterial);
        table->setItem(row, 0, name);
        table->setItem(row, 1, new QTableWidgetItem(FormatValue(layer.Thickness)));
        table->setItem(row, 2, new QTableWidgetItem(QuorelAuxiliary::ShownNumber(layer.Lambda, 3)));
        ++row;
    }
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    window.exec();
}

} // namespace QuorelHeatLoss
