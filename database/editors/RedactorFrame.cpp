#include "RedactorFrame.h"

#include "FieldValue.h"
#include "ProjectFileText.h"
#include "RecordTracker.h"
#include "ShortTextDelegate.h"
#include "UserNumber.h"
#include "WidgetWidth.h"
#include "XmlValue.h"
#include "TypedNumber.h"
#include "ReferenceRanges.h"
#include "ShortValue.h"

#include <type_traits>

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QIcon>
#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QInputDialog>
#include <QIntValidator>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>

namespace QuorelRedactor
{

CMessage::CMessage()
{
    Add(MsgCaption, "Редактор базы данных");
    Add(MsgNotANumber, "Значение \"%1\" не является числом. Введите число %2, например 0,5 или 0.5.");
    Add(MsgNotAnInteger, "Значение \"%1\" не является целым числом. Введите целое число %2.");
    Add(MsgOutOfRange, "Значение \"%1\" вне допустимых пределов. Введите число %2.");
    Add(MsgValueRequired, "Значение не задано. Введите число %1.");
    Add(MsgCellRefused, "Значение в строке %1, столбце \"%2\" не принято. %3");
    Add(MsgDiscardChanges, "Изменения не сохранены. Закрыть редактор и отказаться от них?");
    Add(MsgRangeFromTo, "от %1 до %2");
    Add(MsgRangeAbove, "больше %1 и не больше %2");
    Add(MsgRowNamed, "Строка %1: %2");
    Add(MsgRowUnnamed, "Строка %1");
    Add(MsgMoreRows, "и ещё строк: %1");
    Add(MsgPartAboveTotal, "Расход в столбце \"%1\" (%2) больше общего расхода в столбце \"%3\" (%4): "
                           "расход горячей или холодной воды не может быть больше общего.");
    Add(MsgNotAMark, "Значение \"%1\" недопустимо. Введите \"+\" (стойкий), \"-\" (не устойчивый) или "
                     "оставьте ячейку пустой.");
    Add(MsgDropRefused, "Значение \"%1\" не принято и не сохранено. Перейти к другой записи и отказаться от него?");
    Add(MsgGroupNumberTaken, "Номер %1 уже задан для \"%2\"! Введите другой номер.");
    Add(MsgFieldRefused, "Значение поля \"%1\" не принято. %2");
    Add(MsgTypeNumberField, "Номер типа");
    Add(MsgNoDinFlow, "Не задан ни расход холодной, ни расход горячей воды. Введите хотя бы один расход, число %1.");
    Add(MsgEmptyName, "Название не может быть пустым!");
    Add(MsgNotAPicture, "Файл %1 не является изображением!");
    Add(MsgGroupNumberMissing, "Не задан номер типа \"%1\"! Введите номер типа (целое число от 0).");
    Add(MsgColonInOpening, "Знак \":\" в названии проема недопустим: он разделяет тип, материал и стекло.");
    Add(MsgDuplicateBore, "Строка с диаметром условного прохода \"%1\" уже существует!");
    Add(MsgDuplicateDevice, "Прибор \"%1\" уже существует!");
    Add(MsgCategoryExists, "Категория с таким именем уже существует!");
    Add(MsgCategoryNotFound, "Не удалось найти категорию %1!");
    Add(MsgDeleteCategory, "Подтверждаете удаление категории?");
}

CMessage& CMessage::Instance()
{
    static CMessage table;
    return table;
}

QString Caption()
{
    return CMessage::Instance().GetTitle();
}

CLevelTexts CategoryTexts(const QString& addTitle, const QString& renameTitle)
{
    const CMessage& messages = CMessage::Instance();
    return {addTitle, renameTitle, messages.GetText(MsgCategoryExists), messages.GetText(MsgCategoryNotFound),
            messages.GetText(MsgDeleteCategory)};
}

void SetupRedactorWindow(QDialog* dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setWindowIcon(QIcon(QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Images/Quorel.png")));
    // Every editor opens with its title bar on the screen.
    CentreOnScreen(dialog);
}

void CentreOnScreen(QDialog* dialog)
{
    QScreen* screen = nullptr;
    if (QWidget* parent = dialog->parentWidget())
        screen = parent->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QuorelAuxiliary::PlaceInArea(dialog, screen->availableGeometry());
}

void ShowInformation(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, Caption(), text, QMessageBox::Ok);
}

void ShowCritical(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, Caption(), text, QMessageBox::Ok);
}

bool Confirm(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, Caption(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           != QMessageBox::No;
}

bool AskName(QWidget* parent, const QString& title, const QString& defaultText, QString& name)
{
    QInputDialog input(parent);
    input.setWindowTitle(title);
    input.setLabelText(QCoreApplication::translate("QApplication", "Введите название:"));
    input.setInputMode(QInputDialog::TextInput);
    // A default too long to be read is shown as a message quotes it; kept
    // as it is shown, it is the default kept.
    const QString shownDefault = ShownText(defaultText);
    input.setTextValue(shownDefault);
    // Wide enough for the desktop to show the title whole and for the field
    // to show the name it starts with (up to most of a small screen). The
    // dialog takes its layout's width, so the field is widened.
    input.adjustSize();
    if (auto* field = input.findChild<QLineEdit*>())
    {
        const QMargins margins = input.layout() ? input.layout()->contentsMargins() : QMargins();
        const int wanted = std::max(QuorelAuxiliary::TitleBarWidth(title) - margins.left() - margins.right(),
                                    QuorelAuxiliary::LineEditWidthFor(field, shownDefault));
        field->setMinimumWidth(std::min(wanted, 900));
    }
    const bool ok = input.exec() == QDialog::Accepted;
    const QString text = input.textValue();
    if (!ok || (text == shownDefault && !defaultText.isEmpty()))
        return false;
    if (text.trimmed().isEmpty())
    {
        ShowInformation(parent, CMessage::Instance().GetText(MsgEmptyName));
        return false;
    }
    name = text;
    return true;
}

bool ReadDouble(const QString& text, double& value)
{
    return QuorelAuxiliary::ReadUserDouble(text, value);
}

bool ReadInt(const QString& text, int& value)
{
    return QuorelAuxiliary::ReadUserInt(text, value);
}

QString NumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // The shortest text that reads back as the value, without an exponent.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString RangeText(const QuorelDatabase::CNumberRange& range)
{
    const CMessage& messages = CMessage::Instance();
    return messages.GetText(range.minExcluded ? MsgRangeAbove : MsgRangeFromTo)
        .arg(QuorelAuxiliary::RangeBoundText(range.min), QuorelAuxiliary::RangeBoundText(range.max));
}

namespace
{

// The mark of a cell whose typed text was refused.
const int RefusedRole = Qt::UserRole + 81;
const char* const AsksBeforeDiscardProperty = "quorelAsksBeforeDiscard";
// The id field's refused number (its reason) and the combo item shown when
// a text was refused.
const char* const RefusedGroupIdProperty = "quorelRefusedGroupId";
const char* const ShownIndexProperty = "quorelShownIndex";

// The widgets of an editor window that every editor names alike.
QTableWidget* RecordTable(QWidget* window)
{
    return window ? window->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget")) : nullptr;
}

QLineEdit* IdField(QWidget* window)
{
    return window ? window->findChild<QLineEdit*>(QStringLiteral("m_lineEditId")) : nullptr;
}

// The level combos (m_pComboBox1 to m_pComboBox3) of the window itself.
QList<QComboBox*> LevelCombos(QWidget* window)
{
    QList<QComboBox*> combos;
    if (!window)
        return combos;
    for (const char* name : {"m_pComboBox1", "m_pComboBox2", "m_pComboBox3"})
    {
        auto* combo = window->findChild<QComboBox*>(QLatin1String(name));
        if (combo && combo->window() == window)
            combos << combo;
    }
    return combos;
}

// The entry the table shows when a text is refused: the combos' items.
void RememberShownEntry(QWidget* window)
{
    for (QComboBox* combo : LevelCombos(window))
        combo->setProperty(ShownIndexProperty, combo->currentIndex());
}

// The combos show again the entry whose text was refused.
void RestoreShownEntry(QWidget* window)
{
    for (QComboBox* combo : LevelCombos(window))
    {
        bool ok = false;
        const int index = combo->property(ShownIndexProperty).toInt(&ok);
        if (!ok || index == combo->currentIndex() || index < 0 || index >= combo->count())
            continue;
        const bool blocked = combo->blockSignals(true);
        combo->setCurrentIndex(index);
        combo->blockSignals(blocked);
    }
}

bool InRange(double value, const QuorelDatabase::CNumberRange& range)
{
    return QuorelDatabase::NumberFault(value, range).isEmpty();
}

} // namespace

QString CellRefusalText(const QTableWidget* table, int row, int column, const QString& reason)
{
    const QTableWidgetItem* header = table->horizontalHeaderItem(column);
    return CMessage::Instance()
        .GetText(MsgCellRefused)
        .arg(row + 1)
        .arg(header ? header->text() : QString::number(column + 1), reason);
}

void RefuseCell(QWidget* parent, QTableWidget* table, int row, int column, const QString& reason)
{
    if (const QuorelModuleSkeleton::CFieldValue* value = EditedCellValue(table, row, column))
    {
        // A text typed into the cell's editor: the cell, a view of the
        // cell's value, shows the value in force again, as the record keeps
        // it, and the refusal is said.
        SetCellText(table, row, column, value->Text());
        ShowInformation(parent, CellRefusalText(table, row, column, reason));
        ReturnToCell(table, row, column);
        return;
    }
    // A refused text is typed text: closing the editor asks before it goes.
    MarkCellRefused(table, row, column, reason);
    ShowInformation(parent, reason);
    ReturnToCell(table, row, column);
}

void ReturnToCell(QTableWidget* table, int row, int column)
{
    QPointer<QTableWidget> guarded(table);
    auto go = [guarded, row, column] {
        if (!guarded || row < 0 || column < 0 || row >= guarded->rowCount() || column >= guarded->columnCount())
            return;
        guarded->setCurrentCell(row, column);
        guarded->setFocus(Qt::OtherFocusReason);
    };
    go();
    // Once the committed edit has closed, unless the keyboard has left the
    // table since.
    QTimer::singleShot(0, table, [guarded, go] {
        QWidget* focus = QApplication::focusWidget();
        if (guarded && focus && (focus == guarded || guarded->isAncestorOf(focus)))
            go();
    });
}

void MarkCellRefused(QTableWidget* table, int row, int column, const QString& reason)
{
    RememberShownEntry(table->window());
    const bool blocked = table->blockSignals(true);
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
    {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setData(RefusedRole, true);
    item->setData(Qt::ToolTipRole, reason);
    item->setData(Qt::BackgroundRole, QBrush(QColor(255, 214, 214)));
    table->blockSignals(blocked);
}

void ClearCellRefusal(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item || !item->data(RefusedRole).toBool())
        return;
    const bool blocked = table->blockSignals(true);
    item->setData(RefusedRole, QVariant());
    item->setData(Qt::ToolTipRole, QVariant());
    item->setData(Qt::BackgroundRole, QVariant());
    table->blockSignals(blocked);
}

bool IsCellRefused(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item && item->data(RefusedRole).toBool();
}

bool MayDropRefusedText(QWidget* editor)
{
    QWidget* window = editor ? editor->window() : nullptr;
    QTableWidget* table = RecordTable(window);
    QLineEdit* idField = IdField(window);
    int refusedRow = -1;
    int refusedColumn = -1;
    for (int row = 0; table && refusedRow < 0 && row < table->rowCount(); ++row)
    {
        for (int column = 0; column < table->columnCount(); ++column)
        {
            if (IsCellRefused(table, row, column))
            {
                refusedRow = row;
                refusedColumn = column;
                break;
            }
        }
    }
    const bool idRefused = idField && IsGroupIdRefused(idField);
    if (refusedRow < 0 && !idRefused)
        return true;
    const QString text = refusedRow >= 0 ? CellText(table, refusedRow, refusedColumn) : idField->text();
    if (Confirm(editor, CMessage::Instance().GetText(MsgDropRefused, QuorelDatabase::ShortValue(text.trimmed()))))
    {
        ForgetRefusedTexts(window);
        return true;
    }
    RestoreShownEntry(window);
    if (refusedRow >= 0)
        ReturnToCell(table, refusedRow, refusedColumn);
    else
        idField->setFocus(Qt::OtherFocusReason);
    return false;
}

void ForgetRefusedTexts(QWidget* editor)
{
    QWidget* window = editor ? editor->window() : nullptr;
    if (QTableWidget* table = RecordTable(window))
    {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                ClearCellRefusal(table, row, column);
    }
    if (QLineEdit* idField = IdField(window))
        MarkGroupIdTaken(idField, -1, QString());
}

bool RefuseWhileCellsRefused(QWidget* parent, QTableWidget* table)
{
    for (int row = 0; row < table->rowCount(); ++row)
    {
        for (int column = 0; column < table->columnCount(); ++column)
        {
            if (!IsCellRefused(table, row, column))
                continue;
            table->setCurrentCell(row, column);
            ShowInformation(parent, CellRefusalText(table, row, column, table->item(row, column)->toolTip()));
            ReturnToCell(table, row, column);
            return true;
        }
    }
    return false;
}

bool RefuseStoredNumber(QWidget* parent, QTableWidget* table, int row, int column, double value,
                        const QuorelDatabase::CNumberRange& range)
{
    if (InRange(value, range))
        return false;
    const CMessage& messages = CMessage::Instance();
    const QString text = CellText(table, row, column).trimmed();
    MarkCellRefused(table, row, column,
                    text.isEmpty() ? messages.GetText(MsgValueRequired).arg(RangeText(range))
                                   : messages.GetText(MsgOutOfRange).arg(text, RangeText(range)));
    return RefuseWhileCellsRefused(parent, table);
}

bool RefuseStoredText(QWidget* parent, QTableWidget* table, int row, int column, const QString& text,
                      const QuorelDatabase::CNumberRange& range)
{
    if (QuorelDatabase::NumberFits(text, range))
        return false;
    const CMessage& messages = CMessage::Instance();
    const QString trimmed = text.trimmed();
    double number = 0.0;
    QString reason;
    if (trimmed.isEmpty())
        reason = messages.GetText(MsgValueRequired).arg(RangeText(range));
    else if (!ReadDouble(trimmed, number))
        reason = messages.GetText(MsgNotANumber).arg(trimmed, RangeText(range));
    else
        reason = messages.GetText(MsgOutOfRange).arg(trimmed, RangeText(range));
    return RefuseStoredCell(parent, table, row, column, reason);
}

bool RefuseStoredCell(QWidget* parent, QTableWidget* table, int row, int column, const QString& reason)
{
    MarkCellRefused(table, row, column, reason);
    return RefuseWhileCellsRefused(parent, table);
}

namespace
{

const char* const RecordsCompareProperty = "quorelRecordsCompare";

// The record tracker of an editor: its records as loaded (or last
// accepted) against its records now.
class CRecordsCompare : public QObject
{
public:
    explicit CRecordsCompare(QObject* parent) : QObject(parent) {}
    QuorelAuxiliary::CRecordTracker tracker;
};

const CRecordsCompare* RecordsCompareOf(const QWidget* window)
{
    return window ? static_cast<const CRecordsCompare*>(window->property(RecordsCompareProperty).value<QObject*>())
                  : nullptr;
}

// Whether the editor shows a refused text (kept as typed, marked) or a type
// number still being typed: typed text, which closing would throw away.
bool HoldsTypedText(const QWidget* window)
{
    auto* editor = const_cast<QWidget*>(window);
    if (QTableWidget* table = RecordTable(editor))
    {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (IsCellRefused(table, row, column))
                    return true;
    }
    const QLineEdit* idField = IdField(editor);
    if (!idField)
        return false;
    if (IsGroupIdRefused(idField))
        return true;
    const QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(idField);
    return value && value->IsEditing() && idField->text() != value->Text();
}

} // namespace

void AppendValue(QString& text, double value)
{
    // Every digit counts; a value not given (NaN) is the same as another.
    text += (std::isnan(value) ? QStringLiteral("nan") : QString::number(value == 0.0 ? 0.0 : value, 'g', 17))
        + QLatin1Char(';');
}

void AppendValue(QString& text, const QString& value)
{
    text += QString::number(value.size()) + QLatin1Char(':') + value;
}

void AppendValue(QString& text, const QStringList& value)
{
    AppendItems(text, value);
}

void AppendValue(QString& text, const QByteArray& value)
{
    // A picture by its bytes: their digest stands for them.
    text += QString::number(value.size()) + QLatin1Char('#')
        + QString::fromLatin1(QCryptographicHash::hash(value, QCryptographicHash::Sha1).toHex()) + QLatin1Char(';');
}

void AppendValue(QString& text, const QVariant& value)
{
    if (value.isNull())
    {
        text += QStringLiteral("null;");
        return;
    }
    text += QString::number(value.userType()) + QLatin1Char('/');
    if (value.userType() == QMetaType::QByteArray)
        AppendValue(text, value.toByteArray());
    else
        AppendValue(text, value.toString());
}

void AppendValue(QString& text, const CTextValue& value)
{
    double number = 0.0;
    // A number kept as text is the number it reads ("1.50" is "1.5").
    if (value.number && ReadDouble(value.text->trimmed(), number))
    {
        text += QLatin1Char('n');
        AppendValue(text, number);
        return;
    }
    AppendValue(text, *value.text);
}

void TrackRecordText(QWidget* editor, const QString& loaded, std::function<QString()> text)
{
    QWidget* window = editor ? editor->window() : nullptr;
    if (!window)
        return;
    delete RecordsCompareOf(window);
    auto* compare = new CRecordsCompare(window);
    compare->tracker.SetRecordText(std::move(text));
    compare->tracker.MarkShownText(loaded);
    window->setProperty(RecordsCompareProperty, QVariant::fromValue<QObject*>(compare));
    // Said to whatever drives every window (as a record dialog says it by
    // its class): this one asks before its changes go.
    window->setProperty(AsksBeforeDiscardProperty, true);
    // OK saves the records: they are then the ones compared with.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        QObject::connect(dialog, &QDialog::accepted, compare, [compare] { compare->tracker.MarkShown(); });
}

bool HasChanges(const QWidget* editor)
{
    const QWidget* window = editor ? editor->window() : nullptr;
    if (!window)
        return false;
    const CRecordsCompare* compare = RecordsCompareOf(window);
    return (compare && compare->tracker.Changed()) || HoldsTypedText(window);
}

bool MayDiscardChanges(QDialog* editor)
{
    if (!HasChanges(editor))
        return true;
    return Confirm(editor, CMessage::Instance().GetText(MsgDiscardChanges));
}

namespace
{

// Reads a cell with read (ReadDouble or ReadInt); notNumber: the message for
// a text that read refuses.
template <class T, class Read>
bool ReadCellInRange(QWidget* parent, QTableWidget* table, int row, int column,
                     const QuorelDatabase::CNumberRange& range, Read read, MessageNumber notNumber, T& value)
{
    const QString text = CellText(table, row, column);
    const CMessage& messages = CMessage::Instance();
    // The value object of a cell committed from its editor has the range
    // its column is read with, where the editor's field table declares no
    // field for the column.
    if (QuorelModuleSkeleton::CFieldValue* edited = EditedCellValue(table, row, column))
        if (qstrcmp(edited->Spec().key, UndeclaredColumnKey()) == 0)
            edited->SetRange(QuorelAuxiliary::CValueRange{range.min, range.max, std::is_integral<T>::value},
                             edited->Spec().decimals);
    T number = T();
    // An emptied cell names no text: the value must be given.
    if (text.trimmed().isEmpty())
    {
        RefuseCell(parent, table, row, column, messages.GetText(MsgValueRequired).arg(RangeText(range)));
        return false;
    }
    if (!read(text, number))
    {
        RefuseCell(parent, table, row, column, messages.GetText(notNumber).arg(QuorelDatabase::ShortValue(text), RangeText(range)));
        return false;
    }
    if (!InRange(double(number), range))
    {
        RefuseCell(parent, table, row, column, messages.GetText(MsgOutOfRange).arg(QuorelDatabase::ShortValue(text.trimmed()), RangeText(range)));
        return false;
    }
    ClearCellRefusal(table, row, column);
    value = number;
    // The cell shows the value as it is stored ("2,5" taken as 2.5 shows
    // 2.5), as it shows when the entry is shown again.
    const QString stored = std::is_integral<T>::value ? QString::number(number) : NumberText(double(number));
    if (text != stored)
        SetCellText(table, row, column, stored);
    return true;
}

} // namespace

bool ReadDoubleCell(QWidget* parent, QTableWidget* table, int row, int column,
                    const QuorelDatabase::CNumberRange& range, double& value)
{
    return ReadCellInRange(parent, table, row, column, range, ReadDouble, MsgNotANumber, value);
}

bool ReadIntCell(QWidget* parent, QTableWidget* table, int row, int column, const QuorelDatabase::CNumberRange& range,
                 int& value)
{
    return ReadCellInRange(parent, table, row, column, range, ReadInt, MsgNotAnInteger, value);
}

bool ReadNumberTextCell(QWidget* parent, QTableWidget* table, int row, int column,
                        const QuorelDatabase::CNumberRange& range, QString& value)
{
    const QString text = CellText(table, row, column);
    if (text.trimmed().isEmpty())
    {
        if (range.required)
        {
            RefuseCell(parent, table, row, column,
                       CMessage::Instance().GetText(MsgValueRequired).arg(RangeText(range)));
            return false;
        }
        ClearCellRefusal(table, row, column);
        value.clear();
        return true;
    }
    double number = 0.0;
    if (!ReadDoubleCell(parent, table, row, column, range, number))
        return false;
    // Kept as text: the digits typed, with a decimal point, are what is
    // stored and shown.
    value = text.trimmed();
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    if (CellText(table, row, column) != value)
        SetCellText(table, row, column, value);
    return true;
}

namespace
{

// Enter in a widget of an editor ends there: onEnter handles it and the key
// goes no further, so no button of the dialog is pressed. onLeave, when
// given, runs when the keyboard leaves the widget for another one of the
// same window (not for a message box or a popup).
class CEnterFilter : public QObject
{
public:
    CEnterFilter(QWidget* widget, std::function<void()> onEnter, std::function<void()> onLeave = {})
        : QObject(widget), m_widget(widget), m_onEnter(std::move(onEnter)), m_onLeave(std::move(onLeave))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget)
            return false;
        if (event->type() == QEvent::KeyPress)
        {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                return false;
            m_onEnter();
            return true;
        }
        if (event->type() == QEvent::FocusOut && m_onLeave)
        {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_onLeave();
        }
        return false;
    }

private:
    QWidget* m_widget;
    std::function<void()> m_onEnter;
    std::function<void()> m_onLeave;
};

// The most rows the delete question names one by one.
const int NamedRowsInQuestion = 10;

} // namespace

