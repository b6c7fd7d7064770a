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
} // namespace ChoiceMessages

} // namespace QuorelHydraulic
