#include "SP_DataTypes.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QTableWidget>

namespace QuorelWaterExpenceSP
{

QString reconstructedMark()
{
    return QStringLiteral("*");
}

QString reconstructedNote()
{
    return QStringLiteral("* Значение определено по восстановленной (не опубликованной) строке таблицы расходов "
                          "и не является нормативным");
}

QString designValueText(const SectionResults& results, int field)
{
    if (field < 0 || field >= SectionResults::FieldCount)
        return QString();
    const QString text = QString::number(results.values[field], 'f', 2);
    return results.isReconstructed(field) ? text + reconstructedMark() : text;
}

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

void clearComboSilently(QComboBox* combo)
{
    const bool wasBlocked = combo->blockSignals(true);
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

void setStripedItem(QTableWidget* table, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const int shade = row % 2 == 1 ? 230 : 240;
    item->setBackground(QBrush(QColor(shade, shade, shade)));
    table->setItem(row, column, item);
}

} // namespace QuorelWaterExpenceSP
