#include "Platform/UserDefaults.h"

#include "Platform/BuildInfo.h"
#include "Platform/PreferenceValue.h"
#include "Platform/PrivateFiles.h"
#include "Platform/Sqlite.h"
#include "Platform/UserStorageIsolation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcDefaults, "pelfin.defaults")

constexpr auto fileSuffix = ".sqlite"_L1;
constexpr auto corruptSuffix = ".corrupt"_L1;
constexpr qsizetype maximumDomainNameLength = 200;
constexpr int busyTimeoutMilliseconds = 5000;

QString bundleIdentifier()
{
    return QString::fromUtf8(BuildInfo::bundleIdentifier.data(),
                             qsizetype(BuildInfo::bundleIdentifier.size()));
}

// Keeps a file that SQLite cannot read for the user (or support) to look at, and makes room for
// a new one. Its log moves with it: left behind, SQLite would apply it to the new file.
std::optional<QString> moveAside(const QString &path)
{
    QString aside = path + corruptSuffix;
    for (int number = 1; QFileInfo::exists(aside) || QFileInfo::exists(aside + u"-wal"_s);
         ++number) {
        aside = path + corruptSuffix + u'.' + QString::number(number);
    }
    const QString log = path + u"-wal"_s;
    if (QFileInfo::exists(log) && !QFile::rename(log, aside + u"-wal"_s))
        return std::nullopt;
    if (!QFile::rename(path, aside))
        return std::nullopt;
    QFile::remove(path + u"-shm"_s);
    return aside;
}

struct StorageRootSetting
{
    QMutex mutex;
    QString directory;
    std::unique_ptr<QTemporaryDir> isolatedDirectory;
};

StorageRootSetting &storageRootSetting()
{
    static StorageRootSetting setting;
    return setting;
}

// One instance per domain for the whole process; the standard store is the one of the bundle
// identifier's domain.
struct SharedInstances
{
    QMutex mutex;
    std::map<QString, std::unique_ptr<UserDefaults>> byDomain;
};

SharedInstances &sharedInstances()
{
    static SharedInstances instances;
    return instances;
}

// Callers hold the instances' mutex.
void keepShared(std::unique_ptr<UserDefaults> defaults)
{
    // Signals are delivered by the receivers' threads; this only keeps the object's own events
    // (deleteLater) on the main thread when the first use came from another one.
    if (const auto *application = QCoreApplication::instance())
        defaults->moveToThread(application->thread());
    const QString domain = defaults->domain();
    sharedInstances().byDomain[domain] = std::move(defaults);
}

template<typename Open> UserDefaults *sharedInstance(const QString &domain, Open open)
{
    SharedInstances &instances = sharedInstances();
    QMutexLocker lock(&instances.mutex);
    if (const auto found = instances.byDomain.find(domain); found != instances.byDomain.end())
        return found->second.get();
    std::unique_ptr<UserDefaults> defaults = open();
    UserDefaults *instance = defaults.get();
    if (defaults)
        keepShared(std::move(defaults));
    return instance;
}

// How many writes this process has committed to one file, through any of its connections: a read
// compares it with the count its cache was loaded at, a memory read, rather than asking SQLite.
struct FileWrites
{
    std::atomic<quint64> count = 0;
};

std::shared_ptr<FileWrites> writesOf(const QString &path)
{
    static QMutex mutex;
    static std::map<QString, std::weak_ptr<FileWrites>> byPath;
    QMutexLocker lock(&mutex);
    std::weak_ptr<FileWrites> &known = byPath[path];
    std::shared_ptr<FileWrites> writes = known.lock();
    if (!writes) {
        writes = std::make_shared<FileWrites>();
        known = writes;
    }
    return writes;
}

} // namespace

// The cache and connection of one domain's file. Every member locks, so that reads and writes
// may come from any thread.
class UserDefaults::Store
{
public:
    enum class Outcome { Unchanged, Changed, Failed };

