#pragma once

#include "IQuorelModuleManager.h"
#include "ModuleManagerMessage.h"

#include <QDomDocument>
#include <QSharedPointer>
#include <QString>

class QWidget;

namespace QuorelModuleManager
{

// One project operation applied to the modules one after the other. A
// failing module is reported and the next one follows; no exception leaves
// the command.
class CModuleCommand
{
public:
    enum Mode
    {
        Load = 0,
        Save = 1,
        New = 2
    };

    CModuleCommand(int mode, QWidget* parent, const QSharedPointer<CMessage>& message,
                   const QString& path = QString(), const QDomDocument& document = QDomDocument());

    // Runs the operation on one module; false when the module failed it.
    bool operator()(const ModuleKey& key);

    static const char* OperationName(int mode);

private:
    void ShowFailure(int code, const ModuleKey& key);

    int m_mode;
    QWidget* m_pParent;
    QSharedPointer<CMessage> m_message;
    QString m_path;
    QDomDocument m_document;
};

} // namespace QuorelModuleManager
