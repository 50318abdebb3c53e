/*
 * Serves token reads from a copy in memory and carries changes through to the keychain. load()
 * fills the copy on a worker thread, and the read methods reach it through mirrored(). The storing
 * and clearing methods all end in change(), which updates the copy first and the keychain second,
 * and marks the session ended when a session token could not be removed. Where both mutexes are
 * held, m_lock is taken before m_mirrorMutex; the opposite order could deadlock.
 */
#include "Services/TokenStore.h"

#include "Platform/SharedInstance.h"

#include "Platform/BuildInfo.h"
#include "Platform/Keychain.h"
#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"
#include "Platform/WorkerPool.h"

#include <algorithm>
#include <cstddef>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Key = TokenStore::Key;

// A new key has to be added here, in accountOf() and to keyCount in the header; left out here,
// load() would never read it.
constexpr std::array allKeys = {Key::accessToken, Key::refreshToken, Key::mfaDeviceToken};

const QString sessionEndedKey = u"session.ended"_s;

// The enumerators count from 0, so mfaDeviceToken gives 2, the last index of arrays of keyCount 3.
constexpr std::size_t indexOf(Key key)
{
    return std::size_t(key);
}

// The session.ended flag concerns only these tokens; the device token is still read at load while
// the flag is set.
bool isSessionToken(Key key)
{
    return key != Key::mfaDeviceToken;
}

QString accountOf(Key key)
{
    // There is no default case, so a compiler can warn about a key without a name; running past
    // the switch is undefined behaviour.
    switch (key) {
    case Key::accessToken:
        return u"accessToken"_s;
    case Key::refreshToken:
        return u"refreshToken"_s;
    case Key::mfaDeviceToken:
        return u"mfaDeviceToken"_s;
    }
    Q_UNREACHABLE();
    return {};
}

KeychainItem itemOf(Key key)
{
    static const QString service = QString::fromUtf8(BuildInfo::bundleIdentifier.data(),
                                                     qsizetype(BuildInfo::bundleIdentifier.size()))
            + u".session"_s;
    return {service, accountOf(key), std::nullopt};
}

// Failures name the item, never its value.
bool removeFromKeychain(Keychain &keychain, Key key)
{
    if (keychain.remove(itemOf(key)))
        return true;
    qCWarning(lcAuth) << "The keychain refused to remove the session item" << accountOf(key);
    return false;
}

bool writeToKeychain(Keychain &keychain, Key key, const std::optional<QString> &value)
{
    // Only an absent value removes the item; an empty string is a value and is written.
    if (!value)
        return removeFromKeychain(keychain, key);
    if (keychain.write(itemOf(key), value->toUtf8()))
        return true;
    qCWarning(lcAuth) << "The keychain refused to save the session item" << accountOf(key)
                      << "- it is kept in memory until the application quits";
    return false;
}

bool holdsControlCharacter(const QString &text)
{
    // A line feed (0x0a) is caught by the first test and delete (0x7f) by the second; a space
    // (0x20) passes.
    return std::ranges::any_of(text, [](QChar character) {
        return character.unicode() < 0x20 || character.unicode() == 0x7f;
    });
}

std::optional<QString> readFromKeychain(Keychain &keychain, Key key)
{
    const KeychainReadResult result = keychain.read(itemOf(key));
    if (result.outcome() == KeychainReadResult::Outcome::Failed)
        qCWarning(lcAuth) << "The keychain could not read the session item" << accountOf(key)
                          << "- it counts as absent";
    std::optional<QString> text = result.text();
    // The access token goes out in the Authorization header line of every request: a line break
    // or another control character in it would end that header and start one of its own. Any
    // program of the user's may have left such an item, and the service never issues one.
    if (text && key == Key::accessToken && holdsControlCharacter(*text)) {
        qCWarning(lcAuth) << "The session item" << accountOf(key)
                          << "holds a control character - it counts as absent";
        return std::nullopt;
    }
    return text;
}

SharedInstance<TokenStore> &sharedTokenStore()
{
    static SharedInstance<TokenStore> shared("TokenStore");
    return shared;
}

} // namespace

TokenStore::TokenStore(std::shared_ptr<Keychain> keychain, UserDefaults *defaults)
    : m_keychain(std::move(keychain))
    , m_defaults(defaults)
{ }

// The constructor is private, so std::make_shared could not call it; the shared_ptr made here is
// what shared_from_this() in load() relies on.
std::shared_ptr<TokenStore> TokenStore::create(std::shared_ptr<Keychain> keychain,
                                               UserDefaults *defaults)
{
    return std::shared_ptr<TokenStore>(new TokenStore(std::move(keychain), defaults));
}

std::shared_ptr<TokenStore> TokenStore::shared()
{
    return sharedTokenStore().get();
}

void TokenStore::setShared(std::shared_ptr<TokenStore> store)
{
    sharedTokenStore().set(std::move(store));
}

QCoro::Task<> TokenStore::load()
{
    // The worker keeps the store alive whatever the caller does with its own reference.
    auto loading = Async::runBlocking([self = shared_from_this()] { self->loadFromKeychain(); });
    co_await loading;
}

std::optional<QString> TokenStore::accessToken() const
{
    return mirrored(Key::accessToken);
}

std::optional<QString> TokenStore::refreshToken() const
{
    return mirrored(Key::refreshToken);
}

