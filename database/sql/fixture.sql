-- A small reference data set: the tests and the default application database
-- are built from it. Both climate editions hold the same countries, regions
-- and settlements, among them the project default: РОССИЙСКАЯ ФЕДЕРАЦИЯ /
-- Ленинградская область / Санкт-Петербург.

-- Climate, edition 1999
INSERT INTO TABLE1 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO TABLE1 (Name) VALUES ('Ленинградская область');
INSERT INTO TABLE1 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Санкт-Петербург', '-30', '-26', '-28', '-26', '-11', '-36', '5.5', '137', '-4.7', '220', '-1.8', '240', '-1.0', '86', '84', '200', 'З', '4.2', '2.7', '-3.5', '0.02', '0.4');
INSERT INTO TABLE1 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Выборг', '-33', '-29', '-30', '-28', '-13', '-40', '5.6', '140', '-5.4', '225', '-2.2', '245', '-1.2', '87', '85', '198', 'ЮЗ', '4.0', '3.0', '-4', '0.02', '0.5');
INSERT INTO TABLE1 (Name) VALUES ('Московская область');
INSERT INTO TABLE1 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Москва', '-32', '-28', '-30', '-28', '-14', '-42', '5.6', '145', '-5.5', '214', '-3.1', '231', '-2.2', '84', '83', '230', 'З', '4.9', '2.3', '-4', '0.03', '0.3');
INSERT INTO TABLE1 (Name) VALUES ('УКРАИНА');
INSERT INTO TABLE1 (Name) VALUES ('Киевская область');
INSERT INTO TABLE1 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Киев', '-27', '-24', '-25', '-22', '-10', '-32', '6.0', '110', '-3.2', '190', '-0.5', '205', '0.3', '85', '80', '212', 'СЗ', '4.3', '3.7', '-2.5', '0.02', '0.3');
INSERT INTO TABLE2 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO TABLE2 (Name) VALUES ('Ленинградская область');
INSERT INTO TABLE2 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Санкт-Петербург', '1010', '21.5', '25.6', '22.5', '37', '8.2', '72', '56', '470', '76', 'З', '0');
INSERT INTO TABLE2 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Выборг', '1011', '21.0', '25.0', '22.0', '35', '8.5', '73', '57', '480', '80', 'ЮЗ', '0');
INSERT INTO TABLE2 (Name) VALUES ('Московская область');
INSERT INTO TABLE2 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Москва', '995', '22.9', '26.8', '24.0', '38', '9.7', '74', '55', '482', '65', 'С', '0');
INSERT INTO TABLE2 (Name) VALUES ('УКРАИНА');
INSERT INTO TABLE2 (Name) VALUES ('Киевская область');
INSERT INTO TABLE2 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Киев', '992', '25.1', '29.2', '25.3', '39', '10.1', '70', '52', '440', '70', 'З', '0');
INSERT INTO TABLE3 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO TABLE3 (Name) VALUES ('Ленинградская область');
INSERT INTO TABLE3 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Санкт-Петербург', '-5.5', '-5.8', '-1.3', '4.7', '10.9', '15.6', '18.8', '17.0', '11.6', '5.8', '0.3', '-3.4', '5.8');
INSERT INTO TABLE3 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Выборг', '-7.4', '-7.7', '-3.2', '3.0', '9.6', '14.7', '17.5', '15.6', '10.4', '4.9', '-0.5', '-4.5', '4.3');
INSERT INTO TABLE3 (Name) VALUES ('Московская область');
INSERT INTO TABLE3 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Москва', '-6.5', '-6.7', '-1.0', '6.7', '13.2', '17.0', '19.2', '17.0', '11.3', '5.6', '-1.2', '-5.2', '5.8');
INSERT INTO TABLE3 (Name) VALUES ('УКРАИНА');
INSERT INTO TABLE3 (Name) VALUES ('Киевская область');
INSERT INTO TABLE3 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Киев', '-3.5', '-3.0', '1.8', '9.3', '15.5', '18.5', '20.5', '19.7', '14.6', '8.4', '1.9', '-2.3', '8.4');
INSERT INTO TABLE5 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO TABLE5 (Name) VALUES ('Ленинградская область');
INSERT INTO TABLE5 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Санкт-Петербург', '3.5', '3.4', '4.0', '5.9', '8.7', '12.3', '15.1', '14.6', '11.3', '8.1', '5.7', '4.2', '8.1');
INSERT INTO TABLE5 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Выборг', '3.2', '3.1', '3.7', '5.6', '8.4', '12.0', '14.9', '14.3', '11.0', '7.8', '5.4', '3.9', '7.8');
INSERT INTO TABLE5 (Name) VALUES ('Московская область');
INSERT INTO TABLE5 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Москва', '3.1', '3.0', '4.0', '6.3', '9.2', '12.7', '15.3', '14.6', '11.0', '7.7', '5.3', '3.8', '8.0');
INSERT INTO TABLE5 (Name) VALUES ('УКРАИНА');
INSERT INTO TABLE5 (Name) VALUES ('Киевская область');
INSERT INTO TABLE5 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Киев', '4.0', '4.0', '5.0', '7.4', '10.9', '14.1', '16.2', '15.7', '12.3', '8.9', '6.5', '4.8', '9.2');

