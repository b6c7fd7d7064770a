#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QWidget>

// An empty in-memory SQLite file as the default connection, with the given
// table created; the database classes load from it.
inline bool OpenMemoryDatabase(const QString& createTable)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(QStringLiteral(":memory:"));
    if (!database.open())
        return false;
    QSqlQuery query;
    return query.exec(createTable);
}

// A child widget of a form by its object name; the test stops when the form
// lacks it.
template <typename T>
T* Field(QWidget* dialog, const char* name)
{
    T* field = dialog->findChild<T*>(QLatin1String(name));
    if (!field)
        qFatal("no field %s", name);
    return field;
}
