/*
 * Runs passkey ceremonies on a plugged-in security key by building libfido2 objects, filling them
 * from a request, blocking on the key and copying the answer out. open() must succeed first: it
 * settles the library and the device handle that makeCredential() and getAssertion() then use
 * unchecked. Those two share a shape: setters whose first failure wins, the blocking call only if
 * all of them passed, then a result that owns its bytes. The mutex covers opening, cancelling and
 * closing, and the handle lives until the destructor.
 */
#include "Platform/Fido2HidDevice.h"

#include "Platform/Fido2Encoding.h"

#include <memory>
#include <utility>

namespace {

// However the ceremony's own limit ends, a key that ignores cancellation must not hold a worker
// thread for ever.
constexpr int ioLimitMilliseconds = 90'000;

// A computer rarely has more than a couple of keys plugged in; the first one is used.
constexpr size_t listedKeys = 16;

// Each frees through the library that made the object.
struct DeviceListRelease
{
    // A reference, so the library must outlive the pointer that carries this deleter. The count
    // passed to the free call has to equal the one the list was allocated with, hence the shared
    // constant.
    const Fido2Library &fido;
    void operator()(fido_dev_info_t *list) const { fido.fido_dev_info_free(&list, listedKeys); }
};
struct CredentialRelease
{
    const Fido2Library &fido;
    void operator()(fido_cred_t *credential) const { fido.fido_cred_free(&credential); }
};
struct AssertionRelease
{
    const Fido2Library &fido;
    void operator()(fido_assert_t *assertion) const { fido.fido_assert_free(&assertion); }
};

const unsigned char *hidBytesOf(const QByteArray &bytes)
{
    // Borrows the array's memory: the pointer is good only while the array lives and stays
    // unmodified.
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

QByteArray copied(const unsigned char *bytes, size_t length)
{
    // A deep copy, because the library's pointers die with the credential or assertion they came
    // from. A length of zero gives an empty array.
    return QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(length));
}

const char *pinOrNone(const QByteArray &pin)
{
    // libfido2 takes a null pointer, not an empty string, to mean that no PIN is sent.
    return pin.isEmpty() ? nullptr : pin.constData();
}

template<typename T> Fido2Result<T> failure(int status)
{
    return {status, std::nullopt};
}

int openFirstPluggedKey(const Fido2Library &fido, fido_dev_t *device)
{
    const std::unique_ptr<fido_dev_info_t, DeviceListRelease> list(
            fido.fido_dev_info_new(listedKeys), DeviceListRelease {fido});
    size_t found = 0;
    if (const int status = fido.fido_dev_info_manifest(list.get(), listedKeys, &found);
        status != FIDO_OK)
        return status;
    // An empty listing still succeeds, so the count has to be checked before entry 0 is read.
    if (found == 0)
        return FIDO_ERR_NOTFOUND;
    // The path belongs to the list, which is released only after the opening has returned.
    return fido.fido_dev_open(device,
                              fido.fido_dev_info_path(fido.fido_dev_info_ptr(list.get(), 0)));
}

// The first setter that fails, else FIDO_OK.
int firstFailure(std::initializer_list<int> statuses)
{
    // The statuses were all computed before this loop, so a failed setter does not keep later ones
    // from running; for OK, invalid argument, OK the result is invalid argument.
    for (const int status : statuses) {
        if (status != FIDO_OK)
            return status;
    }
    return FIDO_OK;
}

} // namespace

// The lambda reads m_library when it is called, not here where it is still null; open() sets it
// before calling the opener.
Fido2HidDevice::Fido2HidDevice()
    : Fido2HidDevice([this](fido_dev_t *device) { return openFirstPluggedKey(*m_library, device); })
{ }

Fido2HidDevice::Fido2HidDevice(Opener opener, LibraryLoading loadLibrary)
    : m_opener(std::move(opener))
    , m_loadLibrary(loadLibrary)
{ }

Fido2HidDevice::~Fido2HidDevice()
{
    // Either flag or handle being set implies a loaded library. The key is closed before its
    // handle is freed.
    const std::lock_guard lock(m_mutex);
    if (m_isOpen)
        m_library->fido_dev_close(m_device);
    if (m_device)
        m_library->fido_dev_free(&m_device);
}

Fido2Result<Fido2KeyInfo> Fido2HidDevice::open()
{
    const std::lock_guard lock(m_mutex);
    if (!m_library)
        m_library = &m_loadLibrary();
    if (!m_library->loaded())
        return failure<Fido2KeyInfo>(fido2LibraryMissing);
    const Fido2Library &fido = *m_library;
    // The handle survives a failed opening, so a caller polling for a key reuses one handle across
    // its calls.
    if (!m_device)
        m_device = fido.fido_dev_new();
    if (const int status = m_opener(m_device); status != FIDO_OK)
        return failure<Fido2KeyInfo>(status);
    // Set before the protocol check, so that a key refused below is still closed by the
    // destructor.
    m_isOpen = true;
    // A key that speaks only the older U2F protocol cannot hold a discoverable credential.
    if (!fido.fido_dev_is_fido2(m_device))
        return failure<Fido2KeyInfo>(FIDO_ERR_UNSUPPORTED_OPTION);
    fido.fido_dev_set_timeout(m_device, ioLimitMilliseconds);
    return {FIDO_OK,
            Fido2KeyInfo {fido.fido_dev_has_pin(m_device), fido.fido_dev_has_uv(m_device)}};
}

