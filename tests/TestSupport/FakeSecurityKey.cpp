/*
 * Plays a CTAP2 security key in memory, which libfido2 drives through I/O hooks instead of a USB
 * device. Opening a device looks the key up by path in a static registry and yields a connection.
 * Each report written there is joined into a message, dispatched and, unless a touch is awaited,
 * answered within the same write; the answer is cut into reports that the read hook takes from the
 * connection's queue. One mutex per key guards what the connections share and what tests observe.
 * With a PIN set, key agreement, then PIN token, must precede the requests that need verification.
 */
#include "TestSupport/FakeSecurityKey.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <cbor.h>
#include <fido.h>
#include <fido/es256.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

namespace {

// CTAPHID: reports of 64 bytes, each starting with the channel; the first report of a message
// has the command (with the top bit set) and the length, the next ones a sequence number.
namespace Hid {
// A first report spends 7 bytes on channel (4), command (1) and length (2), leaving 57; a later
// one spends 5 on channel and sequence number, leaving 59. A message of 100 bytes so takes two
// reports, 57 and 43.
constexpr qsizetype reportSize = 64;
constexpr qsizetype firstPayload = reportSize - 7;
constexpr qsizetype nextPayload = reportSize - 5;
constexpr std::uint8_t firstFrame = 0x80;
// Kept without the top bit: send() sets it and receive() masks it off, so cbor (0x10) travels as
// 0x90.
constexpr std::uint8_t init = 0x06, cbor = 0x10, cancel = 0x11, keepAlive = 0x3b, error = 0x3f;
constexpr std::uint8_t invalidCommand = 0x01;
// Told in the answer to init. The CBOR bit makes libfido2 treat the device as FIDO2 and ask it for
// getInfo while opening.
constexpr std::uint8_t capabilityCbor = 0x04, capabilityNoU2f = 0x08;
constexpr std::uint8_t userPresenceNeeded = 0x02;
} // namespace Hid

namespace Ctap {
// The first byte of a request; the CBOR parameters follow it.
constexpr std::uint8_t makeCredential = 0x01, getAssertion = 0x02, getInfo = 0x04, clientPin = 0x06;
constexpr int getKeyAgreement = 0x02, getPinToken = 0x05;
// The first byte of an answer. Success being zero lets verification() return a status that tests
// false when there is no refusal.
constexpr std::uint8_t ok = 0x00, invalidCommand = 0x01, invalidCbor = 0x12,
                       missingParameter = 0x14, credentialExcluded = 0x19,
                       unsupportedAlgorithm = 0x26, keepAliveCancel = 0x2d, noCredentials = 0x2e,
                       pinInvalid = 0x31, pinAuthInvalid = 0x33, pinNotSet = 0x35,
                       pinRequired = 0x36, invalidSubcommand = 0x3e;
} // namespace Ctap

// Flags of the authenticator data.
constexpr std::uint8_t userPresent = 0x01, userVerified = 0x04, attestedCredential = 0x40;
// COSE algorithms.
constexpr int es256 = -7, ecdhEsHkdf256 = -25;

// Must be 16 bytes long, as the authenticator data has a field of that fixed width for it.
const QByteArray aaguid = QByteArray::fromHex("f1d0f1d0f1d0f1d0f1d0f1d0f1d0f1d0");
// Every connection is given this same channel. They don't mix, because each has its own queue and
// its own partly received message.
const QByteArray assignedChannel = QByteArray::fromHex("0c0ffee0");

// Borrows the array's storage: the pointer holds only while the array lives unchanged.
const unsigned char *fakeSecurityKeyBytesOf(const QByteArray &fakeSecurityKeyBytes)
{
    return reinterpret_cast<const unsigned char *>(fakeSecurityKeyBytes.constData());
}

QByteArray fakeSecurityKeySha256(const QByteArray &fakeSecurityKeyBytes)
{
    return QCryptographicHash::hash(fakeSecurityKeyBytes, QCryptographicHash::Sha256);
}

QByteArray randomBytes(qsizetype size)
{
    // Left uninitialised because the loop writes every byte.
    QByteArray fakeSecurityKeyBytes(size, Qt::Uninitialized);
    for (char &byte : fakeSecurityKeyBytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return fakeSecurityKeyBytes;
}

QByteArray bigEndian(quint32 value, int size)
{
    QByteArray fakeSecurityKeyBytes;
    // Starts at the highest byte wanted: 300 in two bytes gives shifts 8 and 0, so 0x01 then 0x2c.
    // Bits above the given size are dropped.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        fakeSecurityKeyBytes.append(char((value >> shift) & 0xff));
    return fakeSecurityKeyBytes;
}

// CBOR, through libcbor.

struct CborRelease
{
    // Gives up one reference; libcbor frees the item, and what it contains, when the last one
    // goes.
    void operator()(cbor_item_t *item) const { cbor_decref(&item); }
};
using Cbor = std::unique_ptr<cbor_item_t, CborRelease>;

// In the narrowest width, as libfido2 reads map keys only in it.
cbor_item_t *cborInteger(int value)
{
    // CBOR stores a negative n as -1 - n, so -7 is held as 6 and -25 as 24. One byte reaches down
    // to -256.
    if (value < 0)
        return cbor_build_negint8(std::uint8_t(-1 - value));
    // 1200, the message size in getInfo, needs the 16-bit form; values up to 255 take the 8-bit
    // one. Nothing above 65535 fits.
    return value <= 0xff ? cbor_build_uint8(std::uint8_t(value))
                         : cbor_build_uint16(std::uint16_t(value));
}

cbor_item_t *cborBytes(const QByteArray &fakeSecurityKeyBytes)
{
    // libcbor copies the bytes, so the array may go away afterwards.
    return cbor_build_bytestring(fakeSecurityKeyBytesOf(fakeSecurityKeyBytes),
                                 size_t(fakeSecurityKeyBytes.size()));
}

// Takes the items.
cbor_item_t *cborMap(const std::vector<std::pair<cbor_item_t *, cbor_item_t *>> &pairs)
{
    // A definite map has room for exactly these pairs and keeps their order, so callers must list
    // keys in CTAP2's canonical order themselves.
    cbor_item_t *map = cbor_new_definite_map(pairs.size());
    // Adding a pair takes a reference of its own. cbor_move gives up the builder's, which leaves
    // the map as sole owner; without it each item would leak.
    for (const auto &[key, value] : pairs)
        cbor_map_add(map, cbor_pair {cbor_move(key), cbor_move(value)});
    return map;
}

// Takes the items.
cbor_item_t *cborArray(const std::vector<cbor_item_t *> &items)
{
    // Sized and filled as in cborMap, with the array ending as sole owner of its items.
    cbor_item_t *array = cbor_new_definite_array(items.size());
    for (cbor_item_t *item : items)
        cbor_array_push(array, cbor_move(item));
    return array;
}

// Takes the item.
QByteArray serialized(cbor_item_t *item)
{
    // Releases the whole tree on return, which is how the callers' freshly built maps are freed.
    const Cbor owned(item);
    unsigned char *buffer = nullptr;
    size_t capacity = 0;
    const size_t length = cbor_serialize_alloc(owned.get(), &buffer, &capacity);
    // Copied out first, since the buffer libcbor allocated is freed on the next line.
    QByteArray fakeSecurityKeyBytes(reinterpret_cast<const char *>(buffer), qsizetype(length));
    std::free(buffer);
    return fakeSecurityKeyBytes;
}

// Undoes cborInteger: a stored 6 in a negative item reads as -7. An absent item or one of another
// type gives none, so callers need no check before.
std::optional<int> integer(const cbor_item_t *item)
{
    if (item && cbor_isa_uint(item))
        return int(cbor_get_int(item));
    if (item && cbor_isa_negint(item))
        return -1 - int(cbor_get_int(item));
    return std::nullopt;
}

std::string text(const cbor_item_t *item)
{
    // An indefinite string is held in chunks and has no single buffer to read. It gives an empty
    // string, as an absent item does, and callers treat that as missing.
    if (!item || !cbor_isa_string(item) || !cbor_string_is_definite(item))
        return {};
    return std::string(reinterpret_cast<const char *>(cbor_string_handle(item)),
                       cbor_string_length(item));
}

QByteArray fakeSecurityKeyBytes(const cbor_item_t *item)
{
    // The same rule as text(): absent, of another type or in chunks all read as empty.
    if (!item || !cbor_isa_bytestring(item) || !cbor_bytestring_is_definite(item))
        return {};
    return QByteArray(reinterpret_cast<const char *>(cbor_bytestring_handle(item)),
                      qsizetype(cbor_bytestring_length(item)));
}

// The member of a map under an integer key, or none.
const cbor_item_t *member(const cbor_item_t *map, int key)
{
    // Accepting null lets lookups be nested, as in member(member(parameters, 2), "id"): a missing
    // outer member makes the inner one missing too.
    if (!map || !cbor_isa_map(map))
        return nullptr;
    const cbor_pair *pairs = cbor_map_handle(map);
    for (size_t index = 0; index < cbor_map_size(map); ++index) {
        // A key that is no integer gives none, which equals no number, so text keys are passed
        // over. With duplicate keys the first wins.
        if (integer(pairs[index].key) == key)
            return pairs[index].value;
    }
    return nullptr;
}

// The member of a map under a text key, or none.
const cbor_item_t *member(const cbor_item_t *map, std::string_view key)
{
    if (!map || !cbor_isa_map(map))
        return nullptr;
    const cbor_pair *pairs = cbor_map_handle(map);
    for (size_t index = 0; index < cbor_map_size(map); ++index) {
        // The result, like that of the integer overload, points into the map and is valid while
        // the request's root item lives.
        if (text(pairs[index].key) == key)
            return pairs[index].value;
    }
    return nullptr;
}

std::vector<const cbor_item_t *> elements(const cbor_item_t *array)
{
    // An absent list has no elements: an exclude list left out excludes nothing, while a missing
    // list of algorithms offers none and is refused.
    if (!array || !cbor_isa_array(array))
        return {};
    return {cbor_array_handle(array), cbor_array_handle(array) + cbor_array_size(array)};
}

// P-256 keys, ECDSA, ECDH and AES, through OpenSSL.

struct KeyRelease
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
using EcKey = std::unique_ptr<EVP_PKEY, KeyRelease>;

EcKey newEcKey()
{
    // A new pair at each call; null if OpenSSL can't make one.
    return EcKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

// The COSE form of the public key: the point's coordinates, under the given algorithm.
cbor_item_t *coseKey(EVP_PKEY *key, int algorithm)
{
    // Room for an uncompressed P-256 point: one format byte, then 32 bytes each of x and y.
    std::array<unsigned char, 65> point {};
    size_t length = 0;
    EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size(),
                                    &length);
    const QByteArray uncompressed(reinterpret_cast<const char *>(point.data()), qsizetype(length));
    // COSE labels: 1 is the key type (2, an elliptic curve with both coordinates), 3 the
    // algorithm, -1 the curve (1 is P-256), -2 is x and -3 is y. The coordinates start at offsets
    // 1 and 33, past the format byte.
    return cborMap({{cborInteger(1), cborInteger(2)},
                    {cborInteger(3), cborInteger(algorithm)},
                    {cborInteger(-1), cborInteger(1)},
                    {cborInteger(-2), cborBytes(uncompressed.mid(1, 32))},
                    {cborInteger(-3), cborBytes(uncompressed.mid(33, 32))}});
}

// ECDSA over SHA-256 of the message, DER-encoded.
QByteArray signature(EVP_PKEY *key, const QByteArray &message)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
    size_t length = 0;
    // The call without a buffer yields the greatest length a signature can have, which sizes the
    // array below.
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key) != 1
        || EVP_DigestSign(context.get(), nullptr, &length, fakeSecurityKeyBytesOf(message),
                          size_t(message.size()))
                != 1)
        return {};
    QByteArray der(qsizetype(length), Qt::Uninitialized);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(der.data()), &length,
                       fakeSecurityKeyBytesOf(message), size_t(message.size()))
        != 1)
        return {};
    // DER drops and adds leading bytes of its two integers, so the real signature is often shorter
    // than that bound. Left-over bytes would spoil it.
    der.truncate(qsizetype(length));
    return der;
}

