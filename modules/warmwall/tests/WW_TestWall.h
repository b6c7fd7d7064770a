#pragma once

// The wall dialog as the wall-heating tests fill it.

#include "CWallDialog.h"
#include "SL_LayerTable.h"
#include "SL_ModuleTest.h"

#include <QComboBox>
#include <QTableWidget>

namespace QuorelWarmWall
{

// 45 → 35 °C, pipe 16 x 12 mm, 2 cm plaster (0.93 W/(m K)) in front of the
// pipes, 20 cm brick behind them, one zone of 15 cm pitch and 3 m2. The
// plaster is the first wall's layer where the database holds it (its
// thickness typed in place) and written into the table where it does not.
inline void FillWall(QWidget* d)
{
    SurfaceTest::Type(d, "m_pTemp2", QStringLiteral("45"));
    SurfaceTest::Type(d, "m_pTemp3", QStringLiteral("35"));
    QComboBox* pipes = SurfaceTest::Child<QComboBox>(d, "m_pPipeMaterialCmb");
    pipes->setCurrentIndex(pipes->findText(QStringLiteral("PE-Xa 16x2.0")));
    // A layer the database lacks as the picker would give it.
    auto* wall = qobject_cast<CWallDialog*>(d);
    QTableWidget* before = SurfaceTest::Child<QTableWidget>(d, "m_pLayerBeforeTable");
    if (before->rowCount() == 0)
        wall->LayerValues(true)->Fill({QuorelMaterialDatabase::CLayerData(
            0, QStringLiteral("РАСТВОРЫ: Раствор цементно-песчаный 1800"), 2.0, 0.93)});
    before->item(0, 1)->setText(QStringLiteral("2"));
    QTableWidget* after = SurfaceTest::Child<QTableWidget>(d, "m_pLayerAfterTable");
    if (after->rowCount() == 0)
        wall->LayerValues(false)->Fill(
            {QuorelMaterialDatabase::CLayerData(0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 20.0, 0.7)});
    QTableWidget* zones = SurfaceTest::Child<QTableWidget>(d, "m_pZonesTable");
    if (zones->rowCount() == 0)
        SurfaceTest::Click(d, "m_pZoneAddBtn");
    zones->item(0, 0)->setText(QStringLiteral("15"));
    zones->item(0, 1)->setText(QStringLiteral("3,0"));
}

} // namespace QuorelWarmWall
