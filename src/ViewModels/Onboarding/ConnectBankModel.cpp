/*
 * Drives the connect-bank screen by combining two sources: the region store's phase decides what
 * stands in the region area, and the flow's phase decides what is busy, covered or failed. The
 * invokables start coroutines and drop their tasks, so results come back through signals. Each
 * coroutine that waits takes a token of the model's lifetime and tests it, or catches its
 * cancellation, before touching members again. The onboarding step ends through the app's routing
 * or the skip callback, the additional-bank sheet through dismissRequested.
 */
#include "ViewModels/Onboarding/ConnectBankModel.h"

#include "Models/BankConnection.h"
#include "Models/PaginatedResponse.h"
#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Services/AnalyticsTracking.h"
#include "Services/BankRegionStore.h"
#include "Services/BankingService.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/App/AppRouting.h"

#include <QLocale>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Phase = BankConnectState::Phase;

namespace {

// Long enough for "You're connected." to be read before the sheet goes.
constexpr auto closeAfterConnected = 1200ms;

} // namespace

ConnectBankModel::ConnectBankModel(Use use, Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_use(use)
    , m_dependencies(std::move(dependencies))
    , m_flow(std::make_unique<BankConnectViewModel>(m_dependencies.authLinks,
                                                    m_dependencies.banking, m_dependencies.clock))
    , m_regionStore(BankRegionStore::create(m_dependencies.regions, m_dependencies.defaults))
{
    QObject::connect(m_regionStore.get(), &BankRegionStore::phaseChanged, this,
                     &ConnectBankModel::regionAreaChanged);
    QObject::connect(m_regionStore.get(), &BankRegionStore::phaseChanged, this,
                     &ConnectBankModel::updateRegions);
    // The connections above report later changes only; this call fills the rows from the phase the
    // store already has.
    updateRegions();
    QObject::connect(m_flow.get(), &BankConnectViewModel::stateChanged, this, [this] {
        Q_EMIT flowStateChanged();
        // A bank still awaiting its first data keeps the sheet open for "Got it".
        if (isAdditional() && m_flow->phase() == Phase::connected
            && !m_flow->isAwaitingFirstData()) {
            auto closing = closeAfterConnecting();
        }
    });
}

ConnectBankModel::~ConnectBankModel() = default;

std::optional<QString> ConnectBankModel::systemRegion()
{
    const QLocale locale = AppLanguage::sessionLocale();
    // A locale without a territory gives no region instead of a made-up code; one for Australia
    // gives "AU".
    if (locale.territory() == QLocale::AnyTerritory)
        return std::nullopt;
    return QLocale::territoryToCode(locale.territory());
}

std::array<ListRole<BankRegionRow>, 4> BankRegionRow::roles()
{
    return {listRole<&BankRegionRow::code>("code"), listRole<&BankRegionRow::name>("name"),
            listRole<&BankRegionRow::flag>("flag"),
            listRole<&BankRegionRow::isSuggested>("isSuggested")};
}

void ConnectBankModel::updateRegions()
{
    QList<BankRegionRow> rows;
    if (const auto &list = m_regionStore->phase().list()) {
        // May be empty, in which case the comparison below is false for each region and no row is
        // marked.
        const std::optional<BankRegion> suggested = list->suggestedRegion();
        for (const BankRegion &region : list->orderedRegions())
            rows.append({region.code, region.name, region.flag, region == suggested});
    }
    // Runs without a list too, so rows of an earlier list are cleared when the store no longer has
    // one.
    m_regions.replace(std::move(rows));
}

ConnectBankModel::RegionArea ConnectBankModel::regionArea() const
{
    const auto &phase = m_regionStore->phase();
    switch (phase.kind()) {
    case BankRegionStore::PhaseKind::loading:
        return RegionArea::Spinner;
    case BankRegionStore::PhaseKind::unavailable:
        return RegionArea::ConnectButton;
    case BankRegionStore::PhaseKind::loaded:
        break;
    }
    // Only the loaded phase gets here, so the list is present; an empty one is an answer of its
    // own, not a failure.
    return phase.list()->regions.isEmpty() ? RegionArea::NoRegions : RegionArea::Picker;
}

// Connected counts as busy, so the controls stay held until the screen closes; idle and error
// release them.
bool ConnectBankModel::isBusy() const
{
    switch (m_flow->phase()) {
    case Phase::loadingLink:
    case Phase::awaitingConsent:
    case Phase::polling:
    case Phase::connected:
        return true;
    case Phase::idle:
    case Phase::error:
        break;
    }
    return false;
}

bool ConnectBankModel::showsOverlay() const
{
    return m_flow->phase() == Phase::polling || m_flow->phase() == Phase::connected;
}

void ConnectBankModel::shown()
{
    const auto token = m_lifetime.token();
    auto loading = m_regionStore->load(token);
    // Runs alongside the region load, as neither task is awaited. The additional-bank sheet skips
    // it, since there an existing connection is expected.
    if (!isAdditional()) {
        auto checking = endStepIfAlreadyConnected(token);
    }
    if (isOnboardingStep())
        trackAnalyticsEvent(AnalyticsEvent::onboardingBankViewed);
}

void ConnectBankModel::chooseRegion(const QString &code)
{
    auto connecting = connectInRegion(code);
}

void ConnectBankModel::connectWithDeviceRegion()
{
    auto connecting = connectFromDevice();
}

void ConnectBankModel::notNow()
{
    if (isAdditional()) {
        Q_EMIT dismissRequested();
        return;
    }
    // The bank arrived while the screen was up; the step ends on its own.
    if (AppRouting::shared()->hasBankConnection())
        return;
    trackAnalyticsEvent(AnalyticsEvent::onboardingBankSkipped);
    m_dependencies.skipBankStep();
}

void ConnectBankModel::consentDismissed()
{
    auto closing = m_flow->consentSheetClosed();
}

void ConnectBankModel::acknowledgeConnected()
{
    // Both uses report the bank to the routing; only the sheet also has to ask for its own
    // closing.
    if (isAdditional())
        Q_EMIT dismissRequested();
    AppRouting::shared()->didConnectBank();
}

// The code is taken by value because the coroutine outlasts the call in chooseRegion(), whose
// reference may be gone after the first wait.
QCoro::Task<> ConnectBankModel::connectInRegion(QString code)
{
    const auto alive = m_lifetime.token();
    // A copy of the shared pointer keeps the store alive through the reload below, even if the
    // model goes meanwhile.
    const auto regions = m_regionStore;
    // Read before connecting, so the analytics event and the flow get the same suggestion.
    const std::optional<QString> suggested
            = regions->phase().list() ? regions->phase().list()->suggested : std::nullopt;
    if (isOnboardingStep())
        trackAnalyticsEvent(AnalyticsEvent::onboardingBankConnectTapped,
                            regionAnalyticsParameters(code, suggested));
    auto connecting = m_flow->connect(code, suggested);
    co_await connecting;
    // The token is tested first: once it is cancelled the model may be gone, and m_flow must not
    // be read.
    if (alive.isCancelled() || m_flow->phase() != Phase::error)
        co_return;
    auto loading = regions->load(alive);
    co_await loading;
}

QCoro::Task<> ConnectBankModel::connectFromDevice()
{
    const auto alive = m_lifetime.token();
    const auto region = m_dependencies.deviceRegion();
    // Only a press after an error retries the list. If the list is still unavailable, the same
    // press goes on to connect with the device's region.
    if (m_flow->phase() == Phase::error) {
        const auto regions = m_regionStore;
        auto loading = regions->load(alive);
        co_await loading;
        // A list that loads now shows its picker: the user chooses there.
        if (alive.isCancelled() || regions->phaseKind() == BankRegionStore::PhaseKind::loaded)
            co_return;
    }
    // Reported after the retry, so a press that only brought back the picker is not counted as an
    // attempt to connect.
    if (isOnboardingStep()) {
        AnalyticsParameters parameters;
        // Without a device region the event is sent with no region parameter, and the flow below
        // gets the empty optional.
        if (region)
            parameters.insert(u"region"_s, *region);
        trackAnalyticsEvent(AnalyticsEvent::onboardingBankConnectTapped, parameters);
    }
    auto connecting = m_flow->connect(region);
    co_await connecting;
}

QCoro::Task<> ConnectBankModel::closeAfterConnecting()
{
    const auto alive = m_lifetime.token();
    try {
        // Waits 1200 ms. If the model goes first, the wait ends in Cancelled and the handler
        // returns without touching a member.
        auto pausing = m_dependencies.clock.sleep(closeAfterConnected, alive);
        co_await pausing;
    } catch (const Async::Cancelled &) {
        co_return;
    }
    Q_EMIT dismissRequested();
}

QCoro::Task<> ConnectBankModel::endStepIfAlreadyConnected(Async::CancellationToken token)
{
    try {
        auto listing = m_dependencies.banking->fetchConnections(std::move(token));
        const auto page = co_await listing;
        // One live connection is enough; a connection in another status does not end the step.
        const bool connected
                = std::ranges::any_of(page.results, [](const BankConnection &connection) {
                      return connection.status == BankConnectionStatus::connected;
                  });
        if (connected) {
            AppRouting::shared()->didConnectBank();
        }
    } catch (const std::exception &) {
        // Without the list the user connects a bank as if none were there.
    }
}