// PIN protocol one's shared secret: SHA-256 of the x coordinate of the ECDH point of our key and
// the platform's (a COSE key).
QByteArray sharedSecret(EVP_PKEY *ours, const cbor_item_t *platformKey)
{
    // libfido2 takes a raw key as x then y, 64 bytes. A key lacking a coordinate gives a shorter
    // array, is turned down, and leaves the peer null.
    const QByteArray point = fakeSecurityKeyBytes(member(platformKey, -2))
            + fakeSecurityKeyBytes(member(platformKey, -3));
    es256_pk_t *platform = es256_pk_new();
    const EcKey peer(
            es256_pk_from_ptr(platform, fakeSecurityKeyBytesOf(point), size_t(point.size()))
                            == FIDO_OK
                    ? es256_pk_to_EVP_PKEY(platform)
                    : nullptr);
    // The OpenSSL key made above has its own copy of the point, so the libfido2 form can go.
    es256_pk_free(&platform);
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new(ours, nullptr), EVP_PKEY_CTX_free);
    size_t length = 0;
    // The peer is checked before it is used. Any failure returns an empty secret, which aes256Cbc
    // then refuses for its size.
    if (!peer || EVP_PKEY_derive_init(context.get()) != 1
        || EVP_PKEY_derive_set_peer(context.get(), peer.get()) != 1
        || EVP_PKEY_derive(context.get(), nullptr, &length) != 1)
        return {};
    QByteArray x(qsizetype(length), Qt::Uninitialized);
    if (EVP_PKEY_derive(context.get(), reinterpret_cast<unsigned char *>(x.data()), &length) != 1)
        return {};
    // The 32 bytes of the hash are exactly the key size aes256Cbc asks for.
    return fakeSecurityKeySha256(x);
}

