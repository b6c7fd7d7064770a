#pragma once

#include "IQuorelModule.h"

namespace QuorelInterfaces
{

// What the report manager asks of a module while it renders a report.
class QUOREL_INTERFACE IReportData : public IQuorelModule
{
public:
    virtual void WriteReportSection(int section) = 0;
    virtual const QString& GetSectionTitle(int section) = 0;
    virtual const QString& GetSectionNote(int section) = 0;
    virtual const QString& GetStampText() = 0;
};

} // namespace QuorelInterfaces
