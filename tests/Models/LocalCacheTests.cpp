/*
 * Exercises the local cache of accounts and transactions on real SQLite files in a temporary
 * directory, and in memory. A test installs a cache as the process's container, asks for writes
 * through the static calls, then reads with recentRows, which waits for those writes and delivers
 * their change signals, so expectations about rows and signals come after it. A second SQLite
 * connection damages, locks or inspects the same file from outside the cache, and a recording
 * reporter shows which failures were reported. The container is shared by the whole process, so
 * the fixture empties it after every test; tests that look at the file after a cache's life empty
 * it earlier themselves.
 */
#include "Models/BankAccount.h"
#include "Models/CacheFile.h"
#include "Models/LocalCache.h"
#include "Models/Transaction.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <semaphore>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Accounts made here differ in id and name alone. The available balance is left unset, and the
// institution name doubles as the text that the sign-out test looks for in the raw files.
BankAccount localCacheBankAccount(const QString &id, const QString &name = u"Everyday"_s)
{
    return {.id = id,
            .institutionName = u"Harbour Bank"_s,
            .accountName = name,
            .maskedNumber = u"•••• 4821"_s,
            .accountType = u"transaction"_s,
            .balance = u"1520.35"_s,
            .currency = u"AUD"_s,
            .isActive = true};
}

// Every transaction names acc-1 as its account, yet no such account has to be stored: some tests
// write transactions with an empty account list.
Transaction bankTransaction(const QString &id,
                            const QString &description = u"CARD PURCHASE BLUE COFFEE"_s)
{
    return {.id = id,
            .transactionDate = u"2024-03-05T10:00:00Z"_s,
            .amount = u"-12.50"_s,
            .transactionType = u"debit"_s,
            .description = description,
            .category = u"Dining"_s,
            .accountId = u"acc-1"_s};
}

// The ids count down while the positions count up: a count of 3 gives tx-3, tx-2, tx-1 at
// positions 0, 1, 2. A read ordered by id instead of by position therefore fails the comparisons.
QList<Transaction> bankTransactions(int count)
{
    QList<Transaction> transactions;
    for (int index = 0; index < count; ++index)
        transactions.append(bankTransaction(u"tx-%1"_s.arg(count - index)));
    return transactions;
}

// Keeps the order of the rows, so comparing the result checks order and count as well as the ids.
template<typename Row> QStringList idsOf(const QList<Row> &rows)
{
    QStringList ids;
    for (const Row &row : rows)
        ids.append(row.id);
    return ids;
}

template<typename Row> QList<qint64> positionsOf(const QList<Row> &rows)
{
    QList<qint64> positions;
    for (const Row &row : rows)
        positions.append(row.position);
    return positions;
}

// Adds one entry per capture, in the order of reporting. A report without a subsystem still
// lengthens the list, so a comparison also catches reports nobody expected.
QStringList subsystemsOf(const TestSupport::RecordingErrorReporter &reporter)
{
    QStringList subsystems;
    for (const auto &capture : reporter.captures)
        subsystems.append(
                capture.scope.contexts.value(u"subsystem"_s).value(u"value"_s).toString());
    return subsystems;
}

// Gives 0 when the path cannot be examined, which matches none of the expected modes, so a missing
// file fails the check as a wrong mode does. The mask drops the file type bits.
unsigned permissionsOf(const QString &path)
{
    // The struct keyword is needed because the function of the same name hides the type.
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 0777;
}

// A connection of the test's own to a database file, beside the cache's.
class RawDatabase
{
public:
    // SQLite creates a missing file, so tests can write a database from nothing here, provided the
    // directory already exists.
    explicit RawDatabase(const QString &path)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &m_database);
    }
    // Closing rolls back a transaction still open and gives up its locks. The held file tests rely
    // on this to free the file at the end of a scope.
    ~RawDatabase() { sqlite3_close(m_database); }
    // Not copyable, since two copies would close the same handle.
    RawDatabase(const RawDatabase &) = delete;
    RawDatabase &operator=(const RawDatabase &) = delete;

    // Takes several statements separated by semicolons, stops at the first that fails and returns
    // its result code. Rows that a statement yields are discarded, and a transaction begun here
    // stays open until the connection closes.
    int execute(const QByteArray &sql)
    {
        return sqlite3_exec(m_database, sql.constData(), nullptr, nullptr, nullptr);
    }

    // Gives -1 when the statement yields no row.
    qint64 userVersion()
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_database, "PRAGMA user_version", -1, &statement, nullptr);
        const qint64 version
                = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return version;
    }

    // The details of the plan SQLite makes for the statement, one per step.
    QStringList queryPlan(const char *sql)
    {
        const QByteArray explained = QByteArray("EXPLAIN QUERY PLAN ") + sql;
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_database, explained.constData(), -1, &statement, nullptr);
        QStringList details;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite gives four columns per step and the readable text is the last, at index 3.
            // The pointer holds only until the next step, so the text is copied into a QString at
            // once.
            details.append(QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, 3))));
        }
        sqlite3_finalize(statement);
        return details;
    }