// AES-256-CBC with a zero IV and no padding, as PIN protocol one has it.
QByteArray aes256Cbc(bool encrypt, const QByteArray &key, const QByteArray &input)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
            EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const std::array<unsigned char, 16> iv {};
    // One block more than the input, the most a cipher update may write; the excess is cut off at
    // the end.
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int last = 0;
    // The size check comes first, as OpenSSL would read 32 bytes whatever the array holds. Without
    // padding, input that is no multiple of 16 bytes fails in the final step and gives an empty
    // result.
    if (key.size() != 32
        || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, fakeSecurityKeyBytesOf(key),
                             iv.data(), encrypt ? 1 : 0)
                != 1
        || EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1
        || EVP_CipherUpdate(context.get(), out, &written, fakeSecurityKeyBytesOf(input),
                            int(input.size()))
                != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return {};
    output.truncate(written + last);
    return output;
}

QByteArray status(std::uint8_t code)
{
    return QByteArray(1, char(code));
}

// Takes the map.
QByteArray success(cbor_item_t *map)
{
    // The status byte goes in front of the CBOR; a refusal is the status byte alone.
    return status(Ctap::ok) + serialized(map);
}

} // namespace

// The state and protocol of one key. The registry and every connection hold its plain address, so
// it must stay in place and outlive the connections opened on it.
class FakeSecurityKey::Authenticator
{
public:
    explicit Authenticator(Settings settings)
        : m_settings(std::move(settings))
    {
        const std::lock_guard lock(s_registryMutex);
        // The counter only grows, so a path is not used twice in a process and an old opener can't
        // reach a newer key.
        m_path = "fake-security-key-" + std::to_string(++s_keysMade);
        s_registry.emplace(m_path, this);
    }
    ~Authenticator()
    {
        // Once erased, the key can't be opened any more. Taking the lock also waits for an open()
        // that has already found it.
        const std::lock_guard lock(s_registryMutex);
        s_registry.erase(m_path);
    }

