// The accounts and latest transactions the home screen last showed, kept on this computer so that
// the next start can show them at once, before the service answers. The home screen's model is
// the only writer; the goal form lists the cached accounts (CachedAccountList).
#pragma once

#include "Models/BankAccount.h"
#include "Models/CachedAccount.h"
#include "Models/CachedTransaction.h"
#include "Models/Transaction.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One SQLite database, "cache.sqlite" with its "-wal" and "-shm" files (all 0600) in a private
// directory (0700). Every operation of a cache runs on its one worker thread, in the order of the
// calls, so a read sees every write asked for before it; the caller's thread never touches the
// file, except that clearForSignOut() waits for its clear.
//
// Opening happens on the worker too. A file that cannot be opened (not a database, damaged, or of
// a schema version this application does not know) is reported with the subsystem
// "local_cache_rebuilt", deleted with its companions, and made again; when that fails as well it
// is reported with "local_cache_in_memory" and the cache lives in memory for this run; when even
// that fails the program stops.
//
// Writes never report and never fail their callers: a write that fails leaves the rows as they
// were. Only the sign-out clear reports its failure, with the subsystem "sign_out_cache".
class LocalCache : public QObject
{
    Q_OBJECT

public:
    struct RecentRows
    {
        // Every cached account by position.
        QList<CachedAccount> accounts;
        // The first cached transactions by position, at most four.
        QList<CachedTransaction> transactions;
    };

    // Points where a test holds the cache's work to order it against other calls. Each may block;
    // the application sets none.
    struct TestHooks
    {
        // On the worker, after a replacement has written its rows and before it decides whether
        // to commit them.
        std::function<void()> beforeReplacementCommits;
        // On the caller of the sign-out clear, once the clear has begun and before it is queued.
        std::function<void()> afterSignOutBegins;
    };

    ~LocalCache() override;

    // The cache of the process, installed with setContainer() at start-up; asking before one was
    // installed stops the program. Reachable from any thread; it lives on the main thread.
    static std::shared_ptr<LocalCache> container();
    // None uninstalls it.
    static void setContainer(std::shared_ptr<LocalCache> cache);

    // A cache kept in `directory`, which is created when missing. Returns at once; the file is
    // opened by the cache's worker before anything else it does.
    static std::shared_ptr<LocalCache> open(const QString &directory, TestHooks hooks = {});
    // A cache whose rows live in memory for as long as it does; no file is written.
    static std::shared_ptr<LocalCache> openInMemory();
    // "LocalCache" in the directory of the preferences (UserDefaults::storageRoot()); empty when
    // that has none.
    static QString storageDirectory();

    // The operations of the home screen and of sign-out, on container().
    //
    // Replaces every row with rows built from the two lists, positions being the list indexes;
    // when an id comes twice the later entry is kept. Returns at once and reports nothing. A
    // replacement asked for before a sign-out clear never commits after it.
    static void replaceAll(const QList<BankAccount> &accounts,
                           const QList<Transaction> &transactions);
    // Applies CachedTransaction::applyCategory() to the row with the transaction's id; nothing
    // happens when there is none. Returns at once. Fenced by a sign-out clear as a replacement is.
    static void updateCategory(const Transaction &transaction);
    // Resumes on the caller's thread. A list that cannot be read comes back empty, the other list
    // still full; so does one holding a row that cannot be read (a figure that is not a finite
    // wire number).
    static QCoro::Task<RecentRows> recentRows();
    // Deletes every row so that nothing of them stays in the file: freed space is overwritten and
    // the write-ahead log emptied. Synchronous: returns when the clear has run, with whether it
    // did all of that; another connection that holds the file for longer than a second leaves it
    // undone, to be done again.
    [[nodiscard]] static bool clearForSignOut();

    // Every cached account of this cache by position; empty when they cannot be read, as for
    // recentRows(). Resumes on the caller's thread.
    QCoro::Task<QList<CachedAccount>> accounts();

Q_SIGNALS:
    // On the main thread, after each write that committed.
    void changed();

private:
    class Worker;

    // In memory without a directory.
    LocalCache(const std::optional<QString> &directory, TestHooks hooks);
    static std::shared_ptr<LocalCache> movedToMainThread(std::shared_ptr<LocalCache> cache);

    void replace(const QList<BankAccount> &accounts, const QList<Transaction> &transactions);
    void update(const Transaction &transaction);
    QCoro::Task<RecentRows> readRecentRows();
    bool clear();
    bool isCurrent(quint64 signOutGeneration) const;
    // Emits changed() on the main thread; callable from any thread.
    void notifyChanged();

    const TestHooks m_hooks;
    const std::unique_ptr<Worker> m_worker;
};
