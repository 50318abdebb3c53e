// What the local cache costs over SQLite itself: replacing the cached rows with a few accounts and
// 10,000 transactions, then reading back what the home screen reads (every account, the first
// four transactions). Through LocalCache, which builds the rows from the service's models on its
// worker thread, against plain SQLite statements that write the same rows, built beforehand, into
// the same tables in one transaction, over a connection opened as the cache opens its own
// (CacheFile::open: the same flags, settings and schema). The two run in turn within each
// iteration, so that whatever else the machine does weighs on both alike; the counters are the
// medians of their times and of the ratio of the cache's time to SQLite's ("cache_over_raw").
// Only the cache hands work to a thread and back, so on a machine busy with other work its time
// also holds the waits for a free core: there, run it at a real-time priority
// (chrt -f 10 cache_bench) for a ratio that repeats.
//
// Apart from that, the home screen's read alone from 10,000 and 100,000 cached transactions.

#include "BenchApplication.h"
#include "Models/CacheFile.h"
#include "Models/LocalCache.h"

#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int accountCount = 5;
constexpr int transactionCount = 10'000;

QList<BankAccount> bankAccounts()
{
    QList<BankAccount> accounts;
    for (int index = 0; index < accountCount; ++index) {
        accounts.append({.id = u"acc-%1"_s.arg(index),
                         .institutionName = u"Harbour Bank"_s,
                         .accountName = u"Everyday %1"_s.arg(index),
                         .maskedNumber = u"•••• 48%1"_s.arg(index, 2, 10, QLatin1Char('0')),
                         .accountType = u"transaction"_s,
                         .balance = u"1520.35"_s,
                         .availableBalance = u"1490.00"_s,
                         .currency = u"AUD"_s,
                         .isActive = true});
    }
    return accounts;
}

// Ids in another order than the positions, as the service's are.
QList<Transaction> bankTransactions(qsizetype count)
{
    QList<Transaction> transactions;
    for (qsizetype index = 0; index < count; ++index) {
        transactions.append(
                {.id = u"2c9f0b4e-%1"_s.arg(index * 7919 % count, 8, 10, QLatin1Char('0')),
                 .transactionDate
                 = u"2024-03-05T10:%1:00Z"_s.arg(index % 60, 2, 10, QLatin1Char('0')),
                 .amount = u"-%1.50"_s.arg(index % 500),
                 .currency = u"AUD"_s,
                 .transactionType = u"debit"_s,
                 .description = u"CARD PURCHASE MERCHANT %1 SYDNEY"_s.arg(index),
                 .merchantName = u"Merchant %1"_s.arg(index % 300),
                 .category = u"Dining"_s,
                 .isIncome = false,
                 .accountId = u"acc-%1"_s.arg(index % accountCount)});
    }
    return transactions;
}

template<typename T>
QCoro::Task<> deliver(QCoro::Task<T> task, std::optional<T> *result, QEventLoop *loop)
{
    *result = co_await task;
    loop->quit();
}

// Runs the event loop until the task has its value.
template<typename T> T valueOf(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> result;
    auto delivering = deliver(std::move(task), &result, &loop);
    if (!result)
        loop.exec();
    return *std::move(result);
}