-- Climate, edition 2013
INSERT INTO CLIMATE_TABLE1_2013 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO CLIMATE_TABLE1_2013 (Name) VALUES ('Ленинградская область');
INSERT INTO CLIMATE_TABLE1_2013 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Санкт-Петербург', '-32', '-27', '-28', '-24', '-11', '-36', '5.3', '131', '-4.6', '213', '-1.3', '232', '-0.4', '86', '84', '202', 'З', '3.3', '2.5', '-3.5', '0.02', '0.4');
INSERT INTO CLIMATE_TABLE1_2013 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Выборг', '-34', '-29', '-30', '-26', '-13', '-40', '5.5', '138', '-5.3', '221', '-1.8', '241', '-0.9', '87', '85', '200', 'ЮЗ', '3.8', '2.9', '-4', '0.02', '0.5');
INSERT INTO CLIMATE_TABLE1_2013 (Name) VALUES ('Московская область');
INSERT INTO CLIMATE_TABLE1_2013 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Москва', '-35', '-28', '-29', '-25', '-13', '-43', '5.4', '135', '-5.5', '205', '-2.2', '223', '-1.3', '83', '82', '225', 'З', '2', '2', '-4', '0.03', '0.3');
INSERT INTO CLIMATE_TABLE1_2013 (Name) VALUES ('УКРАИНА');
INSERT INTO CLIMATE_TABLE1_2013 (Name) VALUES ('Киевская область');
INSERT INTO CLIMATE_TABLE1_2013 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, MaxAverageWindSpeed, AverageWindSpeed8, SnowFallTemperature, SnowFallIntensity, SnowMoveIntensity) VALUES ('Киев', '-28', '-24', '-25', '-22', '-10', '-32', '6.2', '105', '-3.1', '187', '-0.1', '203', '0.7', '85', '80', '210', 'СЗ', '4.1', '3.6', '-2.5', '0.02', '0.3');
INSERT INTO CLIMATE_TABLE2_2013 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO CLIMATE_TABLE2_2013 (Name) VALUES ('Ленинградская область');
INSERT INTO CLIMATE_TABLE2_2013 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Санкт-Петербург', '1010.5', '22.0', '26.1', '23.0', '37.5', '8.7', '72.5', '56.5', '470.5', '76.5', 'З', '0.5');
INSERT INTO CLIMATE_TABLE2_2013 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Выборг', '1011.5', '21.5', '25.5', '22.5', '35.5', '9.0', '73.5', '57.5', '480.5', '80.5', 'ЮЗ', '0.5');
INSERT INTO CLIMATE_TABLE2_2013 (Name) VALUES ('Московская область');
INSERT INTO CLIMATE_TABLE2_2013 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Москва', '995.5', '23.4', '27.3', '24.5', '38.5', '10.2', '74.5', '55.5', '482.5', '65.5', 'С', '0.5');
INSERT INTO CLIMATE_TABLE2_2013 (Name) VALUES ('УКРАИНА');
INSERT INTO CLIMATE_TABLE2_2013 (Name) VALUES ('Киевская область');
INSERT INTO CLIMATE_TABLE2_2013 (Name, Pressure, Temp95, Temp99, MaxAveragetemp, AbsoluteMaxTemp, AverageDayTempAmplitude, AverageMostWarmMonthHumidity, AverageMostWarmMonthHumidity15, Precipitations, PrecipitationsMax, Direction, MinAverageWindSpeed) VALUES ('Киев', '992.5', '25.6', '29.7', '25.8', '39.5', '10.6', '70.5', '52.5', '440.5', '70.5', 'З', '0.5');
INSERT INTO CLIMATE_TABLE3_2013 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO CLIMATE_TABLE3_2013 (Name) VALUES ('Ленинградская область');
INSERT INTO CLIMATE_TABLE3_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Санкт-Петербург', '-5.0', '-5.3', '-0.8', '5.2', '11.4', '16.1', '19.3', '17.5', '12.1', '6.3', '0.8', '-2.9', '6.3');
INSERT INTO CLIMATE_TABLE3_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Выборг', '-6.9', '-7.2', '-2.7', '3.5', '10.1', '15.2', '18.0', '16.1', '10.9', '5.4', '0.0', '-4.0', '4.8');
INSERT INTO CLIMATE_TABLE3_2013 (Name) VALUES ('Московская область');
INSERT INTO CLIMATE_TABLE3_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Москва', '-6.0', '-6.2', '-0.5', '7.2', '13.7', '17.5', '19.7', '17.5', '11.8', '6.1', '-0.7', '-4.7', '6.3');
INSERT INTO CLIMATE_TABLE3_2013 (Name) VALUES ('УКРАИНА');
INSERT INTO CLIMATE_TABLE3_2013 (Name) VALUES ('Киевская область');
INSERT INTO CLIMATE_TABLE3_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Киев', '-3.0', '-2.5', '2.3', '9.8', '16.0', '19.0', '21.0', '20.2', '15.1', '8.9', '2.4', '-1.8', '8.9');
INSERT INTO CLIMATE_TABLE5_2013 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ');
INSERT INTO CLIMATE_TABLE5_2013 (Name) VALUES ('Ленинградская область');
INSERT INTO CLIMATE_TABLE5_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Санкт-Петербург', '4.0', '3.9', '4.5', '6.4', '9.2', '12.8', '15.6', '15.1', '11.8', '8.6', '6.2', '4.7', '8.6');
INSERT INTO CLIMATE_TABLE5_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Выборг', '3.7', '3.6', '4.2', '6.1', '8.9', '12.5', '15.4', '14.8', '11.5', '8.3', '5.9', '4.4', '8.3');
INSERT INTO CLIMATE_TABLE5_2013 (Name) VALUES ('Московская область');
INSERT INTO CLIMATE_TABLE5_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Москва', '3.6', '3.5', '4.5', '6.8', '9.7', '13.2', '15.8', '15.1', '11.5', '8.2', '5.8', '4.3', '8.5');
INSERT INTO CLIMATE_TABLE5_2013 (Name) VALUES ('УКРАИНА');
INSERT INTO CLIMATE_TABLE5_2013 (Name) VALUES ('Киевская область');
INSERT INTO CLIMATE_TABLE5_2013 (Name, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec, Year) VALUES ('Киев', '4.5', '4.5', '5.5', '7.9', '11.4', '14.6', '16.7', '16.2', '12.8', '9.4', '7.0', '5.3', '9.7');

