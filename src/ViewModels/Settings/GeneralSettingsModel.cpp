/*
 * Backs the General tab: appearance, display currency, app lock, widget amounts and the version
 * line. Most values live elsewhere, in the currency store, the colour scheme, the shared defaults
 * or the profile, and this model reads them on demand and passes on their change signals. The two
 * pickers work by index, so their option lists and the index getters must walk the same source
 * lists in the same order. Currency picks go through CurrencySelection, which lets one change run
 * at a time.
 */
#include "ViewModels/Settings/GeneralSettingsModel.h"

#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppColorScheme.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSettings.h"
#include "ViewModels/Account/ProfileSummaryText.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/Settings/CurrencySelection.h"
#include "ViewModels/Settings/LockToggle.h"

using namespace Qt::StringLiterals;

std::array<ListRole<SettingsPickerOption>, 3> SettingsPickerOption::roles()
{
    // "title" as well, for the segmented switch.
    return {listRole<&SettingsPickerOption::id>("key"),
            listRole<&SettingsPickerOption::text>("text"),
            listRole<&SettingsPickerOption::text>("title")};
}

// The lock is copied into LockToggle, not moved, because the body still needs it for its own
// connection. The selection takes m_store, since the store parameter has been moved from by then.
GeneralSettingsModel::GeneralSettingsModel(std::shared_ptr<CurrencyStore> store,
                                           std::shared_ptr<AppLock> lock, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_selection(new CurrencySelection(m_store, this))
    , m_lockToggle(new LockToggle(lock, this))
{
    // Sets the first value from the defaults; later lock changes run the same method.
    readWidgetShowsAmounts();
    // While the user has made no choice, the widgets' default follows the lock.
    connect(lock.get(), &AppLock::isEnabledChanged, this,
            &GeneralSettingsModel::readWidgetShowsAmounts);
    connect(m_selection, &CurrencySelection::selectedCodeChanged, this,
            &GeneralSettingsModel::currencyIndexChanged);
    connect(m_store.get(), &CurrencyStore::lastErrorChanged, this,
            &GeneralSettingsModel::currencyErrorChanged);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this,
            &GeneralSettingsModel::appearanceIndexChanged);
    // Option labels are stored as finished strings, so they are rebuilt on a language change. The
    // note and the error are read through getters and need just their signals.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        updateOptions();
        Q_EMIT conversionNoteChanged();
        Q_EMIT currencyErrorChanged();
    });
    updateOptions();
}

GeneralSettingsModel::GeneralSettingsModel(QObject *parent)
    : GeneralSettingsModel(CurrencyStore::shared(), AppLock::shared(), parent)
{ }

GeneralSettingsModel::~GeneralSettingsModel() = default;

// Static so that DisplayCurrencyModel can show the same wording without an instance of this class.
QString GeneralSettingsModel::conversionNoteText()
{
    return AppLanguage::localized(
            "Balances and spending from accounts in other currencies are converted for totals, "
            "using the rate on the day of each transaction. The original amount is always shown "
            "underneath.");
}

void GeneralSettingsModel::updateOptions()
{
    QList<SettingsPickerOption> schemes;
    for (const AppColorScheme scheme : AppColorScheme::allCases())
        schemes.append({scheme.rawValue(), scheme.label()});
    m_appearanceOptions.replace(std::move(schemes));

    QList<SettingsPickerOption> currencies;
    // A currency named "Euro" with code "EUR" reads "Euro (EUR)". The code alone is the key, which
    // is what pickCurrency() and currencyIndex() work with.
    for (const CurrencyStore::SupportedCurrency &currency : CurrencyStore::supportedCurrencies())
        currencies.append({currency.code, currency.name + u" ("_s + currency.code + u')'});
    m_currencyOptions.replace(std::move(currencies));
}

QString GeneralSettingsModel::appearance() const
{
    return AppColorScheme::current().rawValue();
}

int GeneralSettingsModel::appearanceIndex() const
{
    // Counts in allCases() order, the order updateOptions() uses for the rows, so the index points
    // at the matching option.
    return int(AppColorScheme::allCases().indexOf(AppColorScheme::current()));
}

