#pragma once

#include "MessageTable.h"

namespace QuorelClimateDatabase
{

// Message numbers of the climate viewer.
enum EClimateViewerMessage
{
    MsgViewerTitle = 0,
    MsgCountryNotFound = 1,
    MsgCountryExists = 2,
    MsgConfirmDeleteCountry = 3,
    MsgRegionNotFound = 4,
    MsgRegionExists = 5,
    MsgConfirmDeleteRegion = 6,
    MsgCityNotFound = 7,
    MsgCityExists = 8,
    MsgConfirmDeleteCity = 9,
    MsgSaveQuestion = 10,
    MsgSaveDone = 11,
    MsgTreeBuildFailed = 12,
    MsgSaveFailed = 13,
    MsgRegionNameRefused = 14,
    MsgNotConnected = 15,
    MsgNoTransactions = 16,
    MsgSettlementWithoutValues = 17,
    MsgNotWindDirection = 18,
    MsgShownNotSaved = 20,
    MsgWrittenNotShown = 21
};

// The numbered message table of the climate viewer; entry 0 is the title of
// every box the viewer shows.
class CClimateViewerMessage : public QuorelInterfaces::CMessageTable
{
public:
    CClimateViewerMessage();
};

} // namespace QuorelClimateDatabase
