#pragma once

#include "MessageTable.h"

namespace QuorelHydraulic
{

// The hydraulic module's message table; entry 0 titles every message box.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();
};

// The page's notice of stored choices the program does not know: the
// notice, and one item per choice (its element and its text).
namespace ChoiceMessages
{
constexpr int UnknownChoices = 35;
constexpr int UnknownChoiceItem = 36;
// The sections that keep coolant properties the coolant database no
// longer gives at their temperature: the notice, one item per section,
// and what is not listed.
constexpr int CoolantDiffers = 40;
constexpr int CoolantDiffersItem = 41;
constexpr int CoolantDiffersMore = 42;
} // namespace ChoiceMessages

} // namespace QuorelHydraulic
