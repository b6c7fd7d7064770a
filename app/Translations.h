#pragma once

class QCoreApplication;

namespace Quorel
{

// Installs the translators of the program: its own files from
// <application directory>/Translations and Qt's Russian translations from
// Qt's translations folder, so that standard dialogs and buttons (file
// dialogs, Да/Нет, "already exists") speak Russian as the program does.
// Returns how many translators were installed.
int InstallTranslations(QCoreApplication& application);

} // namespace Quorel
