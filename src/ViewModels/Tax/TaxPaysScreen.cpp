/*
 * Sits between the view and a TaxPaysViewModel: getters answer from the model's current ledger,
 * and presses become model writes. When the model reports a new ledger, both list models are
 * rebuilt and then the year to remember is worked out again. The coroutines that act after a wait
 * hold a QPointer to the screen and test it before touching a member or signal. A saved or removed
 * pay ends in changed(), while a chip press ends only in the error text.
 */
#include "ViewModels/Tax/TaxPaysScreen.h"

#include "Models/FinancialYearLabel.h"
#include "Models/TaxPayErrorMessage.h"
#include "Services/CurrencyStore.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tax/ParsedAmount.h"
#include "ViewModels/Tax/TaxPaysViewModel.h"

#include <QPointer>

#include <algorithm>

std::array<ListRole<TaxPayYearItem>, 3> TaxPayYearItem::roles()
{
    return {listRole<&TaxPayYearItem::fyStart>("fyStart"),
            listRole<&TaxPayYearItem::label>("label"),
            listRole<&TaxPayYearItem::isShown>("isShown")};
}

TaxPaysScreen::TaxPaysScreen(QObject *parent)
    : TaxPaysScreen(ScreenWiring<TaxPaysScreen>::dependencies(), parent)
{ }

TaxPaysScreen::TaxPaysScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_model(std::make_unique<TaxPaysViewModel>(std::move(dependencies.service)))
{
    TaxPaysViewModel *model = m_model.get();
    // ledgerChanged is in the list because showsLoader() and showsLedger() also depend on whether
    // a ledger is held, yet notify through stateChanged.
    for (const auto changed :
         {&TaxPaysViewModel::isLoadingChanged, &TaxPaysViewModel::isSavingChanged,
          &TaxPaysViewModel::unavailableChanged, &TaxPaysViewModel::errorChanged,
          &TaxPaysViewModel::ledgerChanged}) {
        connect(model, changed, this, &TaxPaysScreen::stateChanged);
    }
    // Qt calls slots in the order they were connected, so the lists already show the new year when
    // rememberShownYear() emits storedFyStartChanged().
    connect(model, &TaxPaysViewModel::ledgerChanged, this, &TaxPaysScreen::rebuildLedger);
    connect(model, &TaxPaysViewModel::ledgerChanged, this, &TaxPaysScreen::rememberShownYear);
    // Rows and year labels hold finished text, so a new language needs them built again. The
    // removal message is made at each read and needs only its signal.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildLedger();
        Q_EMIT pendingRemovalChanged();
    });
    connect(CurrencyStore::shared().get(), &CurrencyStore::displayCurrencyChanged, this,
            &TaxPaysScreen::rebuildLedger);
}

// Defined here because the header only declares TaxPaysViewModel, and unique_ptr needs the whole
// type to delete it.
TaxPaysScreen::~TaxPaysScreen() = default;

QString TaxPaysScreen::error() const
{
    return m_model->errorText();
}

bool TaxPaysScreen::unavailable() const
{
    return m_model->unavailable();
}

bool TaxPaysScreen::isSaving() const
{
    return m_model->isSaving();
}

bool TaxPaysScreen::showsLoader() const
{
    // A reload over a ledger already held shows no loader, so the cards stay in place meanwhile.
    return m_model->isLoading() && !m_model->ledger();
}

bool TaxPaysScreen::showsLedger() const
{
    return !m_model->unavailable() && m_model->ledger().has_value();
}

bool TaxPaysScreen::showsNoPays() const
{
    // False without a ledger, so a first load or a failure is not taken for an empty year.
    return m_model->ledger() && m_model->ledger()->pays.isEmpty();
}

QString TaxPaysScreen::yearLabel() const
{
    const auto &ledger = m_model->ledger();
    if (!ledger)
        return {};
    return AppLanguage::currentLocale().toUpper(financialYearLabel(ledger->fyStart, ledger->fyEnd));
}

