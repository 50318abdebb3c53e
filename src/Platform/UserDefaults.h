// Typed preferences of one domain, kept in a file that several processes share.
#pragma once

#include "Platform/ArgumentDomain.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>

// A preference is one of: bool, integer (qint64), double, text (QString), data (QByteArray),
// date (QDateTime), array (QVariantList) or dictionary (QVariantMap) of these, nested. set()
// also takes int, float, QStringList and QVariantHash and stores them as integer, double, array
// and dictionary; anything else (an invalid QVariant, QUrl, an invalid date...) is refused and
// the stored value is kept. A value reads back with the type it was stored with, also in another
// process and after a restart. Dates are moments to the millisecond and read back in UTC.
//
// Typed reads give none when the key is absent or holds another type. The one conversion is
// integer to double, which loses nothing for the integers preferences hold; a double never reads
// as an integer, a bool never as a number, and text never as anything but text.
//
// Keys are opaque non-empty text ("/" is just a character); an empty key is refused on writes
// and reads as absent.
//
// Each domain is one SQLite file, "<domain>.sqlite" (mode 0600), in the storage root (mode 0700).
// Reads come from a cache in memory and never touch the file, so that a read on a hot path (every
// row of a list, every frame) costs a hash look-up. A write through another instance in this
// process is seen by the next read. A write by another process is seen once the event loop of the
// instance's thread has heard that the file changed (the file's log is watched; the cache reloads
// when PRAGMA data_version says another connection has committed), and is then signalled. A file
// that is not a database is moved aside as "<file>.corrupt" (or
// ".corrupt.<n>" when that exists) with a warning, and the domain starts empty. A removed or
// replaced value is overwritten in the file (secure_delete); purgeRemovedValues() clears the log
// of it too.
//
// The standard store has the launch arguments over it, those this build honours
// (ArgumentDomain::fromApplication()): a key given there reads as the argument, typed as
// ArgumentDomain says, whatever the file holds. Arguments are never written back: set() and
// remove() change the file underneath, and reads still see the argument. A caller that copies a
// value elsewhere asks hasArgument() first, so an argument stays this run's alone.
//
// Every member may be called from any thread. valueChanged is emitted, on the writing thread,
// after a write through this instance that changes what a read of the key gives; for a change made
// through another instance or process, on the instance's own thread once its event loop has heard
// of the change (without a QCoreApplication, changes by other processes are not seen).
class UserDefaults : public QObject
{
    Q_OBJECT

public:
    ~UserDefaults() override;

    // The application's store: the domain of the bundle identifier, with the launch arguments
    // over it. When its file cannot be opened it lives in memory for this run (with a warning).
    static UserDefaults *standard();
    // The shared store of a named suite, or nullptr when the name is not a valid domain name, is
    // the bundle identifier (the standard store's domain), or its file cannot be opened.
    static UserDefaults *suite(const QString &name);

    // A new instance of a domain, independent of the shared ones; nullptr when the name is not a
    // valid domain name or the file cannot be opened.
    static std::unique_ptr<UserDefaults> open(const QString &domain,
                                              const ArgumentDomain &arguments = {});

    // ASCII letters, digits, '.', '-' and '_', not starting with '.', at most 200 characters:
    // always a plain file name, never a path.
    static bool isValidDomainName(const QString &name);

    // Where the files live: the directory set here, else (in a process isolated from the user's
    // storage, see UserStorageIsolation) a temporary directory for this process, else
    // "pelfin/defaults" in the XDG config directory.
    static QString storageRoot();
    // An empty path returns to the default. Takes effect for instances opened afterwards.
    static void setStorageRoot(const QString &directory);

    // Makes `defaults` the shared instance of its domain (the standard one for the bundle
    // identifier's domain), deleting the one it replaces.
    static void setShared(std::unique_ptr<UserDefaults> defaults);
    // Deletes every shared instance; the next standard() or suite() opens its domain again.
    static void resetShared();

    QString domain() const;

    std::optional<QVariant> value(const QString &key) const;
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<double> doubleValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const;
    std::optional<QVariantList> array(const QString &key) const;
    std::optional<QVariantMap> dictionary(const QString &key) const;

    bool contains(const QString &key) const;
    // Whether a launch argument gives the key's value, hiding what the file holds.
    bool hasArgument(const QString &key) const;
    // Every key with a value, the arguments' included, sorted.
    QStringList keys() const;

    // False, with a warning, when the key or value is refused or the file cannot be written; the
    // stored value is then unchanged.
    bool set(const QString &key, const QVariant &value);
    // A C string would silently become the bool true: pass a QString.
    template<typename Text>
    requires std::is_same_v<Text, const char *> || std::is_same_v<Text, char *>
    bool set(const QString &key, Text text) = delete;
    // False, with a warning, when the file cannot be written. Removing an absent key succeeds.
    bool remove(const QString &key);
    // Removed and replaced values are overwritten in the file at once, but the file's write-ahead
    // log keeps copies of them until SQLite checkpoints it. This copies the log into the file and
    // empties it, so that nothing removed so far is left in any of the domain's files. False, with
    // a warning, when another connection kept the log from being emptied.
    bool purgeRemovedValues();

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    class Store;

    UserDefaults(const QString &domain, std::unique_ptr<Store> store,
                 const ArgumentDomain &arguments);

    template<typename T> std::optional<T> stored(const QString &key) const;
    void announceOutsideChanges();

    const QString m_domain;
    const std::unique_ptr<Store> m_store;
    const ArgumentDomain m_arguments;
    // The second look after a change of the log (see the constructor).
    QTimer m_lookAgain;
};
