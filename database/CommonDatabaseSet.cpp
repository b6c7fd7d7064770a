#include "CommonDatabaseSet.h"

#include "DatabaseCheckStamp.h"
#include "DatabaseMessage.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "ProjectFileText.h"
#include "MessageParent.h"
#include "WidgetWidth.h"

#include <QApplication>
#include <QDebug>
#include <QSet>
#include <QSqlError>

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

CCommonDatabaseSet::CCommonDatabaseSet()
{
    Build(DefaultDatabaseFile());
}

CCommonDatabaseSet::CCommonDatabaseSet(const QString& databaseFile, ERead read) : m_read(read)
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

namespace QuorelDatabase
{

namespace
{
bool readDeferred = false;
} // namespace

bool IsReadDeferred()
{
    return readDeferred;
}

CDeferRead::CDeferRead() : m_previous(readDeferred)
{
    readDeferred = true;
}

CDeferRead::~CDeferRead()
{
    readDeferred = m_previous;
}

} // namespace QuorelDatabase

namespace
{

// The tables the library reads.
const char* const kExpectedTables[] = {
    "TABLE1", "TABLE2", "TABLE3", "TABLE5", "CLIMATE_TABLE1_2013", "CLIMATE_TABLE2_2013", "CLIMATE_TABLE3_2013",
    "CLIMATE_TABLE5_2013", "PIPES", "CHEMICAL_RESISTANCE", "DEVICES_DIN", "CONNECTING_NODES", "COOLANTS",
    "EMBRASURES", "MATERIALS", "KMS", "RADIATOR_VALVES", "CONSUMERS", "SPCONSUMERS", "HEATING_DEVICES"};

// A locked file waits this long for the other program before it is given up.
const int kBusyTimeoutMs = 1000;

// Checks an opened file: SQLite's quick check (only when the file changed
// since its last good check) and the list of its tables. Returns an empty
// text when the file can be used, else the reason. A missing table is no
// reason to give the file up: it is reported as a load problem.
QString CheckOpenedFile(QSqlDatabase& db, const QString& databaseFile)
{
    QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
    auto failure = [&](const QSqlError& error) {
        const int code = error.nativeErrorCode().toInt();
        if (QuorelDatabase::isBusyCode(code))
            return QString(messages.GetText(QuorelDatabase::MsgOpenLocked, databaseFile));
        QuorelDatabase::ForgetGoodCheck(databaseFile);
        return messages.GetText(QuorelDatabase::MsgOpenDamaged).arg(databaseFile, error.text());
    };

    const bool checked = QuorelDatabase::IsUnchangedSinceGoodCheck(databaseFile);
    if (!checked)
    {
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA quick_check")))
            return failure(check.lastError());
        QStringList problems;
        while (check.next())
            problems << check.value(0).toString();
        if (check.lastError().isValid())
            return failure(check.lastError());
        if (problems != QStringList{QStringLiteral("ok")})
        {
            QuorelDatabase::ForgetGoodCheck(databaseFile);
            return messages.GetText(QuorelDatabase::MsgOpenDamaged)
                .arg(databaseFile, problems.mid(0, 3).join(QLatin1Char('\n')));
        }
    }

    QSqlQuery master(db);
    if (!master.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return failure(master.lastError());
    QSet<QString> tables;
    while (master.next())
        tables.insert(master.value(0).toString().toUpper());
    if (master.lastError().isValid())
        return failure(master.lastError());
    // A file without any table is no reference database (SQLite takes an
    // empty file for an empty database). A single missing table reads as an
    // empty database of its own and is reported as a load problem.
    if (tables.isEmpty())
    {
        QuorelDatabase::ForgetGoodCheck(databaseFile);
        return messages.GetText(QuorelDatabase::MsgOpenDamaged)
            .arg(databaseFile, QApplication::translate("QApplication", "в файле нет ни одной таблицы"));
    }
    if (!checked)
        QuorelDatabase::RememberGoodCheck(databaseFile);
    for (const char* table : kExpectedTables)
    {
        if (!tables.contains(QLatin1String(table)))
            QuorelDatabase::reportLoadProblem(messages.GetText(QuorelDatabase::MsgTableMissing, QLatin1String(table)));
    }
    return QString();
}

void ShowOpenFailure(const QString& reason)
{
    QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
    QString text = messages.GetText(QuorelDatabase::MsgOpenFailedText);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    QMessageBox box(QMessageBox::Critical, messages.GetText(QuorelDatabase::MsgOpenFailedTitle), text,
                    QMessageBox::Cancel, QuorelAuxiliary::MessageParent());
    box.setDefaultButton(QMessageBox::NoButton);
    box.exec();
}

} // namespace

void CCommonDatabaseSet::Open()
{
    m_openTried = true;
    // The library's one connection is the default connection; a later
    // holder of the same process takes it over.
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
        ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(QSqlDatabase::defaultConnection));
    if (db.isOpen())
        db.close();
    db.setDatabaseName(m_databaseFile);
    // A file locked by another program is given up after a short wait
    // instead of every statement waiting for it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));

