/*
 * Feeds the display-currency screen with its rows and its loading state. appear() starts a load
 * whose result ends up in m_state, while choose() hands a pick to CurrencySelection, and both work
 * on the same CurrencyStore. Changes of the pending code, the displayed currency or the language
 * all lead to updateRows(), which builds the rows anew from the current values.
 */
#include "ViewModels/Settings/DisplayCurrencyModel.h"

#include "Platform/Async.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Settings/CurrencySelection.h"
#include "ViewModels/Settings/GeneralSettingsModel.h"
#include "ViewModels/Window/RetryHint.h"

namespace {

QString loadFailedText()
{
    return AppLanguage::localized("Could not load your currency. %1").arg(retryHint());
}

} // namespace

std::array<ListRole<DisplayCurrencyRow>, 4> DisplayCurrencyRow::roles()
{
    return {listRole<&DisplayCurrencyRow::id>("code"), listRole<&DisplayCurrencyRow::name>("name"),
            listRole<&DisplayCurrencyRow::isCurrent>("isCurrent"),
            listRole<&DisplayCurrencyRow::isPending>("isPending")};
}

// The selection is built from m_store because the store parameter has already been moved from.
// This relies on m_store being declared before m_selection.
DisplayCurrencyModel::DisplayCurrencyModel(std::shared_ptr<CurrencyStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_selection(new CurrencySelection(m_store, this))
    , m_state([this] { appear(); })
{
    connect(m_selection, &CurrencySelection::pendingCodeChanged, this,
            &DisplayCurrencyModel::updateRows);
    connect(m_store.get(), &CurrencyStore::displayCurrencyChanged, this,
            &DisplayCurrencyModel::updateRows);
    connect(m_store.get(), &CurrencyStore::lastErrorChanged, this,
            &DisplayCurrencyModel::currencyErrorChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        updateRows();
        Q_EMIT conversionNoteChanged();
        Q_EMIT currencyErrorChanged();
    });
    // Fills the rows once by hand, since the connections above act on later changes alone.
    updateRows();
    // A currency the service named before stays on screen while it is asked for again.
    if (m_store->isLoaded())
        m_state.setAnswered(false);
}

DisplayCurrencyModel::DisplayCurrencyModel(QObject *parent)
    : DisplayCurrencyModel(CurrencyStore::shared(), parent)
{ }

DisplayCurrencyModel::~DisplayCurrencyModel() = default;

void DisplayCurrencyModel::updateRows()
{
    const QString pending = m_selection->pendingCode();
    const QString shown = m_store->displayCurrency();
    QList<DisplayCurrencyRow> rows;
    for (const CurrencyStore::SupportedCurrency &currency : CurrencyStore::supportedCurrencies()) {
        // The two flags are independent. With EUR displayed and USD pending, EUR is current and
        // USD is pending; should the store switch to USD before the pending code is cleared, the
        // USD row carries both until the next update.
        rows.append(
                {currency.code, currency.name, currency.code == shown, currency.code == pending});
    }
    m_rows.replace(std::move(rows));
}

QString DisplayCurrencyModel::currencyError() const
{
    return m_store->lastError().value_or(QString());
}

QString DisplayCurrencyModel::conversionNote() const
{
    return GeneralSettingsModel::conversionNoteText();
}

void DisplayCurrencyModel::appear()
{
    // Renewed before load() takes its token, so the new load waits on a token from the renewed
    // scope.
    m_scope.renew();
    auto loading = load();
}

QCoro::Task<> DisplayCurrencyModel::load()
{
    m_state.setAsking();
    try {
        auto loading = Async::withCancellation(m_store->load(), m_scope.token());
        co_await loading;
    } catch (const Async::Cancelled &) {
        // A cancelled wait reports neither an answer nor a failure.
        co_return;
    }
    // The store is asked whether it holds a loaded currency, not whether this load succeeded. A
    // failed refresh therefore counts as answered as long as isLoaded() stays true.
    if (m_store->isLoaded())
        m_state.setAnswered(false);
    else
        m_state.setFailed(LocalizedText(&loadFailedText));
}

void DisplayCurrencyModel::choose(const QString &code)
{
    m_selection->pick(code);
}

void DisplayCurrencyModel::dismissCurrencyError()
{
    m_store->dismissLastError();
}
