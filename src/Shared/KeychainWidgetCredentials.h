// The widget credential as one keychain item that the application writes and the widget host
// reads: service "app.pelfin.Pelfin.widget", account "widgetCredential", in the access
// group both deliverables share.
#pragma once

#include "Platform/Keychain.h"
#include "Shared/WidgetCredentialStoring.h"

#include <QString>

#include <memory>
#include <optional>

// Without a shared access group (a build without AppIdentifierPrefix) nothing is ever stored:
// load() gives none and save() and remove() leave the keychain untouched, so the widgets stay
// signed out.
//
// No failure of a read or a save is reported: a keychain that refuses, or an item that does not
// decode, reads as no credential, and the widget sync then asks for a new token. A removal says
// whether the item is gone, since a sign-out must not pass while it is not. The object keeps no
// state of its own and may be used from any thread.
class KeychainWidgetCredentials final : public WidgetCredentialStoring
{
public:
    // Over Keychain::shared() and SharedIdentifiers::sharedKeychainGroup().
    KeychainWidgetCredentials();
    // An empty group is no group.
    KeychainWidgetCredentials(std::shared_ptr<Keychain> keychain,
                              const std::optional<QString> &accessGroup);

    std::optional<WidgetCredential> load() const override;
    // Removes the stored item first, so that a write the keychain refuses leaves no credential
    // behind rather than an older one, perhaps another user's.
    void save(const WidgetCredential &credential) override;
    // A keychain that keeps the item (locked, refusing, or not answering) is no removal.
    bool remove() override;

private:
    const std::shared_ptr<Keychain> m_keychain;
    // None without a shared access group.
    const std::optional<KeychainItem> m_item;
};