// The same tables, written and read with nothing but SQLite statements.
class RawTables
{
public:
    explicit RawTables(const QString &path)
        : m_database(std::get<Sqlite::Database>(CacheFile::open(path)))
    {
        m_insertAccount = prepare("INSERT INTO cached_account VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7,"
                                  " ?8, ?9, ?10, ?11, ?12, ?13)");
        m_insertTransaction = prepare("INSERT INTO cached_transaction VALUES(?1, ?2, ?3, ?4, ?5,"
                                      " ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
        m_selectAccounts = prepare("SELECT * FROM cached_account ORDER BY position");
        m_selectTransactions
                = prepare("SELECT * FROM cached_transaction ORDER BY position LIMIT 4");
    }
    ~RawTables()
    {
        for (sqlite3_stmt *statement :
             {m_insertAccount, m_insertTransaction, m_selectAccounts, m_selectTransactions}) {
            sqlite3_finalize(statement);
        }
    }
    RawTables(const RawTables &) = delete;
    RawTables &operator=(const RawTables &) = delete;

    void replace(const QList<CachedAccount> &accounts, const QList<CachedTransaction> &transactions)
    {
        sqlite3_exec(m_database.get(),
                     "BEGIN IMMEDIATE; DELETE FROM cached_account;"
                     " DELETE FROM cached_transaction;",
                     nullptr, nullptr, nullptr);
        for (const CachedAccount &account : accounts) {
            bindText(m_insertAccount, 1, account.id);
            bindText(m_insertAccount, 2, account.institutionName);
            bindText(m_insertAccount, 3, account.accountName);
            bindText(m_insertAccount, 4, account.maskedNumber);
            bindText(m_insertAccount, 5, account.accountType);
            bindFigure(m_insertAccount, 6, account.balance);
            bindFigure(m_insertAccount, 7, account.availableBalance);
            bindText(m_insertAccount, 8, account.currency);
            sqlite3_bind_null(m_insertAccount, 9);
            sqlite3_bind_null(m_insertAccount, 10);
            sqlite3_bind_int64(m_insertAccount, 11, account.isActive);
            sqlite3_bind_int64(m_insertAccount, 12, account.position);
            sqlite3_bind_int64(m_insertAccount, 13, account.cachedAt.toMSecsSinceEpoch());
            step(m_insertAccount);
        }
        for (const CachedTransaction &transaction : transactions) {
            bindText(m_insertTransaction, 1, transaction.id);
            bindText(m_insertTransaction, 2, transaction.accountId);
            sqlite3_bind_int64(m_insertTransaction, 3,
                               transaction.transactionDate.toMSecsSinceEpoch());
            bindFigure(m_insertTransaction, 4, transaction.amount);
            sqlite3_bind_int64(m_insertTransaction, 5, transaction.isDebit);
            bindText(m_insertTransaction, 6, transaction.transactionDescription);
            bindText(m_insertTransaction, 7, transaction.merchantName);
            bindText(m_insertTransaction, 8, transaction.category);
            sqlite3_bind_null(m_insertTransaction, 9);
            sqlite3_bind_int64(m_insertTransaction, 10, transaction.isIncome);
            bindText(m_insertTransaction, 11, transaction.currency);
            sqlite3_bind_int64(m_insertTransaction, 12, transaction.position);
            sqlite3_bind_null(m_insertTransaction, 13);
            sqlite3_bind_null(m_insertTransaction, 14);
            sqlite3_bind_int64(m_insertTransaction, 15, transaction.cachedAt.toMSecsSinceEpoch());
            step(m_insertTransaction);
        }
        sqlite3_exec(m_database.get(), "COMMIT", nullptr, nullptr, nullptr);
    }

    // Every column of every row the home screen reads, as text.
    QStringList read()
    {
        QStringList values;
        for (sqlite3_stmt *statement : {m_selectAccounts, m_selectTransactions}) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    values.append(QString::fromUtf8(
                            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                            sqlite3_column_bytes(statement, column)));
                }
            }
            sqlite3_reset(statement);
        }
        return values;
    }

private:
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr);
        return statement;
    }
    static void bindText(sqlite3_stmt *statement, int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    static void bindFigure(sqlite3_stmt *statement, int index, std::optional<double> figure)
    {
        if (!figure) {
            sqlite3_bind_null(statement, index);
            return;
        }
        std::array<char, 32> text {};
        const auto written = std::to_chars(text.data(), text.data() + text.size(), *figure);
        sqlite3_bind_text(statement, index, text.data(), int(written.ptr - text.data()),
                          SQLITE_TRANSIENT);
    }
    static void step(sqlite3_stmt *statement)
    {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }

    Sqlite::Database m_database;
    sqlite3_stmt *m_insertAccount = nullptr;
    sqlite3_stmt *m_insertTransaction = nullptr;
    sqlite3_stmt *m_selectAccounts = nullptr;
    sqlite3_stmt *m_selectTransactions = nullptr;
};

