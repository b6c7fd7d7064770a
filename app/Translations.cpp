#include "Translations.h"

#include "ProjectFileText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Quorel
{

int InstallTranslations(QCoreApplication& application)
{
    int installed = 0;
    auto install = [&](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&application);
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        {
            ++installed;
            return;
        }
        delete translator;
    };

    // The program's own files, after the system's language.
    install(QStringLiteral("qt_") + QLocale::system().name(),
            QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Translations/"));
    // The program speaks Russian whatever the system's language: Qt's own
    // texts in Russian too.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    install(QStringLiteral("qtbase_ru"), qtFolder);
    return installed;
}

} // namespace Quorel
