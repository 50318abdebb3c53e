/*
 * Holds the process's one keychain and builds the answers that reads give. shared() and
 * setShared() work on the same slot, while makeStandard() only creates a keychain: its caller has
 * to pass it to setShared() before anything asks for shared(). A read result carries its outcome
 * beside the bytes, and both value() and text() check that outcome first.
 */
#include "Platform/Keychain.h"

#include "Platform/SharedInstance.h"

#include "Platform/MemoryKeychain.h"
#include "Platform/SecretServiceKeychain.h"
#include "Platform/StrictUtf8.h"
#include "Platform/UserStorageIsolation.h"

#include <utility>

namespace {

// A local static is built on first use, and the language makes that safe when several threads
// arrive together.
SharedInstance<Keychain> &sharedKeychain()
{
    static SharedInstance<Keychain> shared("Keychain");
    return shared;
}

} // namespace

KeychainReadResult::KeychainReadResult(Outcome outcome, const QByteArray &value,
                                       const QString &error)
    : m_outcome(outcome)
    , m_value(value)
    , m_error(error)
{ }

KeychainReadResult KeychainReadResult::found(const QByteArray &value)
{
    return KeychainReadResult(Outcome::Found, value, QString());
}

KeychainReadResult KeychainReadResult::notFound()
{
    return KeychainReadResult(Outcome::NotFound, QByteArray(), QString());
}

KeychainReadResult KeychainReadResult::failed(const QString &error)
{
    return KeychainReadResult(Outcome::Failed, QByteArray(), error);
}

// An item stored with no bytes is still Found and gives an empty array, not nullopt.
std::optional<QByteArray> KeychainReadResult::value() const
{
    if (m_outcome != Outcome::Found)
        return std::nullopt;
    return m_value;
}

std::optional<QString> KeychainReadResult::text() const
{
    if (m_outcome != Outcome::Found)
        return std::nullopt;
    return strictUtf8(m_value);
}

Keychain::~Keychain() = default;

std::shared_ptr<Keychain> Keychain::shared()
{
    return sharedKeychain().get();
}

void Keychain::setShared(std::shared_ptr<Keychain> keychain)
{
    sharedKeychain().set(std::move(keychain));
}

// Isolation is looked up at the call, so switching it on later does not change a keychain already
// made.
std::shared_ptr<Keychain> Keychain::makeStandard()
{
    if (UserStorageIsolation::isOn())
        return std::make_shared<MemoryKeychain>();
    return std::make_shared<SecretServiceKeychain>();
}