-- Pipes
INSERT INTO PIPES (pipeType, d_outside, d_inside, roughness, lamda) VALUES ('Сталь ВГП 15', '21.3', '15.7', '0.2', '58');
INSERT INTO PIPES (pipeType, d_outside, d_inside, roughness, lamda) VALUES ('Сталь ВГП 20', '26.8', '21.2', '0.2', '58');
INSERT INTO PIPES (pipeType, d_outside, d_inside, roughness, lamda) VALUES ('PE-Xa 16x2.0', '16', '12', '0.007', '0.35');
INSERT INTO PIPES (pipeType, d_outside, d_inside, roughness, lamda) VALUES ('PE-Xa 20x2.0', '20', '16', '0.007', '0.35');
INSERT INTO PIPES (pipeType, d_outside, d_inside, roughness, lamda) VALUES ('Медь 15x1', '15', '13', '0.0015', '390');

-- Chemical resistance
INSERT INTO CHEMICAL_RESISTANCE (name, concentration, formula, ABS, PP, PVC, CPVC, PVDF, PE, PEX, PA, PSU, PU, PTFE, EPDM, NBR, FPM, bronze, brass, castIron, steel, stainlessSteel316, stainlessSteel304, copper, aluminum) VALUES ('Ацетон', '100', 'C3H6O', '-', '+', '-', '-', '-', '+', '+', '+', '-', '-', '+', '+', '-', '-', '+', '+', '+', '+', '+', '+', '+', '+');
INSERT INTO CHEMICAL_RESISTANCE (name, concentration, formula, ABS, PP, PVC, CPVC, PVDF, PE, PEX, PA, PSU, PU, PTFE, EPDM, NBR, FPM, bronze, brass, castIron, steel, stainlessSteel316, stainlessSteel304, copper, aluminum) VALUES ('Серная кислота', '10', 'H2SO4', '+', '+', '+', '+', '+', '+', '+', '-', '+', '-', '+', '+', '-', '+', '-', '-', '-', '-', '+', '-', '-', '-');
INSERT INTO CHEMICAL_RESISTANCE (name, concentration, formula, ABS, PP, PVC, CPVC, PVDF, PE, PEX, PA, PSU, PU, PTFE, EPDM, NBR, FPM, bronze, brass, castIron, steel, stainlessSteel316, stainlessSteel304, copper, aluminum) VALUES ('Морская вода', '', 'NaCl', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '-', '-', '-', '+', '-', '+', '');

