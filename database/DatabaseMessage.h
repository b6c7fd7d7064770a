#pragma once

#include "MessageTable.h"
#include "QuorelExport.h"

namespace QuorelDatabase
{

// Message numbers of the reference database library.
enum MessageNumber
{
    MsgTitle = 0,
    MsgOpenFailedTitle = 1,
    MsgOpenFailedText = 2,
    MsgSaveFailed = 3,
    MsgRedactorMissing = 4,
    MsgViewerMissing = 5,
    MsgNotConnected = 6,
    MsgEmptyName = 7,
    MsgDuplicateName = 8,
    // Why an opened reference database file was given up.
    MsgOpenLocked = 40,
    MsgOpenDamaged = 41,
    // Faults of the database file found while loading.
    MsgLoadProblems = 42,
    MsgLoadProblemsMore = 43,
    MsgTableMissing = 44,
    MsgColumnMissing = 45,
    MsgValueProblem = 46,
    MsgFaultNotNumber = 47,
    MsgFaultRange = 48,
    MsgFaultRangeAbove = 49,
    MsgFaultRequired = 50,
    MsgFaultRepeatedTemperature = 51,
    // A long value as a message quotes it, and the list of faults cut short.
    MsgShortValue = 52,
    MsgLoadProblemsMoreListed = 53,
    MsgLoadProblemsNotListed = 54,
    MsgFaultDamagedText = 55,
    MsgFaultNoFlow = 56,
    MsgFaultNoGroup = 57,
    MsgFaultRepeatedRow = 58,
    // A number of a reference record a calculation takes.
    MsgReferenceNumberFault = 59,
    MsgReferenceNumberFaults = 60,
    // Construction pickers.
    MsgCollectorDiameterZero = 30,
    MsgLayerLambdaInvalid = 31,
    MsgLayerThicknessInvalid = 32
};

// The numbered message table of the reference database library.
class QUOREL_DATABASE_EXPORT CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage();

    // The one table of the library.
    static CMessage& Instance();
};

} // namespace QuorelDatabase
