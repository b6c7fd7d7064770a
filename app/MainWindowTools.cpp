// The main window's settings, tools, help, reference databases, widget
// styles and blank forms.

#include "MainWindow.h"

#include "DewPonitDialog.h"
#include "KvConversionDialog.h"
#include "QuorelStyle.h"
#include "ReportSettings.h"
#include "SettingsDialog.h"

#include "CommonDatabaseSet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>

namespace Quorel
{

namespace
{

const char* const StyleKey = "Global/Style";

// The styles of the "Стили" menu, in menu order.
const char* const MenuStyles[] = {"Plastique", "Windows", "Motif", "Cleanlooks", "CDE", "WindowsXP"};

// Desktop calculators tried in this order when Quorel.ini names none.
const char* const DesktopCalculators[] = {"gnome-calculator", "galculator", "kcalc", "xcalc"};

// The object name of the processes that open the manual.
const char* const ManualOpenerName = "manualOpener";
// An opener still running after this long has started a viewer (some wait
// for the viewer to close): how it ends then says nothing about the manual.
const int ManualOpenerSettledMs = 10000;

QString& ManualOpenerProgram()
{
    static QString program = QStringLiteral("xdg-open");
    return program;
}

} // namespace

// ---------------------------------------------------------------------------
// Settings

bool CMainWindow::ReadClimateEdition()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    // Without a setting the 2013 edition is used: the 1999 edition holds
    // only the default settlement.
    return settings.value(QStringLiteral("Global/ClimateDatabase"), 2013).toInt() == 1999;
}

void CMainWindow::slotsettingsClicked()
{
    const bool edition1999 = ReadClimateEdition();
    SettingsDialog dialog(nullptr);
    dialog.SetEdition1999(edition1999);
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    // The folder the report manager saves workbooks to.
    const QString reportFolderKey = QLatin1String(QuorelInterfaces::ReportFolderKey);
    dialog.SetReportFolder(settings.value(reportFolderKey).toString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool chosen1999 = dialog.IsEdition1999();
    settings.setValue(QStringLiteral("Global/ClimateDatabase"), chosen1999 ? 1999 : 2013);
    if (dialog.ReportFolder().isEmpty())
        settings.remove(reportFolderKey);
    else
        settings.setValue(reportFolderKey, dialog.ReportFolder());
    if (m_holder)
        m_holder->SetClimateEdition(chosen1999 ? 0 : 1);
    if (m_pModuleManager)
    {
        for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
        {
            if (key.module)
                key.module->Notify(QuorelInterfaces::NotifyClimateDatabase);
        }
    }
    settings.sync();
}

// ---------------------------------------------------------------------------
// Tools, help, references

QString CMainWindow::CalculatorProgram()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString configured = settings.value(QStringLiteral("Global/Calculator")).toString().trimmed();
    if (!configured.isEmpty())
        return configured;
    for (const char* name : DesktopCalculators)
    {
        if (!QStandardPaths::findExecutable(QLatin1String(name)).isEmpty())
            return QLatin1String(name);
    }
    return QLatin1String(DesktopCalculators[0]);
}

QString CMainWindow::ConverterProgram()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString configured = settings.value(QStringLiteral("Global/Converter")).toString().trimmed();
    return configured.isEmpty() ? QStringLiteral("Mensorix") : configured;
}

QStringList CMainWindow::ConverterArguments()
{
    return {QStringLiteral("--caller=Quorel"), QStringLiteral("--mode=units"), QStringLiteral("--language=ru"),
            QStringLiteral("--single-instance")};
}

void CMainWindow::StartProgram(const QString& program, const QStringList& arguments)
{
    if (m_pProcess->state() != QProcess::NotRunning)
    {
        // The process object already runs the other program.
        ShowNotice(m_message->GetText(23, program));
        return;
    }
    m_pProcess->start(program, arguments, QIODevice::ReadWrite);
    if (!m_pProcess->waitForStarted())
        ShowNotice(m_message->GetText(23, program));
}

void CMainWindow::slotCalc()
{
    StartProgram(CalculatorProgram(), QStringList());
}

void CMainWindow::slotMensorix()
{
    StartProgram(ConverterProgram(), ConverterArguments());
}

void CMainWindow::slotCalcKMS()
{
    KvConversionDialog dialog(nullptr);
    dialog.exec();
}

void CMainWindow::slotCalcDew()
{
    DewPonitDialog dialog(nullptr);
    dialog.exec();
}

void CMainWindow::SetManualOpener(const QString& program)
{
    ManualOpenerProgram() = program;
}

QString CMainWindow::ManualOpener()
{
    return ManualOpenerProgram();
}

