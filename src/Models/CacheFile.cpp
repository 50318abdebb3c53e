#include "Models/CacheFile.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Migration n takes a database of schema version n (0: a new, empty file) to version n + 1, and
// records the version it makes. Released steps never change; a new schema is a new step.
//
// Figures are kept as their shortest round-trip text in the wire's form, and read back by the
// wire's rules.
constexpr std::array migrations {
        R"sql(
        CREATE TABLE cached_account(
            id TEXT PRIMARY KEY NOT NULL,
            institutionName TEXT NOT NULL,
            accountName TEXT NOT NULL,
            maskedNumber TEXT NOT NULL,
            accountType TEXT NOT NULL,
            balance TEXT DEFAULT NULL,
            availableBalance TEXT DEFAULT NULL,
            currency TEXT NOT NULL,
            originalBalance TEXT DEFAULT NULL,
            originalCurrency TEXT DEFAULT NULL,
            isActive INTEGER NOT NULL,
            position INTEGER NOT NULL DEFAULT 0,
            cachedAt INTEGER NOT NULL);
        CREATE TABLE cached_transaction(
            id TEXT PRIMARY KEY NOT NULL,
            accountId TEXT NOT NULL,
            transactionDate INTEGER NOT NULL,
            amount TEXT NOT NULL,
            isDebit INTEGER NOT NULL,
            transactionDescription TEXT NOT NULL,
            merchantName TEXT NOT NULL,
            category TEXT NOT NULL,
            categoryLabel TEXT DEFAULT NULL,
            isIncome INTEGER NOT NULL,
            currency TEXT NOT NULL DEFAULT 'AUD',
            position INTEGER NOT NULL DEFAULT 0,
            originalCategory TEXT DEFAULT NULL,
            isRecategorised INTEGER DEFAULT NULL,
            cachedAt INTEGER NOT NULL);
        PRAGMA user_version = 1;
        )sql",
        // The home screen reads the first transactions by position; without the index that read
        // sorts the whole table.
        R"sql(
        CREATE INDEX cached_transaction_position ON cached_transaction(position);
        PRAGMA user_version = 2;
        )sql",
};
static_assert(qint64(migrations.size()) == CacheFile::schemaVersion);

std::optional<Sqlite::Failure> migrate(sqlite3 *database)
{
    auto reading = Sqlite::prepare(database, "PRAGMA user_version");
    if (auto *failure = std::get_if<Sqlite::Failure>(&reading))
        return *std::move(failure);
    qint64 version = 0;
    {
        const Sqlite::StatementUse use(std::get<Sqlite::Statement>(reading));
        if (const int status = use.step(); status != SQLITE_ROW)
            return Sqlite::failureOf(database, status);
        version = use.integer(0);
    }
    // Any 32-bit number may stand in a damaged file's header; no version below 0 was ever made.
    if (version < 0 || version > CacheFile::schemaVersion) {
        return Sqlite::Failure {
                SQLITE_ERROR,
                u"its schema version %1 is not one of this application's 0 to %2"_s.arg(version)
                        .arg(CacheFile::schemaVersion)};
    }
    for (; version < CacheFile::schemaVersion; ++version) {
        Sqlite::WriteTransaction transaction(database);
        if (transaction.beginFailure())
            return transaction.beginFailure();
        if (auto failure = Sqlite::execute(database, migrations[std::size_t(version)]))
            return failure;
        if (auto failure = transaction.commit())
            return failure;
    }
    return std::nullopt;
}

// How long a call waits for the file to be free.
constexpr int busyTimeoutMilliseconds = 1000;

} // namespace

namespace CacheFile {

std::variant<Sqlite::Database, Sqlite::Failure> open(const QString &path)
{
    auto opened = Sqlite::open(path);
    if (auto *failure = std::get_if<Sqlite::Failure>(&opened))
        return *std::move(failure);
    sqlite3 *database = std::get<Sqlite::Database>(opened).get();
    // Another connection or process writing, or a reader in the way of the sign-out's checkpoint,
    // is waited for a moment rather than failed at once; the sign-out's clear waits on the main
    // thread, so not for long.
    sqlite3_busy_timeout(database, busyTimeoutMilliseconds);
    // Deleted rows are overwritten, so that nothing of a signed-out user stays in free pages;
    // temporary data stays in memory, out of files the clear would not reach.
    if (auto failure = Sqlite::execute(database,
                                       "PRAGMA journal_mode = WAL;"
                                       "PRAGMA synchronous = NORMAL;"
                                       "PRAGMA secure_delete = ON;"
                                       "PRAGMA temp_store = MEMORY;")) {
        return *std::move(failure);
    }
    if (auto failure = migrate(database))
        return *std::move(failure);
    return opened;
}

} // namespace CacheFile
