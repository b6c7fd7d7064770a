#pragma once

#include "SP_DataTypes.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

#include <set>
#include <vector>

namespace QuorelWaterExpenceSP
{

inline QString ModuleElementName() { return QStringLiteral("QuorelWaterExpenceSP"); }

// A record the readers keep under another name or number than its element
// gives, because an earlier record of its kind bears that one (a hand-edited
// file, or one of another installation): nothing of the file is dropped.
struct RenamedRecord
{
    enum Kind
    {
        RenamedSection,    // a section's name
        RenamedConsumer,   // a consumer's number within its section
        RenamedCirculation // a circulation pipe's number within its section
    };
    int kind = RenamedSection;
    QString section;  // the section's name as kept
    QString consumer; // the consumer's name (consumers only)
    QString given;    // the name or number the file gives
    QString kept;     // the name or number the record is kept under
};

// The renamed records for the user, one line each, the first maxLines of
// them and then how many more there are.
QString renamedRecordsText(const std::vector<RenamedRecord>& renamed, int maxLines = 10);

void writeSection(QDomDocument& doc, QDomElement& element, const Section& section);

// A record as a save writes it (a consumer or a pipe within a section of
// its own), for telling whether a dialog's record differs from the one it
// showed.
QString recordText(const Section& section);
QString recordText(const ConsumerParams& consumer);
QString recordText(const SectionCirculation& pipe);

// Readers fill an existing record from its element. A value the element
// lacks keeps the record's value (a record made for reading holds a new
// record's values); a value that is empty, no number or outside the range
// of its quantity (SP_Ranges.h) is refused: the record keeps its value, the
// refusal is noted for the message that names it (QuorelAuxiliary::
// NoteReadRefusal) and *wellFormed (when given) is cleared. What they read
// the writers write back in a form they read again.
// readSection keeps every consumer and circulation pipe of the element: one
// without a number (or with 0) gets the smallest number free once those the
// file gives are all known, as a new record does; so does one whose number
// an earlier record of the section bears, and that one is added to renamed
// (when given).
void readSection(const QDomElement& element, Section& section, bool* wellFormed = nullptr,
                 std::vector<RenamedRecord>* renamed = nullptr);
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
// Reads every "Section" child of the module element into sections. A
// section whose name a section read before bears is
// kept under that name with the next number in brackets, "Участок 1 (2)"
// (a nameless one under the name a new section gets), and added to renamed
// with the records renamed within sections (when given).
void readSections(const QDomElement& module, std::set<Section>& sections, bool* wellFormed = nullptr,
                  std::vector<RenamedRecord>* renamed = nullptr);
// Reads "root"/"QuorelWaterExpenceSP" as readSections does.
void readModuleElement(const QDomDocument& doc, std::set<Section>& sections,
                       std::vector<RenamedRecord>* renamed = nullptr);

} // namespace QuorelWaterExpenceSP
