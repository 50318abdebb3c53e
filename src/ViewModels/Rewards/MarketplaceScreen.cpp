/*
 * Runs the coin store screen by tying the perk listing, the shared wallet and the spend sheet
 * together. Showing the screen loads the listing and then the balance, and showAppearance turns
 * the outcome into one state. A purchase goes from an offer through offer(), which opens the
 * sheet, to confirm() and the run() coroutine, which spends and then reloads the wallet. Two
 * cancellation scopes keep these apart: one for the current appearance, one for spends over the
 * screen's whole life.
 */
#include "ViewModels/Rewards/MarketplaceScreen.h"

#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/RetryHint.h"

#include <utility>

namespace {

QString walletFailedText()
{
    return AppLanguage::localized("Could not load your coins. %1").arg(retryHint());
}

// The model goes with the screen, and its calls then end without an answer; `stop` is cancelled
// by then, so nothing more runs here.
QCoro::Task<> storeAppearance(MarketplaceViewModel *model, std::shared_ptr<CoinStore> coins,
                              std::function<void()> ended, Async::CancellationToken stop)
{
    // The parameters are copied into the coroutine, so the wallet stays alive across both awaits
    // even if the screen goes. The outcome of the load is not looked at here; showAppearance reads
    // it from the model once the balance has been tried too.
    auto loading = model->load();
    co_await loading;
    if (stop.isCancelled())
        co_return;
    auto refreshing = coins->refresh();
    co_await refreshing;
    if (!stop.isCancelled())
        ended();
}

} // namespace

MarketplaceScreen::MarketplaceScreen(QObject *parent)
    : MarketplaceScreen(ScreenWiring<MarketplaceScreen>::dependencies(), parent)
{ }

MarketplaceScreen::MarketplaceScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_model(m_dependencies.service)
    , m_state([this] { appear(); })
{
    keptByCpp(&m_perkRows);
    // The banner is chosen from three errors, so a change in any of them may change its text.
    for (const auto changed :
         {&MarketplaceViewModel::errorChanged, &MarketplaceViewModel::purchaseErrorChanged,
          &MarketplaceViewModel::actionErrorChanged})
        connect(&m_model, changed, this, &MarketplaceScreen::bannerMessageChanged);
    connect(&m_model, &MarketplaceViewModel::streakSavedChanged, this,
            &MarketplaceScreen::streakShieldLabelChanged);
    connect(&m_model, &MarketplaceViewModel::boostResultChanged, this,
            &MarketplaceScreen::xpBoostLabelChanged);
    connect(&m_model, &MarketplaceViewModel::perksChanged, this,
            &MarketplaceScreen::updatePerkRows);
    connect(m_dependencies.coins.get(), &CoinStore::coinsChanged, this,
            &MarketplaceScreen::coinsChanged);
    // Texts built here follow a change of language as the views' own do.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        updatePerkRows();
        Q_EMIT streakShieldLabelChanged();
        Q_EMIT xpBoostLabelChanged();
    });
    // An open sheet shows a balance of its own, which has to follow the wallet while the sheet
    // stands.
    connect(this, &MarketplaceScreen::coinsChanged, this, [this] {
        if (m_confirmation)
            m_confirmation->setBalance(coins());
    });
}

MarketplaceScreen::~MarketplaceScreen()
{
    // The view's going takes the screen while the spend sheet may stand a moment more.
    confirmationClosed();
}

QString MarketplaceScreen::bannerMessageOf(const MarketplaceViewModel &model)
{
    if (model.purchaseError())
        return *model.purchaseError();
    if (model.actionError())
        return *model.actionError();
    return model.errorText();
}

QString MarketplaceScreen::xpBoostLabelOf(bool boughtHere, bool boostActive,
                                          const QString &boostTimeRemaining)
{
    if (!boughtHere && !boostActive)
        return {};
    // The remaining time is the snapshot from opening, so it is left out once a boost was bought
    // here. Active with "1h 20m" gives "2× · 1h 20m", active with no time gives "2× Active", and
    // bought here gives "2× Active" whatever the snapshot says.
    if (!boughtHere && !boostTimeRemaining.isEmpty())
        return AppLanguage::localized("2× · %1").arg(boostTimeRemaining);
    return AppLanguage::localized("2× Active");
}

void MarketplaceScreen::setBoostActive(bool active)
{
    // The property and the label built from it share one notify signal, so a single emit refreshes
    // both.
    if (m_boostActive == active)
        return;
    m_boostActive = active;
    Q_EMIT xpBoostLabelChanged();
}

void MarketplaceScreen::setBoostTimeRemaining(const QString &remaining)
{
    if (m_boostTimeRemaining == remaining)
        return;
    m_boostTimeRemaining = remaining;
    Q_EMIT xpBoostLabelChanged();
}

qint64 MarketplaceScreen::coins() const
{
    return m_dependencies.coins->coins();
}

QString MarketplaceScreen::streakShieldLabel() const
{
    return m_model.streakSaved() ? AppLanguage::localized("Saved!") : QString();
}

QString MarketplaceScreen::xpBoostLabel() const
{
    return xpBoostLabelOf(m_model.boostResult().has_value(), m_boostActive, m_boostTimeRemaining);
}