private:
    sqlite3 *m_database = nullptr;
};

// TearDown runs before the members are destroyed, so the container lets go of its cache while the
// temporary directory and the recording reporter still exist.
class LocalCacheTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a directory to work in.
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }
    void TearDown() override { LocalCache::setContainer({}); }

    // The fixture does not create this directory. Each test decides whether the cache finds
    // nothing there, files of an earlier run, or a plain file in its place.
    QString directory() const { return m_root.filePath(u"LocalCache"_s); }
    QString databasePath() const { return directory() + u"/cache.sqlite"_s; }
    // In write-ahead mode SQLite keeps recent changes in the -wal file and its index in the -shm
    // file. Row text may sit in the log alone, so looking at the main file would not be enough.
    QStringList databaseFiles() const
    {
        return {databasePath(), databasePath() + u"-wal"_s, databasePath() + u"-shm"_s};
    }
    // What the three files hold, byte for byte, as anyone able to read them would see it.
    QByteArray fileBytes() const
    {
        QByteArray bytes;
        for (const QString &path : databaseFiles()) {
            QFile file(path);
            // A file that is not there adds nothing: SQLite may remove the log and its index when
            // the last connection closes.
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return bytes;
    }

    // Makes a cache over directory() the process's container.
    std::shared_ptr<LocalCache> install(LocalCache::TestHooks hooks = {})
    {
        // The container and the caller share the cache. A test that keeps the returned pointer
        // must drop it too before the cache can go away.
        auto cache = LocalCache::open(directory(), std::move(hooks));
        LocalCache::setContainer(cache);
        return cache;
    }

    // The rows once every write asked for before has run, with the change signals of those writes
    // delivered: the read may come back before the event loop has had to run.
    static LocalCache::RecentRows recentRows()
    {
        LocalCache::RecentRows rows = runTask(LocalCache::recentRows());
        QCoreApplication::sendPostedEvents();
        return rows;
    }

    TestSupport::RecordingErrorReporter &reporter() const { return m_reporting.reporter(); }

private:
    // Deletes the directory and all its contents when the fixture is destroyed.
    QTemporaryDir m_root;
    TestSupport::RecordingErrorReporter::Installation m_reporting;
};

// The accounts come as c, a, b and the transactions as tx-10 down to tx-1, so sorting by id, in
// either direction, would not pass. Ten transactions are written and four are expected back, while
// the accounts have no such limit.
TEST_F(LocalCacheTest, RecentRowsAreEveryAccountAndTheFirstFourTransactionsByPosition)
{
    install();
    LocalCache::replaceAll({localCacheBankAccount(u"acc-c"_s), localCacheBankAccount(u"acc-a"_s),
                            localCacheBankAccount(u"acc-b"_s)},
                           bankTransactions(10));

    const LocalCache::RecentRows rows = recentRows();
    EXPECT_EQ(idsOf(rows.accounts), QStringList({u"acc-c"_s, u"acc-a"_s, u"acc-b"_s}));
    EXPECT_EQ(positionsOf(rows.accounts), QList<qint64>({0, 1, 2}));
    EXPECT_EQ(idsOf(rows.transactions), QStringList({u"tx-10"_s, u"tx-9"_s, u"tx-8"_s, u"tx-7"_s}));
    EXPECT_EQ(positionsOf(rows.transactions), QList<qint64>({0, 1, 2, 3}));
    EXPECT_TRUE(reporter().captures.isEmpty());
}

