#pragma once

#include "MessageTable.h"

namespace QuorelModuleManager
{

// The module manager's message table; entry 0 is the title of its boxes.
class CMessage : public QuorelInterfaces::CMessageTable
{
public:
    CMessage()
    {
        Add(0, "Менеджер модулей");
        Add(1, "Не удалось открыть документ.");
        Add(2, "Не удалось сохранить документ.");
        Add(3, "Не удалось создать раскладку для модуля \"%1\".");
        Add(4, "Не удалось загрузить бибилиотеку модуля \"%1\".");
        Add(5, "Модуль \"%1\" не является подключаемым модулем комплекса Quorel.");
        Add(6, "Не удалось создать экземпляр модуля \"%1\".");
        Add(7, "Модуль \"%1\" уже подключен.");
        Add(8, "Ваша операционная система не поддерживается программой Quorel!");
        Add(9, "Не удалось получить указатель на расчетный модуль \"%1\". Причина неизвестна...");
        Add(10, "Файл \"%1\" не является проектом Quorel: в нём нет корневого элемента \"root\".");
        Add(11, "Файл \"%1\" записан не в кодировке Windows-1251 и не может быть открыт как проект Quorel.");
    }
};

} // namespace QuorelModuleManager
