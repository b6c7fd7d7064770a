/*
 * Fills the module's message table, pairing each number with a text that is either written here or
 * taken from the messages shared through the skeleton.
 */
#include "CA_Message.h"

#include "SkeletonMessages.h"

using QuorelModuleSkeleton::SkeletonMessage;
using QuorelModuleSkeleton::SkeletonMessageSource;

namespace QuorelChimneyAerodynamics
{

// The numbers must agree with the enum in CMessage, so renumbering an entry means changing both.
// Entries 0, 1, 2, 5 and 7 have no enumerator.
CMessage::CMessage()
{
    Add(0, "Модуль расчета аэродинамики трубы");
    Add(1, "Не удалось открыть документ.");
    Add(2, "Не удалось сохранить документ.");
    Add(3, SkeletonMessageSource(SkeletonMessage::SecondLayout));
    Add(4, SkeletonMessageSource(SkeletonMessage::NoProjectData));
    Add(5, "Не удалось получить указатель на менеджер модулей!");
    Add(6, SkeletonMessageSource(SkeletonMessage::NoDatabases));
    Add(7, "Не удалось создать раскладку!");
    Add(8, SkeletonMessageSource(SkeletonMessage::NoReportLibrary));
    Add(9, SkeletonMessageSource(SkeletonMessage::NotReportManager));
    Add(10, SkeletonMessageSource(SkeletonMessage::NoReportInstance));
    Add(11, "Не задана тепловая мощность котла!");
    Add(12, "Не задана расчетная температура наружного воздуха!");
    Add(13, "Не задана паспортная температура дымовых газов!");
    Add(14, "Не задан КПД установки!");
    Add(15, "Не задан или не удалось найти тип конструкции трубы!");
    Add(16, "Не задан или не удалось найти тип топлива!");
    Add(17, "Не удалось найти участок с таким именем в коллекции участков!");
    Add(18, "Участок с таким именем уже существует!");
    Add(19, "Подтверждаете удаление участка?");
    Add(20, "Значение \"%1\" не является числом!");
    Add(21, "Значение \"%1\" не задано!");
    // The arguments go in the order stored fuel name, element, attribute.
    Add(22, "Проект хранит тип топлива \"%1\" (элемент %2, атрибут %3), которого нет в списке видов топлива. "
            "Проект сохраняет его; расчёт с ним не выполняется, пока не выбран тип топлива из списка.");
    Add(23, "«Длина верт. проекции, м» или «Длина гор. проекции, м»:\nЗначение не задано.");
    Add(24, "«Материал дымохода»:\nЗначение не задано.");
    // The order differs from entry 22: element and attribute come first, and %3 is the list of
    // materials on lines of its own. The outcome differs too: an unknown fuel holds back the
    // calculation, while a section of unknown material is calculated with its stored wall
    // coefficients.
    Add(25, "Проект хранит материал дымохода, которого нет в списке материалов (элемент %1, атрибут %2):\n%3\n"
            "Проект сохраняет его; участок рассчитывается с коэффициентами стенки, хранимыми в проекте, пока не "
            "выбран материал из списка.");
}

} // namespace QuorelChimneyAerodynamics