    // SQLite would create a missing file empty; a file that is not there
    // is reported like a connection that cannot be opened.
    const QFileInfo file(m_databaseFile);
    m_open = file.exists() && file.isFile() && db.open();
    QString reason;
    if (m_open)
    {
        reason = CheckOpenedFile(db, m_databaseFile);
        if (!reason.isEmpty())
        {
            // Closed, every table reads empty and no editor can write
            // over the file.
            db.close();
            m_open = false;
        }
    }
    if (m_open)
    {
        // Start-up reads every table at once; mapping the file spares
        // copying its pages.
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
    }
    else
    {
        ShowOpenFailure(reason);
    }
}

void CCommonDatabaseSet::Build(const QString& databaseFile)
{
    m_databaseFile = databaseFile;
    QuorelDatabase::takeReadFailure();
    QuorelDatabase::takeLoadProblems();
    m_moreProblemsWritten = false;
    if (m_read == ReadAtOnce)
        Open();

    {
        // The databases are made empty; their tables are read below, or each
        // database's when it is first asked for.
        QuorelDatabase::CDeferRead deferred;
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
    }
    m_databases = {m_kms.data(),         m_pipe.data(),           m_coolant.data(),
                   m_consumer.data(),    m_consumerSP.data(),     m_material.data(),
                   m_embrasure.data(),   m_deviceDIN.data(),      m_heatingDevices.data(),
                   m_connectionNodes.data(), m_radiatorValves.data(), m_chemicalResistance.data()};

    // In the order the tables were always read.
    m_unread = {{m_kms.data(), [this] { m_kms->LoadTable(); }},
                {m_pipe.data(), [this] { m_pipe->LoadTable(); }},
                {m_coolant.data(), [this] { m_coolant->LoadTable(); }},
                {m_climate1999.data(), [this] { m_climate1999->LoadTables(); }},
                {m_climate2013.data(), [this] { m_climate2013->LoadTables(); }},
                {m_consumer.data(), [this] { m_consumer->LoadTable(); }},
                {m_consumerSP.data(), [this] { m_consumerSP->LoadTable(); }},
                {m_material.data(), [this] { m_material->LoadTable(); }},
                {m_embrasure.data(), [this] { m_embrasure->LoadTable(); }},
                {m_deviceDIN.data(), [this] { m_deviceDIN->LoadTable(); }},
                {m_heatingDevices.data(), [this] { m_heatingDevices->LoadTable(); }},
                {m_connectionNodes.data(), [this] { m_connectionNodes->LoadTable(); }},
                {m_radiatorValves.data(), [this] { m_radiatorValves->LoadTable(); }},
                {m_chemicalResistance.data(), [this] { m_chemicalResistance->LoadTable(); }}};

    if (m_read == ReadAtOnce)
    {
        // Every table is read, then the faults are taken together.
        while (!m_unread.empty())
        {
            const std::function<void()> read = m_unread.front().read;
            m_unread.erase(m_unread.begin());
            read();
        }
    }
    // The faults of the file's tables found when it was opened.
    FinishReading();
}

