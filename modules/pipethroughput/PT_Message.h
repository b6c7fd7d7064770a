#pragma once

#include "MessageTable.h"

namespace QuorelPipeThroughput
{

// The pipe-throughput module's numbered messages. Entry 0 is the title of
// every box of the module and its page; the boxes of laying out and of the
// report manager are the skeleton's, with this title.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();

    enum
    {
        Title = 0,
        NoProjectData = 1
    };
};

} // namespace QuorelPipeThroughput
