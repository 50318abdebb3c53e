#include "Services/PlatformPasskeyCeremony.h"

#include "Models/PasskeyCeremonyError.h"
#include "Networking/APIClient.h"
#include "Platform/Async.h"
#include "Platform/Base64Url.h"
#include "Platform/BuildInfo.h"
#include "Platform/Fido2Encoding.h"
#include "Platform/Fido2HidDevice.h"
#include "Platform/SecurityKeyPrompt.h"
#include "Platform/WorkerPool.h"
#include "Services/Fido2Failure.h"

#include <QCryptographicHash>

#include <fido.h>

#include <utility>

using namespace Qt::StringLiterals;

struct PlatformPasskeyCeremony::Operation
{
    explicit Operation(std::shared_ptr<Fido2Device> key)
        : device(std::move(key))
    { }

    // The key stops waiting first, so the worker thread is released; then the awaiting
    // coroutine resumes, synchronously, with Async::Cancelled.
    void end()
    {
        device->cancel();
        scope.cancel();
    }

    const std::shared_ptr<Fido2Device> device;
    Async::CancellationScope scope;
};

namespace {

// A failure of the ceremony itself, in this domain, as opposed to the key's.
const auto ceremonyDomain = u"pelfin.passkey"_s;
constexpr int relyingPartyMismatch = 1;

// A status of the key that ends the operation; turned into a PasskeyCeremonyError at its end.
struct KeyStatus
{
    int status;
};

// The PIN in one buffer, shared by the coroutine and the worker thread that hands it to the key,
// and wiped when the last of them lets it go.
struct PinBuffer
{
    PinBuffer() = default;
    explicit PinBuffer(QByteArray pin)
        : bytes(std::move(pin))
    { }
    PinBuffer(const PinBuffer &) = delete;
    PinBuffer &operator=(const PinBuffer &) = delete;
    ~PinBuffer() { bytes.fill('\0'); }

    QByteArray bytes;
};

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Ends the operation when one wait for the key outlasts the limit; forgotten when it goes.
class DeviceWaitLimit
{
public:
    template<typename Operation>
    DeviceWaitLimit(const std::shared_ptr<Operation> &operation, std::chrono::milliseconds limit,
                    const Async::Sleep &sleep)
    {
        expire(std::weak_ptr<Operation>(operation), limit, sleep, m_scope.token());
    }

private:
    template<typename Operation>
    static QCoro::Task<> expire(std::weak_ptr<Operation> operation, std::chrono::milliseconds limit,
                                Async::Sleep sleep, Async::CancellationToken token)
    {
        try {
            auto waiting = sleep(limit, token);
            co_await waiting;
        } catch (const Async::Cancelled &) {
            co_return;
        }
        if (const auto running = operation.lock())
            running->end();
    }

    Async::CancellationScope m_scope;
};

// Runs the blocking call on a worker thread and resumes on the main thread with its result, or
// with Async::Cancelled as soon as the operation ends; a late result is then dropped, and the
// device goes with the worker.
template<typename T, typename Operation>
QCoro::Task<Fido2Result<T>> onWorker(std::shared_ptr<Operation> operation,
                                     std::function<Fido2Result<T>(Fido2Device &)> call)
{
    auto waiting = Async::runBlocking(
            [device = operation->device, call = std::move(call)] { return call(*device); },
            operation->scope.token());
    co_return co_await waiting;
}

template<typename Operation>
QCoro::Task<std::shared_ptr<PinBuffer>> askForPin(std::shared_ptr<Operation> operation,
                                                  std::shared_ptr<SecurityKeyPrompt> prompt)
{
    auto asking = Async::withCancellation(prompt->askForPin(), operation->scope.token());
    std::optional<QByteArray> typed = co_await asking;
    // An empty PIN is no PIN: the key would only count it as a wrong one.
    if (!typed || typed->isEmpty())
        throw Async::Cancelled();
    co_return std::make_shared<PinBuffer>(std::move(*typed));
}

// The key verifies its user by itself but that failed for good: its PIN still can.
bool fallsBackToPin(int status)
{
    return status == FIDO_ERR_PIN_REQUIRED || status == FIDO_ERR_UV_BLOCKED;
}

} // namespace