-- Water-drawing devices after DIN 1988
INSERT INTO DEVICES_DIN (Type, Pressure, ExpenditureCold, ExpenditureHot) VALUES ('Умывальник', '1.0', '0.07', '0.07');
INSERT INTO DEVICES_DIN (Type, Pressure, ExpenditureCold, ExpenditureHot) VALUES ('Мойка', '1.0', '0.07', '0.07');
INSERT INTO DEVICES_DIN (Type, Pressure, ExpenditureCold, ExpenditureHot) VALUES ('Ванна', '1.0', '0.15', '0.15');
INSERT INTO DEVICES_DIN (Type, Pressure, ExpenditureCold, ExpenditureHot) VALUES ('Смывной бачок', '0.5', '0.13', '');

-- Connection nodes
INSERT INTO CONNECTING_NODES (id, sysNum, rate, leaking, description, image) VALUES (1, 1, 1.0, 1.0, 'Боковое одностороннее подключение', NULL);
INSERT INTO CONNECTING_NODES (id, sysNum, rate, leaking, description, image) VALUES (2, 1, 0.98, 0.35, 'Нижнее подключение', NULL);
INSERT INTO CONNECTING_NODES (id, sysNum, rate, leaking, description, image) VALUES (3, 2, 0.9, 0.5, 'Диагональное подключение', X'424D1E000000');

-- Coolants: a coolant row, then its property rows
INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Вода', 1);
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('0', '4217.5', '1000.05', '1.7908');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('10', '4193.6', '999.89', '1.3057');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('20', '4182.8', '998.39', '1.0031');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('30', '4178.7', '995.83', '0.8006');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('40', '4178.4', '992.39', '0.6578');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('50', '4180.4', '988.21', '0.5531');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('60', '4184.1', '983.37', '0.474');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('70', '4189.2', '977.94', '0.4128');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('80', '4195.9', '971.97', '0.3644');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('90', '4204.3', '965.49', '0.3255');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('100', '4214.8', '958.54', '0.2939');
INSERT INTO COOLANTS (coolantName, groupId) VALUES ('Этиленгликоль 30%', 2);
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('-10', '3580.0', '1050.0', '6.2');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('0', '3600.0', '1047.0', '4.3');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('20', '3650.0', '1040.0', '2.4');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('40', '3700.0', '1031.0', '1.5');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('60', '3750.0', '1020.0', '1.0');
INSERT INTO COOLANTS (T, C, RO, VZK) VALUES ('80', '3800.0', '1008.0', '0.75');

-- Openings
INSERT INTO EMBRASURES (Typ_perekr) VALUES ('Окна');
INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo, D_vozduh1, D_vozduh2, D_vozduh3, K_visoty, K_teploperedachi) VALUES ('Двухкамерный стеклопакет', ' ПВХ', ' 4М1-10-4М1-10-4М1', '5', '6', '8', '1', '1.8');
INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo, D_vozduh1, D_vozduh2, D_vozduh3, K_visoty, K_teploperedachi) VALUES ('Однокамерный стеклопакет', ' Дерево', ' 4М1-16-4М1', '5', '6', '8', '1', '2.9');
INSERT INTO EMBRASURES (Typ_perekr) VALUES ('Двери');
INSERT INTO EMBRASURES (Typ, Material_perepleta, Steklo, D_vozduh1, D_vozduh2, D_vozduh3, K_visoty, K_teploperedachi) VALUES ('Наружная дверь', ' Металл', '', '1.5', '1.5', '1.5', '0.2', '2.3');