// The one every test starts with: each keeps its rows to itself, and there is no file whose
// failure to open would be reported.
TEST_F(LocalCacheTest, AnInMemoryCacheKeepsItsRowsToItself)
{
    LocalCache::setContainer(LocalCache::openInMemory());
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, bankTransactions(2));
    const LocalCache::RecentRows rows = recentRows();
    EXPECT_EQ(idsOf(rows.accounts), QStringList({u"acc-1"_s}));
    EXPECT_EQ(idsOf(rows.transactions), QStringList({u"tx-2"_s, u"tx-1"_s}));

    // The second cache takes the place of the first and has to start empty. If both used one
    // shared in-memory database, acc-1 would turn up here.
    LocalCache::setContainer(LocalCache::openInMemory());
    const LocalCache::RecentRows another = recentRows();
    EXPECT_TRUE(another.accounts.isEmpty());
    EXPECT_TRUE(another.transactions.isEmpty());
    EXPECT_TRUE(reporter().captures.isEmpty());
}

TEST_F(LocalCacheTest, AReplacementTakesThePlaceOfEveryRow)
{
    install();
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, bankTransactions(3));
    // Empty lists are a real replacement, not a request to do nothing: both tables end up empty.
    LocalCache::replaceAll({}, {});
    const LocalCache::RecentRows emptied = recentRows();
    EXPECT_TRUE(emptied.accounts.isEmpty());
    EXPECT_TRUE(emptied.transactions.isEmpty());

    // An id that comes twice keeps the later entry, at the later position.
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s, u"First"_s),
                            localCacheBankAccount(u"acc-2"_s),
                            localCacheBankAccount(u"acc-1"_s, u"Second"_s)},
                           {});
    const LocalCache::RecentRows rows = recentRows();
    ASSERT_EQ(idsOf(rows.accounts), QStringList({u"acc-2"_s, u"acc-1"_s}));
    EXPECT_EQ(rows.accounts[1].accountName, u"Second"_s);
    // Positions are indexes into the given list and are not closed up afterwards. The list has
    // acc-1 at 0, acc-2 at 1 and acc-1 again at 2; the last replaces the first, which leaves
    // positions 1 and 2 and no row at 0.
    EXPECT_EQ(rows.accounts[1].position, 2);
}

TEST_F(LocalCacheTest, RowsComeBackExactlyAfterARestart)
{
    // Figures that a careless text form would spoil: 1e-8 becomes zero with two decimals, and the
    // available balance has more digits than a double can hold, so it must come back as the same
    // nearest double.
    BankAccount oddFigures = localCacheBankAccount(u"acc-2"_s);
    oddFigures.balance = u"1e-8"_s;
    oddFigures.availableBalance = u"-123456789012345678901234.5"_s;
    Transaction inexact = bankTransaction(u"tx-2"_s);
    // Needs all 17 significant digits; written with 15 it would come back as 0.3.
    inexact.amount = u"0.30000000000000004"_s;
    inexact.categoryLabel = u"Eating out"_s;
    // Set to false, where tx-1 leaves it unset. The two states must stay apart in the file for the
    // rows to compare equal.
    inexact.isRecategorised = false;

    LocalCache::RecentRows written;
    {
        const auto first = LocalCache::open(directory());
        LocalCache::setContainer(first);
        LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s), oddFigures},
                               {bankTransaction(u"tx-1"_s), inexact});
        written = recentRows();
        // Empties the container so that the pointer of this scope is the test's last hold on the
        // first cache. It goes at the closing brace, and the next install starts from what is in
        // the file.
        LocalCache::setContainer({});
    }
    install();
    const LocalCache::RecentRows read = recentRows();

    // The written rows were themselves read back through the first cache, so this comparison shows
    // only that the restart changed nothing. The literal figures below show that the values were
    // right to begin with.
    EXPECT_EQ(read.accounts, written.accounts);
    ASSERT_EQ(read.accounts.size(), 2);
    EXPECT_EQ(read.accounts[1].balance, 1e-8);
    EXPECT_EQ(read.accounts[1].availableBalance, -123456789012345678901234.5);
    EXPECT_EQ(read.transactions, written.transactions);
    EXPECT_EQ(read.transactions[1].amount, 0.30000000000000004);
}