void GeneralSettingsModel::chooseAppearance(const QString &rawValue)
{
    const std::optional<AppColorScheme> scheme = AppColorScheme::fromRawValue(rawValue);
    // An unknown raw value is ignored: nothing is written and no signal goes out.
    if (!scheme)
        return;
    // Both the application's own defaults and the shared ones are handed over for the scheme.
    AppColorScheme::apply(*scheme, {UserDefaults::standard(), SharedIdentifiers::sharedDefaults()});
    // The theme tells the windows when the defaults report the write; the picker need not wait.
    Q_EMIT appearanceIndexChanged();
}

void GeneralSettingsModel::setShowsCurrency(bool shows)
{
    if (m_showsCurrency == shows)
        return;
    m_showsCurrency = shows;
    Q_EMIT showsCurrencyChanged();
    // Called on hiding too, where loadCurrency() returns at once. Each change from hidden to shown
    // therefore asks the store again.
    auto loading = loadCurrency();
}

QCoro::Task<> GeneralSettingsModel::loadCurrency()
{
    if (!m_showsCurrency)
        co_return;
    try {
        auto loading = Async::withCancellation(m_store->load(), m_scope.token());
        co_await loading;
    } catch (const Async::Cancelled &) {
        // The wait was cancelled through m_scope; there is nothing to undo, as this method sets no
        // state.
        co_return;
    }
}

int GeneralSettingsModel::currencyIndex() const
{
    // selectedCode() prefers the pending code, so with EUR displayed and a change to USD under way
    // this is already the index of USD. It returns to EUR if the change ends with the store still
    // on EUR.
    const QString code = m_selection->selectedCode();
    const QList<CurrencyStore::SupportedCurrency> currencies = CurrencyStore::supportedCurrencies();
    for (qsizetype i = 0; i < currencies.size(); ++i) {
        if (currencies[i].code == code)
            return int(i);
    }
    // No offered currency has this code, so the picker marks none.
    return -1;
}

bool GeneralSettingsModel::isCurrencyPending() const
{
    return !m_selection->pendingCode().isEmpty();
}

QString GeneralSettingsModel::currencyError() const
{
    return m_store->lastError().value_or(QString());
}

void GeneralSettingsModel::pickCurrency(const QString &code)
{
    m_selection->pick(code);
}

void GeneralSettingsModel::dismissCurrencyError()
{
    m_store->dismissLastError();
}

void GeneralSettingsModel::readWidgetShowsAmounts()
{
    // Reads without writing, so following the lock never turns the default into a stored choice.
    const bool shows = WidgetSettings::showsAmounts(*SharedIdentifiers::sharedDefaults());
    if (m_widgetShowsAmounts == shows)
        return;
    m_widgetShowsAmounts = shows;
    Q_EMIT widgetShowsAmountsChanged();
}

void GeneralSettingsModel::setWidgetShowsAmounts(bool shows)
{
    // Written even when the value equals the one shown, because that one may be just the default.
    // If the switch shows true by default and true is chosen, skipping the write would leave the
    // value following the lock.
    SharedIdentifiers::sharedDefaults()->set(WidgetSettings::showsAmountsKey, shows);
    // Comes after the write, so widgets that redraw find the new value in the shared defaults.
    WidgetCenter::shared()->reloadAllTimelines();
    if (m_widgetShowsAmounts == shows)
        return;
    m_widgetShowsAmounts = shows;
    Q_EMIT widgetShowsAmountsChanged();
}

void GeneralSettingsModel::setProfile(ProfileViewModel *profile)
{
    if (m_profile == profile)
        return;
    // Otherwise the previous profile would keep triggering version updates here.
    disconnect(m_profileConnection);
    m_profile = profile;
    if (profile) {
        m_profileConnection = connect(profile, &ProfileViewModel::serverVersionChanged, this,
                                      &GeneralSettingsModel::versionTextChanged);
    }
    // Sent for a null profile as well, since versionText() then changes to the text for an unknown
    // version.
    Q_EMIT versionTextChanged();
}

QString GeneralSettingsModel::versionText() const
{
    if (!m_profile)
        return ProfileSummaryText::versionText(std::nullopt);
    return ProfileSummaryText::versionText(m_profile->serverVersion());
}