void MarketplaceScreen::appear()
{
    // The token is taken after the renewal, so it belongs to this appearance and not to an earlier
    // one.
    m_appearance.renew();
    m_state.setAsking();
    auto appearing = storeAppearance(
            &m_model, m_dependencies.coins, [this] { showAppearance(); }, m_appearance.token());
}

// Order matters: an empty store with a listing error shows that error even if the balance is
// missing too. A listing error while perks are held does not fail the store and is left to the
// banner.
void MarketplaceScreen::showAppearance()
{
    // A balance is stated only once one was read: a wallet that never loaded shows the failure,
    // not "0 coins".
    if (m_model.error() && m_model.perks().isEmpty())
        m_state.setFailed(*m_model.errorCause());
    else if (!m_dependencies.coins->knowsBalance())
        m_state.setFailed(LocalizedText(&walletFailedText));
    else
        m_state.setAnswered(false);
}

QCoro::Task<> MarketplaceScreen::refresh()
{
    return m_model.refresh();
}

void MarketplaceScreen::offerPerk(const QString &perkId)
{
    // Name and price come from the current listing, not from the caller. An unknown id runs
    // through the loop and offers nothing.
    for (const auto &perk : m_model.perks()) {
        if (perk.id == perkId) {
            offer({.kind = SpendKind::Perk,
                   .perkId = perk.id,
                   .name = perk.name,
                   .cost = perk.costCoins});
            return;
        }
    }
}

void MarketplaceScreen::offerStreakShield()
{
    offer({.kind = SpendKind::StreakShield,
           .name = AppLanguage::localized("Streak Shield"),
           .cost = StreakShieldCost});
}

void MarketplaceScreen::offerXpBoost()
{
    offer({.kind = SpendKind::XpBoost,
           .name = AppLanguage::localized("XP Boost (2×)"),
           .cost = XpBoostCost});
}

void MarketplaceScreen::offer(const Spend &spend)
{
    // A balance equal to the price is enough: 50 coins can buy the streak shield at 50, 49 cannot.
    // A standing sheet blocks the offer as well, since m_confirmation tracks one sheet at a time.
    if (isShort(coins(), spend.cost) || m_confirmation)
        return;
    m_confirmation = keptByCpp(new SpendConfirmation(spend.name, spend.cost, coins(), this));
    // The spend is captured by value because the reference points to the caller's temporary, gone
    // long before the user confirms.
    connect(m_confirmation, &SpendConfirmation::confirmed, this, [this, spend] { confirm(spend); });
    // The sheet closes at once; a confirmed spend runs on.
    connect(m_confirmation, &SpendConfirmation::cancelled, m_confirmation,
            &SpendConfirmation::close);
    // Emitted last, so the sheet's answers are already connected when a receiver gets it.
    Q_EMIT spendConfirmationRequested(m_confirmation);
}

void MarketplaceScreen::confirm(const Spend &spend)
{
    // Busy is set first because run() starts at once and, if nothing makes it wait, could close
    // the sheet before returning. It gets the life token, so showing the screen again does not
    // stop a spend under way.
    m_confirmation->setBusy(true);
    auto spending = run(spend, m_confirmation, m_life.token());
}

void MarketplaceScreen::confirmationClosed()
{
    if (m_confirmation)
        m_confirmation->release();
    // With the pointer cleared the next offer can open a sheet. A running spend holds its own
    // pointer and is not affected.
    m_confirmation.clear();
}

QCoro::Task<> MarketplaceScreen::run(Spend pending, QPointer<SpendConfirmation> confirmation,
                                     Async::CancellationToken stop)
{
    // The screen may be gone when an await resumes, so what is needed later is copied into locals
    // and parameters first. The wallet is held by shared pointer, and after the spend nothing
    // reads a member of the screen.
    auto *model = &m_model;
    auto coins = m_dependencies.coins;
    switch (pending.kind) {
    case SpendKind::Perk: {
        auto buying = model->purchase(pending.perkId);
        co_await buying;
        break;
    }
    case SpendKind::StreakShield: {
        auto saving = model->saveStreak();
        co_await saving;
        break;
    }
    case SpendKind::XpBoost: {
        auto boosting = model->activateXpBoost();
        co_await boosting;
        break;
    }
    }
    // Stopping here skips only the wallet reload and the closing of the sheet; the spend call has
    // already ended.
    if (stop.isCancelled())
        co_return;
    auto refreshing = coins->refresh();
    co_await refreshing;
    // Its own sheet only, which may have gone since.
    if (!stop.isCancelled() && confirmation)
        confirmation->close();
}

void MarketplaceScreen::updatePerkRows()
{
    // The rows are built for one language, read once per rebuild so that all cards agree. This is
    // why a language change rebuilds them even though the perks are the same.
    const QLocale language = AppLanguage::currentLocale();
    QList<PerkCardRow> rows;
    for (const auto &perk : m_model.perks())
        rows << PerkCardRow::from(perk, language);
    // Only the contents are swapped; the list object stays, as the constant perks property
    // requires.
    m_perkRows.replace(std::move(rows));
}
