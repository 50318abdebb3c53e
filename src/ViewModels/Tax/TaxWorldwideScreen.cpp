/*
 * Turns the worldwide tax estimate held by a TaxWorldwideViewModel into the texts and breakdown
 * rows a QML view binds to. Inputs go down to the model through the setters, and its change
 * signals come back to be passed on as this object's own. A new estimate, language or currency
 * leads to rebuildEstimate(), which refills m_breakdown and then emits estimateChanged, so that
 * the year, headline and disclaimer, worked out at each read, are read again.
 */
#include "ViewModels/Tax/TaxWorldwideScreen.h"

#include "Models/FinancialYearLabel.h"
#include "Services/CurrencyStore.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tax/TaxAmountText.h"
#include "ViewModels/Tax/TaxWorldwideViewModel.h"

using namespace Qt::StringLiterals;

std::array<ListRole<TaxWorldwideRow>, 2> TaxWorldwideRow::roles()
{
    return {listRole<&TaxWorldwideRow::label>("label"),
            listRole<&TaxWorldwideRow::amount>("amount")};
}

QList<TaxWorldwideRow> TaxWorldwideRow::rows(const TaxWorldwideEstimate &estimate,
                                             const std::optional<QString> &currency)
{
    const auto amount = [&currency](const QString &decimalText) {
        return taxAmountText(decimalText, currency);
    };
    QList<TaxWorldwideRow> rows {
            {AppLanguage::localized("Income from home"), amount(estimate.homeIncome)},
            {AppLanguage::localized("Income in the US"), amount(estimate.usIncome)},
            {AppLanguage::localized("All income"), amount(estimate.worldwideIncome)}};
    // The text is compared, not the number: "0.00" drops the row, while "0" or "0.000" would keep
    // it.
    if (estimate.exclusion != u"0.00"_s)
        rows.append({AppLanguage::localized("Left out"), amount(estimate.exclusion)});
    rows.append({AppLanguage::localized("US tax"), amount(estimate.usTax)});
    // A source other than "entered", even an unknown one, is labelled as our estimate.
    rows.append({estimate.homeTaxSource == u"entered"_s
                         ? AppLanguage::localized("Tax paid at home (yours)")
                         : AppLanguage::localized("Tax paid at home (our estimate)"),
                 amount(estimate.homeTaxPaid)});
    rows.append({AppLanguage::localized("Credit for it"), amount(estimate.foreignTaxCredit)});
    return rows;
}

TaxWorldwideScreen::TaxWorldwideScreen(QObject *parent)
    : TaxWorldwideScreen(ScreenWiring<TaxWorldwideScreen>::dependencies(), parent)
{ }

TaxWorldwideScreen::TaxWorldwideScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_model(std::make_unique<TaxWorldwideViewModel>(std::move(dependencies.service)))
{
    TaxWorldwideViewModel *model = m_model.get();
    connect(model, &TaxWorldwideViewModel::isLoadingChanged, this,
            &TaxWorldwideScreen::stateChanged);
    connect(model, &TaxWorldwideViewModel::errorChanged, this, &TaxWorldwideScreen::stateChanged);
    // showsLoader depends on the estimate as well as on isLoading, so a new estimate also emits
    // stateChanged. Slots run in connection order, so this comes before the rebuild below.
    connect(model, &TaxWorldwideViewModel::estimateChanged, this,
            &TaxWorldwideScreen::stateChanged);
    connect(model, &TaxWorldwideViewModel::estimateChanged, this,
            &TaxWorldwideScreen::rebuildEstimate);
    connect(model, &TaxWorldwideViewModel::excludesForeignEarnedChanged, this,
            &TaxWorldwideScreen::excludesForeignEarnedChanged);
    connect(model, &TaxWorldwideViewModel::homeTaxTextChanged, this,
            &TaxWorldwideScreen::homeTaxTextChanged);
    // The rows hold finished text, so a new language or display currency must refill them; no
    // request is sent for that.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TaxWorldwideScreen::rebuildEstimate);
    connect(CurrencyStore::shared().get(), &CurrencyStore::displayCurrencyChanged, this,
            &TaxWorldwideScreen::rebuildEstimate);
}

// Defined here because the header only forward-declares TaxWorldwideViewModel, and unique_ptr
// needs the complete type to delete it.
TaxWorldwideScreen::~TaxWorldwideScreen() = default;

QString TaxWorldwideScreen::error() const
{
    return m_model->errorText();
}

// A reload while an estimate is held keeps that estimate on screen instead of the loader.
bool TaxWorldwideScreen::showsLoader() const
{
    return m_model->isLoading() && !m_model->estimate();
}

bool TaxWorldwideScreen::hasEstimate() const
{
    return m_model->estimate().has_value();
}

bool TaxWorldwideScreen::excludesForeignEarned() const
{
    return m_model->excludesForeignEarned();
}

void TaxWorldwideScreen::setExcludesForeignEarned(bool excludes)
{
    if (excludes == m_model->excludesForeignEarned())
        return;
    // The flag must reach the model before load(), which copies it as it starts; the other way
    // round, the request would carry the old choice.
    m_model->setExcludesForeignEarned(excludes);
    load();
}

QString TaxWorldwideScreen::homeTaxText() const
{
    return m_model->homeTaxText();
}

void TaxWorldwideScreen::setHomeTaxText(const QString &text)
{
    m_model->setHomeTaxText(text);
}

QString TaxWorldwideScreen::yearLabel() const
{
    const auto &estimate = m_model->estimate();
    if (!estimate)
        return {};
    return AppLanguage::currentLocale().toUpper(
            financialYearLabel(estimate->fyStart, estimate->fyEnd));
}

// The US tax left after the credit, a figure the breakdown does not list; empty without an
// estimate.
QString TaxWorldwideScreen::headline() const
{
    const auto &estimate = m_model->estimate();
    return estimate ? taxAmountText(estimate->usTaxAfterCredit, amountCurrency()) : QString();
}

void TaxWorldwideScreen::setCurrency(const QString &currency)
{
    if (currency == m_currency)
        return;
    m_currency = currency;
    Q_EMIT currencyChanged();
    rebuildEstimate();
}

// An unset currency becomes nullopt, the case in which amounts fall back to the display currency.
std::optional<QString> TaxWorldwideScreen::amountCurrency() const
{
    return m_currency.isEmpty() ? std::nullopt : std::optional(m_currency);
}

QString TaxWorldwideScreen::disclaimer() const
{
    const auto &estimate = m_model->estimate();
    return estimate ? estimate->disclaimer : QString();
}

void TaxWorldwideScreen::load()
{
    // Stopped by the model when the screen goes.
    m_model->load();
}

// Runs the same request as load(), but awaits it, so the caller knows when it has ended. A failure
// shows up in error() and is not thrown.
QCoro::Task<> TaxWorldwideScreen::refresh()
{
    co_await m_model->load();
}

void TaxWorldwideScreen::rebuildEstimate()
{
    const auto &estimate = m_model->estimate();
    // Replaced before the signal, so a handler of estimateChanged finds rows and texts in step.
    // Without an estimate the list is emptied, so no old rows stay behind.
    m_breakdown.replace(estimate ? TaxWorldwideRow::rows(*estimate, amountCurrency())
                                 : QList<TaxWorldwideRow>());
    Q_EMIT estimateChanged();
}
