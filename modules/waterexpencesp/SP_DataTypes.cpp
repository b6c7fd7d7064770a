/*
 * Turns a section's calculated results into the text a user reads, and holds small rules about
 * consumers, section names and table widgets. The calculation leaves a value and three flags per
 * field; designValueText combines them into a number with footnote signs or a dash, and
 * designValueNotes explains those signs from the recorded table lookups. Both read the results as
 * they stand, so the section has to be calculated first. The consumer tests steer that calculation
 * by matching group names, while the identifier and numbering helpers serve new records. The
 * functions keep no state between calls apart from constant brushes and words.
 */
#include "SP_DataTypes.h"

#include "FieldValue.h"

#include "UserNumber.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QTableWidget>

#include <algorithm>

namespace QuorelWaterExpenceSP
{

QString reconstructedMark()
{
    return QStringLiteral("*");
}

// The asterisk is written out here instead of being taken from reconstructedMark, so the two must
// change together.
QString reconstructedNote()
{
    return QStringLiteral("* Значение определено по восстановленной (не опубликованной) строке таблицы расходов "
                          "и не является нормативным");
}

QString belowTableMark()
{
    return QStringLiteral("\u2020");
}

QString undeterminedText()
{
    return QStringLiteral("\u2014");
}

QString designValueMarks(const SectionResults& results, int field)
{
    QString marks;
    // The dash stands for a missing value, so no sign may follow it, even when the reconstructed
    // flag is set as well.
    if (results.isUndetermined(field))
        return marks;
    if (results.isReconstructed(field))
        marks += reconstructedMark();
    if (results.isBelowTable(field))
        marks += belowTableMark();
    return marks;
}

QString designValueText(const SectionResults& results, int field)
{
    // This check must come first: isUndetermined answers false for an index out of range, and
    // values[field] below would then read outside the array.
    if (field < 0 || field >= SectionResults::FieldCount)
        return QString();
    // The calculation stores 0 in undetermined fields, so without this branch a missing value
    // would read as a real zero flow.
    if (results.isUndetermined(field))
        return undeterminedText();
    return flowText(results.values[field]) + designValueMarks(results, field);
}

QString flowText(double value)
{
    return QuorelModuleSkeleton::ResultText(value);
}

namespace
{

// A count as the notes say it: the digits it has (a decimal point). Flows
// are said as the page, the dialog and the report show them (flowText).
QString noteNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Zeros are cut only after a decimal point; otherwise 100 would shrink to 1. With two
    // decimals, 12.50 becomes 12.5, and 3.00 loses its zeros and then the bare point.
    if (text.contains(QLatin1Char('.')))
    {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// What the norm gives by devices, and what to enter instead.
QString byDevicesReason()
{
    return QStringLiteral("По приборам нормы дают только часовой расход прибора q0,hr (при его работе), а не "
                          "средний: средние часовые и суточные расходы не определены, таблица взята по q0,hr.");
}

QString byDevicesRemedy()
{
    return QStringLiteral("Задайте потребителей участка «По потребителям»: число потребителей (жителей, мест) с их "
                          "нормой и число приборов.");
}

} // namespace

// One consumer counted by devices with a non-zero number of devices sets byDevices, so a mixed
// section gets the q0,hr wording too.
QString specificFlowName(const SectionResults& results)
{
    return results.byDevices ? QStringLiteral("Удельный часовой расход по q0,hr")
                             : QStringLiteral("Удельный средний часовой расход");
}

QString specificFlowTitle(const SectionResults& results)
{
    return results.byDevices ? QStringLiteral("Удельный часовой по q0,hr, л/ч")
                             : QStringLiteral("Удельный средний часовой, л/ч");
}

QStringList byDevicesNotes()
{
    return {undeterminedText() + QLatin1Char(' ') + byDevicesReason(), byDevicesRemedy()};
}

QString byDevicesAdvice()
{
    return byDevicesReason() + QLatin1Char(' ') + byDevicesRemedy();
}

QStringList designValueNotes(const SectionResults& results)
{
    QStringList notes;
    if (results.anyReconstructed())
        notes << reconstructedNote();
    // The words follow the order of SectionResults::Lookup (total, cold, hot), because the loop
    // index picks both the word and the lookup.
    static const char* const kinds[SectionResults::LookupCount] = {"общий", "ХВС", "ГВС"};
    const QString specific = specificFlowName(results);
    // The three lookups share one device count, so a count outside the table is reported once and
    // not for each kind of water.
    bool devicesSaid = false;
    for (int lookup = 0; lookup < SectionResults::LookupCount; ++lookup)
    {
        const FlowTableUse& use = results.lookups[std::size_t(lookup)];
        const QString kind = QString::fromUtf8(kinds[lookup]);
        if (use.fit == FlowTableUse::BeyondTable && use.devicesBeyond())
        {
            if (!devicesSaid)
                notes << undeterminedText()
                             + QStringLiteral(" Число приборов N = %1 вне таблицы расчётных расходов (N от %2 до %3): "
                                              "секундные и максимальные часовые расходы не определены.")
                                   .arg(noteNumber(use.devices, 0), noteNumber(use.lowestDevices, 0),
                                        noteNumber(use.highestDevices, 0));
            // Later lookups with the same fault still enter this branch and add nothing, which
            // keeps them out of the flow message below.
            devicesSaid = true;
        }
        else if (use.fit == FlowTableUse::BeyondTable)
        {
            // Here the device count fits the table and the specific flow does not, so the note
            // gives the flow range that holds at this count.
            notes << undeterminedText()
                         + QStringLiteral(" %6 (%1) q = %2 л/ч вне таблицы расчётных расходов (при N = %3 q от %4 "
                                          "до %5 л/ч): секундный и максимальный часовой расходы (%1) не определены.")
                               .arg(kind, flowText(use.flow), noteNumber(use.devices, 0), flowText(use.lowestFlow),
                                    flowText(use.highestFlow), specific);
        }
        else if (use.fit == FlowTableUse::BelowTable)
        {
            notes << belowTableMark()
                         + QStringLiteral(" %4 (%1) q = %2 л/ч меньше наименьшего в таблице расчётных расходов "
                                          "(%3 л/ч): секундный и максимальный часовой расходы (%1) приняты при q = %3 "
                                          "л/ч.")
                               .arg(kind, flowText(use.flow), flowText(use.lowestFlow), specific);
        }
    }
    if (results.byDevices)
        notes << byDevicesNotes();
    return notes;
}

// A case-sensitive substring match on the group name alone, whatever the calculation type.
// Rewording the stored group names would turn these consumers into ordinary ones in the
// calculation.
bool isWateringConsumer(const ConsumerParams& consumer)
{
    return consumer.ConsumerGroup.contains(QStringLiteral("Расход воды на поливку"))
           || consumer.ConsumerGroup.contains(QStringLiteral("Заливка поверхности катка"));
}

bool isPoolRefillConsumer(const ConsumerParams& consumer)
{
    return consumer.ConsumerGroup.contains(QStringLiteral("Плавательные бассейны"))
           && consumer.ConsumerSubGroup.contains(QStringLiteral("пополнение бассейна"));
}

// The probe object carries only an identifier, which is enough because the set orders by it alone.
// Gaps are filled first: with 1, 2 and 4 in use the result is 3.
unsigned nextConsumerId(const std::set<ConsumerParams>& consumers)
{
    unsigned id = 1;
    while (consumers.count(ConsumerParams(id)) != 0)
        ++id;
    return id;
}

unsigned nextCirculationId(const std::set<SectionCirculation>& circulations)
{
    unsigned id = 1;
    while (circulations.count(SectionCirculation(id)) != 0)
        ++id;
    return id;
}

qint64 largestSectionNumber(const std::set<Section>& sections)
{
    qint64 largest = 0;
    for (const Section& section : sections)
    {
        const QStringList parts = section.SectionName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const int number = parts.isEmpty() ? 0 : parts.last().toInt(&ok, 10);
        // A last word that is no integer, or one too large for int, leaves ok false and is
        // skipped. A negative number parses but cannot lower the starting 0.
        if (ok)
            largest = std::max<qint64>(largest, number);
    }
    return largest;
}

QString numberedSectionName(qint64 number)
{
    return QStringLiteral("Участок %1").arg(number);
}

void clearComboSilently(QComboBox* combo)
{
    const bool wasBlocked = combo->blockSignals(true);
    // The index only counts the removals; the first entry goes each time as the rest move up.
    for (int i = combo->count(); i > 0; --i)
        combo->removeItem(0);
    combo->blockSignals(wasBlocked);
}

void clearTableSilently(QTableWidget* table)
{
    const bool wasBlocked = table->blockSignals(true);
    for (int i = table->rowCount(); i > 0; --i)
        table->removeRow(0);
    table->blockSignals(wasBlocked);
}

// The caller owns the returned item until it is placed in a table.
QTableWidgetItem* makeStripedItem(int row, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    static const QBrush even(QColor(240, 240, 240));
    static const QBrush odd(QColor(230, 230, 230));
    item->setBackground(row % 2 == 1 ? odd : even);
    return item;
}

void setStripedItem(QTableWidget* table, int row, int column, const QString& text)
{
    // The table takes ownership of the new item and deletes the one it replaces.
    table->setItem(row, column, makeStripedItem(row, text));
}

} // namespace QuorelWaterExpenceSP
