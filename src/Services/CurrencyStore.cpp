/*
 * Keeps the display currency in step with the profile and tells the rest of the application when
 * it changes. load() and update() note m_changeCount before they wait for the service and compare
 * it afterwards; a difference means that an applied change or a sign-out came in between, and the
 * answer is dropped. An applied update() and resetForSignOut() move the count, while load() only
 * reads it. The small setters at the end emit their signals, so the properties should be changed
 * through them.
 */
#include "Services/CurrencyStore.h"

#include "Models/TransactionChanges.h"
#include "Models/UserProfile.h"
#include "Networking/Requests/ProfileChanges.h"
#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"
#include "Platform/WidgetCenter.h"
#include "Services/CurrencyProfileService.h"
#include "Services/UserService.h"
#include "Shared/AppLanguage.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

SharedInstance<CurrencyStore> &sharedCurrencyStore()
{
    static SharedInstance<CurrencyStore> shared("CurrencyStore");
    return shared;
}

// Every screen that shows figures reloads them in the new currency.
void announceCurrencyChange()
{
    // A counter rather than a flag: going from 4 to 5 is noticed even by a screen that last looked
    // at 4 and missed the signal.
    const auto changes = TransactionChanges::shared();
    changes->setCurrencyChangedCount(changes->currencyChangedCount() + 1);
}

} // namespace

QString CurrencyStore::defaultCurrency()
{
    return u"AUD"_s;
}

CurrencyStore::CurrencyStore(std::shared_ptr<CurrencyProfileService> service)
    : m_service(std::move(service))
{ }

std::shared_ptr<CurrencyStore>
CurrencyStore::create(std::shared_ptr<CurrencyProfileService> service)
{
    // The constructor is private, so std::make_shared cannot be used; the shared_ptr is needed
    // because load() and update() call shared_from_this().
    return std::shared_ptr<CurrencyStore>(new CurrencyStore(std::move(service)));
}

std::shared_ptr<CurrencyStore> CurrencyStore::shared()
{
    return sharedCurrencyStore().get();
}

void CurrencyStore::setShared(std::shared_ptr<CurrencyStore> store)
{
    sharedCurrencyStore().set(std::move(store));
}

QList<CurrencyStore::SupportedCurrency> CurrencyStore::supportedCurrencies()
{
    return {
            {u"AUD"_s, AppLanguage::localized("Australian Dollar")},
            {u"USD"_s, AppLanguage::localized("US Dollar")},
            {u"NZD"_s, AppLanguage::localized("New Zealand Dollar")},
            {u"GBP"_s, AppLanguage::localized("British Pound")},
            {u"EUR"_s, AppLanguage::localized("Euro")},
            {u"CAD"_s, AppLanguage::localized("Canadian Dollar")},
            {u"SGD"_s, AppLanguage::localized("Singapore Dollar")},
    };
}

QCoro::Task<> CurrencyStore::load()
{
    // Keeps the store alive while the coroutine is suspended, even if its other holders let go.
    const auto self = shared_from_this();
    const qint64 generation = m_changeCount;
    std::optional<UserProfile> profile;
    try {
        auto fetching = m_service->fetchProfile(Async::CancellationToken::never());
        profile = co_await fetching;
    } catch (const std::exception &) {
        // The formatting keeps the currency it has; the next load asks again.
        co_return;
    }
    // A load begun at count 3 finds 4 after a change was applied meanwhile, and its older answer
    // is dropped.
    if (m_changeCount != generation)
        co_return;
    // The currency goes first, so a listener to isLoadedChanged already reads the loaded code.
    setDisplayCurrency(profile->displayCurrency.value_or(defaultCurrency()));
    setLoaded(true);
}

QCoro::Task<bool> CurrencyStore::update(QString code)
{
    const auto self = shared_from_this();
    // Before a load, "AUD" is only the default and the profile may say otherwise, so choosing AUD
    // then is still sent.
    if (code == m_displayCurrency && m_isLoaded)
        co_return true;
    setUpdating(true);
    const qint64 generation = m_changeCount;

    ProfileChanges changes;
    changes.displayCurrency = code;
    std::optional<UserProfile> profile;
    try {
        auto updating = m_service->updateProfile(changes, Async::CancellationToken::never());
        profile = co_await updating;
    } catch (const std::exception &) {
        // The sentence below is all the pane shows of it.
    }
    // An answer overtaken by another applied change or a sign-out says nothing about the choice
    // now on screen, failure or not: the next load brings whatever the service holds.
    if (m_changeCount != generation) {
        setUpdating(false);
        co_return false;
    }
    if (!profile) {
        // Stored as a function, not as text, so the sentence follows a later change of language.
        m_lastError.set(LocalizedText([] {
            return AppLanguage::localized("Couldn't change your currency. Please try again.");
        }));
        setUpdating(false);
        co_return false;
    }
    // Moved only now that the change is applied: a failed update leaves a load in flight valid, an
    // applied one makes it stale.
    moveChangeCount();
    setDisplayCurrency(profile->displayCurrency.value_or(defaultCurrency()));
    setLoaded(true);
    m_lastError.clear();
    WidgetCenter::shared()->reloadAllTimelines();
    // Comes after the new code is set, so screens that reload at this signal read the new
    // currency.
    announceCurrencyChange();
    setUpdating(false);
    co_return true;
}

// Asks ifInstalled() because shared() stops the program when there is no store. The lambda holds
// the store until the main thread has run it.
void CurrencyStore::clearForSignOut()
{
    // None is installed without a client, and then there is nothing to clear.
    if (const auto store = sharedCurrencyStore().ifInstalled())
        runOnMainThread([store] { store->resetForSignOut(); });
}

void CurrencyStore::resetForSignOut()
{
    setDisplayCurrency(defaultCurrency());
    m_lastError.clear();
    setLoaded(false);
    // Makes answers still under way stale for the next user. isUpdating is left alone: the
    // overtaken update() lowers it when its answer arrives.
    moveChangeCount();
}

void CurrencyStore::moveChangeCount()
{
    ++m_changeCount;
    Q_EMIT changeCountChanged();
}

// Like the setters below, silent when nothing changes, and stores the value before emitting so
// that slots read the new one.
void CurrencyStore::setDisplayCurrency(const QString &code)
{
    if (m_displayCurrency == code)
        return;
    m_displayCurrency = code;
    Q_EMIT displayCurrencyChanged();
}

void CurrencyStore::setUpdating(bool updating)
{
    if (m_isUpdating == updating)
        return;
    m_isUpdating = updating;
    Q_EMIT isUpdatingChanged();
}

void CurrencyStore::setLoaded(bool loaded)
{
    if (m_isLoaded == loaded)
        return;
    m_isLoaded = loaded;
    Q_EMIT isLoadedChanged();
}
