/*
 * Fills the module's message table once, when a CMessage is constructed, pairing each identifier
 * of the header's enum with its text. Wordings particular to this module are literals here, while
 * general ones are fetched through SkeletonMessageSource. Texts with %1 or %2 are templates whose
 * places must be filled before the user sees them.
 */
#include "ES_Message.h"

#include "SkeletonMessages.h"

using QuorelModuleSkeleton::SkeletonMessage;
using QuorelModuleSkeleton::SkeletonMessageSource;

namespace QuorelWaterExpenceSnip
{

CMessage::CMessage()
{
    // Has to stay under entry 0, because the boxes, the page and the dialogs take their title from
    // there.
    Add(Title, "Модуль расчета расходов по СНиП");
    Add(OpenFailed, "Не удалось открыть документ.");
    Add(SaveFailed, "Не удалось сохранить документ.");
    Add(DeleteSection, "Подтверждаете удаление участка?");
    Add(LayoutAlreadyCreated, SkeletonMessageSource(SkeletonMessage::SecondLayout));
    Add(NoProjectData, SkeletonMessageSource(SkeletonMessage::NoProjectData));
    Add(NoModuleManager, "Не удалось получить указатель на менеджер модулей!");
    Add(NoDatabases, SkeletonMessageSource(SkeletonMessage::NoDatabases));
    Add(LayoutNotCreated, "Не удалось создать раскладку!");
    Add(ReportManagerNotLoaded, SkeletonMessageSource(SkeletonMessage::NoReportLibrary));
    Add(ReportManagerNotAPlugin, SkeletonMessageSource(SkeletonMessage::NotReportManager));
    Add(ReportManagerNotCreated, SkeletonMessageSource(SkeletonMessage::NoReportInstance));
    Add(SectionNameInUse, "Участок с таким идентификатором уже существует!");
    Add(SectionNotFound, "Заданный участок не найден!");
    Add(NoGroups, "Необходимо добавить группы потребителей!");
    Add(DeleteGroup, "Подтверждаете удаление группы потребителей?");
    Add(GroupIdInUse, "Группа потребителей с таким идентификатором уже существует!");
    Add(ConsumerAlreadyAdded, "Выбранный потребитель уже добавлен!");
    Add(DeleteCirculation, "Подтверждаете удаление участка циркуляции?");
    Add(NoConsumers, "Введенное количество потребителей должно быть больше нуля!");
    Add(NoWateringParameters, "Параметры поливки не заданы!");
    // Worded as a question, so it needs a box that lets the user decline, unlike the plain notices
    // around it.
    Add(ProbabilityAboveOne,
        "Вероятность больше единицы! Недостаточное количество приборов. Продолжить расчет?");
    // Equality passes by this wording: 4 devices with 4 lacking hot water are fine, 3 with 4 are
    // not.
    Add(FewerDevicesThanWithoutGVS, "Число приборов в группе не должно быть меньше числа приборов без ГВС!");
    Add(NoDevices, "Введенное число приборов должно быть больше нуля!");
    Add(GroupNotFound, "Не удалось найти группу потребителей %1!");
    Add(SubGroupNotFound, "Не удалось найти подгруппу потребителей %1!");
    Add(OneDeviceOnly, "На участке может быть только один прибор!");
    Add(OnePoolRefillOnly, "Невозможно добавить более одного пополнения бассейна!");
    Add(CirculationNotFound, "Не удалось найти участок циркуляции!");
    Add(NoCirculationRun, "Нет ни одного участка циркуляции ГВС!");
    Add(CirculationNotAllowed, "Невозможно добавить участок циркуляции ГВС!\nИзмените тип циркуляции ГВС!");
    Add(UnknownError, "Неизвестная ошибка в расчете модуля!");
    // The pool ranges in ES_Ranges.h start at 0, so a typed zero is within range; this text and
    // the next two are about that case.
    Add(PoolVolumeNotPositive, "Объем бассейна должен быть больше нуля!");
    Add(PoolPercentNotPositive, "Процент пополнения бассейна в сутки должно быть больше нуля!");
    Add(PoolTimeNotPositive, "Время пополнения бассейна в сутки должно быть больше нуля!");
    Add(NotANumber, "Значение \"%1\" не является числом!");
    // With the caption "Длина, м" the first line reads «Длина, м»: and the reason follows on the
    // second.
    Add(FieldRefused, "«%1»:\n%2");
    Add(CateringDayUnknown,
        "Суточный и средний часовой расходы предприятия общественного питания считаются по блюдам рабочего дня "
        "U·T·φ: у группы «%1» задайте тип предприятия из списка и смену (время работы, ч).");
    // %1 stands on lines of its own because it may hold several values, one per line.
    Add(StoredChoiceUnknown,
        "Проект хранит значения, которых нет в списках:\n%1\nПроект сохраняет их такими, как они записаны; "
        "выберите значения из списков в диалоге участка или группы потребителей.");
}

} // namespace QuorelWaterExpenceSnip