    static std::unique_ptr<Store> openFile(const QString &path);
    static std::unique_ptr<Store> openInMemory();

    std::optional<QVariant> value(const QString &key)
    {
        QMutexLocker lock(&m_mutex);
        refreshAfterLocalWrites();
        const auto found = m_entries.constFind(key);
        if (found == m_entries.cend())
            return std::nullopt;
        return found->value;
    }

    QStringList keys()
    {
        QMutexLocker lock(&m_mutex);
        refreshAfterLocalWrites();
        return m_entries.keys();
    }

    // The log file that every commit to the file writes, in this process or another; empty in
    // memory.
    QString logPath() const { return m_writes ? m_path + u"-wal"_s : QString(); }
    // Reloads the cache when another connection has committed since it was loaded, and gives
    // every key whose value changed since the last call, however the change was noticed.
    QSet<QString> takeOutsideChanges()
    {
        QMutexLocker lock(&m_mutex);
        refreshOrKeepCache();
        return std::exchange(m_outsideChanges, {});
    }

    Outcome write(const QString &key, const PreferenceValue::Stored &value);
    Outcome erase(const QString &key);
    bool truncateLog();

private:
    struct Entry
    {
        QByteArray encoded;
        QVariant value;
    };

    Store(QString path, Sqlite::Database database)
        : m_path(std::move(path))
        , m_writes(m_path == u":memory:"_s ? nullptr : writesOf(m_path))
        , m_database(std::move(database))
    { }

    static std::variant<std::unique_ptr<Store>, Sqlite::Failure> connect(const QString &path);
    std::optional<Sqlite::Failure> prepare();
    std::optional<Sqlite::Failure> refresh();
    void refreshOrKeepCache();
    void refreshAfterLocalWrites();
    std::optional<Sqlite::Failure> reload();
    Outcome finishWrite(const QString &key, int status);
    void countWrite();

    const QString m_path;
    // Shared by every connection of this process to the file; none in memory.
    const std::shared_ptr<FileWrites> m_writes;
    quint64 m_seenWrites = 0;
    QMutex m_mutex;
    Sqlite::Database m_database;
    Sqlite::Statement m_dataVersion;
    Sqlite::Statement m_selectAll;
    Sqlite::Statement m_upsert;
    Sqlite::Statement m_delete;
    std::optional<qint64> m_loadedVersion;
    QHash<QString, Entry> m_entries;
    // Keys whose values a reload changed, not yet signalled.
    QSet<QString> m_outsideChanges;
};

std::unique_ptr<UserDefaults::Store> UserDefaults::Store::openFile(const QString &path)
{
    const auto attempt = [&path]() -> std::variant<std::unique_ptr<Store>, Sqlite::Failure> {
        if (!PrivateFiles::createPrivateFile(path))
            return Sqlite::Failure {SQLITE_CANTOPEN, u"cannot create the file"_s};
        return connect(path);
    };
    auto opened = attempt();
    if (const auto *failure = std::get_if<Sqlite::Failure>(&opened);
        failure && failure->isCorruption()) {
        const auto aside = moveAside(path);
        if (!aside) {
            qCWarning(lcDefaults).nospace()
                    << "The preferences file " << path << " is damaged (" << failure->message
                    << ") and could not be moved aside; its preferences are unavailable";
            return nullptr;
        }
        qCWarning(lcDefaults).nospace()
                << "The preferences file " << path << " is damaged (" << failure->message
                << "); moved it to " << *aside << " and started with empty preferences";
        opened = attempt();
    }
    if (const auto *failure = std::get_if<Sqlite::Failure>(&opened)) {
        qCWarning(lcDefaults).nospace()
                << "Cannot open the preferences file " << path << ": " << failure->message;
        return nullptr;
    }
    return std::get<std::unique_ptr<Store>>(std::move(opened));
}