    Fido2HidDevice::Opener opener() const
    {
        // Captures the path by value and not the key, so an opener kept after the key is gone
        // fails to open instead of using a dead object.
        return [path = m_path](fido_dev_t *device) {
            static constexpr fido_dev_io_t io {&open, &close, &read, &write};
            // The hooks must be set before fido_dev_open, which calls open() with the path and
            // then exchanges init and getInfo over them.
            if (const int status = fido_dev_set_io_functions(device, &io); status != FIDO_OK)
                return status;
            return fido_dev_open(device, path.c_str());
        };
    }

    // What a test reads of the key.
    struct Observed
    {
        bool open = false;
        bool waitingForTouch = false;
        int cancels = 0;
        QList<QByteArray> clientDataHashes;
    };

    Observed observed() const
    {
        // One lock for all four values, so a snapshot is consistent. The public accessors each
        // take their own, so two of them in a row may see different moments.
        const std::lock_guard lock(m_mutex);
        return {m_connections > 0, m_waitingForTouch != nullptr, m_cancels, m_clientDataHashes};
    }

private:
    struct Credential
    {
        // Looked up together with the relying party, since an id counts only for the party it was
        // made for.
        QByteArray id;
        std::string relyingParty;
        // Returned with an assertion, where the client reads it as the user handle.
        QByteArray userId;
        std::string userName;
        EcKey key;
    };

    // A message arriving in reports.
    struct Incoming
    {
        QByteArray channel;
        std::uint8_t command;
        // The length announced in the first report; the message is complete when the payload
        // reaches it.
        qsizetype length;
        QByteArray payload;
        // The number the next report must carry, counted from zero.
        std::uint8_t sequence = 0;
    };

    // One opening of the key by libfido2, its handle: the message arriving, the reports waiting
    // to be read.
    struct Connection
    {
        Authenticator *key;
        std::optional<Incoming> incoming;
        // Read from the front, so reports leave in the order send() queued them.
        std::deque<QByteArray> outgoing;
    };

    // libfido2's I/O hooks.
    static void *open(const char *path)
    {
        // Held until the connection is counted, so the key can't be destroyed between being found
        // and being used. The registry's mutex is taken before the key's, and an added path must
        // keep that order to avoid a deadlock.
        const std::lock_guard registryLock(s_registryMutex);
        const auto found = s_registry.find(path);
        // Null tells libfido2 that the device could not be opened.
        if (found == s_registry.end())
            return nullptr;
        Authenticator *key = found->second;
        const std::lock_guard lock(key->m_mutex);
        ++key->m_connections;
        // libfido2 keeps this as its handle and gives it back to close(), which deletes it.
        return new Connection {key, std::nullopt, {}};
    }
    static void close(void *handle)
    {
        // Declared before the lock, so the connection is deleted after the mutex is released.
        const std::unique_ptr<Connection> connection(static_cast<Connection *>(handle));
        Authenticator *key = connection->key;
        const std::lock_guard lock(key->m_mutex);
        --key->m_connections;
        // Otherwise the key would go on reporting a wait for touch on a connection that no longer
        // exists.
        if (key->m_waitingForTouch == connection.get())
            key->m_waitingForTouch = nullptr;
    }
    static int read(void *handle, unsigned char *report, size_t size, int milliseconds)
    {
        auto *connection = static_cast<Connection *>(handle);
        Authenticator *key = connection->key;
        // The wait releases the mutex while it sleeps, so a cancel written from another thread can
        // get in and queue the answer this read is waiting for.
        std::unique_lock lock(key->m_mutex);
        const auto ready = [connection] {
            return !connection->outgoing.empty();
        };
        // A negative time waits without limit. Otherwise -1 is returned when no report came in
        // time, zero milliseconds being a plain look at the queue.
        if (milliseconds < 0)
            key->m_sent.wait(lock, ready);
        else if (!key->m_sent.wait_for(lock, std::chrono::milliseconds(milliseconds), ready))
            return -1;
        const QByteArray next = connection->outgoing.front();
        connection->outgoing.pop_front();
        const size_t length = std::min(size, size_t(next.size()));
        std::memcpy(report, next.constData(), length);
        return int(length);
    }
    // A report written has its report number (zero) first.
    static int write(void *handle, const unsigned char *report, size_t size)
    {
        auto *connection = static_cast<Connection *>(handle);
        // 65 bytes: the report number and a full report. Anything else is refused before it is
        // parsed.
        if (size != size_t(Hid::reportSize) + 1)
            return -1;
        const std::lock_guard lock(connection->key->m_mutex);
        // The request is handled inside the write, so any immediate answer is already queued when
        // libfido2 starts to read.
        connection->key->receive(
                *connection,
                QByteArray(reinterpret_cast<const char *>(report) + 1, Hid::reportSize));
        // The count includes the report number, as libfido2 compares it with what it passed.
        return int(size);
    }