using Clock = std::chrono::steady_clock;

template<typename Work> double millisecondsOf(const Work &work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The middle value; the list is reordered.
double median(std::vector<double> &values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void localCacheOverRawSqlite(benchmark::State &state)
{
    // The event loop that the cache's reads resume on.
    Bench::ensureApplication();
    QTemporaryDir directory;
    LocalCache::setContainer(LocalCache::open(directory.filePath(u"LocalCache"_s)));
    RawTables tables(directory.filePath(u"raw.sqlite"_s));
    const QList<BankAccount> accounts = bankAccounts();
    const QList<Transaction> transactions = bankTransactions(transactionCount);
    QList<CachedAccount> accountRows;
    for (const BankAccount &account : accounts)
        accountRows.append(CachedAccount(account, accountRows.size()));
    QList<CachedTransaction> transactionRows;
    for (const Transaction &transaction : transactions)
        transactionRows.append(CachedTransaction(transaction, transactionRows.size()));

    const auto throughCache = [&] {
        LocalCache::replaceAll(accounts, transactions);
        // Reads run after the writes asked for before them: this one waits for the replacement.
        const LocalCache::RecentRows rows = valueOf(LocalCache::recentRows());
        benchmark::DoNotOptimize(rows);
    };
    const auto throughSqlite = [&] {
        tables.replace(accountRows, transactionRows);
        const QStringList values = tables.read();
        benchmark::DoNotOptimize(values);
    };
    // Each iteration's two times and their ratio: the two ran a moment apart, so a burst of other
    // work on the machine moves both, and the median leaves out the iterations it hit unevenly.
    std::vector<double> cacheTimes;
    std::vector<double> sqliteTimes;
    std::vector<double> ratios;
    bool cacheFirst = true;
    for (auto _ : state) {
        double cacheTime = 0;
        double sqliteTime = 0;
        // Each goes first every other time, so that neither always follows the other.
        if (cacheFirst) {
            cacheTime = millisecondsOf(throughCache);
            sqliteTime = millisecondsOf(throughSqlite);
        } else {
            sqliteTime = millisecondsOf(throughSqlite);
            cacheTime = millisecondsOf(throughCache);
        }
        cacheFirst = !cacheFirst;
        cacheTimes.push_back(cacheTime);
        sqliteTimes.push_back(sqliteTime);
        ratios.push_back(cacheTime / sqliteTime);
    }
    LocalCache::setContainer({});
    state.SetItemsProcessed(state.iterations() * 2 * (accountCount + transactionCount));
    state.counters["cache_ms"] = median(cacheTimes);
    state.counters["raw_ms"] = median(sqliteTimes);
    state.counters["cache_over_raw"] = median(ratios);
}
// Long enough that the ratio of runs on a busy machine agrees within a few per cent.
BENCHMARK(localCacheOverRawSqlite)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(20);

void localCacheRecentRows(benchmark::State &state)
{
    Bench::ensureApplication();
    QTemporaryDir directory;
    LocalCache::setContainer(LocalCache::open(directory.path()));
    LocalCache::replaceAll(bankAccounts(), bankTransactions(state.range(0)));
    // The first read waits for the replacement.
    valueOf(LocalCache::recentRows());
    for (auto _ : state) {
        const LocalCache::RecentRows rows = valueOf(LocalCache::recentRows());
        benchmark::DoNotOptimize(rows);
    }
    LocalCache::setContainer({});
}
BENCHMARK(localCacheRecentRows)
        ->Arg(10'000)
        ->Arg(100'000)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();

} // namespace
