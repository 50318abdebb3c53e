/*
 * Runs the choice of a cause, the coin amount and the confirmed donation, and gives the view its
 * texts. Loading needs both the causes and a known coin balance before it counts as answered. A
 * donation starts with a selection and an amount, which requestDonation() fixes in a confirmation;
 * confirming that sends the request, then either refreshes the balance or sets an error, and
 * closes the confirmation. Changes to the coin store's balance adjust the chosen amount and any
 * open confirmation.
 */
#include "ViewModels/Challenges/DonateScreen.h"

#include "Networking/APIError.h"
#include "Networking/FailureDescription.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Challenges/DonationAmount.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Orvanta gives in US dollars: an amount of the service's text in the locale of the moment,
// with the bare dollar sign the rewards screens use.
QString dollarsText(const QString &wireAmount)
{
    // An amount that cannot be read shows the placeholder text, so it is not mistaken for a gift
    // of zero dollars.
    const std::optional<Decimal> dollars = WireMoney::read(wireAmount);
    return dollars ? CurrencyFormatting::formatDecimalCurrency(*dollars, u"USD"_s, true)
                   : CurrencyFormatting::unreadableAmountText();
}

QString loadFailedText()
{
    return AppLanguage::localized("Could not load the causes. %1").arg(retryHint());
}

QString donationFailedText()
{
    return AppLanguage::localized("Donation failed. Check your coin balance.");
}

} // namespace

DonateScreen::DonateScreen(QObject *parent)
    : DonateScreen(ScreenWiring<DonateScreen>::dependencies(), parent)
{ }

// The model is built from m_dependencies, not from the parameter, which has been moved from by
// then. That makes the declaration order of the two members matter.
DonateScreen::DonateScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_model(m_dependencies.service)
    , m_state([this] { appear(); })
{
    keptByCpp(&m_rows);
    connect(&m_model, &DonationViewModel::charitiesChanged, this, &DonateScreen::showCharities);
    connect(&m_model, &DonationViewModel::totalDonatedChanged, this,
            &DonateScreen::totalDonatedChanged);
    connect(&m_model, &DonationViewModel::errorChanged, this, &DonateScreen::errorChanged);
    connect(m_dependencies.coins.get(), &CoinStore::coinsChanged, this,
            &DonateScreen::balanceChanged);
    // Rows and the confirmation's action name store finished text and must be rebuilt. The dollar
    // texts are formatted on each read, so announcing a change is enough for them.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        showCharities();
        if (m_confirmation)
            m_confirmation->setActionName(confirmActionName());
        Q_EMIT amountChanged();
        Q_EMIT totalDonatedChanged();
    });
}

DonateScreen::~DonateScreen()
{
    // The view's going takes the screen while the confirmation may stand a moment more.
    confirmationClosed();
}

QString DonateScreen::totalDonated() const
{
    return dollarsText(m_model.totalDonated());
}

QString DonateScreen::impactText() const
{
    return m_selected ? m_selected->impactDescription : QString();
}

// The fraction is cut off, not rounded: 12.9 becomes 12, and a following 12.2 changes nothing and
// emits nothing.
void DonateScreen::setCoins(double coins)
{
    const auto whole = qint64(coins);
    if (whole == m_coins)
        return;
    m_coins = whole;
    Q_EMIT amountChanged();
}

double DonateScreen::balance() const
{
    return double(m_dependencies.coins->coins());
}

double DonateScreen::cap() const
{
    return double(DonationAmount::cap(m_dependencies.coins->coins()));
}

bool DonateScreen::offersChoice() const
{
    return DonationAmount::offersChoice(m_dependencies.coins->coins());
}

bool DonateScreen::reachesMinimum() const
{
    return m_dependencies.coins->coins() >= DonationAmount::minimum;
}

QString DonateScreen::dollarText() const
{
    return dollarsText(
            DonationAmount::dollarText(m_coins, m_selected ? m_selected->coinsPerDollar : 0));
}

QString DonateScreen::error() const
{
    return m_model.errorText();
}

QString DonateScreen::confirmActionName() const
{
    return m_selected ? AppLanguage::localized("Donate to %1").arg(m_selected->name) : QString();
}

void DonateScreen::appear()
{
    auto loading = load();
}

// The token is a local copy, checked after each wait before a member is touched, because the
// screen may have gone meanwhile. The balance is refreshed even when the causes failed to load. A
// list without a known balance also ends as failed, as the amounts on offer depend on the coins
// held.
QCoro::Task<> DonateScreen::load()
{
    const Async::CancellationToken token = m_work.token();
    m_state.setAsking();
    const bool listed = co_await m_model.load();
    if (token.isCancelled())
        co_return;
    co_await m_dependencies.coins->refresh();
    if (token.isCancelled())
        co_return;
    if (listed && m_dependencies.coins->knowsBalance())
        m_state.setAnswered(m_model.charities().isEmpty());
    else
        m_state.setFailed(LocalizedText(&loadFailedText));
}