// A stored figure that is not a finite number (a damaged file, or one written while figures were
// still read as the C library reads them) makes its row unreadable, and an unreadable row makes
// its list one that cannot be read: none of it is shown, the other list still is, and nothing is
// reported.
TEST_F(LocalCacheTest, AStoredFigureThatIsNotAFiniteNumberLeavesOutItsListOnly)
{
    const auto cache = install();
    struct Column
    {
        const char *name;
        const char *table;
        const char *id;
        bool ofAccounts;
    };
    // Each entry names the column to damage and the row to damage it in. The accounts' damage goes
    // to acc-2, so acc-1 stays sound and must still disappear with its list.
    const Column columns[] {
            {"balance", "cached_account", "acc-2", true},
            {"availableBalance", "cached_account", "acc-2", true},
            {"amount", "cached_transaction", "tx-1", false},
    };
    for (const Column &column : columns) {
        // Among these, 0x1p3 is a hexadecimal form that C's strtod reads as 8, 1e400 is well
        // formed but beyond the range of a double, and 12,5 has a decimal comma.
        for (const char *figure : {"nan", "NaN", "inf", "-inf", "0x1p3", "1e400", "", "12,5"}) {
            SCOPED_TRACE(std::string(column.name) + " \"" + figure + '"');
            // Writes sound rows again in every round, which removes the damage of the round
            // before. The sizes asserted below then show that both lists were readable until this
            // round's update.
            LocalCache::replaceAll(
                    {localCacheBankAccount(u"acc-1"_s), localCacheBankAccount(u"acc-2"_s)},
                    bankTransactions(2));
            const LocalCache::RecentRows readable = recentRows();
            ASSERT_EQ(readable.accounts.size(), 2);
            ASSERT_EQ(readable.transactions.size(), 2);
            const QByteArray damage
                    = QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE id = '%4'")
                              .arg(QLatin1StringView(column.table), QLatin1StringView(column.name),
                                   QLatin1StringView(figure), QLatin1StringView(column.id))
                              .toUtf8();
            // The connection is a temporary that closes at the end of the statement, so it holds
            // no lock when the cache reads next.
            ASSERT_EQ(RawDatabase(databasePath()).execute(damage), SQLITE_OK);

            const LocalCache::RecentRows read = recentRows();
            if (column.ofAccounts) {
                EXPECT_EQ(idsOf(read.accounts), QStringList());
                // Asks for the accounts by themselves as well, since that read must leave the list
                // out just as the combined one does.
                EXPECT_EQ(idsOf(runTask(cache->accounts())), QStringList());
                EXPECT_EQ(read.transactions, readable.transactions);
            } else {
                EXPECT_EQ(read.accounts, readable.accounts);
                EXPECT_EQ(idsOf(read.transactions), QStringList());
            }
        }
    }
    EXPECT_TRUE(reporter().captures.isEmpty());
}

// A change of category finds its row again by the id read from it: a row whose id does not read
// back as itself is left out with its list, not shown with a category no change can replace.
TEST_F(LocalCacheTest, ATransactionWhoseIdDoesNotReadBackAsItselfLeavesOutItsList)
{
    install();
    // The first is a blob where text belongs. The other two are text whose final byte, ff or e6,
    // is not valid UTF-8 on its own, so turning it into a QString and back gives different bytes.
    for (const char *storedId :
         {"CAST('tx-1' AS BLOB)", "CAST(X'74782dff' AS TEXT)", "CAST(X'74782de6' AS TEXT)"}) {
        SCOPED_TRACE(storedId);
        LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, bankTransactions(2));
        const LocalCache::RecentRows readable = recentRows();
        ASSERT_EQ(readable.transactions.size(), 2);
        ASSERT_EQ(RawDatabase(databasePath())
                          .execute(QByteArray("UPDATE cached_transaction SET id = ") + storedId
                                   + " WHERE id = 'tx-1'"),
                  SQLITE_OK);

        const LocalCache::RecentRows read = recentRows();
        EXPECT_EQ(read.accounts, readable.accounts);
        EXPECT_EQ(idsOf(read.transactions), QStringList());
    }
}

