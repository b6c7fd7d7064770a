#include "CommonDatabaseSet.h"

#include "DatabaseMessage.h"
#include "ProjectFileText.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>

CCommonDatabaseSet::CCommonDatabaseSet()
{
    Build(DefaultDatabaseFile());
}

CCommonDatabaseSet::CCommonDatabaseSet(const QString& databaseFile)
{
    Build(databaseFile);
}

CCommonDatabaseSet::~CCommonDatabaseSet()
{
    m_databases.clear();
    m_databases.shrink_to_fit();
    m_chemicalResistance.reset();
    m_radiatorValves.reset();
    m_connectionNodes.reset();
    m_heatingDevices.reset();
    m_deviceDIN.reset();
    m_kms.reset();
    m_consumerSP.reset();
    m_consumer.reset();
    m_coolant.reset();
    m_pipe.reset();
    m_embrasure.reset();
    m_material.reset();
    m_climate2013.reset();
    m_climate1999.reset();
}

QString CCommonDatabaseSet::DefaultDatabaseFile()
{
    return QuorelAuxiliary::ApplicationDir() + QStringLiteral("/QuorelCommonDatabase.sqlite");
}

void CCommonDatabaseSet::Build(const QString& databaseFile)
{
    {
        // The library's one connection is the default connection; a later
        // holder of the same process takes it over.
        QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
            ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(QSqlDatabase::defaultConnection));
        if (db.isOpen())
            db.close();
        db.setDatabaseName(databaseFile);

        // SQLite would create a missing file empty; a file that is not there
        // is reported like a connection that cannot be opened.
        const QFileInfo file(databaseFile);
        m_open = file.exists() && file.isFile() && db.open();
        if (m_open)
        {
            // Start-up reads every table at once; mapping the file spares
            // copying its pages.
            QSqlQuery pragma(db);
            pragma.exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
        }
        else
        {
            QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
            QMessageBox box(QMessageBox::Critical, messages.GetText(QuorelDatabase::MsgOpenFailedTitle),
                            messages.GetText(QuorelDatabase::MsgOpenFailedText), QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::NoButton);
            box.exec();
        }
    }

    m_kms.reset(new QuorelKmsDatabase::CKmsDatabase);
    m_pipe.reset(new QuorelPipeDatabase::CPipeDatabase);
    m_coolant.reset(new QuorelCoolantDatabase::CCoolantDatabase);
    m_climate1999.reset(new QuorelClimateDatabase::CClimateDatabase(0));
    m_climate2013.reset(new QuorelClimateDatabase::CClimateDatabase(1));
    m_consumer.reset(new QuorelConsumerDatabase::CConsumerDatabase);
    m_consumerSP.reset(new QuorelConsumerSPDatabase::CConsumerSPDatabase);
    m_material.reset(new QuorelMaterialDatabase::CMaterialDatabase);
    m_embrasure.reset(new QuorelEmbrasureDatabase::CEmbrasureDatabase);
    m_deviceDIN.reset(new QuorelDeviceDINDatabase::CDeviceDINDatabase);
    m_heatingDevices.reset(new QuorelHeatingDevicesDatabase::CHeatingDevicesDatabase);
    m_connectionNodes.reset(new QuorelConnectionNodesDatabase::CConnectionNodesDatabase);
    m_radiatorValves.reset(new QuorelRadiatorValvesDatabase::CRadiatorValvesDatabase);
    m_chemicalResistance.reset(new QuorelChemicalResistanceDatabase::CChemicalResistanceDatabase);

    m_databases = {m_kms.data(),         m_pipe.data(),           m_coolant.data(),
                   m_consumer.data(),    m_consumerSP.data(),     m_material.data(),
                   m_embrasure.data(),   m_deviceDIN.data(),      m_heatingDevices.data(),
                   m_connectionNodes.data(), m_radiatorValves.data(), m_chemicalResistance.data()};
}