-- Building materials
INSERT INTO MATERIALS (MaterialGroup) VALUES ('Бетоны на природных плотных заполнителях');
INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Железобетон', '2500', '2.04');
INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Бетон на гравии или щебне из природного камня', '2400', '1.86');
INSERT INTO MATERIALS (MaterialGroup) VALUES ('Кирпичная кладка из сплошного кирпича');
INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Кирпич глиняный обыкновенный на цементно-песчаном растворе', '1800', '0.81');
INSERT INTO MATERIALS (MaterialGroup) VALUES ('Теплоизоляционные материалы');
INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Пенополистирол', '40', '0.05');
INSERT INTO MATERIALS (MaterialName, K1, K2) VALUES ('Плиты минераловатные', '125', '0.07');

-- Local-resistance coefficients: category, device, mark, entries
INSERT INTO KMS (CategoryName) VALUES ('Отопительные приборы');
INSERT INTO KMS (DevicesHeating) VALUES ('Радиатор чугунный');
INSERT INTO KMS (Number_Mark, DevicesHeatingImage) VALUES ('МС-140', NULL);
INSERT INTO KMS (DUP, KMS, Image, Comment) VALUES ('15', '1.3', NULL, '');
INSERT INTO KMS (DUP, KMS, Image, Comment) VALUES ('20', '1.1', NULL, '');
INSERT INTO KMS (CategoryName) VALUES ('Арматура');
INSERT INTO KMS (DevicesHeating) VALUES ('Отвод 90°');
INSERT INTO KMS (Number_Mark, DevicesHeatingImage) VALUES ('Гнутый', X'424D1E000000');
INSERT INTO KMS (DUP, KMS, Image, Comment) VALUES ('15', '1.5', NULL, 'r = 2d');
INSERT INTO KMS (DUP, KMS, Image, Comment) VALUES ('20', '1.5', NULL, 'r = 2d');
INSERT INTO KMS (DUP, KMS, Image, Comment) VALUES ('25', '1.0', NULL, 'r = 2d');
INSERT INTO KMS (DevicesHeating) VALUES ('Задвижка');
INSERT INTO KMS (Number_Mark, DevicesHeatingImage) VALUES ('Параллельная', NULL);
INSERT INTO KMS (DUP, KMS, Image, Comment) VALUES ('50', '0.5', NULL, 'открыта полностью');

-- Radiator valves
INSERT INTO RADIATOR_VALVES (groupName, groupId) VALUES ('Термостатические клапаны', 1);
INSERT INTO RADIATOR_VALVES (id, koef, vendor, model, setupType, description) VALUES (1, 0.55, 'Производитель А', 'RA-N 15', 'Подающий трубопровод', 'Прямой');
INSERT INTO RADIATOR_VALVES (id, koef, vendor, model, setupType, description) VALUES (2, 0.73, 'Производитель А', 'RA-N 20', 'Подающий трубопровод', 'Угловой');
INSERT INTO RADIATOR_VALVES (groupName, groupId) VALUES ('Запорные клапаны', 2);
INSERT INTO RADIATOR_VALVES (id, koef, vendor, model, setupType, description) VALUES (1, 2.5, 'Производитель Б', 'RLV 15', 'Обратный трубопровод', 'Прямой');

