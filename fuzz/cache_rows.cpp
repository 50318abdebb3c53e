// The rows of the local cache as the next launch reads them back, from a file that a damaged
// disk, another build or another program of the user may have written anything into.
//
// Input: the cells of one account row, then of one transaction row, each cell a type byte (NULL,
// integer, real, text or blob) and its value; cells the input runs out for are NULL. A row the
// table takes is read back as a row or leaves its list out; a figure read is finite and given
// back as text that reads as itself, and a second read gives the same. A transaction read and
// recategorised reads back with its new category.
#include "FuzzCheck.h"

#include "Models/CacheReading.h"
#include "Models/LocalCache.h"
#include "Models/Transaction.h"
#include "Platform/Async.h"
#include "Platform/WireNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int accountColumns = 13;
constexpr int transactionColumns = 15;

std::shared_ptr<LocalCache> cache;
sqlite3 *writer = nullptr;

// Takes bytes off the front of the input.
class Cells
{
public:
    Cells(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    void bindNext(sqlite3_stmt *statement, int column)
    {
        switch (take() % 5) {
        case 1: {
            std::int64_t value = 0;
            const std::string raw = bytes(sizeof value);
            std::memcpy(&value, raw.data(), raw.size());
            sqlite3_bind_int64(statement, column, value);
            return;
        }
        case 2: {
            double value = 0;
            const std::string raw = bytes(sizeof value);
            std::memcpy(&value, raw.data(), raw.size());
            sqlite3_bind_double(statement, column, value);
            return;
        }
        case 3: {
            const std::string text = bytes(take());
            sqlite3_bind_text(statement, column, text.data(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case 4: {
            const std::string blob = bytes(take());
            sqlite3_bind_blob(statement, column, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
            return;
        }
        default:
            sqlite3_bind_null(statement, column);
        }
    }

private:
    std::uint8_t take() { return m_size > 0 ? (--m_size, *m_data++) : 0; }
    std::string bytes(std::size_t count)
    {
        count = std::min(count, m_size);
        std::string taken(reinterpret_cast<const char *>(m_data), count);
        m_data += count;
        m_size -= count;
        return taken;
    }

    const std::uint8_t *m_data;
    std::size_t m_size;
};

void insertRow(const char *table, int columns, Cells &cells)
{
    std::string sql = std::string("INSERT INTO ") + table + " VALUES(";
    for (int column = 1; column <= columns; ++column)
        sql += column == 1 ? "?" : ", ?";
    sql += ")";
    sqlite3_stmt *statement = nullptr;
    FUZZ_CHECK(sqlite3_prepare_v2(writer, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
    for (int column = 1; column <= columns; ++column)
        cells.bindNext(statement, column);
    // A cell the table refuses (a NULL where none may be) leaves no row: nothing to read back.
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

void checkFigure(double figure)
{
    FUZZ_CHECK(std::isfinite(figure));
    FUZZ_CHECK(WireNumber::parseDouble(CacheReading::figureText(figure)) == figure);
}

void checkRows(const LocalCache::RecentRows &rows)
{
    FUZZ_CHECK(rows.accounts.size() <= 1);
    FUZZ_CHECK(rows.transactions.size() <= 1);
    for (const CachedAccount &account : rows.accounts) {
        for (const auto &figure : {account.balance, account.availableBalance}) {
            if (figure)
                checkFigure(*figure);
        }
    }
    for (const CachedTransaction &transaction : rows.transactions) {
        checkFigure(transaction.amount);
        FUZZ_CHECK(transaction.transaction().id == transaction.id);
    }
}

// A row read is recategorised as the user's change of its category does it: read again, it is
// the same row with the new category.
void checkRecategorised(CachedTransaction row)
{
    Transaction moved = row.transaction();
    moved.originalCategory = moved.category;
    moved.category = u"groceries"_s;
    moved.categoryLabel = u"Groceries"_s;
    moved.isRecategorised = true;
    LocalCache::updateCategory(moved);
    row.applyCategory(moved);
    const LocalCache::RecentRows rows = Async::waitFor(LocalCache::recentRows());
    FUZZ_CHECK(rows.transactions == QList {row});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    // In memory where the system keeps a place for it: the cache syncs its file as it writes.
    const QString memory = u"/dev/shm"_s;
    static QTemporaryDir root(QFileInfo(memory).isWritable()
                                      ? memory + u"/fuzz-cache-rows-XXXXXX"_s
                                      : QDir::tempPath() + u"/fuzz-cache-rows-XXXXXX"_s);
    FUZZ_CHECK(root.isValid());
    cache = LocalCache::open(root.path());
    LocalCache::setContainer(cache);
    // The first read waits for the file and its tables.
    Async::waitFor(cache->accounts());
    const QByteArray path = QFile::encodeName(root.filePath(u"cache.sqlite"_s));
    FUZZ_CHECK(sqlite3_open(path.constData(), &writer) == SQLITE_OK);
    sqlite3_busy_timeout(writer, 10000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FUZZ_CHECK(sqlite3_exec(writer, "DELETE FROM cached_account; DELETE FROM cached_transaction",
                            nullptr, nullptr, nullptr)
               == SQLITE_OK);
    Cells cells(data, size);
    insertRow("cached_account", accountColumns, cells);
    insertRow("cached_transaction", transactionColumns, cells);

    const LocalCache::RecentRows rows = Async::waitFor(LocalCache::recentRows());
    checkRows(rows);
    const LocalCache::RecentRows again = Async::waitFor(LocalCache::recentRows());
    FUZZ_CHECK(again.accounts == rows.accounts && again.transactions == rows.transactions);

    if (!rows.transactions.isEmpty())
        checkRecategorised(rows.transactions.front());
    return 0;
}
