#include "Models/LocalCache.h"

#include "Models/CacheFile.h"
#include "Platform/ErrorReporter.h"
#include "Platform/Logging.h"
#include "Platform/PrivateFiles.h"
#include "Platform/SharedInstance.h"
#include "Platform/SignalStack.h"
#include "Platform/Sqlite.h"
#include "Platform/UserDefaults.h"
#include "Platform/WireNumber.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr auto directoryName = "LocalCache"_L1;
constexpr auto fileName = "cache.sqlite"_L1;
constexpr qint64 recentTransactionCount = 4;

constexpr auto insertAccountSql
        = "INSERT OR REPLACE INTO cached_account(id, institutionName, accountName, maskedNumber, "
          "accountType, balance, availableBalance, currency, originalBalance, originalCurrency, "
          "isActive, position, cachedAt) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)";
constexpr auto selectAccountsSql
        = "SELECT id, institutionName, accountName, maskedNumber, accountType, balance, "
          "availableBalance, currency, originalBalance, originalCurrency, isActive, position, "
          "cachedAt FROM cached_account ORDER BY position";
constexpr auto insertTransactionSql
        = "INSERT OR REPLACE INTO cached_transaction(id, accountId, transactionDate, amount, "
          "isDebit, transactionDescription, merchantName, category, categoryLabel, isIncome, "
          "currency, position, originalCategory, isRecategorised, cachedAt) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)";
constexpr auto selectRecentTransactionsSql
        = "SELECT id, accountId, transactionDate, amount, isDebit, transactionDescription, "
          "merchantName, category, categoryLabel, isIncome, currency, position, "
          "originalCategory, isRecategorised, cachedAt FROM cached_transaction "
          "ORDER BY position LIMIT ?1";
constexpr auto selectTransactionSql
        = "SELECT id, accountId, transactionDate, amount, isDebit, transactionDescription, "
          "merchantName, category, categoryLabel, isIncome, currency, position, "
          "originalCategory, isRecategorised, cachedAt FROM cached_transaction WHERE id = ?1";

std::optional<QString> optionalFigureText(const std::optional<double> &figure)
{
    return figure ? std::optional(WireNumber::formatDouble(*figure)) : std::nullopt;
}

// The figures of one stored row. The cache writes only finite numbers, so a text that does not
// read (a damaged file, or "nan" and "inf" kept by a version that read figures as the C library
// does) makes the row unreadable: better no row than one that shows NaN, or 0 for an amount.
class StoredFigures
{
public:
    explicit StoredFigures(const Sqlite::StatementUse &use)
        : m_use(use)
    { }

    double figure(int column) { return read(m_use.text(column)).value_or(0); }
    // None for NULL.
    std::optional<double> optionalFigure(int column)
    {
        const std::optional<QString> text = m_use.optionalText(column);
        return text ? read(*text) : std::nullopt;
    }

    bool allRead() const { return m_allRead; }

private:
    std::optional<double> read(const QString &text)
    {
        const std::optional<double> figure = WireNumber::parseDouble(text);
        m_allRead = m_allRead && figure.has_value();
        return figure;
    }

    const Sqlite::StatementUse &m_use;
    bool m_allRead = true;
};

qint64 storedMoment(const QDateTime &moment)
{
    return moment.toMSecsSinceEpoch();
}

QDateTime momentAt(const Sqlite::StatementUse &use, int column)
{
    return QDateTime::fromMSecsSinceEpoch(use.integer(column), Qt::UTC);
}

void bindRow(const Sqlite::StatementUse &use, const CachedAccount &account)
{
    use.bind(1, account.id);
    use.bind(2, account.institutionName);
    use.bind(3, account.accountName);
    use.bind(4, account.maskedNumber);
    use.bind(5, account.accountType);
    use.bind(6, optionalFigureText(account.balance));
    use.bind(7, optionalFigureText(account.availableBalance));
    use.bind(8, account.currency);
    use.bind(9, account.originalBalance);
    use.bind(10, account.originalCurrency);
    use.bind(11, qint64(account.isActive));
    use.bind(12, account.position);
    use.bind(13, storedMoment(account.cachedAt));
}

// None when the row is unreadable.
std::optional<CachedAccount> accountAt(const Sqlite::StatementUse &use)
{
    StoredFigures figures(use);
    CachedAccount account;
    account.id = use.text(0);
    account.institutionName = use.text(1);
    account.accountName = use.text(2);
    account.maskedNumber = use.text(3);
    account.accountType = use.text(4);
    account.balance = figures.optionalFigure(5);
    account.availableBalance = figures.optionalFigure(6);
    account.currency = use.text(7);
    account.originalBalance = use.optionalText(8);
    account.originalCurrency = use.optionalText(9);
    account.isActive = use.integer(10) != 0;
    account.position = use.integer(11);
    account.cachedAt = momentAt(use, 12);
    if (!figures.allRead())
        return std::nullopt;
    return account;
}