    // Callers hold m_mutex from here on.

    void receive(Connection &connection, const QByteArray &report)
    {
        const QByteArray channel = report.first(4);
        const auto type = std::uint8_t(report[4]);
        std::optional<Incoming> &incoming = connection.incoming;
        if (type & Hid::firstFrame) {
            const std::uint8_t command = type & ~Hid::firstFrame;
            // Handled before the message in progress is touched, so a cancel leaves that one
            // intact. It gets no answer of its own; the request it ends does.
            if (command == Hid::cancel) {
                cancel(connection);
                return;
            }
            // Two bytes, high one first: 0x01 and 0x2c make 300. The casts keep bytes above 0x7f
            // from being read as negative.
            const qsizetype length
                    = (qsizetype(std::uint8_t(report[5])) << 8) | std::uint8_t(report[6]);
            // Replaces any unfinished message. Taking at most the announced length keeps the zero
            // padding of a short report out of the payload.
            incoming = Incoming {channel, command, length,
                                 report.mid(7, std::min(length, Hid::firstPayload))};
        } else if (incoming && incoming->channel == channel && incoming->sequence == type) {
            // Reached only for the expected channel and sequence number; other continuation
            // reports are ignored.
            ++incoming->sequence;
            // For a message of 100 bytes, 57 are there after the first report, so this takes
            // min(43, 59) = 43 and leaves the padding.
            incoming->payload += report.mid(
                    5, std::min(incoming->length - incoming->payload.size(), Hid::nextPayload));
        }
        // Also true straight after a first report whose message fits in it, an empty one included.
        if (incoming && incoming->payload.size() == incoming->length) {
            // Cleared before handling, so the connection is ready for the next message.
            const Incoming message = *std::exchange(incoming, std::nullopt);
            handle(connection, message.channel, message.command, message.payload);
        }
    }

    void handle(Connection &connection, const QByteArray &channel, std::uint8_t command,
                const QByteArray &payload)
    {
        if (command == Hid::init) {
            // The protocol version, three numbers of the device version and the capabilities.
            const char version[] {2, 1, 0, 0, char(Hid::capabilityCbor | Hid::capabilityNoU2f)};
            // Echoes the 8-byte nonce, by which libfido2 knows the answer is its own, then gives
            // the channel for the requests to come: 17 bytes in all. It goes out on the channel
            // the request came from.
            send(connection, channel, Hid::init,
                 payload.first(8) + assignedChannel + QByteArray(version, sizeof version));
        } else if (command == Hid::cbor) {
            // An empty answer means the request waits for a touch. Nothing is sent now; cancel()
            // sends the final answer later.
            if (const QByteArray answer = ctap(connection, payload); !answer.isEmpty())
                send(connection, channel, Hid::cbor, answer);
        } else {
            send(connection, channel, Hid::error, QByteArray(1, char(Hid::invalidCommand)));
        }
    }

    void cancel(Connection &connection)
    {
        // Counts every cancel that arrives, even when no request is waiting.
        ++m_cancels;
        // Only the connection that waits can end the wait. The status goes out as a CBOR answer
        // because it answers the pending request.
        if (m_waitingForTouch == &connection) {
            m_waitingForTouch = nullptr;
            send(connection, assignedChannel, Hid::cbor, status(Ctap::keepAliveCancel));
        }
    }

