/*
 * Keeps the widget's credential as JSON in a keychain item whose key is settled once, at
 * construction. save() writes the item and load() parses it back, both through m_item. Without a
 * shared group m_item is none, and load(), save() and remove() return before they reach the
 * keychain.
 */
#include "Shared/KeychainWidgetCredentials.h"

#include "Platform/BuildInfo.h"
#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/Logging.h"
#include "Shared/SharedIdentifiers.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::optional<KeychainItem> itemIn(const std::optional<QString> &accessGroup)
{
    if (!accessGroup || accessGroup->isEmpty())
        return std::nullopt;
    return KeychainItem {u"app.pelfin.Pelfin.widget"_s, u"widgetCredential"_s, accessGroup};
}

} // namespace

KeychainWidgetCredentials::KeychainWidgetCredentials()
    : KeychainWidgetCredentials(Keychain::shared(), SharedIdentifiers::sharedKeychainGroup())
{ }

KeychainWidgetCredentials::KeychainWidgetCredentials(std::shared_ptr<Keychain> keychain,
                                                     const std::optional<QString> &accessGroup)
    : m_keychain(std::move(keychain))
    , m_item(itemIn(accessGroup))
{ }

std::optional<WidgetCredential> KeychainWidgetCredentials::load() const
{
    if (!m_item)
        return std::nullopt;
    const std::optional<QByteArray> data = m_keychain->read(*m_item).value();
    if (!data)
        return std::nullopt;
    try {
        return Decoder::parse(*data).value<WidgetCredential>();
    } catch (const DecodingError &error) {
        // Logs the place in the JSON that failed, not the bytes themselves, since they hold the
        // credential.
        qCWarning(lcWidgets) << "The stored widget credential does not decode, at"
                             << error.pathText();
        return std::nullopt;
    }
}

void KeychainWidgetCredentials::save(const WidgetCredential &credential)
{
    if (!m_item)
        return;
    // Encoded before anything is removed: a credential that gives no JSON leaves the stored item
    // in place.
    const std::optional<QByteArray> json = credential.toJson();
    if (!json) {
        // toJson() gives no reason, so one is worked out here: when the base URL is not refused,
        // the expiry is named as the cause.
        const auto refusal
                = WidgetCredential::baseURLRefusal(credential.baseURL, BuildInfo::isReleaseBuild);
        qCWarning(lcWidgets).noquote() << "The widget credential was not saved:"
                                       << refusal.value_or(u"its expiry is not a valid moment."_s);
        return;
    }
    // The keychain layer logs its own failures; either way the widget sync asks again later.
    static_cast<void>(m_keychain->remove(*m_item));
    // Tried whatever the removal above returned.
    static_cast<void>(m_keychain->write(*m_item, *json));
}

bool KeychainWidgetCredentials::remove()
{
    // With no group there is nothing to remove, which counts as success; the test also keeps an
    // empty m_item from being dereferenced.
    return !m_item || m_keychain->remove(*m_item);
}
