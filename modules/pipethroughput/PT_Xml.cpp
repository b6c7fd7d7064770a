#include "PT_Xml.h"

#include "XmlValue.h"

namespace QuorelPipeThroughput
{

namespace
{
constexpr QuorelAuxiliary::CValueRange FlagRange{0.0, 1.0};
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
    settings.Velocity =
        ReadValueDoubleInRange(parent, QStringLiteral("Velocity"), VelocityRange, &wellFormed, settings.Velocity);
    settings.Delta = ReadValueDoubleInRange(parent, QStringLiteral("Delta"), DeltaRange, &wellFormed, settings.Delta);
    settings.PipeType = ReadValueText(parent, QStringLiteral("PipeType"), settings.PipeType);
    settings.SystemType = ReadValueText(parent, QStringLiteral("SystemType"), settings.SystemType);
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
    return document.toString(1);
}

} // namespace QuorelPipeThroughput