TEST_F(LocalCacheTest, UpdateCategoryChangesTheRowOfTheTransactionOnly)
{
    const auto cache = install();
    LocalCache::replaceAll({}, {bankTransaction(u"tx-1"_s), bankTransaction(u"tx-2"_s)});
    const LocalCache::RecentRows before = recentRows();
    // Attached after the read above has delivered the replacement's signal, so the count starts at
    // zero for the updates.
    QSignalSpy changes(cache.get(), &LocalCache::changed);

    Transaction unknown = bankTransaction(u"tx-unknown"_s);
    unknown.category = u"Groceries"_s;
    // No row has this id. The update must neither insert one nor signal a change.
    LocalCache::updateCategory(unknown);
    EXPECT_EQ(recentRows().transactions, before.transactions);
    EXPECT_EQ(changes.count(), 0) << "nothing was saved";

    Transaction recategorised = bankTransaction(u"tx-2"_s);
    recategorised.category = u"Groceries"_s;
    recategorised.categoryLabel = u"Food"_s;
    recategorised.originalCategory = u"Dining"_s;
    recategorised.isRecategorised = true;
    // Set to show that the update takes the category fields alone. The expected row comes from the
    // stored one through applyCategory, so a saved merchant name would break the comparison.
    recategorised.merchantName = u"Not taken"_s;
    LocalCache::updateCategory(recategorised);

    const LocalCache::RecentRows after = recentRows();
    CachedTransaction expected = before.transactions[1];
    expected.applyCategory(recategorised);
    EXPECT_EQ(after.transactions, QList<CachedTransaction>({before.transactions[0], expected}));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(LocalCacheTest, ChangesAreSignalledOnTheMainThreadAfterTheyCommit)
{
    const auto cache = install();
    QList<bool> onMainThread;
    // A direct connection runs the lambda on whichever thread emits the signal, which is what is
    // being tested. A queued one would move the call to the receiver's thread and hide a wrong
    // emitter.
    QObject::connect(
            cache.get(), &LocalCache::changed, cache.get(),
            [&onMainThread] {
                onMainThread.append(QThread::currentThread()
                                    == QCoreApplication::instance()->thread());
            },
            Qt::DirectConnection);

    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, {});
    recentRows();
    EXPECT_TRUE(LocalCache::clearForSignOut());
    recentRows();

    // One entry for the replacement and one for the clear, both recorded on the main thread.
    EXPECT_EQ(onMainThread, QList<bool>({true, true}));
}

// Each case writes a file the cache cannot use as it stands, then expects empty rows, a report
// only where the case says so, a working cache and a file of the current schema version.
TEST_F(LocalCacheTest, AFileThatCannotBeOpenedIsRebuiltEmptyWithOneReport)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &path)> write;
        bool reported;
    };
    // The first two count as ordinary beginnings and go unreported: a database whose user_version
    // was never set has version 0, which is lower than the first schema's 1. The other three are
    // reported once each.
    const Case cases[] {
            {"an empty file", [](const QString &path) { QFile(path).open(QIODevice::WriteOnly); },
             false},
            {"a database of an earlier schema version",
             [](const QString &path) { RawDatabase(path).execute("CREATE TABLE other(x)"); },
             false},
            {"not a database",
             [](const QString &path) {
                 QFile file(path);
                 file.open(QIODevice::WriteOnly);
                 // SQLite recognises a database by the header at its start, which this filler
                 // lacks.
                 file.write(QByteArray(4096, 'x'));
             },
             true},
            {"a database of a newer schema version",
             [](const QString &path) {
                 RawDatabase(path).execute("PRAGMA user_version = "
                                           + QByteArray::number(CacheFile::schemaVersion + 1));
             },
             true},
            {"a database of a version below any",
             [](const QString &path) { RawDatabase(path).execute("PRAGMA user_version = -1"); },
             true},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        // Removes the log files along with the database, so that a log left by one case cannot be
        // applied to the file of the next.
        QDir(directory()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(directory()));
        item.write(databasePath());
        // The reporter serves all the cases, so its captures must be emptied for each one's count
        // to stand alone.
        reporter().captures.clear();

        install();
        const LocalCache::RecentRows rows = recentRows();
        EXPECT_TRUE(rows.accounts.isEmpty());
        EXPECT_TRUE(rows.transactions.isEmpty());
        EXPECT_EQ(subsystemsOf(reporter()),
                  item.reported ? QStringList({u"local_cache_rebuilt"_s}) : QStringList());

        // The rebuilt cache has to accept and return new rows, not merely look empty.
        LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, {});
        EXPECT_EQ(idsOf(recentRows().accounts), QStringList({u"acc-1"_s}));
        // Lets the cache go before a separate connection reads the version from the file.
        LocalCache::setContainer({});
        EXPECT_EQ(RawDatabase(databasePath()).userVersion(), CacheFile::schemaVersion);
    }
}