PlatformPasskeyCeremony::PlatformPasskeyCeremony(Dependencies dependencies)
    : m_prompt(std::move(dependencies.prompt))
    , m_connect(dependencies.connect ? std::move(dependencies.connect)
                                     : [] { return std::make_shared<Fido2HidDevice>(); })
    , m_domain(dependencies.relyingPartyDomain.value_or(serviceDomain()))
    , m_deviceWaitLimit(dependencies.deviceWaitLimit)
    , m_waitOutLimit(std::move(dependencies.waitOutLimit))
    , m_keyPollInterval(dependencies.keyPollInterval)
{ }

PlatformPasskeyCeremony::~PlatformPasskeyCeremony()
{
    cancel();
}

QString PlatformPasskeyCeremony::serviceDomain()
{
    return APIClient::resolveWebAppOrigin(BuildInfo::isReleaseBuild).host();
}

QCoro::Task<PasskeyRegistration>
PlatformPasskeyCeremony::createPasskey(PasskeyCreationOptions options)
{
    const auto challenge = base64URLDecoded(options.challenge);
    const auto userId = base64URLDecoded(options.user.id);
    if (!challenge || !userId)
        throw PasskeyCeremonyError::malformedOptions();
    const QString relyingPartyId
            = relyingParty(options.rp ? options.rp->id : std::optional<QString>());

    QList<QByteArray> excluded;
    for (const auto &descriptor :
         options.excludeCredentials.value_or(QList<PasskeyCreationOptions::Descriptor>())) {
        if (const auto id = base64URLDecoded(descriptor.id))
            excluded.append(*id);
    }
    const QByteArray clientData
            = fido2ClientDataJSON(Fido2Ceremony::create, *challenge, relyingPartyId);
    const Fido2CredentialRequest request {
            .clientDataHash = sha256(clientData),
            .relyingPartyId = relyingPartyId,
            .userId = *userId,
            .userName = options.user.name,
            .userDisplayName = options.user.displayName.value_or(options.user.name),
            .excludedCredentialIds = excluded,
    };
    auto making
            = perform<Fido2MadeCredential>([request](Fido2Device &device, const QByteArray &pin) {
                  return device.makeCredential(request, pin);
              });
    const Fido2MadeCredential made = co_await making;
    if (made.credentialId.isEmpty() || made.authenticatorData.isEmpty())
        throw PasskeyCeremonyError::failed();
    co_return PasskeyRegistration {
            .credentialID = made.credentialId,
            .clientDataJSON = clientData,
            .attestationObject = fido2NoneAttestationObject(made.authenticatorData),
            .attachment = u"cross-platform"_s,
    };
}

QCoro::Task<PasskeyAssertion> PlatformPasskeyCeremony::assertPasskey(PasskeyRequestOptions options)
{
    const auto challenge = base64URLDecoded(options.challenge);
    if (!challenge)
        throw PasskeyCeremonyError::malformedOptions();
    const QString relyingPartyId = relyingParty(options.rpId);

    const QByteArray clientData
            = fido2ClientDataJSON(Fido2Ceremony::get, *challenge, relyingPartyId);
    const Fido2AssertionRequest request {.clientDataHash = sha256(clientData),
                                         .relyingPartyId = relyingPartyId};
    auto signing = perform<Fido2Assertion>([request](Fido2Device &device, const QByteArray &pin) {
        return device.getAssertion(request, pin);
    });
    const Fido2Assertion signature = co_await signing;
    if (signature.credentialId.isEmpty() || signature.authenticatorData.isEmpty()
        || signature.signature.isEmpty() || signature.userHandle.isEmpty())
        throw PasskeyCeremonyError::failed();
    co_return PasskeyAssertion {
            .credentialID = signature.credentialId,
            .clientDataJSON = clientData,
            .authenticatorData = signature.authenticatorData,
            .signature = signature.signature,
            .userHandle = signature.userHandle,
            .attachment = u"cross-platform"_s,
    };
}