void CMainWindow::ManualNotOpened(const QString& path)
{
    ShowNotice(m_message->GetText(19) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

void CMainWindow::slotManual()
{
    const QString path = AppFile(QStringLiteral("/help.pdf"));
    if (!QFileInfo(path).isFile())
    {
        ManualNotOpened(path);
        return;
    }
    // The opener says by its exit status whether the desktop could show the
    // file (it fails when no application is registered for PDF files). It is
    // waited for beside the event loop: the window stays answering.
    auto* opener = new QProcess(this);
    opener->setObjectName(QLatin1String(ManualOpenerName));
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    connect(opener, &QProcess::errorOccurred, this, [this, opener, path](QProcess::ProcessError error) {
        // A crash is told by finished as well.
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        ManualNotOpened(path);
    });
    connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, opener, path, running](int code, QProcess::ExitStatus status) {
                opener->deleteLater();
                if ((status != QProcess::NormalExit || code != 0) && running.elapsed() < ManualOpenerSettledMs)
                    ManualNotOpened(path);
            });
    opener->start(ManualOpenerProgram(), {path}, QIODevice::ReadOnly);
}

void CMainWindow::EndManualOpeners()
{
    // Openers of the manual still running are ended without a word (a viewer
    // they started stays open).
    for (QProcess* opener : findChildren<QProcess*>(QLatin1String(ManualOpenerName)))
    {
        opener->disconnect();
        if (opener->state() != QProcess::NotRunning)
        {
            opener->kill();
            opener->waitForFinished(1000);
        }
    }
}

void CMainWindow::slotAbout()
{
    QMessageBox::about(this, tr("О программе"), m_message->GetText(11));
}

void CMainWindow::slotHelpsActions(QAction* pAction)
{
    if (!pAction)
        return;
    if (!m_holder)
        return;
    const QString text = pAction->text();
    auto& climate = m_holder->GetClimateDatabase();
    if (climate && climate->GetDatabaseName() == text)
    {
        climate->ShowRedactor();
        return;
    }
    for (QuorelInterfaces::IQuorelCommonDatabase* database : m_holder->GetDatabases())
    {
        if (database && database->GetDatabaseName() == text)
        {
            database->ShowRedactor();
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Styles

void CMainWindow::ApplyStyle(QStyle* style)
{
    QApplication::setStyle(new CQuorelStyle(style));
    QApplication::setPalette(style->standardPalette());
}

void CMainWindow::AddStyleEntries(QMenu* styles)
{
    // Each entry carries its style's name, as text and as the key the style
    // is made by.
    for (const char* name : MenuStyles)
    {
        auto* action = new QAction(QString::fromLatin1(name), this);
        action->setData(QString::fromLatin1(name));
        action->setCheckable(true);
        m_styleActions.push_back(action);
        styles->addAction(action);
    }
    connect(styles, &QMenu::triggered, this, &CMainWindow::slotStyle);
}

void CMainWindow::TickCurrentStyle()
{
    const QString current = QApplication::style() ? QApplication::style()->objectName() : QString();
    bool ticked = false;
    for (QAction* action : m_styleActions)
    {
        const QString key = action->text();
        const bool isCurrent = !ticked && key.compare(current, Qt::CaseInsensitive) == 0;
        action->setChecked(isCurrent);
        ticked = ticked || isCurrent;
    }
}

void CMainWindow::RestoreStyle()
{
    QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
    const QString stored = settings.value(QLatin1String(StyleKey)).toString();
    for (const char* name : MenuStyles)
    {
        if (!stored.isEmpty() && QLatin1String(name) == stored)
        {
            // A remembered style this system lacks keeps the current one.
            if (QStyle* style = QStyleFactory::create(stored))
                ApplyStyle(style);
            return;
        }
    }
    // Without a remembered choice the program starts in the system's style:
    // its entry is ticked when the menu offers it, none otherwise. No style
    // plug-in is loaded for a style nobody chose.
}

void CMainWindow::slotStyle(QAction* pAction)
{
    if (!pAction)
        return;
    const QString key = pAction->data().toString();
    if (QStyle* style = QStyleFactory::create(key))
    {
        ApplyStyle(style);
        QSettings settings(AppFile(QStringLiteral("/Quorel.ini")), QSettings::IniFormat);
        settings.setValue(QLatin1String(StyleKey), key);
        settings.sync();
    }
    // A style this system lacks keeps the current one ticked.
    TickCurrentStyle();
}

// ---------------------------------------------------------------------------
// Blank forms

void CMainWindow::slotGenBlank()
{
    BindReportManager();
    if (!m_pReportManager)
    {
        ShowNotice(m_message->GetText(20));
        return;
    }
    GenerateBlank();
}

} // namespace Quorel