void bindRow(const Sqlite::StatementUse &use, const CachedTransaction &transaction)
{
    use.bind(1, transaction.id);
    use.bind(2, transaction.accountId);
    use.bind(3, storedMoment(transaction.transactionDate));
    use.bind(4, WireNumber::formatDouble(transaction.amount));
    use.bind(5, qint64(transaction.isDebit));
    use.bind(6, transaction.transactionDescription);
    use.bind(7, transaction.merchantName);
    use.bind(8, transaction.category);
    use.bind(9, transaction.categoryLabel);
    use.bind(10, qint64(transaction.isIncome));
    use.bind(11, transaction.currency);
    use.bind(12, transaction.position);
    use.bind(13, transaction.originalCategory);
    if (transaction.isRecategorised)
        use.bind(14, qint64(*transaction.isRecategorised));
    else
        use.bindNull(14);
    use.bind(15, storedMoment(transaction.cachedAt));
}

// None when the row is unreadable. A change of category writes the row again by its id, so an id
// that does not read back as itself (stored as bytes, or not in UTF-8) makes it unreadable too:
// the change would look for its row in vain, and the row would go on showing the old category.
std::optional<CachedTransaction> transactionAt(const Sqlite::StatementUse &use)
{
    std::optional<QString> id = use.exactText(0);
    if (!id)
        return std::nullopt;
    StoredFigures figures(use);
    CachedTransaction transaction;
    transaction.id = *std::move(id);
    transaction.accountId = use.text(1);
    transaction.transactionDate = momentAt(use, 2);
    transaction.amount = figures.figure(3);
    transaction.isDebit = use.integer(4) != 0;
    transaction.transactionDescription = use.text(5);
    transaction.merchantName = use.text(6);
    transaction.category = use.text(7);
    transaction.categoryLabel = use.optionalText(8);
    transaction.isIncome = use.integer(9) != 0;
    transaction.currency = use.text(10);
    transaction.position = use.integer(11);
    transaction.originalCategory = use.optionalText(12);
    if (!use.isNull(13))
        transaction.isRecategorised = use.integer(13) != 0;
    transaction.cachedAt = momentAt(use, 14);
    if (!figures.allRead())
        return std::nullopt;
    return transaction;
}

int run(const Sqlite::Statement &statement)
{
    const Sqlite::StatementUse use(statement);
    return use.step();
}

template<typename Row> bool insert(const Sqlite::Statement &statement, const Row &row)
{
    const Sqlite::StatementUse use(statement);
    bindRow(use, row);
    return use.step() == SQLITE_DONE;
}

// Every row the statement gives, or none when the read fails part way or meets a row it cannot
// read: a list is shown whole or not at all, until the next replacement writes it anew.
template<typename Row>
QList<Row> rowsOf(const Sqlite::StatementUse &use,
                  std::optional<Row> (*read)(const Sqlite::StatementUse &))
{
    QList<Row> rows;
    int status = SQLITE_OK;
    while ((status = use.step()) == SQLITE_ROW) {
        std::optional<Row> row = read(use);
        if (!row) {
            qCWarning(lcCache) << "A cached row holds a figure that is not a number or an id"
                                  " that is not text; its list is not read";
            return {};
        }
        rows.append(*std::move(row));
    }
    return status == SQLITE_DONE ? rows : QList<Row>();
}

// The open database of a cache, used by its worker thread only.
class CacheDatabase
{
public:
    using Opening = std::variant<std::unique_ptr<CacheDatabase>, Sqlite::Failure>;

    // The database in the directory, made private and brought to the current schema.
    static Opening openFile(const QString &directory);
    static Opening openInMemory();

    // Whether the rows of the lists replaced the cached ones. `mayCommit` decides at the last
    // moment.
    bool replace(const QList<BankAccount> &accounts, const QList<Transaction> &transactions,
                 const std::function<bool()> &mayCommit);
    // Whether a row took the transaction's category.
    bool updateCategory(const Transaction &transaction, const std::function<bool()> &mayCommit);
    QList<CachedAccount> accounts();
    QList<CachedTransaction> recentTransactions();
    // Whether the rows are gone. Reports every failure.
    bool clear();

private:
    explicit CacheDatabase(Sqlite::Database database)
        : m_database(std::move(database))
    { }

    static Opening open(const QString &path);
    std::optional<Sqlite::Failure> prepare();