bool TaxPaysScreen::hasYearMenu() const
{
    return m_model->ledger() && m_model->ledger()->years.size() > 1;
}

QString TaxPaysScreen::total() const
{
    const auto &ledger = m_model->ledger();
    return ledger ? formattedPayAmount(ledger->total, ledger->currency).value_or(QString())
                  : QString();
}

QString TaxPaysScreen::intro() const
{
    const auto &ledger = m_model->ledger();
    // With no ledger or no pays nothing matches, which gives the shorter text.
    return payLedgerIntro(ledger && std::ranges::any_of(ledger->pays, [](const TaxPay &pay) {
                              return pay.status != TaxPayStatus::noBankData;
                          }));
}

QString TaxPaysScreen::removalMessage() const
{
    if (!m_pendingRemoval)
        return {};
    return AppLanguage::localized("%1 will no longer count towards your estimate.")
            .arg(payTitle(*m_pendingRemoval));
}

void TaxPaysScreen::appear(const QString &storedFyStart)
{
    // What the window holds, so that a remembered year the service refuses is forgotten.
    m_storedFyStart = storedFyStart;
    // The view's empty string becomes no selection. This must come before load(), which copies the
    // selected year as it starts.
    m_model->adoptStoredSelection(storedFyStart.isEmpty() ? std::nullopt
                                                          : std::optional(storedFyStart));
    // Stopped by the model when the screen goes.
    m_model->load();
}

QCoro::Task<> TaxPaysScreen::refresh()
{
    co_await m_model->load();
}

void TaxPaysScreen::select(const QString &fyStart)
{
    m_model->select(fyStart);
}

void TaxPaysScreen::pressReason(const QString &payId, const QString &key)
{
    const auto shown = pay(payId);
    if (!shown)
        return;
    // The toggle starts from the reasons in the ledger on show and sends the whole resulting list,
    // not just the pressed key.
    sendChange(payId, {.reasons = toggledPayReasons(key, shown->reasons)});
}

void TaxPaysScreen::pressAnswer(const QString &payId, const QString &key)
{
    sendChange(payId, {.notSeenAnswer = std::optional(key)});
}

// Takes its arguments by value: the callers' references may be gone by the time the coroutine
// resumes.
QCoro::Task<> TaxPaysScreen::sendChange(QString payId, TaxPayChange change)
{
    const auto shown = pay(payId);
    if (!shown)
        co_return;
    const QPointer<TaxPaysScreen> self(this);
    // The last argument keeps the screen on its selected year: a chip changes no date, so its
    // answer has no reason to move the user elsewhere.
    auto updating = m_model->updatePay(*shown, std::move(change), &payNoLongerThereText, false);
    const auto message = co_await updating;
    if (!self)
        co_return;
    // Also what shows the "still saving" text when a chip is pressed during another write, since
    // write() returns it without setting the error.
    m_model->setError(message);
}

void TaxPaysScreen::requestRemoval(const QString &payId)
{
    // Keeps a copy of the pay, so the question and the removal do not depend on later ledgers. An
    // unknown id leaves nothing pending.
    m_pendingRemoval = pay(payId);
    Q_EMIT pendingRemovalChanged();
}

void TaxPaysScreen::confirmRemoval()
{
    if (!m_pendingRemoval)
        return;
    // Copied first, because cancelRemoval() empties the optional it comes from.
    const TaxPay removed = *m_pendingRemoval;
    cancelRemoval();
    remove(removed);
}

void TaxPaysScreen::cancelRemoval()
{
    if (!m_pendingRemoval)
        return;
    m_pendingRemoval.reset();
    Q_EMIT pendingRemovalChanged();
}

QCoro::Task<> TaxPaysScreen::remove(TaxPay pay)
{
    const QPointer<TaxPaysScreen> self(this);
    auto removing = m_model->remove(std::move(pay));
    const bool gone = co_await removing;
    // On failure the model has already set the error, so only a completed removal is announced.
    if (self && gone)
        Q_EMIT changed();
}

