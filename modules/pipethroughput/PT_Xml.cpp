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

// A choice of the page, by the one rule: a name of its list is taken; an
// empty name or one the list lacks could be neither shown nor calculated
// with: it is refused with its reason, naming the element, and the field
// keeps the value in force (a missing element keeps it without a word).
void ReadChoice(const QDomElement& parent, const CChoiceSpec& choice, QString& field, bool* wellFormed)
{
    const QDomElement valueElement = parent.firstChildElement(QString::fromLatin1(choice.key));
    if (valueElement.isNull())
        return;
    const QString text = valueElement.attribute(QStringLiteral("value"));
    if (!text.isEmpty() && choice.names().contains(text))
    {
        field = text;
        return;
    }
    const QString what = QApplication::translate("QApplication", choice.what);
    const QString reason = text.isEmpty()
        ? QApplication::translate("QApplication", "%1 не задан").arg(what)
        : QApplication::translate("QApplication", "%1 \"%2\" программе неизвестен").arg(what, text);
    // The note outlives the plug-in: its texts are its own, never literals
    // of the plug-in's library.
    QuorelAuxiliary::NoteReadRefusal(valueElement, QString(QLatin1String("value")), text, nullptr, reason);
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
    ReadChoice(parent, Choice("PipeType"), settings.PipeType, &wellFormed);
    ReadChoice(parent, Choice("SystemType"), settings.SystemType, &wellFormed);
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
