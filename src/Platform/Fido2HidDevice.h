// The security keys plugged in over USB or NFC, through libfido2. The one place that calls the
// library; the ceremony sees it as a Fido2Device. The library is loaded by the first open(), on
// the worker that runs it; without it every open() fails with fido2LibraryMissing. Closes the key
// when it goes.
#pragma once

#include "Platform/Fido2Device.h"
#include "Platform/Fido2Library.h"

#include <functional>
#include <mutex>

class Fido2HidDevice final : public Fido2Device
{
public:
    // Opens the libfido2 device it is given on a key: FIDO_OK, FIDO_ERR_NOTFOUND while there is
    // none, or the status of the opening that failed.
    using Opener = std::function<int(fido_dev_t *device)>;
    using LibraryLoading = const Fido2Library &(*)();

    // The first key plugged into this computer.
    Fido2HidDevice();
    // The key `opener` reaches instead, such as one behind libfido2's own I/O hooks, through the
    // library `loadLibrary` gives.
    explicit Fido2HidDevice(Opener opener, LibraryLoading loadLibrary = &Fido2Library::system);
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
    const Opener m_opener;
    const LibraryLoading m_loadLibrary;
    // Guards the handle's opening and closing against a cancel() from the main thread; the
    // blocking calls themselves run without it, so a cancel can reach them.
    std::mutex m_mutex;
    // Set by the first open(), then for good.
    const Fido2Library *m_library = nullptr;
    fido_dev_t *m_device = nullptr;
    bool m_isOpen = false;
};
