#pragma once

// The manual's example projects as tests change and open them: their path in
// the source tree, a file's bytes read and written whole, and a project
// opened through the module manager with its boxes answered.

#include "IQuorelModuleManager.h"
#include "ModalAnswerer.h"

#include <QFile>
#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace QuorelTest
{

// An example project of the manual (manual/examples/<file> of the source
// tree that QUOREL_SOURCE_DIR names).
inline QString ExampleProjectPath(const QString& file)
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/") + file;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file holds exactly these bytes afterwards; false when it could not be
// written whole.
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Opens the project through the module manager with up to four boxes
// answered ("OK"): those whose text holds containing, or any when it is
// empty. What the boxes said; opened, when given, whether the project opened.
inline QStringList OpenAnswering(QuorelInterfaces::IQuorelModuleManager* manager, const QString& path,
                                 const QString& containing = QString(), bool* opened = nullptr)
{
    ClearAnswers();
    for (int i = 0; i < 4; ++i)
        AnswerNextMessageBox(QMessageBox::Ok, containing);
    const bool done = manager->OpenProject(path);
    if (opened)
        *opened = done;
    const QStringList said = AnsweredTexts();
    ClearAnswers();
    return said;
}

} // namespace QuorelTest
