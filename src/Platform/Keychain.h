// The keychain: small secrets (session tokens, the widget credential) kept by the desktop's
// secret store, addressed by service and account, optionally within an access group.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Names one keychain item. Items that differ in any of the three parts are distinct.
struct KeychainItem
{
    QString service;
    QString account;
    // The group the application shares with the widget host; none for the application's own
    // items. An empty group is the same as none.
    std::optional<QString> accessGroup;
};

// The answer of a keychain read. A keychain that could not answer is not an absent item:
// callers that treat both alike say so by reading value() or text().
class KeychainReadResult
{
public:
    enum class Outcome { Found, NotFound, Failed };

    static KeychainReadResult found(const QByteArray &value);
    static KeychainReadResult notFound();
    static KeychainReadResult failed(const QString &error);

    Outcome outcome() const { return m_outcome; }
    // The item's bytes when it was found; none when absent or when the read failed.
    std::optional<QByteArray> value() const;
    // The item's bytes as UTF-8 text; none when absent, when the read failed, or when the bytes
    // are not valid UTF-8.
    std::optional<QString> text() const;
    // Why the read failed, for the log; empty unless it failed.
    QString error() const { return m_error; }

private:
    KeychainReadResult(Outcome outcome, const QByteArray &value, const QString &error);

    Outcome m_outcome;
    QByteArray m_value;
    QString m_error;
};

// A store of keychain items. Calls are synchronous and safe from any thread.
class Keychain
{
public:
    virtual ~Keychain();
    Keychain(const Keychain &) = delete;
    Keychain &operator=(const Keychain &) = delete;

    [[nodiscard]] virtual KeychainReadResult read(const KeychainItem &item) = 0;
    // Adds the item or replaces its value; false when the keychain did not store it.
    [[nodiscard]] virtual bool write(const KeychainItem &item, const QByteArray &value) = 0;
    // Removes the item; removing an absent item succeeds. False when the keychain could not
    // tell whether the item is gone.
    [[nodiscard]] virtual bool remove(const KeychainItem &item) = 0;

    // The keychain of the process, installed by its composition: asking before one was installed
    // stops the program.
    static std::shared_ptr<Keychain> shared();
    // Installs the keychain of the process; none uninstalls it. Holders of the keychain it
    // replaces may go on using it.
    static void setShared(std::shared_ptr<Keychain> keychain);
    // The keychain a process installs: the desktop's Secret Service, or an in-memory keychain in
    // a process isolated from the user's storage (UserStorageIsolation), so that tests never
    // touch the user's keyring.
    static std::shared_ptr<Keychain> makeStandard();

protected:
    Keychain() = default;
};