void SetupRecordTable(QTableWidget* table, CColumnField fields)
{
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->setSectionsClickable(true);
    // The item delegate has already committed an open cell edit; outside an
    // edit the current cell moves one row down.
    new CEnterFilter(table, [table] {
        if (QApplication::focusWidget() != table)
            return;
        const int row = table->currentRow();
        const int column = table->currentColumn();
        if (row >= 0 && row + 1 < table->rowCount() && column >= 0)
            table->setCurrentCell(row + 1, column);
    });
    auto* delegate = new CShortTextDelegate(table);
    delegate->SetColumnFields(std::move(fields));
    table->setItemDelegate(delegate);
    // No button of the editor is pressed by Enter: wherever the keyboard is
    // left (a message box closed, a button clicked), Enter goes nowhere but
    // into the table.
    QWidget* window = table->window();
    for (QPushButton* button : window->findChildren<QPushButton*>())
    {
        if (button->window() != window)
            continue;
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void EditCell(QTableWidget* table, int row, int column)
{
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return;
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
    {
        const bool blocked = table->blockSignals(true);
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
        table->blockSignals(blocked);
    }
    table->setCurrentCell(row, column);
    table->scrollToItem(item);
    table->setFocus(Qt::OtherFocusReason);
    if (item->flags() & Qt::ItemIsEditable)
        table->editItem(item);
}

void EditFirstCell(QTableWidget* table, int row)
{
    for (int column = 0; column < table->columnCount(); ++column)
    {
        if (!table->isColumnHidden(column))
        {
            EditCell(table, row, column);
            return;
        }
    }
}

void FocusAddedEntry(QWidget* editor)
{
    QWidget* window = editor ? editor->window() : nullptr;
    QTableWidget* table = RecordTable(window);
    if (table && table->rowCount() > 0)
    {
        EditFirstCell(table, 0);
        return;
    }
    if (QLineEdit* idField = IdField(window))
        idField->setFocus(Qt::OtherFocusReason);
}

QList<int> SelectedRows(const QTableWidget* table)
{
    QList<int> rows;
    if (!table->selectionModel())
        return rows;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
    {
        if (index.row() < table->rowCount() && !rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ConfirmRowsDelete(QWidget* parent, const QString& question, const QList<int>& rows,
                       const std::function<QString(int)>& nameOfRow)
{
    const CMessage& messages = CMessage::Instance();
    QStringList lines;
    lines << question;
    for (int i = 0; i < rows.size() && i < NamedRowsInQuestion; ++i)
    {
        const QString name = nameOfRow ? nameOfRow(rows[i]).simplified() : QString();
        lines << (name.isEmpty() ? messages.GetText(MsgRowUnnamed).arg(rows[i] + 1)
                                 : messages.GetText(MsgRowNamed).arg(rows[i] + 1).arg(name));
    }
    if (rows.size() > NamedRowsInQuestion)
        lines << messages.GetText(MsgMoreRows).arg(rows.size() - NamedRowsInQuestion);
    return Confirm(parent, lines.join(QLatin1Char('\n')));
}

QString DeleteEntryQuestion(const QString& question, const QString& name)
{
    const QString shown = name.simplified();
    return shown.isEmpty() ? question : question + QLatin1Char('\n') + QuorelDatabase::ShortValue(shown);
}

void ClearTable(QTableWidget* table)
{
    const bool blocked = table->blockSignals(true);
    for (int n = table->rowCount(); n > 0; --n)
        table->removeRow(0);
    table->blockSignals(blocked);
}

void SetCellText(QTableWidget* table, int row, int column, const QString& text)
{
    const bool blocked = table->blockSignals(true);
    if (QTableWidgetItem* item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
    table->blockSignals(blocked);
}

QString CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

namespace
{

// Narrows the columns that are wider than their header's text, each by its
// share of what lies beyond the view, so that every column header is in
// view where the view is wide enough for all of them side by side.
void FitColumnsToView(QTableWidget* table)
{
    QHeaderView* header = table->horizontalHeader();
    const int room = std::min(table->viewport()->width(), header->viewport()->width());
    int total = 0;
    int slack = 0;
    QVector<int> spare(header->count(), 0);
    for (int column = 0; column < header->count(); ++column)
    {
        if (header->isSectionHidden(column))
            continue;
        total += header->sectionSize(column);
        // What the header's text needs: its widest line and the margins.
        int text = 0;
        for (const QString& line :
             table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split(QLatin1Char('\n')))
            text = std::max(text, header->fontMetrics().horizontalAdvance(line));
        const int needed = text + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
        if (header->sectionResizeMode(column) == QHeaderView::Interactive)
            spare[column] = std::max(0, header->sectionSize(column) - needed);
        slack += spare[column];
    }
    // Less the frame line the view draws at its right edge.
    const int excess = total - room + 1;
    if (excess <= 0 || slack < excess)
        return;
    for (int column = 0; column < header->count(); ++column)
    {
        if (spare[column] == 0 || header->sectionResizeMode(column) != QHeaderView::Interactive)
            continue;
        // Rounded up, so that the columns end within the view.
        const int cut = static_cast<int>((static_cast<qint64>(excess) * spare[column] + slack - 1) / slack);
        header->resizeSection(column, header->sectionSize(column) - std::min(cut, spare[column]));
    }
}

// Fits a table's columns again whenever its view changes size.
class CColumnFitter : public QObject
{
public:
    explicit CColumnFitter(QTableWidget* table) : QObject(table), m_table(table)
    {
        table->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_table->viewport())
        {
            m_table->resizeColumnsToContents();
            FitColumnsToView(m_table);
            // Once the view has laid out its scroll bars and header.
            QPointer<QTableWidget> table(m_table);
            QTimer::singleShot(0, this, [table] {
                if (table)
                    FitColumnsToView(table);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget* m_table;
};

} // namespace

void FitTable(QTableWidget* table)
{
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    if (!table->property("quorelColumnFitter").toBool())
    {
        table->setProperty("quorelColumnFitter", true);
        new CColumnFitter(table);
    }
    FitColumnsToView(table);
}

namespace
{

// A name as its combo item: the text shown (a text too long to be read is
// shown as a message quotes it, so that neither the item nor the combo's
// size hint holds a damaged name of a megabyte) and the whole name as the
// item's data.
void InsertComboName(QComboBox* combo, int index, const QString& name)
{
    combo->insertItem(index, ShownText(name), name);
}

} // namespace

void SetComboItems(QComboBox* combo, const QStringList& names)
{
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (const QString& name : names)
        InsertComboName(combo, combo->count(), name);
    combo->blockSignals(blocked);
}

void ClearCombo(QComboBox* combo)
{
    SetComboItems(combo, QStringList());
}

void AppendComboItem(QComboBox* combo, const QString& name)
{
    const bool blocked = combo->blockSignals(true);
    InsertComboName(combo, combo->count(), name);
    combo->setCurrentIndex(combo->count() - 1);
    combo->blockSignals(blocked);
}

void ReplaceCurrentComboItem(QComboBox* combo, const QString& name)
{
    const bool blocked = combo->blockSignals(true);
    const int index = combo->currentIndex();
    combo->removeItem(index);
    InsertComboName(combo, index, name);
    combo->setCurrentIndex(index);
    combo->blockSignals(blocked);
}

void RemoveCurrentComboItem(QComboBox* combo)
{
    const bool blocked = combo->blockSignals(true);
    combo->removeItem(combo->currentIndex());
    combo->blockSignals(blocked);
}

QString ComboItemName(const QComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        return QString();
    const QVariant name = combo->itemData(index);
    return name.userType() == QMetaType::QString ? name.toString() : combo->itemText(index);
}

QString ComboName(const QComboBox* combo)
{
    return ComboItemName(combo, combo->currentIndex());
}

int FindComboName(const QComboBox* combo, const QString& name)
{
    for (int index = 0; index < combo->count(); ++index)
    {
        if (ComboItemName(combo, index) == name)
            return index;
    }
    return -1;
}

bool ChooseComboItem(QComboBox* combo, const QString& name)
{
    const int index = FindComboName(combo, name);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

namespace
{

// "Номер 1 уже задан для ...".
QString GroupNumberTakenText(int number, const QString& holder)
{
    return CMessage::Instance().GetText(MsgGroupNumberTaken).arg(number).arg(QuorelDatabase::ShortValue(holder));
}

// The refused number of an id field said (once, while no box of it is open).
void SayGroupIdRefused(QLineEdit* edit)
{
    static bool saying = false;
    if (!IsGroupIdRefused(edit) || saying)
        return;
    QScopedValueRollback<bool> once(saying, true);
    ShowInformation(edit->window(), edit->property(RefusedGroupIdProperty).toString());
    edit->setFocus(Qt::OtherFocusReason);
}

} // namespace

namespace
{

// The field of type numbers: a whole number from 0, or empty for a group
// without a number.
const QuorelModuleSkeleton::CFieldSpec& TypeNumberField()
{
    static const QuorelModuleSkeleton::CFieldSpec field = [] {
        static const QByteArray caption = CMessage::Instance().GetText(MsgTypeNumberField).toUtf8();
        const QuorelDatabase::CNumberRange& range = QuorelDatabase::Ranges::TypeNumber;
        QuorelModuleSkeleton::CFieldSpec spec;
        spec.key = "groupId";
        spec.caption = caption.constData();
        spec.range = {range.min, range.max, true};
        spec.decimals = 0;
        spec.optional = true;
        return spec;
    }();
    return field;
}

} // namespace

QuorelModuleSkeleton::CFieldValue* GroupIdValue(QLineEdit* edit)
{
    using QuorelModuleSkeleton::CFieldValue;
    if (!edit)
        return nullptr;
    if (CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(edit))
        return value;
    auto* value = new CFieldValue(TypeNumberField(), edit);
    value->SetTitle(Caption());
    // Enter ends the edit (a refused text is said by the value, which shows
    // the number in force again; a number another group holds is said
    // here) and goes no further. The value's own view sees the key first.
    new CEnterFilter(edit, [edit, value] {
        if (value->FinishEdit())
            SayGroupIdRefused(edit);
    });
    value->Bind(edit);
    // Leaving the field: not when a message box or another window took the
    // keyboard.
    QObject::connect(edit, &QLineEdit::editingFinished, value, [edit] {
        if (edit->window()->isActiveWindow())
            SayGroupIdRefused(edit);
    });
    return value;
}

void SetupGroupIdField(QLineEdit* edit)
{
    // Whatever is typed stays as typed until the edit ends ("2.5" is never
    // 25): the end of an edit (Enter, or the keyboard leaving the field)
    // refuses a text that is no type number and says a number another group
    // holds.
    GroupIdValue(edit);
}

void ShowGroupId(QLineEdit* edit, int groupId)
{
    QuorelModuleSkeleton::CFieldValue* value = GroupIdValue(edit);
    if (groupId < 0)
        value->SetNotGiven();
    else
        value->SetValue(groupId);
    MarkGroupIdTaken(edit, -1, QString());
}

void MarkGroupIdTaken(QLineEdit* edit, int groupId, const QString& groupName)
{
    if (groupName.isEmpty())
    {
        if (!IsGroupIdRefused(edit))
            return;
        edit->setProperty(RefusedGroupIdProperty, QVariant());
        edit->setToolTip(QString());
        edit->setStyleSheet(QString());
        return;
    }
    RememberShownEntry(edit->window());
    const QString reason = GroupNumberTakenText(groupId, groupName);
    edit->setProperty(RefusedGroupIdProperty, reason);
    edit->setToolTip(reason);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 214, 214); }"));
    // A refused number is typed text: closing the editor asks before it goes
    // (HasChanges).
}

bool IsGroupIdRefused(const QLineEdit* edit)
{
    return edit && edit->property(RefusedGroupIdProperty).isValid();
}

bool RefuseWhileGroupIdRefused(QWidget* parent, QLineEdit* idField)
{
    // A number still being typed ends first, as leaving the field ends it.
    if (QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(idField))
    {
        if (!value->FinishEdit())
        {
            idField->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (!IsGroupIdRefused(idField))
        return false;
    ShowInformation(parent, idField->property(RefusedGroupIdProperty).toString());
    idField->setFocus(Qt::OtherFocusReason);
    idField->selectAll();
    return true;
}

void ShowGroupNumberTaken(QWidget* parent, QLineEdit* idField, int number, const QString& holder)
{
    ShowInformation(parent, GroupNumberTakenText(number, holder));
    idField->setFocus(Qt::OtherFocusReason);
    idField->selectAll();
}

void ShowGroupNumberMissing(QWidget* parent, QComboBox* combo, QLineEdit* idField, const QString& name)
{
    ChooseComboItem(combo, name);
    ShowInformation(parent, CMessage::Instance().GetText(MsgGroupNumberMissing, QuorelDatabase::ShortValue(name)));
    idField->setFocus();
}

int ReadGroupId(const QString& text)
{
    int value = -1;
    if (!ReadInt(text, value) || value < 0)
        return -1;
    return value;
}

QPixmap DecodeSketch(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QPixmap();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

QByteArray EncodeSketch(const QPixmap& picture, const char* format)
{
    QByteArray bytes;
    if (picture.isNull() || picture.width() == 0)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture.toImage()))
        bytes.clear();
    return bytes;
}

bool AskSketchFile(QWidget* parent, const QString& filter, const char* format, QPixmap& picture, QByteArray& bytes)
{
    const QString path = QFileDialog::getOpenFileName(parent, QCoreApplication::translate("QApplication", "Открыть эскиз"),
                                                      QuorelAuxiliary::ApplicationDir(), filter);
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    const QPixmap loaded = QPixmap::fromImage(image);
    const QByteArray encoded = EncodeSketch(loaded, format);
    if (loaded.isNull() || encoded.isEmpty())
    {
        ShowInformation(parent, CMessage::Instance().GetText(MsgNotAPicture, path));
        return false;
    }
    picture = loaded;
    bytes = encoded;
    return true;
}

void SetSketchCell(QTableWidget* table, int row, int column, const QByteArray& bytes, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::DecorationRole, DecodeSketch(bytes));
    const bool blocked = table->blockSignals(true);
    table->setItem(row, column, item);
    table->blockSignals(blocked);
}

void SetSketchPicture(QTableWidget* table, int row, int column, const QPixmap& picture)
{
    const bool blocked = table->blockSignals(true);
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
    {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setData(Qt::DecorationRole, picture);
    table->blockSignals(blocked);
}

void AddSketchActions(QTableWidget* table, QDialog* editor, const char* addSlot, const char* deleteSlot)
{
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* add = new QAction(QCoreApplication::translate("QApplication", "Добавить эскиз"), editor);
    auto* remove = new QAction(QCoreApplication::translate("QApplication", "Удалить эскиз"), editor);
    QObject::connect(add, SIGNAL(triggered()), editor, addSlot);
    QObject::connect(remove, SIGNAL(triggered()), editor, deleteSlot);
    table->addAction(add);
    table->addAction(remove);
}

} // namespace QuorelRedactor