// A cache file written by the first release, before the index on the transactions' positions.
TEST_F(LocalCacheTest, AFileOfTheFirstSchemaIsReadAndGainsTheIndexOfTheHomeScreensRead)
{
    ASSERT_TRUE(QDir().mkpath(directory()));
    {
        // The inner scope closes this connection before the cache opens the file.
        RawDatabase firstRelease(databasePath());
        // The row at position 5 is inserted before the one at position 0, so reading in insertion
        // order would give the wrong result. Dates are stored as milliseconds since 1970 in UTC:
        // 1709632800000 is 10:00 on 5 March 2024, as expected further down.
        ASSERT_EQ(firstRelease.execute(R"sql(
            PRAGMA journal_mode = WAL;
            CREATE TABLE cached_account(
                id TEXT PRIMARY KEY NOT NULL, institutionName TEXT NOT NULL,
                accountName TEXT NOT NULL, maskedNumber TEXT NOT NULL, accountType TEXT NOT NULL,
                balance TEXT DEFAULT NULL, availableBalance TEXT DEFAULT NULL,
                currency TEXT NOT NULL, originalBalance TEXT DEFAULT NULL,
                originalCurrency TEXT DEFAULT NULL, isActive INTEGER NOT NULL,
                position INTEGER NOT NULL DEFAULT 0, cachedAt INTEGER NOT NULL);
            CREATE TABLE cached_transaction(
                id TEXT PRIMARY KEY NOT NULL, accountId TEXT NOT NULL,
                transactionDate INTEGER NOT NULL, amount TEXT NOT NULL, isDebit INTEGER NOT NULL,
                transactionDescription TEXT NOT NULL, merchantName TEXT NOT NULL,
                category TEXT NOT NULL, categoryLabel TEXT DEFAULT NULL,
                isIncome INTEGER NOT NULL, currency TEXT NOT NULL DEFAULT 'AUD',
                position INTEGER NOT NULL DEFAULT 0, originalCategory TEXT DEFAULT NULL,
                isRecategorised INTEGER DEFAULT NULL, cachedAt INTEGER NOT NULL);
            PRAGMA user_version = 1;
            INSERT INTO cached_account VALUES('acc-1', 'Harbour Bank', 'Everyday', '4821',
                'transaction', '1520.35', NULL, 'AUD', NULL, NULL, 1, 0, 1709632800000);
            INSERT INTO cached_transaction VALUES('tx-late', 'acc-1', 1709632800000, '3.2', 1,
                'BUS FARE', 'Transit', 'Transport', NULL, 0, 'AUD', 5, NULL, NULL, 1709632800000);
            INSERT INTO cached_transaction VALUES('tx-first', 'acc-1', 1709632800000, '12.5', 1,
                'CARD PURCHASE', 'Blue Coffee', 'Dining', 'Eating out', 0, 'AUD', 0, 'Groceries',
                1, 1709632800000);
            )sql"),
                  SQLITE_OK);
    }
    // The same statement is planned before and after the migration, so the difference in plan
    // comes from the schema alone.
    const char *homeScreenRead = "SELECT id FROM cached_transaction ORDER BY position LIMIT 4";
    EXPECT_EQ(RawDatabase(databasePath()).queryPlan(homeScreenRead),
              QStringList({u"SCAN cached_transaction"_s, u"USE TEMP B-TREE FOR ORDER BY"_s}))
            << "the first schema sorts the whole table";

    install();
    const LocalCache::RecentRows rows = recentRows();

    EXPECT_TRUE(reporter().captures.isEmpty());
    EXPECT_EQ(idsOf(rows.accounts), QStringList({u"acc-1"_s}));
    EXPECT_EQ(rows.accounts[0].balance, 1520.35);
    ASSERT_EQ(idsOf(rows.transactions), QStringList({u"tx-first"_s, u"tx-late"_s}));
    EXPECT_EQ(rows.transactions[0].categoryLabel, u"Eating out"_s);
    EXPECT_EQ(rows.transactions[0].isRecategorised, true);
    EXPECT_EQ(rows.transactions[0].transactionDate,
              QDateTime(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc()));
    LocalCache::setContainer({});
    RawDatabase migrated(databasePath());
    EXPECT_EQ(migrated.userVersion(), CacheFile::schemaVersion);
    // With the index SQLite walks the rows already in position order and can stop after four, so
    // the temporary sorting step is gone from the plan.
    EXPECT_EQ(migrated.queryPlan(homeScreenRead),
              QStringList({u"SCAN cached_transaction USING INDEX cached_transaction_position"_s}));
}

