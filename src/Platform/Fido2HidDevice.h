// The security keys plugged in over USB or NFC, through libfido2. The one place that calls the
// library; the ceremony sees it as a Fido2Device. Closes the key when it goes.
#pragma once

#include "Platform/Fido2Device.h"

#include <mutex>

typedef struct fido_dev fido_dev_t;

class Fido2HidDevice final : public Fido2Device
{
public:
    Fido2HidDevice();
    ~Fido2HidDevice() override;
    Fido2HidDevice(const Fido2HidDevice &) = delete;
    Fido2HidDevice &operator=(const Fido2HidDevice &) = delete;

    Fido2Result<Fido2KeyInfo> open() override;
    Fido2Result<Fido2MadeCredential> makeCredential(const Fido2CredentialRequest &request,
                                                    const QByteArray &pin) override;
    Fido2Result<Fido2Assertion> getAssertion(const Fido2AssertionRequest &request,
                                             const QByteArray &pin) override;
    void cancel() override;

private:
    // Guards the handle's opening and closing against a cancel() from the main thread; the
    // blocking calls themselves run without it, so a cancel can reach them.
    std::mutex m_mutex;
    fido_dev_t *m_device = nullptr;
    bool m_isOpen = false;
};
