#pragma once

#include "SL_ModuleLoopsPage.h"
#include "WF_DataTypes.h"
#include "WF_Message.h"

namespace QuorelWarmFloor
{

class CQuorelWarmFloor;

// Step 2: the loops and collectors of the heated-floor rooms (the loops
// page every surface-heating module shares, fed with the rooms).
class CTab_02 : public QuorelSurfaceLoops::CModuleLoopsPage
{
    Q_OBJECT

public:
    CTab_02(CQuorelWarmFloor* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_02() override;

protected:
    QuorelSurfaceLoops::TSurfaces Surfaces() override;
    void StoreSurfaces(const QuorelSurfaceLoops::TSurfaces& surfaces) override;
    QStringList RoomNames() override;
    QStringList WallNames(const QString& room) override;
    // The loops see the page's temperature difference cut toward zero to a
    // whole number of kelvins.
    double LoopTempDiff(double typed) const override;

private:
    CQuorelWarmFloor* m_pModule = nullptr;
};

// Net pipe length of a room: each zone's area over its pitch.
double RoomPipeLength(const CFloorRoomData& room);

} // namespace QuorelWarmFloor
