/*
 * Holds the one table of field names, captions and unknown-name rules from which the project page
 * gets its place choices and building type ticks.
 */
#include "ProjectFields.h"

#include "ChoiceValue.h"

namespace QuorelProject
{

// CProjectSettingsDlg asks for these entries by the same literal names, "settlementName" with its
// small s included, so a key renamed here must be renamed there too.
const QuorelModuleSkeleton::CFieldTable& ProjectFields()
{
    using QuorelModuleSkeleton::EUnknownName;
    // Static because the page passes on the table's address: built at the first call, it stays at
    // that address until the program ends.
    static const QuorelModuleSkeleton::CFieldTable fields({},
                                                          {
                                                              {"CountryName", "Страна", nullptr, EUnknownName::Keep},
                                                              {"RegionName", "Регион", nullptr, EUnknownName::Keep},
                                                              {"settlementName", "Нас. пункт", nullptr,
                                                               EUnknownName::Keep},
                                                          },
                                                          {
                                                              {"BuildingType", "Тип здания"},
                                                          });
    return fields;
}

} // namespace QuorelProject