// Keeps a copy of the cause, so the selection does not depend on the model's list staying in
// place. An id that is not listed leaves the earlier selection. The amount is announced too,
// because its dollar value uses the cause's own coin rate.
void DonateScreen::select(const QString &charityId)
{
    const QList<CharityPartner> &listed = m_model.charities();
    const auto charity = std::ranges::find(listed, charityId, &CharityPartner::id);
    if (charity == listed.end())
        return;
    m_selected = *charity;
    showCharities();
    Q_EMIT selectionChanged();
    Q_EMIT amountChanged();
}

// One confirmation stands at a time: further requests are ignored until confirmationClosed()
// clears the pointer. Its cost is taken from the amount at this moment.
void DonateScreen::requestDonation()
{
    if (!m_selected || !canAfford() || m_confirmation)
        return;
    m_confirmation = keptByCpp(new SpendConfirmation(confirmActionName(), m_coins,
                                                     m_dependencies.coins->coins(), this));
    connect(m_confirmation, &SpendConfirmation::confirmed, this, &DonateScreen::confirmDonation);
    connect(m_confirmation, &SpendConfirmation::cancelled, this, &DonateScreen::cancelDonation);
    Q_EMIT spendConfirmationRequested(m_confirmation);
}

void DonateScreen::confirmationClosed()
{
    if (m_confirmation)
        m_confirmation->release();
    m_confirmation.clear();
}

// Ignored while a donation is on its way, since closing the confirmation would not take back the
// request already sent.
void DonateScreen::cancelDonation()
{
    if (m_confirmation && !m_confirmation->busy())
        m_confirmation->close();
}

void DonateScreen::confirmDonation()
{
    if (!m_confirmation || m_confirmation->busy())
        return;
    auto donating = donate();
}

QCoro::Task<> DonateScreen::donate()
{
    if (!m_selected || !m_confirmation)
        co_return;
    const Async::CancellationToken token = m_work.token();
    // The amount confirmed, to the cause it was confirmed for.
    const QPointer<SpendConfirmation> confirmation = m_confirmation;
    // Read from the confirmation, not from m_coins, which setCoins() or balanceChanged() may have
    // altered since it opened. If 500 was confirmed and the amount has since become 300, 500 is
    // still what is sent.
    const qint64 coins = confirmation->cost();
    m_model.setError(std::nullopt);
    confirmation->setBusy(true);
    // The exception is kept rather than handled in the catch, so the cancellation check comes
    // before either outcome touches the screen. The refresh also stays outside the try: trouble
    // there must not be reported as a failed donation.
    std::exception_ptr failure;
    try {
        co_await m_model.donate(m_selected->id, coins);
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.isCancelled())
        co_return;
    if (!failure) {
        co_await m_dependencies.coins->refresh();
        if (token.isCancelled())
            co_return;
    } else {
        m_model.setError(donationFailure(failure, coins, m_dependencies.coins->coins()));
    }
    // The confirmation may have been destroyed during the waits, in which case the QPointer is
    // null. It closes after a failure as well; the error is then shown through the screen's own
    // error text.
    if (confirmation) {
        confirmation->setBusy(false);
        confirmation->close();
    }
}

// Chooses the wording in order: a server error's own non-empty message, then the coin balance
// text, then a general description. The balance counts as short when it is below the amount, or
// when the server answers 402. With 200 coins held and 100 given, a 402 without a message still
// gives the balance text, while a 500 without one gives the general description.
LocalizedText DonateScreen::donationFailure(const std::exception_ptr &failure, qint64 coins,
                                            qint64 balance)
{
    bool balanceShort = balance < coins;
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        if (error.kind() == APIError::Kind::serverError) {
            if (const auto &message = error.message(); message && !message->isEmpty())
                return LocalizedText::fixed(*message);
            balanceShort = balanceShort || error.statusCode() == 402;
        }
    } catch (...) {
        // Described below, as any failure that is not the balance's.
    }
    if (balanceShort)
        return LocalizedText(&donationFailedText);
    // Captures the exception pointer by value, which keeps the exception alive for as long as the
    // text may need wording.
    return LocalizedText([failure] { return failureDescription(failure); });
}

void DonateScreen::showCharities()
{
    QList<DonateCharityRow> rows;
    for (const CharityPartner &charity : m_model.charities()) {
        const auto contributed = charity.contributedText();
        rows << DonateCharityRow {
                .id = charity.id,
                .name = charity.name,
                .description = charity.description,
                .contributedLine = contributed
                        ? AppLanguage::localized("%1 contributed by Orvanta").arg(*contributed)
                        : QString(),
                .isSelected = m_selected && m_selected->id == charity.id};
    }
    m_rows.replace(std::move(rows));
}

// The amount is clamped before amountChanged is emitted, so listeners read a value that fits the
// new balance. An open confirmation receives the new balance but keeps its cost.
void DonateScreen::balanceChanged()
{
    m_coins = DonationAmount::clamped(m_coins, m_dependencies.coins->coins());
    if (m_confirmation)
        m_confirmation->setBalance(m_dependencies.coins->coins());
    Q_EMIT amountChanged();
}
