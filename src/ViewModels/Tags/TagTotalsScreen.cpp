/*
 * Joins a tag summary model to the lists and the state that a view reads. Loading and choosing a
 * period go down to the model; its signals come back, rebuild the rows and then move the screen
 * state, which depends on the row count. A change of language or display currency rebuilds the
 * lists from the summary already held, without asking the service again.
 */
#include "ViewModels/Tags/TagTotalsScreen.h"

#include "Services/CurrencyStore.h"
#include "Services/TagService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/ScreenWiring.h"

namespace {

QList<TagTotalRow> rowsOf(const QList<TagTotal> &totals, const QString &displayCurrency,
                          const std::optional<QString> &currency)
{
    QList<TagTotalRow> rows;
    rows.reserve(totals.size());
    for (const auto &total : totals)
        rows.append(TagTotalRow::from(total, displayCurrency, currency));
    return rows;
}

QString periodTitle(TagPeriod period)
{
    // Without a default case a compiler can warn when a new period has no title here; such a
    // period would fall through to the last return and read "90 days".
    switch (period.value()) {
    case TagPeriod::thisMonth:
        return AppLanguage::localized("This month");
    case TagPeriod::lastMonth:
        return AppLanguage::localized("Last month");
    case TagPeriod::last90Days:
        break;
    }
    return AppLanguage::localized("90 days");
}

} // namespace

TagTotalsScreen::TagTotalsScreen(QObject *parent)
    : TagTotalsScreen(ScreenWiring<TagTotalsScreen>::dependencies(), CurrencyStore::shared(),
                      parent)
{ }

TagTotalsScreen::TagTotalsScreen(TagSummaryViewModel::Dependencies dependencies,
                                 std::shared_ptr<CurrencyStore> currencies, QObject *parent)
    : QObject(parent)
    , m_model(std::move(dependencies))
    , m_currencies(std::move(currencies))
    , m_periods(this)
    , m_rows(this)
    , m_tiles(this)
    , m_state([this] { load(); })
{
    // Qt calls directly connected slots in the order of their connection, so on a new summary
    // changed() goes out while m_rows still has the old rows. That is enough for the properties it
    // notifies, which read the model and not the rows.
    for (const auto signal :
         {&TagSummaryViewModel::summaryChanged, &TagSummaryViewModel::isLoadingChanged,
          &TagSummaryViewModel::errorChanged, &TagSummaryViewModel::knowsOfTagsChanged,
          &TagSummaryViewModel::periodChanged})
        connect(&m_model, signal, this, &TagTotalsScreen::changed);
    connect(&m_model, &TagSummaryViewModel::summaryChanged, this, &TagTotalsScreen::rebuild);
    // After the rebuild, which counts the rows an answer brings.
    for (const auto signal :
         {&TagSummaryViewModel::summaryChanged, &TagSummaryViewModel::isLoadingChanged,
          &TagSummaryViewModel::errorChanged})
        connect(&m_model, signal, this, &TagTotalsScreen::showState);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuild();
        // emptyText is translated when it is read, so the view must be told to read it again; the
        // rebuild renews only the lists.
        Q_EMIT changed();
    });
    connect(m_currencies.get(), &CurrencyStore::displayCurrencyChanged, this,
            &TagTotalsScreen::rebuild);
    // The period choices need no answer and are filled now; without a summary the rows and tiles
    // start empty.
    rebuild();
}

TagTotalsScreen::~TagTotalsScreen() = default;

QString TagTotalsScreen::emptyText() const
{
    return AppLanguage::localized("No tagged transactions %1.").arg(m_model.period().phrase());
}

void TagTotalsScreen::load()
{
    // The task is not awaited: a QCoro coroutine starts at once and goes on after its Task object
    // is destroyed. The outcome arrives through the model's signals.
    m_model.load();
}

void TagTotalsScreen::loadIfFailed()
{
    if (m_state.phase() == ScreenState::Phase::Failed)
        load();
}

void TagTotalsScreen::choosePeriod(const QString &rawValue)
{
    if (const auto period = TagPeriod::fromRawValue(rawValue))
        m_model.setPeriod(*period);
}

void TagTotalsScreen::rebuild()
{
    // The choices are made again on each rebuild because their titles are in the current language.
    QList<ChoiceOption> options;
    for (const TagPeriod period : TagPeriod::allCases())
        options.append({period.rawValue(), periodTitle(period)});
    m_periods.replace(std::move(options));

    const auto &summary = m_model.summary();
    // Without a summary the currency stays unset, which affects no row, as both lists of totals
    // are then empty.
    const auto currency = summary ? std::optional<QString>(summary->currency) : std::nullopt;
    const QString &displayCurrency = m_currencies->displayCurrency();
    m_rows.replace(rowsOf(m_model.visibleTotals(), displayCurrency, currency));
    m_tiles.replace(rowsOf(m_model.tileTotals(), displayCurrency, currency));
}

// An answer or an error is signalled while isLoading is still true, so the state first reads as
// asking and settles when isLoading falls. With no load, summary or error, as after a cancelled
// first load, no branch applies and the state stays as it was.
void TagTotalsScreen::showState()
{
    // The model drops its answer for a new period, and keeps it through a reload and past the
    // reload's failure.
    if (m_model.isLoading())
        m_state.setAsking(m_model.summary() ? ScreenState::Held::Shown
                                            : ScreenState::Held::Dropped);
    else if (m_model.summary())
        m_state.setAnswered(m_rows.rowCount() == 0);
    else if (const auto &cause = m_model.errorCause())
        m_state.setFailed(*cause);
}