    void send(Connection &connection, const QByteArray &channel, std::uint8_t command,
              const QByteArray &payload)
    {
        // Reports have a fixed size, so the unused end is filled with zeros; the receiver goes by
        // the length.
        const auto padded = [](const QByteArray &report) -> QByteArray {
            return report + QByteArray(Hid::reportSize - report.size(), '\0');
        };
        // An answer of 200 bytes leaves as four reports carrying 57, 59, 59 and 25 bytes, the last
        // three numbered 0, 1 and 2.
        connection.outgoing.push_back(padded(
                channel + char(Hid::firstFrame | command) + bigEndian(quint32(payload.size()), 2)
                + payload.first(std::min(payload.size(), Hid::firstPayload))));
        char sequence = 0;
        for (qsizetype sent = Hid::firstPayload; sent < payload.size(); sent += Hid::nextPayload)
            connection.outgoing.push_back(
                    padded(channel + sequence++ + payload.mid(sent, Hid::nextPayload)));
        // All connections share this condition, so every reader is woken and checks its own queue;
        // waking just one could pick a reader with nothing to read.
        m_sent.notify_all();
    }

    // The answer to a CTAP2 request: its status, then its CBOR. Empty while the key waits for a
    // touch.
    QByteArray ctap(Connection &connection, const QByteArray &request)
    {
        cbor_load_result loaded {};
        // Owns the parsed parameters until the answer is built; the handlers below borrow from it.
        // A request of one byte, such as getInfo, has no parameters.
        const Cbor parameters(request.size() > 1 ? cbor_load(fakeSecurityKeyBytesOf(request) + 1,
                                                             size_t(request.size() - 1), &loaded)
                                                 : nullptr);
        // Tells CBOR that could not be parsed from parameters that were not sent, as both leave a
        // null pointer.
        if (request.size() > 1 && !parameters)
            return status(Ctap::invalidCbor);
        // An empty request counts as command 0, which no case takes, and ends as an invalid
        // command.
        switch (request.isEmpty() ? 0 : std::uint8_t(request[0])) {
        case Ctap::getInfo:
            return getInfo();
        case Ctap::makeCredential:
            return makeCredential(connection, parameters.get());
        case Ctap::getAssertion:
            return getAssertion(connection, parameters.get());
        case Ctap::clientPin:
            return clientPin(parameters.get());
        default:
            return status(Ctap::invalidCommand);
        }
    }

    QByteArray getInfo() const
    {
        // In CTAP2's canonical order, which libfido2 insists on: shorter keys first.
        std::vector<std::pair<cbor_item_t *, cbor_item_t *>> options {
                {cbor_build_string("rk"), cbor_build_bool(true)},
                {cbor_build_string("up"), cbor_build_bool(true)},
        };
        // Without a PIN the key claims to verify its user by itself, which matches verification()
        // accepting such requests without a MAC.
        if (!m_settings.pin)
            options.emplace_back(cbor_build_string("uv"), cbor_build_bool(true));
        // False says that the key supports a PIN but has none set.
        options.emplace_back(cbor_build_string("clientPin"),
                             cbor_build_bool(m_settings.pin.has_value()));
        // CTAP2's numbers for the versions, the AAGUID, the options, the largest message size and
        // the PIN protocols.
        return success(cborMap({
                {cborInteger(1), cborArray({cbor_build_string("FIDO_2_0")})},
                {cborInteger(3), cborBytes(aaguid)},
                {cborInteger(4), cborMap(options)},
                {cborInteger(5), cborInteger(1200)},
                {cborInteger(6), cborArray({cborInteger(1)})},
        }));
    }

    QByteArray makeCredential(Connection &connection, const cbor_item_t *parameters)
    {
        const QByteArray clientDataHash = fakeSecurityKeyBytes(member(parameters, 1));
        const std::string relyingParty = text(member(member(parameters, 2), "id"));
        const cbor_item_t *user = member(parameters, 3);
        // All checks come before the touch and before anything is stored, so a refused request
        // leaves no credential behind.
        if (clientDataHash.size() != 32 || relyingParty.empty()
            || fakeSecurityKeyBytes(member(user, "id")).isEmpty())
            return status(Ctap::missingParameter);
        const auto credentialParameters = elements(member(parameters, 4));
        // One ES256 entry anywhere in the list is enough; an empty list is refused.
        if (std::none_of(credentialParameters.begin(), credentialParameters.end(),
                         [](const cbor_item_t *offered) {
                             return integer(member(offered, "alg")) == es256;
                         }))
            return status(Ctap::unsupportedAlgorithm);
        // Comes before verification, so an excluded credential is reported even when the request
        // has no PIN proof.
        for (const cbor_item_t *excluded : elements(member(parameters, 5))) {
            if (holds(relyingParty, fakeSecurityKeyBytes(member(excluded, "id"))))
                return status(Ctap::credentialExcluded);
        }
        if (const std::uint8_t refusal = verification(member(parameters, 8), clientDataHash))
            return status(refusal);
        // While it waits, the request is dropped here: nothing resumes it, no credential is made,
        // and it ends by a cancel or by closing.
        if (!touched(connection))
            return {};

        Credential made {randomBytes(16), relyingParty, fakeSecurityKeyBytes(member(user, "id")),
                         text(member(user, "name")), newEcKey()};
        // Laid out as WebAuthn has it: 37 bytes from authenticatorDataFor, 16 of AAGUID, 2 of id
        // length, the id from offset 55, then the COSE key.
        const QByteArray authenticatorData
                = authenticatorDataFor(relyingParty,
                                       userPresent | userVerified | attestedCredential)
                + aaguid + bigEndian(quint32(made.id.size()), 2) + made.id
                + serialized(coseKey(made.key.get(), es256));
        // Self attestation, signed by the new credential itself.
        const QByteArray attestation
                = signature(made.key.get(), authenticatorData + clientDataHash);
        // Last use of the credential here: the move takes its key away, so the signature above
        // must be made first.
        m_credentials.push_back(std::move(made));
        // Noted once the request has passed every check and the touch, so refused and waiting
        // requests don't appear.
        m_clientDataHashes.append(clientDataHash);
        // 1 is the attestation format, 2 the authenticator data and 3 the attestation statement.
        return success(cborMap({
                {cborInteger(1), cbor_build_string("packed")},
                {cborInteger(2), cborBytes(authenticatorData)},
                {cborInteger(3),
                 cborMap({{cbor_build_string("alg"), cborInteger(es256)},
                          {cbor_build_string("sig"), cborBytes(attestation)}})},
        }));
    }

