#pragma once

#include "SL_ModuleLoopsPage.h"
#include "WW_DataTypes.h"
#include "WW_Message.h"

namespace QuorelWarmWall
{

class CQuorelWarmWall;

// Step 2: the loops and collectors of the heated walls (the loops
// page every surface-heating module shares, fed with the walls of the rooms).
class CTab_02 : public QuorelSurfaceLoops::CModuleLoopsPage
{
    Q_OBJECT

public:
    CTab_02(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CTab_02() override;

protected:
    QuorelSurfaceLoops::TSurfaces Surfaces() override;
    void StoreSurfaces(const QuorelSurfaceLoops::TSurfaces& surfaces) override;
    QStringList RoomNames() override;
    QStringList WallNames(const QString& room) override;

private:
    CQuorelWarmWall* m_pModule = nullptr;
};

} // namespace QuorelWarmWall