    Sqlite::Database m_database;
    Sqlite::Statement m_insertAccount;
    Sqlite::Statement m_selectAccounts;
    Sqlite::Statement m_deleteAccounts;
    Sqlite::Statement m_insertTransaction;
    Sqlite::Statement m_selectRecentTransactions;
    Sqlite::Statement m_selectTransaction;
    Sqlite::Statement m_updateCategory;
    Sqlite::Statement m_deleteTransactions;
};

CacheDatabase::Opening CacheDatabase::openFile(const QString &directory)
{
    if (directory.isEmpty())
        return Sqlite::Failure {SQLITE_CANTOPEN, u"there is no directory for it"_s};
    if (!PrivateFiles::createPrivateDirectory(directory))
        return Sqlite::Failure {SQLITE_CANTOPEN, u"its directory cannot be made private"_s};
    const QString path = QDir(directory).filePath(fileName);
    // Made private before SQLite opens them, so no row is ever readable by others.
    const QString files[] = {path, path + u"-wal"_s, path + u"-shm"_s};
    for (const QString &file : files) {
        if (!PrivateFiles::createPrivateFile(file))
            return Sqlite::Failure {SQLITE_CANTOPEN, u"its files cannot be made private"_s};
    }
    return open(path);
}

CacheDatabase::Opening CacheDatabase::openInMemory()
{
    return open(u":memory:"_s);
}

CacheDatabase::Opening CacheDatabase::open(const QString &path)
{
    auto opened = CacheFile::open(path);
    if (auto *failure = std::get_if<Sqlite::Failure>(&opened))
        return *std::move(failure);
    std::unique_ptr<CacheDatabase> database(
            new CacheDatabase(std::get<Sqlite::Database>(std::move(opened))));
    if (auto failure = database->prepare())
        return *std::move(failure);
    return database;
}

std::optional<Sqlite::Failure> CacheDatabase::prepare()
{
    const std::pair<Sqlite::Statement *, const char *> statements[] = {
            {&m_insertAccount, insertAccountSql},
            {&m_selectAccounts, selectAccountsSql},
            {&m_deleteAccounts, "DELETE FROM cached_account"},
            {&m_insertTransaction, insertTransactionSql},
            {&m_selectRecentTransactions, selectRecentTransactionsSql},
            {&m_selectTransaction, selectTransactionSql},
            {&m_updateCategory,
             "UPDATE cached_transaction SET category = ?2, categoryLabel = ?3, "
             "originalCategory = ?4, isRecategorised = ?5 WHERE id = ?1"},
            {&m_deleteTransactions, "DELETE FROM cached_transaction"},
    };
    for (const auto &[statement, sql] : statements) {
        auto prepared = Sqlite::prepare(m_database.get(), sql);
        if (auto *failure = std::get_if<Sqlite::Failure>(&prepared))
            return *std::move(failure);
        *statement = std::get<Sqlite::Statement>(std::move(prepared));
    }
    return std::nullopt;
}

bool CacheDatabase::replace(const QList<BankAccount> &accounts,
                            const QList<Transaction> &transactions,
                            const std::function<bool()> &mayCommit)
{
    Sqlite::WriteTransaction transaction(m_database.get());
    if (transaction.beginFailure())
        return false;
    // A deletion that fails leaves rows that the insertions replace or keep; either is better
    // than keeping nothing of the new lists.
    run(m_deleteAccounts);
    for (qsizetype index = 0; index < accounts.size(); ++index) {
        if (!insert(m_insertAccount, CachedAccount(accounts[index], index)))
            return false;
    }
    run(m_deleteTransactions);
    for (qsizetype index = 0; index < transactions.size(); ++index) {
        if (!insert(m_insertTransaction, CachedTransaction(transactions[index], index)))
            return false;
    }
    if (!mayCommit())
        return false;
    const auto failure = transaction.commit();
    return !failure;
}

bool CacheDatabase::updateCategory(const Transaction &transaction,
                                   const std::function<bool()> &mayCommit)
{
    std::optional<CachedTransaction> row;
    {
        const Sqlite::StatementUse use(m_selectTransaction);
        use.bind(1, transaction.id);
        if (use.step() == SQLITE_ROW)
            row = transactionAt(use);
    }
    // An unreadable row is left as it is: no read shows it, and the next replacement drops it.
    if (!row || !mayCommit())
        return false;
    row->applyCategory(transaction);
    const Sqlite::StatementUse use(m_updateCategory);
    use.bind(1, row->id);
    use.bind(2, row->category);
    use.bind(3, row->categoryLabel);
    use.bind(4, row->originalCategory);
    if (row->isRecategorised)
        use.bind(5, qint64(*row->isRecategorised));
    else
        use.bindNull(5);
    return use.step() == SQLITE_DONE;
}