TEST_F(LocalCacheTest, WithoutAUsableDirectoryTheCacheLivesInMemory)
{
    // A plain file with this name makes it impossible to create the directory or any database
    // inside it.
    QFile blocker(directory());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the directory would be";
    blocker.close();

    install();
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, bankTransactions(1));
    const LocalCache::RecentRows rows = recentRows();

    // The order matters: the cache first reports the rebuild, then that it has fallen back to
    // memory. The rows below show that it still works for the life of the process.
    EXPECT_EQ(subsystemsOf(reporter()),
              QStringList({u"local_cache_rebuilt"_s, u"local_cache_in_memory"_s}));
    EXPECT_EQ(idsOf(rows.accounts), QStringList({u"acc-1"_s}));
    EXPECT_EQ(idsOf(rows.transactions), QStringList({u"tx-1"_s}));
}

TEST_F(LocalCacheTest, TheFilesAreTheOwnersOnly)
{
    // Left by an earlier run with permissions open to others.
    ASSERT_TRUE(QDir().mkpath(directory()));
    ::chmod(QFile::encodeName(directory()).constData(), 0755);
    // The mode is set with chmod after creation because the process's umask would otherwise have a
    // say in it.
    for (const QString &path : databaseFiles()) {
        QFile(path).open(QIODevice::WriteOnly);
        ::chmod(QFile::encodeName(path).constData(), 0644);
    }

    install();
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, bankTransactions(3));
    // Waits for the writes, and the cache stays open during the checks, so the log and its index
    // are there to be examined. A missing one would count as mode 0 and fail.
    recentRows();

    EXPECT_EQ(permissionsOf(directory()), 0700u);
    for (const QString &path : databaseFiles()) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(permissionsOf(path), 0600u);
    }
}

TEST_F(LocalCacheTest, AReplacementRunningWhenTheSignOutClearStartsNeverCommits)
{
    // Both semaphores start at 0 and fix the order of the two sides. The replacement writes its
    // rows, releases the first and blocks on the second; the test wakes, starts the clear, and the
    // clear's hook releases the second. The replacement then resumes with the sign-out already
    // begun and must give up its rows. A clear that waited for the replacement before running its
    // hook would leave both sides waiting for ever.
    std::binary_semaphore replacementHeld(0);
    std::binary_semaphore signOutBegun(0);
    const auto cache = install({
            .beforeReplacementCommits =
                    [&] {
                        replacementHeld.release();
                        signOutBegun.acquire();
                    },
            .afterSignOutBegins = [&] { signOutBegun.release(); },
    });
    QSignalSpy changes(cache.get(), &LocalCache::changed);

    LocalCache::replaceAll({localCacheBankAccount(u"acc-previous-user"_s)}, bankTransactions(2));
    // The replacement has written its rows and waits to decide whether to commit them.
    replacementHeld.acquire();
    EXPECT_TRUE(LocalCache::clearForSignOut());

    const LocalCache::RecentRows rows = recentRows();
    EXPECT_TRUE(rows.accounts.isEmpty());
    EXPECT_TRUE(rows.transactions.isEmpty());
    // The spy was attached before the replacement, so a commit by it would have made this 2.
    EXPECT_EQ(changes.count(), 1) << "only the clear committed";
}

// The counterpart of the test above: a sign-out stops replacements begun before it, but must not
// leave the cache refusing the rows of whoever signs in next.
TEST_F(LocalCacheTest, AReplacementAfterTheSignOutCommits)
{
    install();
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, {});
    EXPECT_TRUE(LocalCache::clearForSignOut());
    LocalCache::replaceAll({localCacheBankAccount(u"acc-next-user"_s)}, {});
    EXPECT_EQ(idsOf(recentRows().accounts), QStringList({u"acc-next-user"_s}));
}

