#pragma once

#include "SP_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

#include <set>

namespace QuorelWaterExpenceSP
{

inline QString ModuleElementName() { return QStringLiteral("QuorelWaterExpenceSP"); }

void writeSection(QDomDocument& doc, QDomElement& element, const Section& section);

// Readers fill an existing record from its element. A value the element
// lacks keeps the record's value (a record made for reading holds a new
// record's values); a value that is empty, no number or outside the range
// of its quantity (SP_Ranges.h) is refused: the record keeps its value, the
// refusal is noted for the message that names it (QuorelAuxiliary::
// NoteReadRefusal) and *wellFormed (when given) is cleared. What they read
// the writers write back in a form they read again.
void readSection(const QDomElement& element, Section& section, bool* wellFormed = nullptr);
void readConsumerParams(const QDomElement& element, ConsumerParams& consumer, bool* wellFormed = nullptr);
void readConsumerDevice(const QDomElement& element, ConsumerDevice& device, bool* wellFormed = nullptr);
void readSwimmingPool(const QDomElement& element, SwimmingPool& pool, bool* wellFormed = nullptr);
void readEnterpriseType(const QDomElement& element, EnterpriseType& enterprise, bool* wellFormed = nullptr);
void readWatering(const QDomElement& element, Watering& watering, bool* wellFormed = nullptr);
void readSectionCirculation(const QDomElement& element, SectionCirculation& pipe, bool* wellFormed = nullptr);

// The module element "QuorelWaterExpenceSP" with one "Section" per section,
// appended to the document.
void writeModuleElement(QDomDocument& doc, const std::set<Section>& sections);
// The same element written as project-file text, without a document.
void writeModuleElement(QuorelAuxiliary::CProjectElementWriter& writer, const std::set<Section>& sections);
// The module element as project-file text (indentation 1).
QString moduleElementText(const std::set<Section>& sections);
// Reads "root"/"QuorelWaterExpenceSP"; a section whose name is already
// present is dropped (the first stays).
void readModuleElement(const QDomDocument& doc, std::set<Section>& sections);

} // namespace QuorelWaterExpenceSP
