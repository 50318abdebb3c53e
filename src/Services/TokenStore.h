// The session tokens (access and refresh) and the remembered-device token: the only way the rest
// of the application reads or changes them.
#pragma once

#include <QCoroTask>
#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>

class Keychain;
class UserDefaults;

// The tokens live in the keychain as the items "accessToken", "refreshToken" and "mfaDeviceToken"
// of the service "<bundle identifier>.session", and nowhere else: never in a file, never in a log.
// A copy in memory, filled once by load() and written through by every change, answers every read
// and stays authoritative for the run. So a keychain that cannot be reached (no Secret Service)
// or refuses a write keeps the session in memory until the application quits, and the failure is
// logged by item name, never with a value.
//
// A removal of the access or refresh token that the keychain refuses would bring the session
// back at the next launch. Instead the store sets "session.ended" (a bool) in the standard
// preferences: while it is set, load() treats stored access and refresh tokens as absent and
// removes them again, and the flag goes once both removals succeed or a new session has been
// written in full.
//
// Every change of the access and refresh tokens happens under lock(): storeSession(),
// clearForSignOut() and store() take it themselves; replaceAccessToken() and clearTokens() expect
// the caller to hold it, so that their read, comparison and change are one step against sign-in
// and sign-out. Reads take no part in it and may be made from any thread, also while the lock is
// held.
class TokenStore : public std::enable_shared_from_this<TokenStore>
{
public:
    enum class Key { accessToken, refreshToken, mfaDeviceToken };

    // A store over the keychain, keeping its "session.ended" flag in `defaults`, which must
    // outlive it. It holds nothing until load() has run.
    static std::shared_ptr<TokenStore> create(std::shared_ptr<Keychain> keychain,
                                              UserDefaults *defaults);
    TokenStore(const TokenStore &) = delete;
    TokenStore &operator=(const TokenStore &) = delete;

    // The store of the process, the one installed; none stops the program.
    static std::shared_ptr<TokenStore> shared();
    static void setShared(std::shared_ptr<TokenStore> store);

    // Reads the keychain on a worker thread, since a locked keyring may prompt, and finishes on
    // the calling thread. Await it at start-up before deciding whether the user is signed in;
    // until then every read gives none. Only the first call reads; a value written before the
    // read finishes wins over what it finds.
    QCoro::Task<> load();
    // Whether a load() has finished: from then on the reads give what the keychain held.
    bool isLoaded() const { return m_isLoaded; }

    // A keychain item that could not be read counts as absent.
    std::optional<QString> accessToken() const;
    std::optional<QString> refreshToken() const;
    std::optional<QString> mfaDeviceToken() const;
    bool hasStoredAccessToken() const;

    // Writes the item, or removes it when given none. Takes lock().
    void store(const std::optional<QString> &value, Key key);
    // The pair of a new session, after a sign-in or a password change. Takes lock().
    void storeSession(const QString &accessToken, const QString &refreshToken);
    // Writes the renewed access token only while `exchangedRefreshToken` is still the stored
    // refresh token, and tells whether it did. The caller holds lock().
    bool replaceAccessToken(const QString &accessToken, const QString &exchangedRefreshToken);
    // Removes the access and refresh tokens only while `failedAccessToken` is still the stored
    // access token, and tells whether it did; none removes nothing. The caller holds lock().
    bool clearTokens(const std::optional<QString> &failedAccessToken);
    // Removes the access and refresh tokens; the remembered-device token stays, so this computer
    // skips the e-mailed code at the next sign-in. Takes lock(). Whether the keychain removed them;
    // when it did not, they are forgotten here all the same and the stored session is marked ended.
    bool clearForSignOut();

    // The token lock: plain, not recursive, usable from any thread.
    std::mutex &lock() { return m_lock; }

private:
    TokenStore(std::shared_ptr<Keychain> keychain, UserDefaults *defaults);

    struct TokenChange
    {
        Key key;
        std::optional<QString> value;
    };

    // All of these run under m_lock.
    void loadFromKeychain();
    // Applies the changes to the copy in one step, so readers never see half of them, then to
    // the keychain; false when the keychain refused any of them.
    bool change(std::initializer_list<TokenChange> changes);
    bool removeSessionTokens();
    void setSessionEnded(bool ended);

    std::optional<QString> mirrored(Key key) const;

    static constexpr std::size_t keyCount = 3;

    const std::shared_ptr<Keychain> m_keychain;
    UserDefaults *const m_defaults;

    std::mutex m_lock;
    // Guarded by m_lock: whether load() has read, and which tokens this run has already set.
    bool m_loaded = false;
    std::array<bool, keyCount> m_settled {};
    // Set once the read has filled the copy; read without the lock, which the read holds.
    std::atomic<bool> m_isLoaded = false;

    // Guards only the copy, for a moment at a time, so that readers never wait on the keychain.
    mutable std::mutex m_mirrorMutex;
    std::array<std::optional<QString>, keyCount> m_mirror;
};
