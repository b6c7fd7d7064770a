#include "PT_Xml.h"

#include "PT_Fields.h"

#include "ProjectFileText.h"
#include "XmlValue.h"

#include <QApplication>

namespace QuorelPipeThroughput
{

namespace
{
// A flag: 0 or 1, nothing else.
constexpr QuorelAuxiliary::CValueRange FlagRange{0.0, 1.0, true};

// A name of the list the page offers, or empty when the element has none
// (keeping the field's value, as a missing one does). A name the program
// does not know could be neither shown nor calculated with: it is refused
// with its reason and the field keeps its value.
template <class Info>
void ReadKnownName(const QDomElement& parent, const QString& name, const QVector<Info>& known,
                   const char* unknownReason, QString& field, bool* wellFormed)
{
    const QDomElement valueElement = parent.firstChildElement(name);
    const QString text = valueElement.attribute(QStringLiteral("value"));
    if (text.isEmpty())
        return;
    for (const Info& info : known)
        if (info.name == text)
        {
            field = text;
            return;
        }
    QuorelAuxiliary::NoteReadRefusal(valueElement, QStringLiteral("value"), text, nullptr,
                                     QApplication::translate("QApplication", unknownReason).arg(text));
    *wellFormed = false;
}
} // namespace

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
    WriteValueElement(document, parent, QStringLiteral("Velocity"), settings.Velocity);
    WriteValueElement(document, parent, QStringLiteral("Delta"), settings.Delta);
    WriteValueElement(document, parent, QStringLiteral("PipeType"), settings.PipeType);
    WriteValueElement(document, parent, QStringLiteral("SystemType"), settings.SystemType);
    WriteValueElement(document, parent, QStringLiteral("AutoSystemType"), settings.AutoSystemType);
}

bool ReadProjectData(const QDomElement& parent, PipeThroughputSettings& settings)
{
    using namespace QuorelAuxiliary;
    bool wellFormed = true;
    settings.Velocity = ReadValueDoubleInRange(parent, QStringLiteral("Velocity"), FieldRange("Velocity"), &wellFormed,
                                               settings.Velocity);
    settings.Delta =
        ReadValueDoubleInRange(parent, QStringLiteral("Delta"), FieldRange("Delta"), &wellFormed, settings.Delta);
    ReadKnownName(parent, QStringLiteral("PipeType"), BuildPipeTypes(), "тип труб \"%1\" программе неизвестен",
                  settings.PipeType, &wellFormed);
    ReadKnownName(parent, QStringLiteral("SystemType"), BuildSystemTypes(),
                  "тип системы \"%1\" программе неизвестен", settings.SystemType, &wellFormed);
    settings.AutoSystemType = ReadValueIntInRange(parent, QStringLiteral("AutoSystemType"), FlagRange, &wellFormed,
                                                  settings.AutoSystemType ? 1 : 0)
        != 0;
    return wellFormed;
}

QString PipeThroughputElementText(const PipeThroughputSettings& settings)
{
    QDomDocument document;
    QDomElement element = document.createElement(PipeThroughputElementName());
    document.appendChild(element);
    QDomElement data = document.createElement(ProjectDataElementName());
    element.appendChild(data);
    WriteProjectData(document, data, settings);
    return QuorelAuxiliary::ProjectElementText(document);
}

} // namespace QuorelPipeThroughput
