#include "DatabaseMessage.h"

namespace QuorelDatabase
{

CMessage::CMessage()
{
    Add(MsgTitle, "Справки");
    Add(MsgOpenFailedTitle, "Ошибка открытия базы данных!");
    Add(MsgOpenFailedText,
        "Не удалось открыть соединение с базой SQLite.\nВозможно, отсутствует необходимый драйвер!");
    Add(MsgSaveFailed,
        "Не удалось сохранить таблицу %1 в базе данных.\n%2\n"
        "Файл базы данных оставлен без изменений; изменения сохранятся только до закрытия программы.");
    Add(MsgRedactorMissing, "Редактор базы %1 в этой сборке программы недоступен.");
    Add(MsgViewerMissing, "Просмотр климатической базы в этой сборке программы недоступен.");
    Add(MsgNotConnected, "Нет соединения с файлом базы данных.");
    Add(MsgEmptyName, "Запись без названия (%1) не может быть сохранена.");
    Add(MsgDuplicateName, "Название \"%1\" повторяется и не может быть сохранено дважды.");
    Add(MsgOpenLocked, "Файл базы данных %1 занят другой программой.");
    Add(MsgOpenDamaged, "Файл базы данных %1 повреждён или не является справочной базой Quorel:\n%2");
    Add(MsgLoadProblems,
        "Справочная база данных %1 содержит ошибки. Записи с ошибками в расчетах не используются: "
        "исправьте их в редакторе базы или замените файл базы данных.");
    Add(MsgLoadProblemsMore, "...и еще %1 (полный список - в подробностях).");
    Add(MsgTableMissing, "Нет таблицы %1.");
    Add(MsgColumnMissing, "В таблице %1 нет столбца %2.");
    Add(MsgValueProblem, "Таблица %1, строка %2%3, столбец %4: %5.");
    Add(MsgFaultNotNumber, "не число");
    Add(MsgFaultRange, "вне пределов от %1 до %2");
    Add(MsgFaultRangeAbove, "должно быть больше %1 и не больше %2");
    Add(MsgFaultRequired, "нет значения");
    Add(MsgFaultRepeatedTemperature, "эта температура уже есть в строке выше");
    Add(MsgShortValue, "%1… (всего знаков: %2)");
    Add(MsgLoadProblemsMoreListed, "...и еще %1 (первые %2 - в подробностях).");
    Add(MsgLoadProblemsNotListed, "...и еще %1.");
    Add(MsgFaultDamagedText, "текст с повреждённым знаком");
    Add(MsgFaultNoFlow, "нет ни расхода холодной, ни расхода горячей воды");
    Add(MsgFaultNoGroup, "Таблица %1, строка %2: строка не относится ни к одной группе и не прочитана.");
    Add(MsgFaultRepeatedRow, "Таблица %1, строка %2: \"%3\" уже есть в своей группе, строка не прочитана.");
    Add(MsgReferenceNumberFault, "\"%1\", столбец %2: \"%3\" - %4");
    Add(MsgReferenceNumberFaults,
        "Значения справочной базы данных, которые не могут войти в расчет, приняты равными 0:\n%1\n"
        "Исправьте их в редакторе базы.");
    Add(MsgCollectorDiameterZero, "Диаметр коллектора не может быть равен 0!");
    Add(MsgLayerLambdaInvalid, "Коэффициент теплопроводности слоя должен быть числом больше нуля!");
    Add(MsgLayerThicknessInvalid, "Толщина слоя должна быть числом больше нуля!");
}

CMessage& CMessage::Instance()
{
    static CMessage table;
    return table;
}

} // namespace QuorelDatabase
