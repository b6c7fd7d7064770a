/*
 * Fills the module's message table with its Russian texts, each stored under a number from the
 * CMessage enum. Code that shows a message box, such as SectionDialog, asks for a text by that
 * number, so wording can change here without touching the callers. Texts about layouts, databases
 * and the report library come partly from the skeleton's shared messages.
 */
#include "SP_Message.h"

#include "SkeletonMessages.h"

using QuorelModuleSkeleton::SkeletonMessage;
using QuorelModuleSkeleton::SkeletonMessageSource;

namespace QuorelWaterExpenceSP
{

// Every enumerator has one Add here, so a new message needs both. The numbers jump from 21 to 23:
// 22 has no text.
CMessage::CMessage()
{
    Add(Title, "Модуль расчета СП 2012");
    Add(OpenFailed, "Не удалось открыть документ.");
    Add(SaveFailed, "Не удалось сохранить документ.");
    Add(DeleteConsumerGroup, "Удалить группу потребителей?");
    Add(DeleteSection, "Удалить участок?");
    Add(DeleteDevice, "Удалить прибор?");
    // SectionDialog offers Yes and No under this text and deletes only on Yes, so it must stay a
    // question that Yes confirms.
    Add(DeleteConsumer, "Удалить потребителя?");
    Add(DeleteCirculation, "Удалить участок циркуляции?");
    Add(SectionNameInUse, "Участок с таким именем уже существует!");
    Add(ConsumerNotFound, "Не удалось найти потребителя!");
    Add(SectionNotFound, "Заданный участок не найден!");
    Add(DeviceNotFound, "Не удалось найти прибор!");
    Add(CirculationNotFound, "Не удалось найти участок циркуляции!");
    Add(ConsumerAlreadyChosen, "Потребитель уже выбран!");
    // Taken from the skeleton by its own SkeletonMessage key, so the wording is not repeated here.
    Add(LayoutAlreadyCreated, SkeletonMessageSource(SkeletonMessage::SecondLayout));
    Add(NoProjectData, SkeletonMessageSource(SkeletonMessage::NoProjectData));
    Add(NoModuleManager, "Не удалось получить указатель на менеджер модулей!");
    Add(NoDatabases, SkeletonMessageSource(SkeletonMessage::NoDatabases));
    Add(LayoutNotCreated, "Не удалось создать раскладку!");
    Add(ReportManagerNotLoaded, SkeletonMessageSource(SkeletonMessage::NoReportLibrary));
    Add(ReportManagerNotAPlugin, SkeletonMessageSource(SkeletonMessage::NotReportManager));
    Add(ReportManagerNotCreated, SkeletonMessageSource(SkeletonMessage::NoReportInstance));
    Add(OneDeviceOnly, "На участке может быть только один прибор!");
    Add(OnePoolRefillOnly, "Невозможно добавить более одного пополнения бассейна!");
    Add(NoConsumerChosen, "Не выбран потребитель!");
    Add(NoCirculationPipe, "Нет ни одного участка циркуляции ГВС!");
    Add(CirculationNotAllowed, "Невозможно добавить участок циркуляции ГВС!\nИзмените тип циркуляции ГВС!");
    Add(PoolVolumeNotPositive, "Объем бассейна должен быть больше нуля!");
    Add(PoolPercentNotPositive, "Процент пополнения бассейна в сутки должно быть больше нуля!");
    Add(PoolTimeNotPositive, "Время пополнения бассейна в сутки должно быть больше нуля!");
    // The two literals join into one text; the space ending the first keeps the words apart. %1 is
    // the place for the list of renamed records, which starts on its own line after the break.
    Add(RecordsRenamed, "Некоторые записи проекта имеют одинаковые имена или номера. Все записи прочитаны, "
                        "повторные переименованы:\n%1");
    Add(DiscardConsumerChanges, "Изменения потребителя не сохранены. Закрыть окно и отказаться от них?");
}

} // namespace QuorelWaterExpenceSP
