/*
 * Fills the climate viewer's message table with one text per message number when the table object
 * is constructed. Some texts are templates: the number of a placeholder, not its place in the
 * sentence, decides which argument it takes, so the order of arguments must match the numbers.
 */
#include "ClimateViewerMessage.h"

namespace QuorelClimateDatabase
{

CClimateViewerMessage::CClimateViewerMessage()
{
    Add(MsgViewerTitle, "Климатология");
    Add(MsgCountryNotFound, "Не удалось найти страну!");
    Add(MsgCountryExists, "Страна с таким именем уже существует!");
    Add(MsgConfirmDeleteCountry, "Подтверждаете удаление страны?");
    Add(MsgRegionNotFound, "Не удалось найти регион!");
    Add(MsgRegionExists, "Регион с таким именем уже существует!");
    Add(MsgConfirmDeleteRegion, "Подтверждаете удаление региона?");
    Add(MsgCityNotFound, "Не удалось найти город!");
    Add(MsgCityExists, "Город с таким именем уже существует!");
    Add(MsgConfirmDeleteCity, "Подтверждаете удаление города?");
    Add(MsgSaveQuestion, "Данные были изменены! Хотите сохранить изменения в базе данных?");
    Add(MsgSaveDone, "Все изменения успешно записаны на жесткий диск!");
    Add(MsgTreeBuildFailed, "Неизвестная ошибка создания дерева базы климатологии!");
    // %1 takes the reason of the failure. The save tests expect the first sentence at the start of
    // the box and the reason inside it.
    Add(MsgSaveFailed,
        "Не удалось записать климатическую базу в файл базы данных.\n%1\n"
        "Файл базы данных оставлен без изменений; изменения сохранятся только до закрытия программы.");
    Add(MsgRegionNameRefused,
        "Название области должно содержать строчные буквы: название, написанное только заглавными "
        "буквами или без букв, база данных прочтет как название страны.");
    Add(MsgNotConnected, "Нет соединения с файлом базы данных.");
    Add(MsgNoTransactions, "Драйвер базы данных не поддерживает транзакции.");
    // Reaches the user as the reason inside the save-failed box; %1 is the settlement's name.
    Add(MsgSettlementWithoutValues,
        "У города \"%1\" не задано ни одного значения: введите хотя бы одно, иначе город не сохранится.");
    Add(MsgNotWindDirection,
        "Значение \"%1\" не является направлением ветра. Введите одно из направлений %2 "
        "или оставьте поле пустым, если направление не задано.");
    // The field (%2) stands before the settlement (%1), and %4 occurs twice, so one argument fills
    // both places.
    Add(MsgShownNotSaved,
        "Поле \"%2\" города \"%1\" показывало \"%3\", а в базу данных было бы записано \"%4\". "
        "Изменения не записаны; поле снова показывает \"%4\".");
    // %4 is the text that would have been written and %5 the one expected.
    Add(MsgWrittenNotShown,
        "Значение города \"%1\" в столбце %2 таблицы %3 было бы записано как \"%4\" вместо \"%5\".");
}

} // namespace QuorelClimateDatabase