-- Water consumers after SNiP 2.04.01-85
INSERT INTO CONSUMERS (Category) VALUES ('Жилые дома');
INSERT INTO CONSUMERS (SubCategory, Unit, ExpenseGeneral, ExpenseHour, ExpenseDayGeneral, ExpenseHotWaterSupplyDay, ExpenseHourGeneral, ExpenseHotWaterSupplyHour, ExpenseSecondDeviceGeneral, ExpenseHourDeviceGeneral, ExpenseColdWaterSupplySecondDevice, ExpenseColdWaterSupplyHourDevice, ExpenseHotWaterSupplySecondDevice, ExpenseHotWaterSupplyHourDevice, ExpenseSeparateDevices) VALUES ('С ваннами длиной от 1500 до 1700 мм, оборудованными душами', '1 житель', '250', '105', '300', '120', '15.6', '10', '0.3', '300', '0.2', '200', '0.2', '200', '1.6');
INSERT INTO CONSUMERS (SubCategory, Unit, ExpenseGeneral, ExpenseHour, ExpenseDayGeneral, ExpenseHotWaterSupplyDay, ExpenseHourGeneral, ExpenseHotWaterSupplyHour, ExpenseSecondDeviceGeneral, ExpenseHourDeviceGeneral, ExpenseColdWaterSupplySecondDevice, ExpenseColdWaterSupplyHourDevice, ExpenseHotWaterSupplySecondDevice, ExpenseHotWaterSupplyHourDevice, ExpenseSeparateDevices) VALUES ('С сидячими ваннами, оборудованными душами', '1 житель', '230', '95', '275', '110', '15', '9.2', '0.3', '300', '0.2', '200', '0.2', '200', '1.6');
INSERT INTO CONSUMERS (Category) VALUES ('Общественные здания');
INSERT INTO CONSUMERS (SubCategory, Unit, ExpenseGeneral, ExpenseHour, ExpenseDayGeneral, ExpenseHotWaterSupplyDay, ExpenseHourGeneral, ExpenseHotWaterSupplyHour, ExpenseSecondDeviceGeneral, ExpenseHourDeviceGeneral, ExpenseColdWaterSupplySecondDevice, ExpenseColdWaterSupplyHourDevice, ExpenseHotWaterSupplySecondDevice, ExpenseHotWaterSupplyHourDevice, ExpenseSeparateDevices) VALUES ('Административные здания', '1 работающий', '12', '5', '16', '7', '4', '2', '0.14', '80', '0.1', '60', '0.1', '60', '0.15');

-- Water consumers after SP 30.13330.2012: category, consumer, its devices
INSERT INTO SPCONSUMERS (Category) VALUES ('Жилые здания');
INSERT INTO SPCONSUMERS (SubCategory, Unit, ExpenseGeneral, ExpenseHour, DrawDuration) VALUES ('Квартиры с ваннами длиной от 1500 до 1700 мм', '1 житель', '180', '70', '24');
INSERT INTO SPCONSUMERS (SubDevice, ExpenseXVS, ExpenseGVS, ExpenseSeparateDevices) VALUES ('Умывальник', '30', '20', '0.15');
INSERT INTO SPCONSUMERS (SubDevice, ExpenseXVS, ExpenseGVS, ExpenseSeparateDevices) VALUES ('Ванна', '300', '200', '0.8');
INSERT INTO SPCONSUMERS (Category) VALUES ('Общественные здания');
INSERT INTO SPCONSUMERS (SubCategory, Unit, ExpenseGeneral, ExpenseHour, DrawDuration) VALUES ('Административные здания', '1 работающий', '12', '5', '10');
INSERT INTO SPCONSUMERS (SubDevice, ExpenseXVS, ExpenseGVS, ExpenseSeparateDevices) VALUES ('Умывальник', '40', '20', '0.15');

-- Heating devices: a device type, then its devices
INSERT INTO HEATING_DEVICES (groupName, groupId) VALUES ('Радиаторы чугунные секционные', 1);
INSERT INTO HEATING_DEVICES (id, height, depth, width, exponentUsual, exponentLast, wheelbase, heatFlowUsual, heatFlowLast, vendor, model, brand, image) VALUES (1, 588, 140, 108, 1.3, 1.3, 500, 160, 160, 'Завод А', 'МС-140', 'МС-140-500', NULL);
INSERT INTO HEATING_DEVICES (id, height, depth, width, exponentUsual, exponentLast, wheelbase, heatFlowUsual, heatFlowLast, vendor, model, brand, image) VALUES (2, 388, 140, 108, 1.3, 1.3, 300, 120, 120, 'Завод А', 'МС-140', 'МС-140-300', NULL);
INSERT INTO HEATING_DEVICES (groupName, groupId) VALUES ('Радиаторы стальные панельные', 2);
INSERT INTO HEATING_DEVICES (id, height, depth, width, exponentUsual, exponentLast, wheelbase, heatFlowUsual, heatFlowLast, vendor, model, brand, image) VALUES (1, 500, 100, 1000, 1.3, 1.3, 450, 1490, 0, 'Завод Б', 'Тип 22', '22-500', X'89504E47');
