// A FIDO2 security key inside the test process, which libfido2 reaches through its I/O hooks: the
// application's own libfido2 calls run against it as against a key on USB. It speaks CTAPHID in
// 64-byte reports (INIT, CBOR, CANCEL, and a KEEPALIVE while it waits for the touch) and the CTAP2
// commands of a passkey ceremony: authenticatorGetInfo, authenticatorMakeCredential (ES256, a
// "packed" self attestation), authenticatorGetAssertion (the relying party's newest credential;
// the ceremony sends no allow list) and authenticatorClientPIN with PIN protocol one.
//
// Each credential is a P-256 key pair of its own. It signs the authenticator data followed by the
// client-data hash, as a key must, unless told to sign wrongly: a test shows that way that its
// checks would catch a wrong signature.
//
// libfido2 calls it from the ceremony's worker threads and its cancel from the main thread; it is
// safe from any thread.
#pragma once

#include "Platform/Fido2HidDevice.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <optional>

namespace TestSupport {

class FakeSecurityKey
{
public:
    enum class Signing { honestly, overAnotherHash, withAnotherKey };

    struct Settings
    {
        // A PIN set on the key, which then verifies its user through it alone; none: the key
        // verifies them by itself (a fingerprint, say).
        std::optional<QByteArray> pin;
        // Each touch it asks for waits until it is cancelled.
        bool waitsForTouch = false;
        Signing signing = Signing::honestly;
    };

    explicit FakeSecurityKey(Settings settings);
    ~FakeSecurityKey();
    FakeSecurityKey(const FakeSecurityKey &) = delete;
    FakeSecurityKey &operator=(const FakeSecurityKey &) = delete;

    // Opens a libfido2 device on this key, in place of the keys plugged into the computer. The
    // key must outlive the devices it opens.
    Fido2HidDevice::Opener opener() const;

    // Between libfido2's opening of the key and its closing.
    bool isOpen() const;
    bool isWaitingForTouch() const;
    int cancels() const;
    // The client-data hash of each credential it made and of each signature, in order.
    QList<QByteArray> clientDataHashes() const;

private:
    class Authenticator;
    const std::unique_ptr<Authenticator> m_authenticator;
};

} // namespace TestSupport
