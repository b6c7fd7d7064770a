#pragma once

#include "ChemicalResistanceDatabase.h"
#include "ClimateDatabase.h"
#include "ConnectionNodesDatabase.h"
#include "ConsumerDatabase.h"
#include "ConsumerSPDatabase.h"
#include "CoolantDatabase.h"
#include "DeviceDINDatabase.h"
#include "EmbrasureDatabase.h"
#include "HeatingDevicesDatabase.h"
#include "IQuorelCommonDatabase.h"
#include "KmsDatabase.h"
#include "MaterialDatabase.h"
#include "PipeDatabase.h"
#include "QuorelExport.h"
#include "RadiatorValvesDatabase.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The holder of every reference database. The main window creates one holder
// at start-up and keeps it for its whole life; the module manager hands a
// pointer to it to every module's CreateLayout.
//
// The holder opens the reference database file on the default SQL
// connection and builds one object of each database class. A file that is
// missing or cannot be opened gives one critical box ("Ошибка открытия базы
// данных!"); the program then goes on with empty databases and nothing is
// written. The file is opened and every table read while the holder is made
// (ReadAtOnce), or the file opened when a first table is asked for and each
// database's tables when the database is first asked for (ReadOnFirstUse:
// the main window opens the file and reads the tables after its first frame,
// a step a turn of its event loop through ReadNext; the climate edition is
// read earlier when the first page's place lists are wanted first).
//
// The reference menu: GetClimateDatabase() gives the first entry (the active
// climate edition, captioned "Климатология"), GetDatabases() the twelve
// other databases in menu order; GetReferenceNames() gives the captions
// without reading a table. Each entry opens through ShowRedactor().
// The settings dialog switches the edition with SetClimateEdition(0 for the
// 1999 setting, 1 for 2013).
class QWidget;

class QUOREL_DATABASE_EXPORT CCommonDatabaseSet
{
public:
    // When the tables are read.
    enum ERead
    {
        ReadAtOnce,
        ReadOnFirstUse
    };

    // Opens ApplicationDir() + "/QuorelCommonDatabase.sqlite" and reads it.
    CCommonDatabaseSet();
    // Opens the given database file (tools and tests).
    explicit CCommonDatabaseSet(const QString& databaseFile, ERead read = ReadAtOnce);
    ~CCommonDatabaseSet();

    CCommonDatabaseSet(const CCommonDatabaseSet&) = delete;
    CCommonDatabaseSet& operator=(const CCommonDatabaseSet&) = delete;

    // The path of the database file of the application directory.
    static QString DefaultDatabaseFile();

    // 0 selects the 1999 edition, any other value the 2013 edition.
    void SetClimateEdition(int edition) { m_climateEdition = edition; }
    int GetClimateEdition() const { return m_climateEdition; }

    // The active climate database.
    QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& GetClimateDatabase();
    // Whether the tables of the active climate edition have been read (a
    // holder that reads on first use reads them when the edition is first
    // asked for, or in turn through ReadNext).
    bool IsClimateRead() const;
    QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& GetActiveClimate() { return GetClimateDatabase(); }
    QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& GetClimateDatabase1999();
    QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& GetClimateDatabase2013();

    // The twelve non-climate databases in menu order: KMS, pipes, coolants,
    // consumers after SNiP, consumers after SP, materials, openings, DIN
    // devices, heating devices, connection nodes, radiator valves, chemical
    // resistance. The holder owns them.
    std::vector<QuorelInterfaces::IQuorelCommonDatabase*>& GetDatabases();
    // The captions of the reference menu: the climate database's, then the
    // twelve others' in menu order. No table is read for them.
    QStringList GetReferenceNames() const;

    QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& GetMaterialDatabase();
    QSharedPointer<QuorelEmbrasureDatabase::CEmbrasureDatabase>& GetEmbrasureDatabase();
    QSharedPointer<QuorelPipeDatabase::CPipeDatabase>& GetPipeDatabase();
    QSharedPointer<QuorelCoolantDatabase::CCoolantDatabase>& GetCoolantDatabase();
    QSharedPointer<QuorelConsumerDatabase::CConsumerDatabase>& GetConsumerDatabase();
    QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase>& GetConsumerSPDatabase();
    QSharedPointer<QuorelKmsDatabase::CKmsDatabase>& GetKmsDatabase();
    QSharedPointer<QuorelDeviceDINDatabase::CDeviceDINDatabase>& GetDeviceDINDatabase();
    QSharedPointer<QuorelHeatingDevicesDatabase::CHeatingDevicesDatabase>& GetHeatingDevicesDatabase();
    QSharedPointer<QuorelConnectionNodesDatabase::CConnectionNodesDatabase>& GetConnectionNodesDatabase();
    QSharedPointer<QuorelRadiatorValvesDatabase::CRadiatorValvesDatabase>& GetRadiatorValvesDatabase();
    QSharedPointer<QuorelChemicalResistanceDatabase::CChemicalResistanceDatabase>& GetChemicalResistanceDatabase();

    // The next step of reading: the file's opening when it is not open yet,
    // else the tables of the next database not read yet; false when every
    // database had been read.
    bool ReadNext();
    // Reads every database not read yet.
    void ReadAll();

    // Whether the database file was opened (a holder reading on first use
    // opens it now when it has not yet).
    bool IsOpen();

    // Faults of the opened file found while loading, one line each: a table
    // or column that is missing, a value that is no number or out of its
    // range (with its table, row and record). The records concerned are not
    // computed with (each database's lookups and IsUsable tell the modules).
    // Read on first use, the faults of the databases read so far.
    // Of a file with very many faults, the first few hundred
    // (QuorelDatabase::kListedLoadProblems) are listed, and the rest counted.
    const QStringList& GetLoadProblems() const { return m_loadProblems; }
    // How many faults were found, listed or not.
    int GetLoadProblemCount() const { return int(m_loadProblems.size()) + m_moreLoadProblems; }
    // Reads what is not read yet and says the load problems in one warning
    // box the first time it is called while there are any (the main window
    // calls it at start, once its reference data are read); returns whether
    // the box was shown.
    bool ShowLoadProblems(QWidget* parent = nullptr);

private:
    void Build(const QString& databaseFile);
    // Opens the file on the default connection and checks it (a box when it
    // cannot be used).
    void Open();
    // Reads the tables of database unless they were read.
    void Read(QuorelInterfaces::IQuorelCommonDatabase* database);
    // After reading: the faults found, and a file whose reading failed given
    // up (with its box).
    void FinishReading();

    // A database not read yet, and how its tables are read.
    struct CUnread
    {
        QuorelInterfaces::IQuorelCommonDatabase* database;
        std::function<void()> read;
    };

    QSharedPointer<QuorelClimateDatabase::CClimateDatabase> m_climate1999;
    QSharedPointer<QuorelClimateDatabase::CClimateDatabase> m_climate2013;
    QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> m_material;
    QSharedPointer<QuorelEmbrasureDatabase::CEmbrasureDatabase> m_embrasure;
    QSharedPointer<QuorelPipeDatabase::CPipeDatabase> m_pipe;
    QSharedPointer<QuorelCoolantDatabase::CCoolantDatabase> m_coolant;
    QSharedPointer<QuorelConsumerDatabase::CConsumerDatabase> m_consumer;
    QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase> m_consumerSP;
    QSharedPointer<QuorelKmsDatabase::CKmsDatabase> m_kms;
    QSharedPointer<QuorelDeviceDINDatabase::CDeviceDINDatabase> m_deviceDIN;
    QSharedPointer<QuorelHeatingDevicesDatabase::CHeatingDevicesDatabase> m_heatingDevices;
    QSharedPointer<QuorelConnectionNodesDatabase::CConnectionNodesDatabase> m_connectionNodes;
    QSharedPointer<QuorelRadiatorValvesDatabase::CRadiatorValvesDatabase> m_radiatorValves;
    QSharedPointer<QuorelChemicalResistanceDatabase::CChemicalResistanceDatabase> m_chemicalResistance;
    int m_climateEdition = 0;
    std::vector<QuorelInterfaces::IQuorelCommonDatabase*> m_databases;
    std::vector<CUnread> m_unread;
    ERead m_read = ReadAtOnce;
    bool m_open = false;
    bool m_openTried = false;
    QString m_databaseFile;
    QStringList m_loadProblems;
    bool m_problemsShown = false;
    // Faults found beyond those listed, and whether the error output has
    // said how many.
    int m_moreLoadProblems = 0;
    bool m_moreProblemsWritten = false;
};