Fido2Result<Fido2MadeCredential>
Fido2HidDevice::makeCredential(const Fido2CredentialRequest &request, const QByteArray &pin)
{
    const Fido2Library &fido = *m_library;
    const std::unique_ptr<fido_cred_t, CredentialRelease> credential(fido.fido_cred_new(),
                                                                     CredentialRelease {fido});
    auto *made = credential.get();
    // Named locals keep the UTF-8 bytes alive while the setters read them through raw pointers.
    const QByteArray relyingParty = request.relyingPartyId.toUtf8();
    const QByteArray userName = request.userName.toUtf8();
    const QByteArray displayName = request.userDisplayName.toUtf8();
    int status = firstFailure({
            fido.fido_cred_set_type(made, COSE_ES256),
            fido.fido_cred_set_clientdata_hash(made, hidBytesOf(request.clientDataHash),
                                               size_t(request.clientDataHash.size())),
            fido.fido_cred_set_rp(made, relyingParty.constData(), nullptr),
            fido.fido_cred_set_user(made, hidBytesOf(request.userId), size_t(request.userId.size()),
                                    userName.constData(), displayName.constData(), nullptr),
            fido.fido_cred_set_rk(made, FIDO_OPT_TRUE),
            fido.fido_cred_set_uv(made, FIDO_OPT_TRUE),
    });
    // After a failure the remaining ids are passed over and the first bad status is kept.
    for (const QByteArray &excluded : request.excludedCredentialIds) {
        if (status == FIDO_OK)
            status = fido.fido_cred_exclude(made, hidBytesOf(excluded), size_t(excluded.size()));
    }
    if (status == FIDO_OK)
        status = fido.fido_dev_make_cred(m_device, made, pinOrNone(pin));
    if (status != FIDO_OK)
        return failure<Fido2MadeCredential>(status);
    return {FIDO_OK,
            Fido2MadeCredential {copied(fido.fido_cred_id_ptr(made), fido.fido_cred_id_len(made)),
                                 copied(fido.fido_cred_authdata_raw_ptr(made),
                                        fido.fido_cred_authdata_raw_len(made))}};
}

Fido2Result<Fido2Assertion> Fido2HidDevice::getAssertion(const Fido2AssertionRequest &request,
                                                         const QByteArray &pin)
{
    const Fido2Library &fido = *m_library;
    const std::unique_ptr<fido_assert_t, AssertionRelease> assertion(fido.fido_assert_new(),
                                                                     AssertionRelease {fido});
    auto *signing = assertion.get();
    const QByteArray relyingParty = request.relyingPartyId.toUtf8();
    int status = firstFailure({
            fido.fido_assert_set_clientdata_hash(signing, hidBytesOf(request.clientDataHash),
                                                 size_t(request.clientDataHash.size())),
            fido.fido_assert_set_rp(signing, relyingParty.constData()),
            fido.fido_assert_set_uv(signing, FIDO_OPT_TRUE),
    });
    if (status == FIDO_OK)
        status = fido.fido_dev_get_assert(m_device, signing, pinOrNone(pin));
    // A success with no assertions would leave nothing at index 0 to read, so it is turned into an
    // error here.
    if (status == FIDO_OK && fido.fido_assert_count(signing) == 0)
        status = FIDO_ERR_NO_CREDENTIALS;
    if (status != FIDO_OK)
        return failure<Fido2Assertion>(status);

    // A key holding several passkeys of the relying party answers with all of them, the most
    // recently made first; that one signs the user in.
    const auto authenticatorData = fido2ByteStringContent(copied(
            fido.fido_assert_authdata_ptr(signing, 0), fido.fido_assert_authdata_len(signing, 0)));
    // Unlike the raw data of a new credential, this arrives wrapped as a CBOR byte string: 37
    // bytes come as 0x58 0x25 and then the 37, and only those 37 are handed on.
    if (!authenticatorData)
        return failure<Fido2Assertion>(FIDO_ERR_RX_INVALID_CBOR);
    return {FIDO_OK,
            Fido2Assertion {copied(fido.fido_assert_id_ptr(signing, 0),
                                   fido.fido_assert_id_len(signing, 0)),
                            *authenticatorData,
                            copied(fido.fido_assert_sig_ptr(signing, 0),
                                   fido.fido_assert_sig_len(signing, 0)),
                            copied(fido.fido_assert_user_id_ptr(signing, 0),
                                   fido.fido_assert_user_id_len(signing, 0))}};
}

void Fido2HidDevice::cancel()
{
    const std::lock_guard lock(m_mutex);
    if (m_isOpen)
        m_library->fido_dev_cancel(m_device);
}