std::optional<TaxPay> TaxPaysScreen::pay(const QString &payId) const
{
    const auto &ledger = m_model->ledger();
    if (!ledger)
        return std::nullopt;
    const auto found = std::ranges::find(ledger->pays, payId, &TaxPay::id);
    if (found == ledger->pays.end())
        return std::nullopt;
    return *found;
}

QString TaxPaysScreen::formCurrency() const
{
    const auto &ledger = m_model->ledger();
    return ledger ? ledger->currency : CurrencyStore::shared()->displayCurrency();
}

std::optional<QString> TaxPaysScreen::formStartingDay() const
{
    // The running year's last day is still to come: a pay is entered once earned, so the form
    // starts on the earlier of that day and today (both written yyyy-MM-dd).
    const auto &ledger = m_model->ledger();
    const QString today = DayClock::shared()->today().toString(Qt::ISODate);
    // Zero-padded year-first text sorts in date order, so std::min on the strings picks the
    // earlier day: today in the running year, the last day in a finished one.
    return ledger ? std::optional(std::min(ledger->fyEnd, today)) : std::nullopt;
}

std::optional<QString> TaxPaysScreen::formLatestDay() const
{
    return m_model->latestPayDay();
}

QCoro::Task<std::optional<LocalizedText>> TaxPaysScreen::savePay(std::optional<TaxPay> pay,
                                                                 TaxPayEntry entry)
{
    const QPointer<TaxPaysScreen> self(this);
    std::optional<LocalizedText> message;
    // Stands before the branch so that it covers edits and new pays alike. Today itself passes.
    if (entry.date.date() > DayClock::shared()->today()) {
        co_return LocalizedText([] {
            return AppLanguage::localized(
                    "A pay can't be dated after today. Choose today or an earlier day.");
        });
    }
    if (pay) {
        auto updating = m_model->update(*pay, std::move(entry));
        message = co_await updating;
    } else {
        // Parsed here because enterPayOperation() expects an accepted amount; for an edit,
        // update() does its own parsing.
        const ParsedAmount amount = parseAmountText(entry.amountText, entry.locale);
        if (amount.outcome != ParsedAmount::Outcome::amount)
            co_return entry.amountError();
        // Passing true lets the screen follow a pay dated in another year. The operation sends
        // nothing until write() runs it, so a save refused during another write makes no request.
        auto writing = m_model->write(&paySaveFailedText, true,
                                      m_model->enterPayOperation(entry, amount.text));
        message = co_await writing;
    }
    if (self && !message)
        Q_EMIT changed();
    co_return message;
}

// Without a ledger both lists are emptied. The signal comes last, so whoever reads on
// ledgerChanged finds the lists and the getters in agreement.
void TaxPaysScreen::rebuildLedger()
{
    const auto &ledger = m_model->ledger();
    QList<TaxPayYearItem> years;
    QList<TaxPayRow> pays;
    if (ledger) {
        for (const TaxPayYear &year : ledger->years) {
            years.append({.fyStart = year.fyStart,
                          .label = financialYearLabel(year.fyStart, year.fyEnd),
                          .isShown = year.fyStart == ledger->fyStart});
        }
        const QLocale locale = AppLanguage::currentLocale();
        for (const TaxPay &pay : ledger->pays)
            pays.append(TaxPayRow::from(pay, *ledger, locale));
    }
    m_years.replace(years);
    m_pays.replace(pays);
    Q_EMIT ledgerChanged();
}

void TaxPaysScreen::rememberShownYear()
{
    const auto &ledger = m_model->ledger();
    // A write or reload that stays in the same year leaves the remembered year alone.
    if (!ledger || ledger->fyStart == m_shownFyStart)
        return;
    m_shownFyStart = ledger->fyStart;
    // The first offered year is stored as an empty string. Moving from an older year to it
    // therefore clears what the window remembers, and the same happens when a refused year is
    // replaced by it.
    const QString stored = m_model->fyStartToRemember().value_or(QString());
    if (stored == m_storedFyStart)
        return;
    m_storedFyStart = stored;
    Q_EMIT storedFyStartChanged();
}