void PlatformPasskeyCeremony::cancel()
{
    if (m_operation)
        m_operation->end();
}

template<typename T> QCoro::Task<T> PlatformPasskeyCeremony::perform(KeyCall<T> call)
{
    const auto operation = std::make_shared<Operation>(m_connect());
    // A caller left waiting on a replaced operation would wait for ever.
    if (const auto waiting = std::exchange(m_operation, operation))
        waiting->end();
    const auto prompt = m_prompt;

    std::optional<T> value;
    std::optional<PasskeyCeremonyError> error;
    try {
        auto running = runOnKey<T>(operation, std::move(call));
        value.emplace(co_await running);
    } catch (const Async::Cancelled &) {
        error = PasskeyCeremonyError::cancelled();
    } catch (const KeyStatus &key) {
        const PasskeyFailure failure = fido2Failure(key.status);
        failure.report();
        error = PasskeyCeremonyError::from(failure);
    }
    // A newer operation may hold the slot by now; the destructor, which ends this one, still
    // holds it.
    if (m_operation == operation)
        m_operation.reset();
    prompt->finished();
    if (error)
        throw *error;
    co_return std::move(*value);
}

template<typename T>
QCoro::Task<T> PlatformPasskeyCeremony::runOnKey(std::shared_ptr<Operation> operation,
                                                 KeyCall<T> call)
{
    auto finding = waitForKey(operation);
    const Fido2KeyInfo key = co_await finding;

    auto pin = std::make_shared<PinBuffer>();
    if (!key.hasBuiltInVerification) {
        if (!key.hasPin)
            throw KeyStatus {FIDO_ERR_PIN_NOT_SET};
        auto asking = askForPin(operation, m_prompt);
        pin = co_await asking;
    }
    for (;;) {
        m_prompt->askToTouchKey();
        const DeviceWaitLimit limit(operation, m_deviceWaitLimit, m_waitOutLimit);
        auto calling = onWorker<T>(operation, std::function([call, pin](Fido2Device &device) {
                                       return call(device, pin->bytes);
                                   }));
        Fido2Result<T> result = co_await calling;
        if (result.status == FIDO_OK)
            co_return std::move(*result.value);
        if (!fallsBackToPin(result.status) || !pin->bytes.isEmpty() || !key.hasPin)
            throw KeyStatus {result.status};
        auto asking = askForPin(operation, m_prompt);
        pin = co_await asking;
    }
}

QCoro::Task<Fido2KeyInfo> PlatformPasskeyCeremony::waitForKey(std::shared_ptr<Operation> operation)
{
    const std::function open = [](Fido2Device &device) {
        return device.open();
    };
    auto opening = onWorker<Fido2KeyInfo>(operation, open);
    Fido2Result<Fido2KeyInfo> opened = co_await opening;
    if (opened.status == FIDO_ERR_NOTFOUND) {
        // libfido2 tells nothing of keys arriving, so the ceremony looks again and again.
        m_prompt->askToInsertKey();
        const DeviceWaitLimit limit(operation, m_deviceWaitLimit, m_waitOutLimit);
        while (opened.status == FIDO_ERR_NOTFOUND) {
            auto pausing = Async::sleep(m_keyPollInterval, operation->scope.token());
            co_await pausing;
            auto reopening = onWorker<Fido2KeyInfo>(operation, open);
            opened = co_await reopening;
        }
    }
    if (opened.status != FIDO_OK)
        throw KeyStatus {opened.status};
    co_return *opened.value;
}

QString PlatformPasskeyCeremony::relyingParty(const std::optional<QString> &named) const
{
    if (!named || *named == m_domain)
        return m_domain;
    // A key would sign for whatever domain it is given: a service that names another one must
    // not get a credential of it through this application.
    const PasskeyFailure failure {
            .domain = ceremonyDomain,
            .code = relyingPartyMismatch,
            .reason = u"relying party "_s + *named + u" is not the service's domain "_s + m_domain,
            .kind = PasskeyFailureKind::notLinked,
    };
    failure.report();
    throw PasskeyCeremonyError::from(failure);
}