void CCommonDatabaseSet::Read(QuorelInterfaces::IQuorelCommonDatabase* database)
{
    const auto unread = std::find_if(m_unread.begin(), m_unread.end(),
                                     [&](const CUnread& each) { return each.database == database; });
    if (unread == m_unread.end())
        return;
    if (!m_openTried)
        Open();
    const std::function<void()> read = unread->read;
    m_unread.erase(unread);
    read();
    FinishReading();
}

bool CCommonDatabaseSet::ReadNext()
{
    if (!m_openTried)
    {
        // Opening the file (its check and its list of tables) is a step of
        // its own.
        Open();
        FinishReading();
        return true;
    }
    if (m_unread.empty())
        return false;
    Read(m_unread.front().database);
    return true;
}

bool CCommonDatabaseSet::IsOpen()
{
    if (!m_openTried)
    {
        Open();
        FinishReading();
    }
    return m_open;
}

void CCommonDatabaseSet::ReadAll()
{
    while (ReadNext())
    {
    }
}

void CCommonDatabaseSet::FinishReading()
{
    // A table whose reading a locked or damaged file stopped: the database
    // is given up as when the check of the opened file fails.
    bool busy = false;
    const QString readFailure = QuorelDatabase::takeReadFailure(&busy);
    if (m_open && !readFailure.isEmpty())
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.close();
        m_open = false;
        if (!busy)
            QuorelDatabase::ForgetGoodCheck(m_databaseFile);
        QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
        ShowOpenFailure(busy ? messages.GetText(QuorelDatabase::MsgOpenLocked, m_databaseFile)
                             : messages.GetText(QuorelDatabase::MsgOpenDamaged).arg(m_databaseFile, readFailure));
    }

    // A file given up reads empty; its tables are not reported one by one.
    // The first faults are listed, the rest counted.
    int more = 0;
    const QStringList found = QuorelDatabase::takeLoadProblems(&more);
    const int room = std::max(0, QuorelDatabase::kListedLoadProblems - int(m_loadProblems.size()));
    const QStringList listed = found.mid(0, room);
    m_loadProblems << listed;
    m_moreLoadProblems += more + std::max(0, int(found.size()) - room);
    if (!m_open)
    {
        m_loadProblems.clear();
        m_moreLoadProblems = 0;
        return;
    }
    // The error output lists what the details of the box list, as they are
    // found, and once every table is read, how many more there are.
    for (const QString& line : listed)
        qWarning().noquote() << QStringLiteral("Reference database:") << line;
    if (m_unread.empty() && m_moreLoadProblems > 0 && !m_moreProblemsWritten)
    {
        m_moreProblemsWritten = true;
        qWarning().noquote() << QStringLiteral("Reference database:")
                             << QuorelDatabase::CMessage::Instance().GetText(
                                    QuorelDatabase::MsgLoadProblemsNotListed, QString::number(m_moreLoadProblems));
    }
}

QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& CCommonDatabaseSet::GetClimateDatabase()
{
    return m_climateEdition != 0 ? GetClimateDatabase2013() : GetClimateDatabase1999();
}

bool CCommonDatabaseSet::IsClimateRead() const
{
    const QuorelInterfaces::IQuorelCommonDatabase* active =
        m_climateEdition != 0 ? m_climate2013.data() : m_climate1999.data();
    return std::none_of(m_unread.begin(), m_unread.end(),
                        [&](const CUnread& each) { return each.database == active; });
}

QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& CCommonDatabaseSet::GetClimateDatabase1999()
{
    Read(m_climate1999.data());
    return m_climate1999;
}

