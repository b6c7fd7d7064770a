// The main window's project commands: new, open, save, save as, the title's
// mark of changes and the question before the project is left.

#include "MainWindow.h"

#include "ReportSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

namespace Quorel
{

namespace
{

const char* const ProgramTitle = "Комплекс Quorel";
const char* const ProjectFolderKey = "Global/ProjectFolder";

} // namespace

void CMainWindow::slotNew()
{
    if (!m_pModuleManager)
        return;
    if (!SaveChangesFirst())
        return;
    m_pModuleManager->NewProject();
    SetProjectPath(QString());
}

QString CMainWindow::ProjectFolder() const
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString folder = settings.value(QLatin1String(ProjectFolderKey)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return AppFile(QStringLiteral("/Projects"));
}

void CMainWindow::RememberProjectFolder(const QString& path)
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    settings.setValue(QLatin1String(ProjectFolderKey), QFileInfo(path).absolutePath());
    settings.sync();
}

void CMainWindow::SetProjectPath(const QString& path)
{
    m_projectPath = path;
    // The report manager names workbooks after the project file.
    qApp->setProperty(QuorelInterfaces::ProjectPathProperty, path);
    m_unsavedAfterFailedSave = false;
    slotUpdateTitle();
}

void CMainWindow::slotUpdateTitle()
{
    if (m_pTitleTimer)
        m_pTitleTimer->stop();
    QString title = tr(ProgramTitle);
    const QString& path = m_openingPath.isEmpty() ? m_projectPath : m_openingPath;
    if (!path.isEmpty())
        title = QFileInfo(path).fileName() + QStringLiteral(" - ") + title;
    // The mark: a module whose data changed since the file was read or
    // written (a module that does not follow its changes compares what a save
    // would write with the file). The question on leaving compares exactly.
    // A project being opened is the file as it is: no mark while the
    // modules read it and a message on what it holds is open.
    if (m_openingPath.isEmpty() && HasAnyChanges())
        title = QStringLiteral("*") + title;
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CMainWindow::slotOpen()
{
    if (!m_pModuleManager)
        return;
    // The open project is left as New leaves it: unsaved changes are asked
    // about first, and "Отмена" keeps it as it is, no file chosen.
    if (!SaveChangesFirst())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Открыть проект Quorel"), ProjectFolder(),
                                                      tr("Файлы Quorel Project (*.xml)"));
    if (path.isEmpty())
        return;
    RememberProjectFolder(path);
    // While the file is read, and while a message on what it holds is open,
    // the title names it without a mark of changes.
    m_openingPath = path;
    slotUpdateTitle();
    const bool opened = m_pModuleManager->OpenProject(path);
    m_openingPath.clear();
    if (!opened)
    {
        // The module manager has said what went wrong. A file refused before
        // any module read it leaves the open project as it was: its file,
        // title and changes. Modules that read part of the file hold another
        // project now: the next Save must ask for a file instead of writing
        // over the project opened before.
        if (m_pModuleManager->LastOpenReachedModules())
            SetProjectPath(QString());
        else
            slotUpdateTitle();
        return;
    }
    SetProjectPath(path);
    ShowNotice(m_message->GetText(17));
}

bool CMainWindow::SaveProjectTo(const QString& path)
{
    // Only a regular file is replaced by the project (or a new name taken):
    // a device, a pipe or a folder under that name is left alone.
    const QFileInfo target(path);
    if ((target.exists() || target.isSymLink()) && !target.isFile())
    {
        ShowError(m_message->GetText(30, path));
        return false;
    }
    // The modules take what they wrote for their saved state; when the file
    // was not replaced after all, changes they held are still unsaved.
    const bool modified = IsAnyModuleModified();
    menubar->setEnabled(false);
    const bool saved = m_pModuleManager->SaveProject(path);
    menubar->setEnabled(true);
    m_unsavedAfterFailedSave = !saved && modified;
    if (!saved)
        ShowError(m_message->GetText(22, path));
    slotUpdateTitle();
    return saved;
}

bool CMainWindow::SaveProjectAs()
{
    if (!m_pModuleManager)
        return false;
    // The dialog itself adds the suffix to a bare name, so its question about
    // replacing an existing file is asked about the file really written.
    QFileDialog dialog(this, tr("Сохранить проект Quorel"), ProjectFolder(),
                       tr("Файлы Quorel Project (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString path = dialog.selectedFiles().first();
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        path += QLatin1String(".xml");
    RememberProjectFolder(path);
    if (!SaveProjectTo(path))
        return false;
    SetProjectPath(path);
    ShowNotice(m_message->GetText(18));
    return true;
}

void CMainWindow::slotSaveAs()
{
    SaveProjectAs();
}

bool CMainWindow::SaveProject()
{
    if (!m_pModuleManager)
        return false;
    if (m_projectPath.isEmpty())
        return SaveProjectAs();
    if (!SaveProjectTo(m_projectPath))
        return false;
    ShowNotice(m_message->GetText(18));
    return true;
}

void CMainWindow::slotSave()
{
    SaveProject();
}

bool CMainWindow::IsAnyModuleModified()
{
    if (!m_pModuleManager)
        return false;
    if (m_unsavedAfterFailedSave)
        return true;
    for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
    {
        if (key.module && key.module->IsModified())
            return true;
    }
    return false;
}

bool CMainWindow::HasAnyChanges()
{
    if (!m_pModuleManager)
        return false;
    if (m_unsavedAfterFailedSave)
        return true;
    // The modules that follow their changes answer from a mark they keep;
    // the others compare what a save would write, so they are asked last and
    // only when no module has said a change.
    for (const bool following : {true, false})
    {
        for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
        {
            if (key.module && key.module->FollowsChanges() == following && key.module->HasChanges())
                return true;
        }
    }
    return false;
}

bool CMainWindow::AnyModuleNotFollowingChanges() const
{
    if (!m_pModuleManager)
        return false;
    for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
    {
        if (key.module && !key.module->FollowsChanges())
            return true;
    }
    return false;
}

bool CMainWindow::SaveChangesFirst()
{
    // The title shows the state the question is about.
    slotUpdateTitle();
    if (!IsAnyModuleModified())
        return true;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, m_message->GetTitle(), m_message->GetText(16),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return true;
    if (answer == QMessageBox::Yes)
        return SaveProject();
    return false;
}

void CMainWindow::closeEvent(QCloseEvent* pEvent)
{
    if (!AskQuestion(m_message->GetText(10)))
    {
        pEvent->ignore();
        return;
    }
    if (!SaveChangesFirst())
    {
        // Cancelled, or the user wanted the data kept but nothing was
        // saved: stay open.
        pEvent->ignore();
        return;
    }
    m_closing = true;
    pEvent->accept();
}

} // namespace Quorel