    QByteArray getAssertion(Connection &connection, const cbor_item_t *parameters)
    {
        const std::string relyingParty = text(member(parameters, 1));
        const QByteArray clientDataHash = fakeSecurityKeyBytes(member(parameters, 2));
        if (relyingParty.empty() || clientDataHash.size() != 32)
            return status(Ctap::missingParameter);
        // Searches from the end, so the credential made last for the relying party answers.
        const auto newest = std::find_if(
                m_credentials.rbegin(), m_credentials.rend(),
                [&](const Credential &held) { return held.relyingParty == relyingParty; });
        // Comes before the PIN check, so a party without credentials learns that and isn't asked
        // for a PIN.
        if (newest == m_credentials.rend())
            return status(Ctap::noCredentials);
        if (const std::uint8_t refusal = verification(member(parameters, 6), clientDataHash))
            return status(refusal);
        if (!touched(connection))
            return {};

        // No attested credential this time, so the data is just the 37 bytes.
        const QByteArray authenticatorData
                = authenticatorDataFor(relyingParty, userPresent | userVerified);
        QByteArray signedData;
        // The two dishonest ways still give well-formed signatures, so a client notices them only
        // by verifying against the credential's public key.
        switch (m_settings.signing) {
        case Signing::honestly:
            signedData = signature(newest->key.get(), authenticatorData + clientDataHash);
            break;
        case Signing::overAnotherHash:
            // The right key over the wrong data: the hash is not that of the request.
            signedData = signature(newest->key.get(),
                                   authenticatorData + fakeSecurityKeySha256("another"));
            break;
        case Signing::withAnotherKey:
            // The right data under a key made for this one signature and then dropped.
            signedData = signature(newEcKey().get(), authenticatorData + clientDataHash);
            break;
        }
        // The hash the request carried, whatever was actually signed.
        m_clientDataHashes.append(clientDataHash);
        return success(cborMap({
                {cborInteger(1),
                 cborMap({{cbor_build_string("id"), cborBytes(newest->id)},
                          {cbor_build_string("type"), cbor_build_string("public-key")}})},
                {cborInteger(2), cborBytes(authenticatorData)},
                {cborInteger(3), cborBytes(signedData)},
                {cborInteger(4),
                 cborMap({{cbor_build_string("id"), cborBytes(newest->userId)},
                          {cbor_build_string("name"),
                           cbor_build_string(newest->userName.c_str())}})},
        }));
    }

    QByteArray clientPin(const cbor_item_t *parameters)
    {
        // A missing subcommand counts as 0 and is refused as invalid.
        switch (integer(member(parameters, 2)).value_or(0)) {
        case Ctap::getKeyAgreement:
            // Made at the first request and then kept, since getPinToken must derive its secret
            // from the same key the platform was given.
            if (!m_agreementKey)
                m_agreementKey = newEcKey();
            return success(
                    cborMap({{cborInteger(1), coseKey(m_agreementKey.get(), ecdhEsHkdf256)}}));
        case Ctap::getPinToken: {
            if (!m_settings.pin)
                return status(Ctap::pinNotSet);
            // Without an earlier key agreement the secret is empty, the decryption gives nothing,
            // and the request ends as an invalid PIN.
            const QByteArray secret = m_agreementKey
                    ? sharedSecret(m_agreementKey.get(), member(parameters, 3))
                    : QByteArray();
            const QByteArray pinHash
                    = aes256Cbc(false, secret, fakeSecurityKeyBytes(member(parameters, 6)));
            // The platform sends the first 16 bytes of the PIN's SHA-256, encrypted. The check for
            // empty keeps a failed decryption apart from a real hash.
            if (pinHash.isEmpty() || pinHash != fakeSecurityKeySha256(*m_settings.pin).first(16))
                return status(Ctap::pinInvalid);
            // Replaces the earlier token, so a MAC made with the old one is refused from here on.
            m_pinToken = randomBytes(32);
            return success(
                    cborMap({{cborInteger(2), cborBytes(aes256Cbc(true, secret, m_pinToken))}}));
        }
        default:
            return status(Ctap::invalidSubcommand);
        }
    }

