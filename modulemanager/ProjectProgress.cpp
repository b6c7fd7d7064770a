#include "ProjectProgress.h"

#include "ProjectFileText.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>

namespace QuorelModuleManager
{

namespace
{

QString Translate(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// A count of bytes in the unit that suits the total: kilobytes below a
// megabyte, megabytes with a tenth above.
QString SizeText(qint64 bytes, qint64 total)
{
    const QLocale locale(QLocale::Russian, QLocale::Russia);
    if (total < 1024 * 1024)
        return Translate("%1 КБ").arg(locale.toString((bytes + 1023) / 1024));
    return Translate("%1 МБ").arg(locale.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1));
}

// Steps of the bar for a count of bytes.
constexpr int BarSteps = 1000;

} // namespace

CProjectProgressWindow::CProjectProgressWindow(QWidget* parent, Work work, const QString& path)
    : m_pParent(parent), m_work(work), m_fileName(QFileInfo(path).fileName())
{
    m_clock.start();
}

CProjectProgressWindow::~CProjectProgressWindow()
{
    Close();
}

void CProjectProgressWindow::Show(bool cancellable, const QString& label)
{
    if (m_dialog)
        return;
    QWidget* window = m_pParent ? m_pParent->window() : nullptr;
    auto* dialog = new QProgressDialog(window);
    dialog->setWindowTitle(m_work == Opening ? Translate("Открытие проекта") : Translate("Сохранение проекта"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    m_bar = new QProgressBar(dialog);
    m_bar->setRange(0, BarSteps);
    m_bar->setValue(0);
    dialog->setBar(m_bar);
    if (cancellable)
        dialog->setCancelButtonText(Translate("Отменить"));
    else
        dialog->setCancelButton(nullptr);
    dialog->setMinimumWidth(420);
    dialog->setLabelText(label);
    m_dialog = dialog;
    m_shown = true;
    dialog->show();
}

void CProjectProgressWindow::Redraw(bool takeInput)
{
    QCoreApplication::processEvents(takeInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 30);
}

void CProjectProgressWindow::WaitForRead(const std::function<bool()>& finished,
                                         QuorelAuxiliary::CProjectReadProgress& progress,
                                         const std::function<void(int milliseconds)>& waitForEnd)
{
    // A quick read ends before the window is due: nothing is shown and no
    // event is handled meanwhile.
    const qint64 left = ShowAfterMs - Elapsed();
    if (left > 0 && !finished())
        waitForEnd(int(left));
    if (finished())
        return;
    Show(true, ReadLabel(progress));
    m_cancelConnection =
        QObject::connect(m_dialog.data(), &QProgressDialog::canceled, [&progress] { progress.Cancel(); });
    while (!finished())
    {
        ShowRead(progress);
        Redraw(true);
        // A window closed otherwise than by its button cancels too.
        if (!m_dialog || !m_dialog->isVisible())
            progress.Cancel();
        waitForEnd(30);
    }
}

QString CProjectProgressWindow::ReadLabel(const QuorelAuxiliary::CProjectReadProgress& progress) const
{
    const qint64 total = progress.Total();
    const qint64 done = std::min(progress.Done(), total);
    const QString stage = progress.CurrentStage() == QuorelAuxiliary::CProjectReadProgress::Reading
        ? Translate("Чтение файла: %1 из %2")
        : Translate("Разбор файла: %1 из %2");
    return Translate("Файл \"%1\"").arg(m_fileName) + QLatin1Char('\n')
        + stage.arg(SizeText(done, total), SizeText(total, total));
}

void CProjectProgressWindow::ShowRead(const QuorelAuxiliary::CProjectReadProgress& progress)
{
    if (!m_dialog)
        return;
    const qint64 total = progress.Total();
    const qint64 done = std::min(progress.Done(), total);
    m_dialog->setLabelText(ReadLabel(progress));
    m_bar->setRange(0, BarSteps);
    m_bar->setValue(total > 0 ? int(done * BarSteps / total) : 0);
}

void CProjectProgressWindow::ModuleStep(const QString& moduleName, int index, int count, qint64 expectedMs)
{
    const QString step = m_work == Opening
        ? Translate("Чтение данных модуля \"%1\" (%2 из %3).\nМодули уже читают проект: открытие прервать нельзя.")
        : Translate("Запись данных модуля \"%1\" (%2 из %3).");
    const QString label =
        Translate("Файл \"%1\"").arg(m_fileName) + QLatin1Char('\n') + step.arg(moduleName).arg(index + 1).arg(count);
    if (!m_dialog)
    {
        if (Elapsed() < ShowAfterMs && Elapsed() + expectedMs < ShowAfterMs)
            return;
        Show(false, label);
    }
    else
    {
        // The modules read: there is no going back.
        QObject::disconnect(m_cancelConnection);
        m_dialog->setCancelButton(nullptr);
        m_dialog->setLabelText(label);
    }
    m_bar->setRange(0, std::max(count, 1));
    m_bar->setValue(index);
    Redraw(false);
}

void CProjectProgressWindow::FinishingStep()
{
    if (!m_dialog)
        return;
    m_dialog->setLabelText(Translate("Файл \"%1\"").arg(m_fileName) + QLatin1Char('\n')
                           + Translate("Запись файла на диск."));
    m_bar->setValue(m_bar->maximum());
    Redraw(false);
}

void CProjectProgressWindow::Close()
{
    if (!m_dialog)
        return;
    QObject::disconnect(m_cancelConnection);
    delete m_dialog.data();
    m_bar = nullptr;
}

} // namespace QuorelModuleManager
