// The passkey ceremony of this computer: passkeys live on FIDO2 security keys, reached through
// libfido2, and the application plays the browser's part itself. It builds the client data for
// the service's challenge with the origin "https://" + the relying party, has the key make a
// discoverable credential (user verification required, no attestation, the account's passkeys
// excluded) or sign with one (user verification, no allow list), and assembles what the service
// reads back. Its dialog (SecurityKeyPrompt) asks to plug the key in, to touch it and for its PIN.
//
// The relying party the service names must be the service's own web domain; any other is refused
// before a key is touched. Options whose challenge or user id is not base64url fail before
// anything is shown, and are never logged.
//
// Main thread only. One operation at a time: a new one first ends the one under way as
// cancelled. Each wait for the key (to be plugged in, to be touched) ends as cancelled after the
// limit. Failures are PasskeyCeremonyError; every one but a cancellation is logged and reported
// once (PasskeyFailure::report()).
#pragma once

#include "Platform/Async.h"
#include "Platform/Fido2Device.h"
#include "Services/PasskeyCeremonyPerforming.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class SecurityKeyPrompt;

class PlatformPasskeyCeremony final : public PasskeyCeremonyPerforming
{
public:
    struct Dependencies
    {
        // Required.
        std::shared_ptr<SecurityKeyPrompt> prompt;
        // A fresh connection to the keys for each operation. None: libfido2's.
        std::function<std::shared_ptr<Fido2Device>()> connect;
        // The one relying party this application serves. None: serviceDomain().
        std::optional<QString> relyingPartyDomain;
        std::chrono::milliseconds deviceWaitLimit {std::chrono::seconds(60)};
        // How a wait for the key runs out its limit.
        Async::Sleep waitOutLimit = Async::sleep;
        // How often the ceremony looks for a key while none is plugged in.
        std::chrono::milliseconds keyPollInterval {250};
    };

    explicit PlatformPasskeyCeremony(Dependencies dependencies);
    // Ends the operation under way, as cancel() does.
    ~PlatformPasskeyCeremony() override;
    PlatformPasskeyCeremony(const PlatformPasskeyCeremony &) = delete;
    PlatformPasskeyCeremony &operator=(const PlatformPasskeyCeremony &) = delete;

    // The service's web domain in this build: the host of the web application's origin.
    static QString serviceDomain();

    // The relying party is the options' "rp" id, else the service's domain; the display name the
    // account name when the options give none. Excluded ids that are not base64url are skipped.
    QCoro::Task<PasskeyRegistration> createPasskey(PasskeyCreationOptions options) override;
    // The relying party is the options' rpId, else the service's domain.
    QCoro::Task<PasskeyAssertion> assertPasskey(PasskeyRequestOptions options) override;

    // Ends the operation under way as cancelled, at once, and tells the key to stop waiting (the
    // dialog's Cancel button). Nothing happens when idle.
    void cancel();
    bool isIdle() const { return !m_operation; }

private:
    struct Operation;
    template<typename T>
    using KeyCall = std::function<Fido2Result<T>(Fido2Device &, const QByteArray &pin)>;

    // Takes the operation slot, finds the key, gets its PIN when it needs one, and runs the call
    // while the dialog asks for a touch.
    template<typename T> QCoro::Task<T> perform(KeyCall<T> call);
    template<typename T>
    QCoro::Task<T> runOnKey(std::shared_ptr<Operation> operation, KeyCall<T> call);
    QCoro::Task<Fido2KeyInfo> waitForKey(std::shared_ptr<Operation> operation);
    // Refuses (logged and reported) a relying party that is not the service's domain.
    QString relyingParty(const std::optional<QString> &named) const;

    const std::shared_ptr<SecurityKeyPrompt> m_prompt;
    const std::function<std::shared_ptr<Fido2Device>()> m_connect;
    const QString m_domain;
    const std::chrono::milliseconds m_deviceWaitLimit;
    const Async::Sleep m_waitOutLimit;
    const std::chrono::milliseconds m_keyPollInterval;
    // The operation under way; none when idle.
    std::shared_ptr<Operation> m_operation;
};