std::unique_ptr<UserDefaults::Store> UserDefaults::Store::openInMemory()
{
    auto opened = connect(u":memory:"_s);
    if (const auto *failure = std::get_if<Sqlite::Failure>(&opened))
        qFatal("Cannot keep preferences even in memory: %s", qPrintable(failure->message));
    return std::get<std::unique_ptr<Store>>(std::move(opened));
}

std::variant<std::unique_ptr<UserDefaults::Store>, Sqlite::Failure>
UserDefaults::Store::connect(const QString &path)
{
    auto opened = Sqlite::open(path);
    if (auto *failure = std::get_if<Sqlite::Failure>(&opened))
        return *std::move(failure);
    std::unique_ptr<Store> store(new Store(path, std::get<Sqlite::Database>(std::move(opened))));
    if (auto failure = store->prepare())
        return *std::move(failure);
    if (auto failure = store->refresh())
        return *std::move(failure);
    // What a new store holds is not a change.
    store->m_outsideChanges.clear();
    return store;
}

std::optional<Sqlite::Failure> UserDefaults::Store::prepare()
{
    sqlite3 *database = m_database.get();
    sqlite3_busy_timeout(database, busyTimeoutMilliseconds);
    // The write-ahead log lets the other process read while one writes; with it, a normal
    // sync keeps the file consistent and may lose only the last writes on a power cut. Some
    // values belong to the signed-in user: what is removed is overwritten, not just unlinked.
    const char *setup = "PRAGMA journal_mode = WAL;"
                        "PRAGMA synchronous = NORMAL;"
                        "PRAGMA secure_delete = ON;"
                        "CREATE TABLE IF NOT EXISTS kv("
                        "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value BLOB NOT NULL);";
    if (auto failure = Sqlite::execute(database, setup))
        return failure;
    const std::pair<Sqlite::Statement *, const char *> statements[] = {
            {&m_dataVersion, "PRAGMA data_version"},
            {&m_selectAll, "SELECT key, type, value FROM kv"},
            {&m_upsert,
             "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&m_delete, "DELETE FROM kv WHERE key = ?1"},
    };
    for (const auto &[statement, sql] : statements) {
        auto prepared = Sqlite::prepare(database, sql);
        if (auto *failure = std::get_if<Sqlite::Failure>(&prepared))
            return *std::move(failure);
        *statement = std::get<Sqlite::Statement>(std::move(prepared));
    }
    return std::nullopt;
}

// Reloads the cache when another connection has committed since it was loaded; this
// connection's own writes keep it current. Callers hold the mutex, or are opening the store.
std::optional<Sqlite::Failure> UserDefaults::Store::refresh()
{
    if (m_writes)
        m_seenWrites = m_writes->count.load(std::memory_order_acquire);
    std::optional<qint64> version;
    {
        const Sqlite::StatementUse use(m_dataVersion);
        if (use.step() == SQLITE_ROW)
            version = use.integer(0);
    }
    if (version && version == m_loadedVersion)
        return std::nullopt;
    if (auto failure = reload())
        return failure;
    m_loadedVersion = version;
    return std::nullopt;
}

void UserDefaults::Store::refreshOrKeepCache()
{
    if (const auto failure = refresh()) {
        qCWarning(lcDefaults).nospace() << "Cannot read the preferences file " << m_path << ": "
                                        << failure->message << "; reads give the last values read";
    }
}

// Another connection of this process has committed since the cache was loaded: the count is
// raised after the commit, so the reload sees it. Another process's commits are noticed through
// the log file's change (takeOutsideChanges).
void UserDefaults::Store::refreshAfterLocalWrites()
{
    if (m_writes && m_writes->count.load(std::memory_order_acquire) != m_seenWrites)
        refreshOrKeepCache();
}

void UserDefaults::Store::countWrite()
{
    if (!m_writes)
        return;
    // This connection's own commit keeps its cache current; a commit by another one in between
    // still leaves the counts apart, so the next read reloads.
    if (m_writes->count.fetch_add(1, std::memory_order_acq_rel) == m_seenWrites)
        ++m_seenWrites;
}

std::optional<Sqlite::Failure> UserDefaults::Store::reload()
{
    QHash<QString, Entry> entries;
    const Sqlite::StatementUse use(m_selectAll);
    int status = SQLITE_OK;
    while ((status = use.step()) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(use.bytes(0));
        const QByteArray type = use.bytes(1);
        const QByteArray encoded = use.bytes(2);
        const auto value = PreferenceValue::read(type, encoded);
        if (!value) {
            qCWarning(lcDefaults).nospace() << "Skipped the unreadable preference " << key << " in "
                                            << m_path << " (type " << type << ")";
            continue;
        }
        entries.insert(key, Entry {encoded, *value});
    }
    if (status != SQLITE_DONE)
        return Sqlite::failureOf(m_database.get(), status);
    for (auto old = m_entries.cbegin(); old != m_entries.cend(); ++old) {
        const auto now = entries.constFind(old.key());
        if (now == entries.cend() || now->encoded != old->encoded)
            m_outsideChanges.insert(old.key());
    }
    for (auto now = entries.cbegin(); now != entries.cend(); ++now) {
        if (!m_entries.contains(now.key()))
            m_outsideChanges.insert(now.key());
    }
    m_entries = std::move(entries);
    return std::nullopt;
}

UserDefaults::Store::Outcome UserDefaults::Store::write(const QString &key,
                                                        const PreferenceValue::Stored &value)
{
    QMutexLocker lock(&m_mutex);
    refreshOrKeepCache();
    if (const auto found = m_entries.constFind(key);
        found != m_entries.cend() && found->encoded == value.encoded) {
        return Outcome::Unchanged;
    }
    const QByteArray keyText = key.toUtf8();
    const Sqlite::StatementUse use(m_upsert);
    use.bind(1, keyText);
    use.bind(2, value.type);
    use.bindBlob(3, value.encoded);
    const Outcome outcome = finishWrite(key, use.step());
    if (outcome == Outcome::Changed) {
        m_entries.insert(key, Entry {value.encoded, value.value});
        countWrite();
    }
    return outcome;
}

UserDefaults::Store::Outcome UserDefaults::Store::erase(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    refreshOrKeepCache();
    if (!m_entries.contains(key))
        return Outcome::Unchanged;
    const QByteArray keyText = key.toUtf8();
    const Sqlite::StatementUse use(m_delete);
    use.bind(1, keyText);
    const Outcome outcome = finishWrite(key, use.step());
    if (outcome == Outcome::Changed) {
        m_entries.remove(key);
        countWrite();
    }
    return outcome;
}

bool UserDefaults::Store::truncateLog()
{
    QMutexLocker lock(&m_mutex);
    const int status = sqlite3_wal_checkpoint_v2(m_database.get(), nullptr,
                                                 SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (status == SQLITE_OK)
        return true;
    qCWarning(lcDefaults).nospace() << "Cannot empty the log of the preferences file " << m_path
                                    << ": " << Sqlite::failureOf(m_database.get(), status).message;
    return false;
}

UserDefaults::Store::Outcome UserDefaults::Store::finishWrite(const QString &key, int status)
{
    if (status == SQLITE_DONE)
        return Outcome::Changed;
    qCWarning(lcDefaults).nospace() << "Cannot store the preference " << key << " in " << m_path
                                    << ": " << Sqlite::failureOf(m_database.get(), status).message;
    return Outcome::Failed;
}

UserDefaults::UserDefaults(const QString &domain, std::unique_ptr<Store> store,
                           const ArgumentDomain &arguments)
    : m_domain(domain)
    , m_store(std::move(store))
    , m_arguments(arguments)
{
    // Every commit to the file writes its log, so a change of the log is when another process
    // (or another instance here) may have changed a value. Without an application there is no
    // event loop to hear it, and reads see only this process's writes.
    const QString log = m_store->logPath();
    if (log.isEmpty() || !QCoreApplication::instance())
        return;
    auto *watcher = new QFileSystemWatcher(this);
    if (!watcher->addPath(log)) {
        qCWarning(lcDefaults) << "Cannot watch" << log
                              << "for other processes' changes to these preferences";
        return;
    }
    // The writer publishes its commit in the log's shared index only after writing the log, and
    // a write to that mapped index is no change a watch can hear: a look at the change of the
    // log may come before the commit shows. A second look shortly after finds it.
    m_lookAgain.setSingleShot(true);
    m_lookAgain.setInterval(std::chrono::milliseconds(100));
    connect(&m_lookAgain, &QTimer::timeout, this, &UserDefaults::announceOutsideChanges);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        announceOutsideChanges();
        m_lookAgain.start();
    });
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::announceOutsideChanges()
{
    QStringList changed = m_store->takeOutsideChanges().values();
    changed.sort();
    for (const QString &key : std::as_const(changed)) {
        if (!m_arguments.contains(key))
            Q_EMIT valueChanged(key);
    }
}

UserDefaults *UserDefaults::standard()
{
    const QString domain = bundleIdentifier();
    return sharedInstance(domain, [&domain] {
        const ArgumentDomain arguments = ArgumentDomain::fromApplication();
        if (auto defaults = open(domain, arguments))
            return defaults;
        qCWarning(lcDefaults) << "Keeping the application's preferences in memory for this run";
        return std::unique_ptr<UserDefaults>(
                new UserDefaults(domain, Store::openInMemory(), arguments));
    });
}

UserDefaults *UserDefaults::suite(const QString &name)
{
    if (name == bundleIdentifier()) {
        qCWarning(lcDefaults) << "Refused the preferences suite" << name
                              << "because it names the standard store";
        return nullptr;
    }
    return sharedInstance(name, [&name] { return open(name); });
}

std::unique_ptr<UserDefaults> UserDefaults::open(const QString &domain,
                                                 const ArgumentDomain &arguments)
{
    if (!isValidDomainName(domain)) {
        qCWarning(lcDefaults) << "Refused the preferences domain name" << domain;
        return nullptr;
    }
    const QString root = storageRoot();
    if (root.isEmpty() || !PrivateFiles::createPrivateDirectory(root)) {
        qCWarning(lcDefaults) << "Cannot create the preferences directory" << root;
        return nullptr;
    }
    auto store = Store::openFile(QDir(root).filePath(domain + fileSuffix));
    if (!store)
        return nullptr;
    return std::unique_ptr<UserDefaults>(new UserDefaults(domain, std::move(store), arguments));
}

bool UserDefaults::isValidDomainName(const QString &name)
{
    const auto allowed = [](QChar character) {
        const char16_t code = character.unicode();
        return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z')
                || (code >= u'0' && code <= u'9') || code == u'.' || code == u'-' || code == u'_';
    };
    return !name.isEmpty() && name.size() <= maximumDomainNameLength && name.front() != u'.'
            && std::all_of(name.cbegin(), name.cend(), allowed);
}

QString UserDefaults::storageRoot()
{
    StorageRootSetting &setting = storageRootSetting();
    QMutexLocker lock(&setting.mutex);
    if (!setting.directory.isEmpty())
        return setting.directory;
    // Tests that forget to choose a directory still never touch the user's own preferences.
    if (UserStorageIsolation::isOn()) {
        if (!setting.isolatedDirectory)
            setting.isolatedDirectory = std::make_unique<QTemporaryDir>();
        return setting.isolatedDirectory->isValid()
                ? setting.isolatedDirectory->filePath(u"defaults"_s)
                : QString();
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : config + u"/pelfin/defaults"_s;
}

void UserDefaults::setStorageRoot(const QString &directory)
{
    StorageRootSetting &setting = storageRootSetting();
    QMutexLocker lock(&setting.mutex);
    setting.directory = directory;
}

void UserDefaults::setShared(std::unique_ptr<UserDefaults> defaults)
{
    Q_ASSERT(defaults);
    QMutexLocker lock(&sharedInstances().mutex);
    keepShared(std::move(defaults));
}

void UserDefaults::resetShared()
{
    SharedInstances &instances = sharedInstances();
    QMutexLocker lock(&instances.mutex);
    instances.byDomain.clear();
}

QString UserDefaults::domain() const
{
    return m_domain;
}

template<typename T> std::optional<T> UserDefaults::stored(const QString &key) const
{
    const auto found = m_store->value(key);
    if (!found || found->metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return found->value<T>();
}

std::optional<QVariant> UserDefaults::value(const QString &key) const
{
    if (const auto argument = m_arguments.string(key))
        return QVariant(*argument);
    return m_store->value(key);
}

std::optional<bool> UserDefaults::boolValue(const QString &key) const
{
    return m_arguments.contains(key) ? m_arguments.boolValue(key) : stored<bool>(key);
}

std::optional<qint64> UserDefaults::integer(const QString &key) const
{
    return m_arguments.contains(key) ? m_arguments.integer(key) : stored<qint64>(key);
}

std::optional<double> UserDefaults::doubleValue(const QString &key) const
{
    if (m_arguments.contains(key))
        return m_arguments.doubleValue(key);
    if (const auto integral = stored<qint64>(key))
        return double(*integral);
    return stored<double>(key);
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    return m_arguments.contains(key) ? m_arguments.string(key) : stored<QString>(key);
}

// Arguments are text: they hide a stored value of any other type.
std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    return m_arguments.contains(key) ? std::nullopt : stored<QByteArray>(key);
}

std::optional<QDateTime> UserDefaults::date(const QString &key) const
{
    return m_arguments.contains(key) ? std::nullopt : stored<QDateTime>(key);
}

std::optional<QVariantList> UserDefaults::array(const QString &key) const
{
    return m_arguments.contains(key) ? std::nullopt : stored<QVariantList>(key);
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString &key) const
{
    return m_arguments.contains(key) ? std::nullopt : stored<QVariantMap>(key);
}

bool UserDefaults::contains(const QString &key) const
{
    return m_arguments.contains(key) || m_store->value(key).has_value();
}

bool UserDefaults::hasArgument(const QString &key) const
{
    return m_arguments.contains(key);
}

QStringList UserDefaults::keys() const
{
    QStringList keys = m_store->keys() + m_arguments.keys();
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

bool UserDefaults::set(const QString &key, const QVariant &value)
{
    if (key.isEmpty()) {
        qCWarning(lcDefaults) << "Refused a preference without a key in" << m_domain;
        return false;
    }
    const auto stored = PreferenceValue::stored(value);
    if (!stored) {
        qCWarning(lcDefaults).nospace()
                << "Refused the value for " << key << " in " << m_domain
                << ": a preference is a bool, integer, double, text, data, valid date, or an "
                   "array or dictionary of these";
        return false;
    }
    const Store::Outcome outcome = m_store->write(key, *stored);
    if (outcome == Store::Outcome::Changed && !m_arguments.contains(key))
        Q_EMIT valueChanged(key);
    return outcome != Store::Outcome::Failed;
}

bool UserDefaults::remove(const QString &key)
{
    const Store::Outcome outcome = m_store->erase(key);
    if (outcome == Store::Outcome::Changed && !m_arguments.contains(key))
        Q_EMIT valueChanged(key);
    return outcome != Store::Outcome::Failed;
}

bool UserDefaults::purgeRemovedValues()
{
    return m_store->truncateLog();
}
