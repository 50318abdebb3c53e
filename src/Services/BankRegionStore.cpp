#include "Services/BankRegionStore.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonBody.h"
#include "Platform/UserDefaults.h"
#include "Services/BankRegionServicing.h"

#include <atomic>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString storedListKey = u"bankRegionList"_s;

// Moved by every sign-out. A load notes it before it asks and drops its outcome when it moved, so
// that one user's list is neither remembered for the next user nor shown by a screen that
// outlived the session. Stores belong to screens, so the count is the process's, not a store's.
std::atomic<qint64> signOutGeneration = 0;

// A list that no longer decodes is passed over; the next successful load replaces it.
BankRegionStore::Phase rememberedPhase(const UserDefaults &defaults)
{
    const std::optional<QByteArray> data = defaults.data(storedListKey);
    if (!data)
        return BankRegionStore::Phase::loading();
    try {
        return BankRegionStore::Phase::loaded(Decoder::parse(*data).value<BankRegionList>());
    } catch (const DecodingError &) {
        return BankRegionStore::Phase::loading();
    }
}

} // namespace

BankRegionStore::BankRegionStore(std::shared_ptr<BankRegionServicing> service,
                                 UserDefaults *defaults)
    : m_service(std::move(service))
    , m_defaults(defaults)
    , m_phase(rememberedPhase(*defaults))
{ }

std::shared_ptr<BankRegionStore>
BankRegionStore::create(std::shared_ptr<BankRegionServicing> service, UserDefaults *defaults)
{
    return std::shared_ptr<BankRegionStore>(new BankRegionStore(std::move(service), defaults));
}

QCoro::Task<> BankRegionStore::load(Async::CancellationToken token)
{
    const auto self = shared_from_this();
    const qint64 session = signOutGeneration;
    std::optional<BankRegionList> list;
    try {
        auto fetching = m_service->fetchRegions(token);
        list = co_await fetching;
    } catch (const std::exception &) {
        if (token.isCancelled() || session != signOutGeneration)
            co_return;
        // A list on screen stays there: an older list beats none.
        if (m_phase.kind() == PhaseKind::loading)
            setPhase(Phase::unavailable());
        co_return;
    }
    if (session != signOutGeneration)
        co_return;
    setPhase(Phase::loaded(*list));
    m_defaults->set(storedListKey, list->toJson().toJson());
}

void BankRegionStore::clearForSignOut()
{
    ++signOutGeneration;
    UserDefaults::standard()->remove(storedListKey);
}

void BankRegionStore::setPhase(const Phase &phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}
