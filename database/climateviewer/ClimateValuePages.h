#pragma once

#include "ClimateValuePage.h"
#include "ui_CColdSeasonDialog.h"
#include "ui_CPressureDialog.h"
#include "ui_CTemperatureDialog.h"
#include "ui_CWarmSeasonDialog.h"

namespace QuorelClimateDatabase
{

// Cold season: 22 values.
class CColdSeasonDialog : public CClimateValuePage, public Ui_CColdSeasonDialog
{
    Q_OBJECT
public:
    explicit CColdSeasonDialog(QWidget* parent);
};

// Warm season: 12 values.
class CWarmSeasonDialog : public CClimateValuePage, public Ui_CWarmSeasonDialog
{
    Q_OBJECT
public:
    explicit CWarmSeasonDialog(QWidget* parent);
};

// Mean monthly and annual air temperature: 13 values.
class CTemperatureDialog : public CClimateValuePage, public Ui_CTemperatureDialog
{
    Q_OBJECT
public:
    explicit CTemperatureDialog(QWidget* parent);
};

// Mean monthly and annual partial pressure of water vapour: 13 values.
class CPressureDialog : public CClimateValuePage, public Ui_CPressureDialog
{
    Q_OBJECT
public:
    explicit CPressureDialog(QWidget* parent);
};

} // namespace QuorelClimateDatabase