std::optional<QString> TokenStore::mfaDeviceToken() const
{
    return mirrored(Key::mfaDeviceToken);
}

bool TokenStore::hasStoredAccessToken() const
{
    return accessToken().has_value();
}

void TokenStore::store(const std::optional<QString> &value, Key key)
{
    const std::lock_guard guard(m_lock);
    change({{key, value}});
}

void TokenStore::storeSession(const QString &accessToken, const QString &refreshToken)
{
    const std::lock_guard guard(m_lock);
    // Only a pair written in full replaces whatever an ended session may have left behind.
    if (change({{Key::accessToken, accessToken}, {Key::refreshToken, refreshToken}}))
        setSessionEnded(false);
}

bool TokenStore::replaceAccessToken(const QString &accessToken,
                                    const QString &exchangedRefreshToken)
{
    // With no refresh token stored, as after a sign-out, the comparison fails too, so a late
    // renewal cannot bring the session back. If "r1" was exchanged and a new sign-in has stored
    // "r2", nothing changes.
    if (mirrored(Key::refreshToken) != exchangedRefreshToken)
        return false;
    // A refused keychain write is not passed on: the copy holds the new token, and the answer is
    // still true.
    change({{Key::accessToken, accessToken}});
    return true;
}

bool TokenStore::clearTokens(const std::optional<QString> &failedAccessToken)
{
    // The absent case is tested first because two absent tokens would compare equal and count as a
    // match.
    if (!failedAccessToken || mirrored(Key::accessToken) != failedAccessToken)
        return false;
    removeSessionTokens();
    return true;
}

bool TokenStore::clearForSignOut()
{
    const std::lock_guard guard(m_lock);
    return removeSessionTokens();
}

void TokenStore::loadFromKeychain()
{
    // Held for the entire read: a store() from another thread waits and then writes over what was
    // found, and a second load() waits and then returns at the check below.
    const std::lock_guard guard(m_lock);
    if (m_loaded)
        return;
    m_loaded = true;

    // Kept in a local because the flag may be cleared just below, while the session tokens must
    // still be ignored in this load.
    const bool sessionEnded = m_defaults->boolValue(sessionEndedKey).value_or(false);
    if (sessionEnded) {
        // Each result gets its own variable so that both removals are tried; joined directly with
        // &&, a refused first one would skip the second.
        const bool removedAccessToken = removeFromKeychain(*m_keychain, Key::accessToken);
        const bool removedRefreshToken = removeFromKeychain(*m_keychain, Key::refreshToken);
        if (removedAccessToken && removedRefreshToken)
            setSessionEnded(false);
    }

    decltype(m_mirror) found;
    for (const Key key : allKeys) {
        const bool ignored = sessionEnded && isSessionToken(key);
        // A token that was set before the load got the lock keeps its value, and the keychain is
        // not asked for it.
        if (!m_settled[indexOf(key)] && !ignored)
            found[indexOf(key)] = readFromKeychain(*m_keychain, key);
    }

    // Taken only after the slow keychain reads, so readers are held up just for the copying.
    const std::lock_guard mirrorGuard(m_mirrorMutex);
    for (const Key key : allKeys) {
        if (!m_settled[indexOf(key)])
            m_mirror[indexOf(key)] = found[indexOf(key)];
    }
    // Set last, so a thread that sees true finds the copy already filled.
    m_isLoaded = true;
}

bool TokenStore::change(std::initializer_list<TokenChange> changes)
{
    {
        // The inner block frees this mutex before the keychain calls, which may take long.
        const std::lock_guard mirrorGuard(m_mirrorMutex);
        for (const TokenChange &change : changes)
            m_mirror[indexOf(change.key)] = change.value;
    }

    bool accepted = true;
    bool sessionTokenLeftBehind = false;
    for (const TokenChange &change : changes) {
        // Marked even when the write below is refused, so a later load() does not put the
        // keychain's older value over this one.
        m_settled[indexOf(change.key)] = true;
        if (writeToKeychain(*m_keychain, change.key, change.value))
            continue;
        accepted = false;
        // Only a refused removal counts here, not a refused write. If the access token is removed
        // but the refresh token is not, accepted becomes false and the session is marked ended.
        if (!change.value && isSessionToken(change.key))
            sessionTokenLeftBehind = true;
    }
    if (sessionTokenLeftBehind)
        setSessionEnded(true);
    return accepted;
}

bool TokenStore::removeSessionTokens()
{
    const bool removed
            = change({{Key::accessToken, std::nullopt}, {Key::refreshToken, std::nullopt}});
    // After a refusal there is nothing to do here, since change() has already set the flag.
    if (removed)
        setSessionEnded(false);
    return removed;
}

void TokenStore::setSessionEnded(bool ended)
{
    if (ended) {
        qCWarning(lcAuth) << "The ended session stays marked: its tokens count as absent and are"
                             " removed again at the next launch";
        m_defaults->set(sessionEndedKey, true);
    } else if (m_defaults->contains(sessionEndedKey)) {
        m_defaults->remove(sessionEndedKey);
    }
}

std::optional<QString> TokenStore::mirrored(Key key) const
{
    const std::lock_guard mirrorGuard(m_mirrorMutex);
    return m_mirror[indexOf(key)];
}