QSharedPointer<QuorelClimateDatabase::CClimateDatabase>& CCommonDatabaseSet::GetClimateDatabase2013()
{
    Read(m_climate2013.data());
    return m_climate2013;
}

std::vector<QuorelInterfaces::IQuorelCommonDatabase*>& CCommonDatabaseSet::GetDatabases()
{
    for (QuorelInterfaces::IQuorelCommonDatabase* database : m_databases)
        Read(database);
    return m_databases;
}

QStringList CCommonDatabaseSet::GetReferenceNames() const
{
    QStringList names{(m_climateEdition != 0 ? m_climate2013 : m_climate1999)->GetDatabaseName()};
    for (const QuorelInterfaces::IQuorelCommonDatabase* database : m_databases)
        names << database->GetDatabaseName();
    return names;
}

QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& CCommonDatabaseSet::GetMaterialDatabase()
{
    Read(m_material.data());
    return m_material;
}

QSharedPointer<QuorelEmbrasureDatabase::CEmbrasureDatabase>& CCommonDatabaseSet::GetEmbrasureDatabase()
{
    Read(m_embrasure.data());
    return m_embrasure;
}

QSharedPointer<QuorelPipeDatabase::CPipeDatabase>& CCommonDatabaseSet::GetPipeDatabase()
{
    Read(m_pipe.data());
    return m_pipe;
}

QSharedPointer<QuorelCoolantDatabase::CCoolantDatabase>& CCommonDatabaseSet::GetCoolantDatabase()
{
    Read(m_coolant.data());
    return m_coolant;
}

QSharedPointer<QuorelConsumerDatabase::CConsumerDatabase>& CCommonDatabaseSet::GetConsumerDatabase()
{
    Read(m_consumer.data());
    return m_consumer;
}

QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase>& CCommonDatabaseSet::GetConsumerSPDatabase()
{
    Read(m_consumerSP.data());
    return m_consumerSP;
}

QSharedPointer<QuorelKmsDatabase::CKmsDatabase>& CCommonDatabaseSet::GetKmsDatabase()
{
    Read(m_kms.data());
    return m_kms;
}

QSharedPointer<QuorelDeviceDINDatabase::CDeviceDINDatabase>& CCommonDatabaseSet::GetDeviceDINDatabase()
{
    Read(m_deviceDIN.data());
    return m_deviceDIN;
}

QSharedPointer<QuorelHeatingDevicesDatabase::CHeatingDevicesDatabase>& CCommonDatabaseSet::GetHeatingDevicesDatabase()
{
    Read(m_heatingDevices.data());
    return m_heatingDevices;
}

QSharedPointer<QuorelConnectionNodesDatabase::CConnectionNodesDatabase>&
CCommonDatabaseSet::GetConnectionNodesDatabase()
{
    Read(m_connectionNodes.data());
    return m_connectionNodes;
}

QSharedPointer<QuorelRadiatorValvesDatabase::CRadiatorValvesDatabase>& CCommonDatabaseSet::GetRadiatorValvesDatabase()
{
    Read(m_radiatorValves.data());
    return m_radiatorValves;
}

QSharedPointer<QuorelChemicalResistanceDatabase::CChemicalResistanceDatabase>&
CCommonDatabaseSet::GetChemicalResistanceDatabase()
{
    Read(m_chemicalResistance.data());
    return m_chemicalResistance;
}