    // Zero when the request shows its user verified: by the MAC of the PIN token over the
    // client-data hash, or, on a key without a PIN, by the key itself. Else the refusal.
    std::uint8_t verification(const cbor_item_t *pinAuth, const QByteArray &clientDataHash) const
    {
        // Without a MAC the outcome depends on the PIN alone: required when one is set, fine when
        // none is.
        if (!pinAuth)
            return m_settings.pin ? Ctap::pinRequired : Ctap::ok;
        const QByteArray given = fakeSecurityKeyBytes(pinAuth);
        const QByteArray expected = QMessageAuthenticationCode::hash(clientDataHash, m_pinToken,
                                                                     QCryptographicHash::Sha256);
        // PIN protocol one sends the first 16 of the HMAC's 32 bytes; a longer matching start is
        // accepted too. Until a token has been issued, any MAC is refused.
        return !m_pinToken.isEmpty() && given.size() >= 16 && expected.startsWith(given)
                ? Ctap::ok
                : Ctap::pinAuthInvalid;
    }

    // Asks for the touch, as a key does while it waits for it; false when it waits until
    // cancelled.
    bool touched(Connection &connection)
    {
        // Sent even when the touch is given at once, so the keep-alive comes before the answer in
        // the queue and libfido2 reads past it.
        send(connection, assignedChannel, Hid::keepAlive,
             QByteArray(1, char(Hid::userPresenceNeeded)));
        // The connection is remembered so that cancel() and close() can tell whose wait to end.
        if (m_settings.waitsForTouch)
            m_waitingForTouch = &connection;
        return !m_settings.waitsForTouch;
    }

    bool holds(const std::string &relyingParty, const QByteArray &id) const
    {
        // Both must match: the same id under another relying party excludes nothing.
        return std::any_of(m_credentials.begin(), m_credentials.end(), [&](const Credential &held) {
            return held.relyingParty == relyingParty && held.id == id;
        });
    }

    QByteArray authenticatorDataFor(const std::string &relyingParty, std::uint8_t flags)
    {
        // The hash of the relying party's id (32 bytes), the flags (1) and the counter (4). The
        // counter is raised first, so it starts at 1, and it is shared by all credentials, growing
        // with each registration and assertion.
        return fakeSecurityKeySha256(QByteArray::fromStdString(relyingParty)) + char(flags)
                + bigEndian(++m_signatures, 4);
    }

    // Guards the registry and the counter of keys, which all keys of the process share.
    static inline std::mutex s_registryMutex;
    // The transparent comparison lets open() search by the C string libfido2 passes.
    static inline std::map<std::string, Authenticator *, std::less<>> s_registry;
    static inline int s_keysMade = 0;

    // Constant after construction.
    const Settings m_settings;
    std::string m_path;
    // Guards the state that connections and tests share; mutable so that observed() can lock it in
    // a const key.
    mutable std::mutex m_mutex;
    std::condition_variable m_sent;
    int m_connections = 0;
    // Compared with other connections but not dereferenced; null when no request waits.
    Connection *m_waitingForTouch = nullptr;
    // In the order they were made, which getAssertion relies on to find the newest.
    std::vector<Credential> m_credentials;
    EcKey m_agreementKey;
    // Empty until the platform has proved the PIN.
    QByteArray m_pinToken;
    quint32 m_signatures = 0;
    int m_cancels = 0;
    QList<QByteArray> m_clientDataHashes;
};

FakeSecurityKey::FakeSecurityKey(Settings settings)
    : m_authenticator(std::make_unique<Authenticator>(std::move(settings)))
{ }

// Defined here, where Authenticator is complete, as the unique_ptr needs that to delete it.
FakeSecurityKey::~FakeSecurityKey() = default;

Fido2HidDevice::Opener FakeSecurityKey::opener() const
{
    return m_authenticator->opener();
}

bool FakeSecurityKey::isOpen() const
{
    // True while at least one connection is open.
    return m_authenticator->observed().open;
}

bool FakeSecurityKey::isWaitingForTouch() const
{
    return m_authenticator->observed().waitingForTouch;
}

int FakeSecurityKey::cancels() const
{
    return m_authenticator->observed().cancels;
}

QList<QByteArray> FakeSecurityKey::clientDataHashes() const
{
    // A copy in the order the requests completed, registrations and assertions together.
    return m_authenticator->observed().clientDataHashes;
}

} // namespace TestSupport
