/*
 * Turns the module's settings into project-file XML and back. Saving builds a fresh document,
 * nests the data element in the module's element, fills it and returns the text. Reading takes the
 * data element directly and updates the caller's settings in place, so these must hold valid
 * defaults beforehand.
 */
#include "PT_Xml.h"

#include "PT_Fields.h"

#include "ChoiceValue.h"

#include "ProjectFileText.h"
#include "XmlValue.h"

#include <QApplication>

namespace QuorelPipeThroughput
{

QString PipeThroughputElementName()
{
    return QStringLiteral("QuorelPipeThroughput");
}

QString ProjectDataElementName()
{
    return QStringLiteral("ProjectData");
}

void WriteProjectData(QDomDocument& document, QDomElement& parent, const PipeThroughputSettings& settings)
{
    using QuorelAuxiliary::WriteValueElement;
    // These names must match those in ReadProjectData; a value renamed on one side only would read
    // as missing and silently keep its default.
    WriteValueElement(document, parent, QStringLiteral("Velocity"), settings.Velocity);
    WriteValueElement(document, parent, QStringLiteral("Delta"), settings.Delta);
    WriteValueElement(document, parent, QStringLiteral("PipeType"), settings.PipeType);
    WriteValueElement(document, parent, QStringLiteral("SystemType"), settings.SystemType);
    WriteValueElement(document, parent, QStringLiteral("AutoSystemType"), settings.AutoSystemType);
}

bool ReadProjectData(const QDomElement& parent, PipeThroughputSettings& settings)
{
    using namespace QuorelAuxiliary;
    // One flag is shared by all five reads, so a refusal doesn't stop the later ones: Velocity
    // "abc" with Delta "20" leaves a default velocity of 1.5, sets Delta to 20 and returns false.
    bool wellFormed = true;
    settings.Velocity = ReadValueDoubleInRange(parent, QStringLiteral("Velocity"), FieldRange("Velocity"), &wellFormed,
                                               settings.Velocity);
    settings.Delta =
        ReadValueDoubleInRange(parent, QStringLiteral("Delta"), FieldRange("Delta"), &wellFormed, settings.Delta);
    // A name the list lacks, or an empty one, is refused aloud and the
    // value in force stays; the tick is 0 or 1.
    using QuorelModuleSkeleton::ReadChoiceValue;
    ReadChoiceValue(parent, Choice("PipeType"), QStringList(), settings.PipeType, &wellFormed);
    ReadChoiceValue(parent, Choice("SystemType"), QStringList(), settings.SystemType, &wellFormed);
    QuorelModuleSkeleton::ReadFlagValue(parent, Flag("AutoSystemType"), settings.AutoSystemType, &wellFormed);
    return wellFormed;
}

QString PipeThroughputElementText(const PipeThroughputSettings& settings)
{
    QDomDocument document;
    QDomElement element = document.createElement(PipeThroughputElementName());
    // createElement only makes a node; until it is appended, it is not part of the document's
    // text.
    document.appendChild(element);
    QDomElement data = document.createElement(ProjectDataElementName());
    element.appendChild(data);
    WriteProjectData(document, data, settings);
    return QuorelAuxiliary::ProjectElementText(document);
}

} // namespace QuorelPipeThroughput