TEST_F(LocalCacheTest, TheSignOutClearLeavesNothingOfTheRowsInTheFiles)
{
    const QByteArray earlier = "EARLIER SNAPSHOT PHARMACY 4471";
    const QByteArray latest = "LATEST SNAPSHOT BAKERY 9023";
    install();
    // Two replacements in turn, so that the first text belongs to rows already deleted when the
    // clear runs. Such text can linger in free pages or old log entries that no query shows.
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)},
                           {bankTransaction(u"tx-1"_s, QString::fromLatin1(earlier))});
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)},
                           {bankTransaction(u"tx-2"_s, QString::fromLatin1(latest))});
    recentRows();
    // Proves that the search can find row text at all; without this the negative checks below
    // could pass for the wrong reason.
    ASSERT_TRUE(fileBytes().contains(latest)) << "the files are read as SQLite writes them";

    EXPECT_TRUE(LocalCache::clearForSignOut());

    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains(latest));
    EXPECT_FALSE(bytes.contains(earlier));
    // The account rows must be gone from the files as well; this is the institution name given to
    // every test account.
    EXPECT_FALSE(bytes.contains("Harbour Bank"));
}

TEST_F(LocalCacheTest, AFailingSignOutClearIsReportedAndKeepsTheRows)
{
    install();
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)}, bankTransactions(2));
    recentRows();
    // Takes away one of the tables the clear has to empty, so the clear fails. That acc-1 is still
    // there afterwards shows that the deletions are saved together or not at all.
    ASSERT_EQ(RawDatabase(databasePath()).execute("DROP TABLE cached_transaction"), SQLITE_OK);

    EXPECT_FALSE(LocalCache::clearForSignOut());

    EXPECT_EQ(subsystemsOf(reporter()), QStringList({u"sign_out_cache"_s}));
    // The accounts' deletion was not saved; the transactions cannot be read, which empties only
    // their own list.
    const LocalCache::RecentRows rows = recentRows();
    EXPECT_EQ(idsOf(rows.accounts), QStringList({u"acc-1"_s}));
    EXPECT_TRUE(rows.transactions.isEmpty());
}

// Another connection to the file (another process, or a tool) in the way of the clear: the rows,
// or their copies in the log, would outlive the sign-out. The clear says it is not done, and a
// later one, once the file is free, finishes it.
struct HeldFileCase
{
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    // Run on the other connection before the clear; it holds the file until it is closed.
    QByteArray hold;
};

// Joins the cache fixture to a parameter, so each kind of hold runs as a test with its own
// directory and reporter.
class LocalCacheHeldFileTest
    : public LocalCacheTest
    , public ::testing::WithParamInterface<HeldFileCase>
{
};

TEST_P(LocalCacheHeldFileTest, TheClearIsNotDoneUntilTheFileIsFreeAndThenLeavesNothing)
{
    const QByteArray merchant = "HELD FILE HARDWARE 5512";
    install();
    LocalCache::replaceAll({localCacheBankAccount(u"acc-1"_s)},
                           {bankTransaction(u"tx-1"_s, QString::fromLatin1(merchant))});
    recentRows();
    {
        RawDatabase other(databasePath());
        // The statement leaves its transaction open, so the hold lasts until the end of this scope
        // and covers the whole of the first clear.
        ASSERT_EQ(other.execute(GetParam().hold), SQLITE_OK);

        EXPECT_FALSE(LocalCache::clearForSignOut());
        EXPECT_TRUE(fileBytes().contains(merchant)) << "the test held what it meant to";
    }

    // The other connection closed at the brace above. Calling the clear again is all that is
    // needed to finish it.
    EXPECT_TRUE(LocalCache::clearForSignOut());
    EXPECT_FALSE(fileBytes().contains(merchant));
    const LocalCache::RecentRows rows = recentRows();
    EXPECT_TRUE(rows.accounts.isEmpty());
    EXPECT_TRUE(rows.transactions.isEmpty());
    // One report, from the attempt that failed; the successful one adds none.
    EXPECT_EQ(subsystemsOf(reporter()), QStringList({u"sign_out_cache"_s}));
}

// The two cases get in the way differently. BEGIN IMMEDIATE takes the write lock at once, so the
// clear cannot write. A plain BEGIN takes nothing until its first read, hence the SELECT; after it
// the clear can still write, but the log cannot be emptied while the snapshot is in use.
INSTANTIATE_TEST_SUITE_P(
        OtherConnections, LocalCacheHeldFileTest,
        ::testing::Values(HeldFileCase {"Writer", "BEGIN IMMEDIATE"},
                          // A read keeps its snapshot, and so the log, until it ends.
                          HeldFileCase {"Reader", "BEGIN; SELECT count(*) FROM cached_account"}),
        [](const ::testing::TestParamInfo<HeldFileCase> &testCase) {
            return std::string(testCase.param.name);
        });

} // namespace