QList<CachedAccount> CacheDatabase::accounts()
{
    const Sqlite::StatementUse use(m_selectAccounts);
    return rowsOf(use, accountAt);
}

QList<CachedTransaction> CacheDatabase::recentTransactions()
{
    const Sqlite::StatementUse use(m_selectRecentTransactions);
    use.bind(1, recentTransactionCount);
    return rowsOf(use, transactionAt);
}

bool CacheDatabase::clear()
{
    const auto report = [](const Sqlite::Failure &failure) {
        captureReporterMessage(u"Could not clear the local cache at sign-out: "_s + failure.message,
                               {{u"subsystem"_s, u"sign_out_cache"_s}});
    };
    sqlite3 *database = m_database.get();
    Sqlite::WriteTransaction transaction(database);
    if (const auto &failure = transaction.beginFailure()) {
        report(*failure);
        return false;
    }
    for (const Sqlite::Statement *deletion : {&m_deleteAccounts, &m_deleteTransactions}) {
        if (const int status = run(*deletion); status != SQLITE_DONE) {
            report(Sqlite::failureOf(database, status));
            return false;
        }
    }
    if (const auto failure = transaction.commit()) {
        report(*failure);
        return false;
    }
    // The log still holds the deleted rows until a checkpoint has copied the overwritten pages
    // into the file and emptied it; a reader that keeps it from doing so leaves them there, and
    // the clear is not done.
    if (const int status = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                     nullptr, nullptr);
        status != SQLITE_OK) {
        report(Sqlite::failureOf(database, status));
        return false;
    }
    return true;
}

std::unique_ptr<CacheDatabase> openCacheDatabaseInMemory()
{
    auto opened = CacheDatabase::openInMemory();
    if (const auto *failure = std::get_if<Sqlite::Failure>(&opened))
        qFatal("Could not create even an in-memory cache: %s", qPrintable(failure->message));
    return std::get<std::unique_ptr<CacheDatabase>>(std::move(opened));
}

// The file in the directory; when it cannot be opened, a new one in its place; when that cannot
// be opened either, one in memory. Without even that the program cannot go on.
std::unique_ptr<CacheDatabase> openCacheDatabase(const QString &directory)
{
    auto opened = CacheDatabase::openFile(directory);
    if (const auto *failure = std::get_if<Sqlite::Failure>(&opened)) {
        captureReporterMessage(u"Could not open the local cache: "_s + failure->message,
                               {{u"subsystem"_s, u"local_cache_rebuilt"_s}});
        const QString path = QDir(directory).filePath(fileName);
        const QString files[] = {path, path + u"-shm"_s, path + u"-wal"_s};
        for (const QString &file : files)
            QFile::remove(file);
        opened = CacheDatabase::openFile(directory);
    }
    if (const auto *failure = std::get_if<Sqlite::Failure>(&opened)) {
        captureReporterMessage(u"Could not make the local cache again: "_s + failure->message,
                               {{u"subsystem"_s, u"local_cache_in_memory"_s}});
        return openCacheDatabaseInMemory();
    }
    return std::get<std::unique_ptr<CacheDatabase>>(std::move(opened));
}

SharedInstance<LocalCache> &sharedContainer()
{
    static SharedInstance<LocalCache> shared("LocalCache");
    return shared;
}

} // namespace

// The one thread that uses the database: the writer every write goes through, and the reader.
class LocalCache::Worker
{
public:
    explicit Worker(const std::optional<QString> &directory)
    {
        m_pool.setMaxThreadCount(1);
        m_pool.start([this, directory] {
            m_database = directory ? openCacheDatabase(*directory) : openCacheDatabaseInMemory();
        });
    }
    // Runs what is queued, then closes the database.
    ~Worker() { m_pool.waitForDone(); }
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    quint64 signOutGeneration() const { return m_signOutGeneration.load(); }
    void beginSignOut() { ++m_signOutGeneration; }

    // Queues the job after every job queued before.
    void post(std::function<void(CacheDatabase &)> job)
    {
        m_pool.start([this, job = std::move(job)] {
            SignalStack::ensureForCurrentThread();
            job(*m_database);
        });
    }

    template<typename Result> QFuture<Result> submit(std::function<Result(CacheDatabase &)> job)
    {
        const auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        post([promise, job = std::move(job)](CacheDatabase &database) {
            promise->addResult(job(database));
            promise->finish();
        });
        return future;
    }

private:
    std::unique_ptr<CacheDatabase> m_database;
    std::atomic<quint64> m_signOutGeneration = 0;
    // Last, so that it finishes its jobs before the database closes.
    QThreadPool m_pool;
};

