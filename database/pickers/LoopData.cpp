#include "LoopData.h"

#include "XmlValue.h"

#include <QDomElement>

namespace QuorelCoolantDatabase
{

namespace
{

double AttributeDouble(const QDomElement& element, const char* name)
{
    return QuorelAuxiliary::ParseDouble(element.attribute(QLatin1String(name)));
}

int AttributeInt(const QDomElement& element, const char* name)
{
    return element.attribute(QLatin1String(name)).toInt();
}

unsigned int AttributeUInt(const QDomElement& element, const char* name)
{
    return element.attribute(QLatin1String(name)).toUInt();
}

} // namespace

CLoopData::CLoopData(unsigned int loopId) : LoopId(loopId)
{
}

void WriteLoopAttributes(QDomElement& loopElement, const CLoopData& loop)
{
    loopElement.setAttribute(QStringLiteral("Expenditure"), loop.Expenditure);
    loopElement.setAttribute(QStringLiteral("LoopHeatLoad"), loop.LoopHeatLoad);
    loopElement.setAttribute(QStringLiteral("LoopLength"), loop.LoopLength);
    loopElement.setAttribute(QStringLiteral("LoopLengthSumm"), loop.LoopLengthSumm);
    loopElement.setAttribute(QStringLiteral("LoopPressureLoss"), loop.LoopPressureLoss);
    loopElement.setAttribute(QStringLiteral("PipeLengthM"), loop.PipeLengthM);
    loopElement.setAttribute(QStringLiteral("PipeLengthR"), loop.PipeLengthR);
    loopElement.setAttribute(QStringLiteral("SectionsLeadingLength"), loop.SectionsLeadingLength);
    loopElement.setAttribute(QStringLiteral("Velocity"), loop.Velocity);
    loopElement.setAttribute(QStringLiteral("LoopId"), qulonglong(loop.LoopId));
    loopElement.setAttribute(QStringLiteral("IdCollector"), qulonglong(loop.IdCollector));
    loopElement.setAttribute(QStringLiteral("NumJoints"), qlonglong(loop.NumJoints));
    loopElement.setAttribute(QStringLiteral("NumKalatchs"), qlonglong(loop.NumKalatchs));
    loopElement.setAttribute(QStringLiteral("NumPipeBends"), qlonglong(loop.NumPipeBends));
    loopElement.setAttribute(QStringLiteral("DiamCollector"), loop.DiamCollector);
    loopElement.setAttribute(QStringLiteral("OpenProcent"), loop.OpenProcent);
    loopElement.setAttribute(QStringLiteral("RadioID"), qlonglong(loop.RadioID));
    loopElement.setAttribute(QStringLiteral("IsLeadingSecUsed"), qlonglong(loop.IsLeadingSecUsed ? 1 : 0));
}

void ReadLoopAttributes(const QDomElement& loopElement, CLoopData& loop)
{
    loop.Expenditure = AttributeDouble(loopElement, "Expenditure");
    loop.LoopHeatLoad = AttributeDouble(loopElement, "LoopHeatLoad");
    loop.LoopLength = AttributeDouble(loopElement, "LoopLength");
    loop.LoopLengthSumm = AttributeDouble(loopElement, "LoopLengthSumm");
    loop.LoopPressureLoss = AttributeDouble(loopElement, "LoopPressureLoss");
    loop.PipeLengthM = AttributeDouble(loopElement, "PipeLengthM");
    loop.PipeLengthR = AttributeDouble(loopElement, "PipeLengthR");
    loop.SectionsLeadingLength = AttributeDouble(loopElement, "SectionsLeadingLength");
    loop.Velocity = AttributeDouble(loopElement, "Velocity");
    loop.LoopId = AttributeUInt(loopElement, "LoopId");
    loop.IdCollector = AttributeUInt(loopElement, "IdCollector");
    loop.NumJoints = AttributeInt(loopElement, "NumJoints");
    loop.NumKalatchs = AttributeInt(loopElement, "NumKalatchs");
    loop.NumPipeBends = AttributeInt(loopElement, "NumPipeBends");
    loop.DiamCollector = AttributeDouble(loopElement, "DiamCollector");
    loop.OpenProcent = AttributeDouble(loopElement, "OpenProcent");
    loop.RadioID = AttributeInt(loopElement, "RadioID");
    loop.IsLeadingSecUsed = AttributeInt(loopElement, "IsLeadingSecUsed") != 0;
}

} // namespace QuorelCoolantDatabase
