#pragma once

#include <QtGlobal>

namespace QuorelModuleSkeleton
{

// The messages the skeleton shows alike for every module, titled with the
// module's title; a page without a report manager to print with says
// SkeletonMessageText(NoReportInstance). Their texts are kept here once; a
// module's message table that gives one of them a number of its own takes
// its text from here.
enum class SkeletonMessage
{
    SecondLayout,     // CreateLayout called again (information)
    NoDatabases,      // no database holder (critical)
    NoProjectData,    // no project data (critical)
    NoReportLibrary,  // report-manager library missing (critical)
    NotReportManager, // library without CreateReportManager, %1 = its path (critical)
    NoReportInstance  // no report manager to print with (critical)
};

// The texts in the order of SkeletonMessage, as they are translated (context
// "QApplication").
inline constexpr const char* kSkeletonMessageSources[] = {
    QT_TRANSLATE_NOOP("QApplication", "Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!"),
    QT_TRANSLATE_NOOP("QApplication", "Не удалось получить указатель на внешние данные!"),
    QT_TRANSLATE_NOOP("QApplication", "Не удалось получить параметры проекта!"),
    QT_TRANSLATE_NOOP("QApplication", "Не удалось загрузить библиотеку модуля менеджера отчетов!"),
    QT_TRANSLATE_NOOP("QApplication",
                      "Модуль \"%1\" не является подключаемым модулем менеджера отчетов комплекса Quorel."),
    QT_TRANSLATE_NOOP("QApplication", "Не удалось создать экземпляр модуля менеджера отчетов!")};

constexpr const char* SkeletonMessageSource(SkeletonMessage message)
{
    return kSkeletonMessageSources[static_cast<int>(message)];
}

} // namespace QuorelModuleSkeleton