LocalCache::LocalCache(const std::optional<QString> &directory, TestHooks hooks)
    : m_hooks(std::move(hooks))
    , m_worker(std::make_unique<Worker>(directory))
{ }

// The worker goes first and finishes its jobs while the hooks and the object they notify live.
LocalCache::~LocalCache() = default;

std::shared_ptr<LocalCache> LocalCache::container()
{
    return sharedContainer().get();
}

void LocalCache::setContainer(std::shared_ptr<LocalCache> cache)
{
    sharedContainer().set(std::move(cache));
}

std::shared_ptr<LocalCache> LocalCache::open(const QString &directory, TestHooks hooks)
{
    return movedToMainThread(
            std::shared_ptr<LocalCache>(new LocalCache(directory, std::move(hooks))));
}

std::shared_ptr<LocalCache> LocalCache::openInMemory()
{
    return movedToMainThread(std::shared_ptr<LocalCache>(new LocalCache(std::nullopt, {})));
}

std::shared_ptr<LocalCache> LocalCache::movedToMainThread(std::shared_ptr<LocalCache> cache)
{
    // Its change signal is the main thread's, whichever thread used it first.
    if (const auto *application = QCoreApplication::instance())
        cache->moveToThread(application->thread());
    return cache;
}

QString LocalCache::storageDirectory()
{
    const QString root = UserDefaults::storageRoot();
    return root.isEmpty() ? QString() : QDir(root).filePath(directoryName);
}

void LocalCache::replaceAll(const QList<BankAccount> &accounts,
                            const QList<Transaction> &transactions)
{
    container()->replace(accounts, transactions);
}

void LocalCache::updateCategory(const Transaction &transaction)
{
    container()->update(transaction);
}

QCoro::Task<LocalCache::RecentRows> LocalCache::recentRows()
{
    const std::shared_ptr<LocalCache> cache = container();
    auto reading = cache->readRecentRows();
    co_return co_await reading;
}

bool LocalCache::clearForSignOut()
{
    return container()->clear();
}

QCoro::Task<QList<CachedAccount>> LocalCache::accounts()
{
    // Only the future is used after the wait, so the cache may go meanwhile.
    const QFuture<QList<CachedAccount>> reading = m_worker->submit<QList<CachedAccount>>(
            [](CacheDatabase &database) { return database.accounts(); });
    co_return co_await reading;
}

QCoro::Task<LocalCache::RecentRows> LocalCache::readRecentRows()
{
    const QFuture<RecentRows> reading = m_worker->submit<RecentRows>([](CacheDatabase &database) {
        return RecentRows {database.accounts(), database.recentTransactions()};
    });
    co_return co_await reading;
}

// A write asked for before a sign-out began never commits after it. The sign-out's clear runs
// after every write queued before it, so a write it overtakes can only be one whose caller was
// still on its way to the queue when the sign-out began: that one is fenced by the generation.
bool LocalCache::isCurrent(quint64 signOutGeneration) const
{
    return m_worker->signOutGeneration() == signOutGeneration;
}

void LocalCache::replace(const QList<BankAccount> &accounts, const QList<Transaction> &transactions)
{
    const quint64 generation = m_worker->signOutGeneration();
    m_worker->post([this, accounts, transactions, generation](CacheDatabase &database) {
        const auto mayCommit = [this, generation] {
            if (m_hooks.beforeReplacementCommits)
                m_hooks.beforeReplacementCommits();
            return isCurrent(generation);
        };
        if (database.replace(accounts, transactions, mayCommit))
            notifyChanged();
    });
}

void LocalCache::update(const Transaction &transaction)
{
    const quint64 generation = m_worker->signOutGeneration();
    m_worker->post([this, transaction, generation](CacheDatabase &database) {
        if (database.updateCategory(transaction,
                                    [this, generation] { return isCurrent(generation); }))
            notifyChanged();
    });
}

bool LocalCache::clear()
{
    m_worker->beginSignOut();
    if (m_hooks.afterSignOutBegins)
        m_hooks.afterSignOutBegins();
    const QFuture<bool> clearing
            = m_worker->submit<bool>([](CacheDatabase &database) { return database.clear(); });
    const bool cleared = clearing.result();
    if (cleared)
        notifyChanged();
    return cleared;
}

void LocalCache::notifyChanged()
{
    QMetaObject::invokeMethod(
            this, [this] { Q_EMIT changed(); }, Qt::QueuedConnection);
}
