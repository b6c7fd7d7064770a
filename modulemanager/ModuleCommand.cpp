#include "ModuleCommand.h"

#include "XmlValue.h"

#include <QDebug>
#include <QMessageBox>

#include <exception>

namespace QuorelModuleManager
{

CModuleCommand::CModuleCommand(int mode, QWidget* parent, const QSharedPointer<CMessage>& message,
                               const QString& path, const QDomDocument& document)
    : m_mode(mode), m_pParent(parent), m_message(message), m_path(path), m_document(document)
{
}

const char* CModuleCommand::OperationName(int mode)
{
    switch (mode)
    {
    case Load:
        return "LoadData";
    case Save:
        return "SaveData";
    case New:
        return "ResetData";
    default:
        return "unknown operation";
    }
}

void CModuleCommand::ShowFailure(int code, const ModuleKey& key)
{
    QString text;
    // A value refused while the rest was read: the project is open, and the
    // box warns rather than reports a failure.
    bool warning = false;
    switch (code)
    {
    case 1:
        text = m_message->GetText(9, key.path);
        break;
    case 2:
    {
        // The module's readers noted the first value they refused.
        QuorelAuxiliary::CReadRefusal refusal;
        if (QuorelAuxiliary::LastReadRefusal(&refusal))
        {
            text = refusal.taken.isEmpty()
                       ? m_message->GetText(14).arg(key.module->GetName(), QuorelAuxiliary::ReadRefusalText(refusal))
                       : m_message->GetText(17).arg(key.module->GetName(), QuorelAuxiliary::ReadRefusalText(refusal),
                                                    refusal.taken);
            warning = true;
        }
        else
            text = m_message->GetText(15, key.module->GetName());
        break;
    }
    case 3:
        text = m_message->GetText(2);
        break;
    default:
        return;
    }
    if (warning)
        QMessageBox::warning(m_pParent, m_message->GetTitle(), text, QMessageBox::Ok);
    else
        QMessageBox::critical(m_pParent, m_message->GetTitle(), text, QMessageBox::Ok);
}

bool CModuleCommand::operator()(const ModuleKey& key)
{
    QString moduleName = key.path;
    try
    {
        if (!key.module)
            throw 1;
        moduleName = key.module->GetName();
        switch (m_mode)
        {
        case Load:
            QuorelAuxiliary::ClearReadRefusal();
            if (!key.module->LoadData(&m_document))
                throw 2;
            break;
        case Save:
            if (!key.module->SaveData(m_path))
                throw 3;
            break;
        case New:
            key.module->ResetData();
            break;
        default:
            break;
        }
        return true;
    }
    catch (int code)
    {
        ShowFailure(code, key);
    }
    catch (const std::exception& error)
    {
        qCritical().noquote() << QStringLiteral("Module \"%1\" threw an exception in %2: %3")
                                     .arg(moduleName, QLatin1String(OperationName(m_mode)),
                                          QString::fromLocal8Bit(error.what()));
    }
    catch (...)
    {
        qCritical().noquote() << QStringLiteral("Module \"%1\" threw an unknown exception in %2")
                                     .arg(moduleName, QLatin1String(OperationName(m_mode)));
    }
    return false;
}

} // namespace QuorelModuleManager