namespace
{

// The box of load problems. Its own text names the first faults, as many as
// let the box, with its details opened, stay within the available height of
// its screen and the frame the desktop draws round it; the details list
// what the box leaves out (from the start when the text names fewer than
// there are). text(n) is the box's text naming n faults.
class CLoadProblemsBox : public QMessageBox
{
public:
    CLoadProblemsBox(QWidget* parent, const QString& title, std::function<QString(int)> text, int named,
                     int total, const QString& details)
        : QMessageBox(QMessageBox::Warning, title, QString(), QMessageBox::Ok, parent)
        , m_text(std::move(text))
        , m_named(named)
        , m_details(details)
    {
        setText(m_text(m_named));
        if (named < total)
            setDetailedText(m_details);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box has sized itself to its text here; a fault less at a time
        // until it fits with its details opened.
        QMessageBox::showEvent(event);
        m_shown = true;
        Fit(true);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        // The details opened (or a font measured otherwise than foreseen):
        // the box grew; it names fewer faults until it fits, and stays on
        // its screen.
        QMessageBox::resizeEvent(event);
        if (m_shown && !m_fitting)
            Fit(false);
    }

private:
    void Fit(bool foresee)
    {
        const QScreen* shown = screen();
        if (!shown)
            return;
        m_fitting = true;
        const QMargins frame = QuorelAuxiliary::DesktopFrameMargins();
        const QRect area = shown->availableGeometry();
        const int room = area.height() - frame.top() - frame.bottom();
        const auto needed = [this, foresee] { return foresee ? NeededHeight() : height(); };
        while (m_named > 0 && needed() > room)
        {
            --m_named;
            // What the box's text leaves out, its details hold.
            if (detailedText().isEmpty())
                setDetailedText(m_details);
            setText(m_text(m_named));
        }
        // In the middle of the screen with room below for the details, its
        // title bar on the screen; a box that has grown is moved up as far
        // as it must.
        const int left = area.left() + std::max(0, (area.width() - width() - frame.left() - frame.right()) / 2);
        int top = area.top() + std::max(0, (room - needed()) / 2);
        if (!foresee)
            top = std::min(geometry().y() - frame.top(), area.top() + std::max(0, room - height()));
        top = std::max(top, area.top());
        setGeometry(left + frame.left(), top + frame.top(), width(), height());
        m_fitting = false;
    }

    // The box's height with its details opened.
    int NeededHeight() const
    {
        int height = this->height();
        const auto* details = findChild<QTextEdit*>();
        if (details && details->parentWidget() && !details->parentWidget()->isVisible() && layout())
            height += details->parentWidget()->sizeHint().height() + layout()->spacing();
        return height;
    }

    std::function<QString(int)> m_text;
    int m_named = 0;
    QString m_details;
    bool m_shown = false;
    bool m_fitting = false;
};

} // namespace

bool CCommonDatabaseSet::ShowLoadProblems(QWidget* parent)
{
    ReadAll();
    if (m_problemsShown || m_loadProblems.isEmpty())
        return false;
    m_problemsShown = true;
    // The box names the first ten faults at most, fewer where their lines
    // would make it taller than the screen; its details list the first few
    // hundred and count the rest.
    const int total = GetLoadProblemCount();
    const QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
    const QString head =
        messages.GetText(QuorelDatabase::MsgLoadProblems).arg(QDir::toNativeSeparators(m_databaseFile));
    const auto text = [this, total, head, &messages](int named) {
        QStringList lines = m_loadProblems.mid(0, named);
        if (total > named && m_moreLoadProblems == 0)
            lines << messages.GetText(QuorelDatabase::MsgLoadProblemsMore).arg(total - named);
        else if (total > named)
            lines << messages.GetText(QuorelDatabase::MsgLoadProblemsMoreListed)
                         .arg(QString::number(total - named), QString::number(m_loadProblems.size()));
        return head + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    };
    const int named = std::min(10, total);
    QString details = m_loadProblems.join(QLatin1Char('\n'));
    if (m_moreLoadProblems > 0)
        details += QLatin1Char('\n')
            + messages.GetText(QuorelDatabase::MsgLoadProblemsNotListed).arg(m_moreLoadProblems);
    CLoadProblemsBox box(parent, messages.GetTitle(), text, named, total, details);
    box.exec();
    return true;
}
