#pragma once

#include "SP_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>

#include <set>

namespace QuorelWaterExpenceSP
{

inline QString ModuleElementName() { return QStringLiteral("QuorelWaterExpenceSP"); }

void writeSection(QDomDocument& doc, QDomElement& element, const Section& section);
void writeConsumerParams(QDomDocument& doc, QDomElement& element, const ConsumerParams& consumer);
void writeConsumerDevice(QDomDocument& doc, QDomElement& element, const ConsumerDevice& device);
void writeSwimmingPool(QDomDocument& doc, QDomElement& element, const SwimmingPool& pool);
void writeEnterpriseType(QDomDocument& doc, QDomElement& element, const EnterpriseType& enterprise);
void writeWatering(QDomDocument& doc, QDomElement& element, const Watering& watering);
void writeSectionCirculation(QDomDocument& doc, QDomElement& element, const SectionCirculation& pipe);

// Readers fill an existing record from its element; every field is assigned,
// a missing value element giving 0, false or an empty text. A number outside
// the range of its quantity (SP_Ranges.h), or one that is no number, reads 0
// and clears *wellFormed (when given).
void readSection(const QDomElement& element, Section& section, bool* wellFormed = nullptr);
void readConsumerParams(const QDomElement& element, ConsumerParams& consumer, bool* wellFormed = nullptr);
void readConsumerDevice(const QDomElement& element, ConsumerDevice& device, bool* wellFormed = nullptr);
void readSwimmingPool(const QDomElement& element, SwimmingPool& pool, bool* wellFormed = nullptr);
void readEnterpriseType(const QDomElement& element, EnterpriseType& enterprise, bool* wellFormed = nullptr);
void readWatering(const QDomElement& element, Watering& watering, bool* wellFormed = nullptr);
void readSectionCirculation(const QDomElement& element, SectionCirculation& pipe, bool* wellFormed = nullptr);

// False when a value element below the element holds a number beyond the
// magnitude any project value reaches, or one that is not finite (the readers
// take 0 for it).
bool valuesWithinProjectRange(const QDomElement& element);

// The module element "QuorelWaterExpenceSP" with one "Section" per section,
// appended to the document.
void writeModuleElement(QDomDocument& doc, const std::set<Section>& sections);
// The module element as project-file text (indentation 1).
QString moduleElementText(const std::set<Section>& sections);
// Reads "root"/"QuorelWaterExpenceSP"; a section whose name is already
// present is dropped (the first stays).
void readModuleElement(const QDomDocument& doc, std::set<Section>& sections);

} // namespace QuorelWaterExpenceSP
