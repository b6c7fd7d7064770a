#pragma once

#include "SP_DataTypes.h"

// Consumers by their norms whose mean hourly flows are those of `devices`
// devices of `cold` and `hot` l/h each over `hours`: `devices` consumers of
// (cold + hot) x hours l/day, hot x hours of them hot water, with as many
// devices (the flow table is entered with q = cold + hot, cold and hot).
inline QuorelWaterExpenceSP::ConsumerParams meanConsumer(unsigned id, int devices, double cold, double hot,
                                                         double hours)
{
    using namespace QuorelWaterExpenceSP;
    ConsumerParams c(id);
    c.CalcType = CalcByConsumers;
    c.ConsumerName = QStringLiteral("Жилые здания: квартиры");
    c.ConsumerGroup = QStringLiteral("Жилые здания");
    c.ConsumerUnit = QStringLiteral("1 житель");
    c.NumConsumers = devices;
    c.NumDevices = devices;
    c.ExpenseDayGeneral = (cold + hot) * hours;
    c.ExpenseDayGVS = hot * hours;
    c.DrawDuration = hours;
    return c;
}

// A section of 1000 devices at 10 + 20 l/h (the published row 1000 of the
// flow table) with one insulated circulation pipe of 10 m and 20 mm at
// 20 degC: 0.036738 x 20 x 10 x 0.4 x 50 = 146.952 W of heat loss and a
// circulation flow of 146.952 / (4187 x 8) = 0.0043871 l/s.
inline QuorelWaterExpenceSP::Section smallCirculationSection()
{
    using namespace QuorelWaterExpenceSP;
    Section section(QStringLiteral("Участок 1"));
    section.Consumers.insert(meanConsumer(1, 1000, 10, 20, 10));
    SectionCirculation pipe(1);
    pipe.Length = 10;
    pipe.DiameterExternal = 20;
    pipe.Temp = 20;
    pipe.Isolation = true;
    section.Circulations.insert(pipe);
    return section;
}

// A section holding every record kind with distinct values.
inline QuorelWaterExpenceSP::Section fullWaterSection(const QString& name)
{
    using namespace QuorelWaterExpenceSP;
    Section section(name);
    section.DistributionPipe = true;
    section.MaxExpense = 1.25;
    section.TempDelta = 7.5;

    ConsumerParams flats(1);
    flats.ConsumerName = QStringLiteral("Жилые здания: квартиры с ваннами");
    flats.ConsumerGroup = QStringLiteral("Жилые здания");
    flats.ConsumerSubGroup = QStringLiteral("квартиры с ваннами");
    flats.ConsumerUnit = QStringLiteral("1 житель");
    flats.NumConsumers = 250;
    flats.NumDevices = 300;
    flats.ExpenseDayGeneral = 180;
    flats.ExpenseDayGVS = 70;
    flats.DrawDuration = 24;
    flats.ConsumerParamQuhrc = 1145.8333333333333;
    flats.ConsumerParamQuhrh = 729.16666666666663;
    section.Consumers.insert(flats);

    ConsumerParams device(2);
    device.CalcType = CalcByDevices;
    device.ConsumerName = QStringLiteral("Умывальник");
    device.ConsumerUnit = QStringLiteral("шт");
    device.NumDevices = 12;
    device.NumConsumers = 12; // by devices the dialog counts one consumer a device
    device.DrawDuration = 8.5;
    device.Device.ExpenseXVS = 20;
    device.Device.ExpenseGVS = 10.5;
    device.Device.ExpenseSeparateDevices = 0.15;
    device.Device.SubDeviceName = QStringLiteral("Умывальник");
    device.Device.ConsumerDeviceQuhrc = 240;
    device.Device.ConsumerDeviceQuhrh = 126;
    section.Consumers.insert(device);

    ConsumerParams cafe(3);
    cafe.ConsumerGroup = QStringLiteral("Предприятия общественного питания");
    cafe.ConsumerSubGroup = QStringLiteral("приготовление пищи");
    cafe.NumConsumers = 40;
    cafe.NumDevices = 4;
    cafe.ExpenseDayGeneral = 12;
    cafe.ExpenseDayGVS = 4;
    cafe.DrawDuration = 12;
    cafe.Enterprise.Type = 2;
    cafe.Enterprise.SeatsNumber = 40;
    cafe.Enterprise.SeatsInHour = 1.5;
    section.Consumers.insert(cafe);

    ConsumerParams watering(4);
    watering.ConsumerGroup = QStringLiteral("Расход воды на поливку");
    watering.ConsumerSubGroup = QStringLiteral("травяного покрова");
    watering.DrawDuration = 2;
    watering.ExpenseDayGeneral = 3;
    watering.WateringData.Expense = 3;
    watering.WateringData.Area = 250.5;
    watering.WateringData.Quantity = 2;
    watering.WateringData.QuantityTap = 3;
    // The consumer dialog keeps at least one consumer and one device.
    watering.NumConsumers = 1;
    watering.NumDevices = 1;
    section.Consumers.insert(watering);

    ConsumerParams pool(5);
    pool.ConsumerGroup = QStringLiteral("Плавательные бассейны");
    pool.ConsumerSubGroup = QStringLiteral("пополнение бассейна");
    pool.Pool.Volume = 120;
    pool.Pool.ProcentFilling = 8;
    pool.Pool.TimeFilling = 12;
    pool.NumConsumers = 1;
    pool.NumDevices = 1;
    pool.DrawDuration = 24;
    section.Consumers.insert(pool);

    SectionCirculation pipe(1);
    pipe.Length = 12.5;
    pipe.DiameterExternal = 25;
    pipe.Temp = 20;
    pipe.Isolation = true;
    pipe.CircExpense = 0.5;
    section.Circulations.insert(pipe);
    SectionCirculation bare(2);
    bare.Length = 4;
    bare.DiameterExternal = 32;
    section.Circulations.insert(bare);
    return section;
}
