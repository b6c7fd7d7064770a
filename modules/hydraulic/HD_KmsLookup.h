#pragma once

#include "HD_DataTypes.h"

namespace QuorelKmsDatabase
{
class CKmsDatabase;
struct CKmsEntry;
} // namespace QuorelKmsDatabase

namespace QuorelHydraulic
{

// The element groups (categories of the local-resistance database) whose
// levels the picker knows.
namespace KmsGroups
{
inline QString HeatingDevices() { return QStringLiteral("Приборы отопительные"); }
inline QString SinglePipeRisers() { return QStringLiteral("Стояки однотрубные отопительные"); }
inline QString RadiatorNodes() { return QStringLiteral("Узлы радиаторные"); }
inline QString RiserNodes() { return QStringLiteral("Узлы отопительных стояков"); }
inline QString SystemElements() { return QStringLiteral("Элементы систем"); }
inline QString Fittings() { return QStringLiteral("Фитинги Quorel для металлопластика"); }
} // namespace KmsGroups

// The database item an element's texts point to, by its group: heating
// devices: device, mark (Type_Number), bore (DiameterPass); single-pipe
// risers: first device, mark (Type_Number), bore (DiameterPass); radiator
// nodes, riser nodes and system elements: first device, mark
// (SubTypeDevice), bore (DiameterPass); fittings: device, mark
// (DiameterPass), bore (Type_Number). Null when a level is missing or the
// group is unknown.
const QuorelKmsDatabase::CKmsEntry* FindKmsItem(const QuorelKmsDatabase::CKmsDatabase* database,
                                                const CKmsElementData& element);

// Sets the element's coefficient and the sum over its like elements from the
// item; false (element unchanged) when the item is not found.
bool ApplyKmsItem(const QuorelKmsDatabase::CKmsDatabase* database, CKmsElementData& element);

// The element as the section's element table and both reports name it: its
// stored texts of the levels between the group and the bore
// (SubTypeDevice, Type_Number), those given, one after the other:
// "Конвекторы: КСК-20", "Тройник: проход", "Отвод 90°, резьбовой
// стандартный, r/D=1", whatever the database holds; marked "(нет в базе)"
// when the database lacks the element its texts point to. Without a
// database it is not marked.
QString KmsElementName(const QuorelKmsDatabase::CKmsDatabase* database, const CKmsElementData& element);

} // namespace QuorelHydraulic
