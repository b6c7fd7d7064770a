/*
 * Gives reference databases one abstract base, through which a caller asks for a type number and a
 * name, calls up the redactor, and can delete the object by a base pointer, there being no
 * reference count as in IQuorelInterface.
 */
#pragma once

#include "QuorelExport.h"

#include <QString>

namespace QuorelInterfaces
{

// Base of every reference database class.
class QUOREL_INTERFACE IQuorelCommonDatabase
{
public:
    virtual ~IQuorelCommonDatabase() = default;
    virtual int GetDatabaseType() const = 0;
    virtual const QString& GetDatabaseName() const = 0;
    virtual void ShowRedactor() = 0;
};

// Database type numbers.
enum DatabaseType
{
    DatabaseClimate = 10,
    DatabasePipes = 11,
    DatabaseMaterials = 12,
    DatabaseEmbrasures = 13,
    DatabaseCoolants = 14,
    DatabaseConsumers = 15,
    DatabaseKms = 16,
    DatabaseDevicesDIN = 17,
    DatabaseHeatingDevices = 18,
    DatabaseRadiatorValves = 19,
    DatabaseConnectionNodes = 20,
    DatabaseChemicalResistance = 21,
    DatabaseConsumersSP = 22
};

} // namespace QuorelInterfaces
