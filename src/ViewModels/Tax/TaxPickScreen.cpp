/*
 * Turns the state of a TaxPickViewModel into what the view binds to: list rows with finished
 * texts, the kinds, the Show choices and flags worked out on each read. User actions go down to
 * the model, whose signals come back up, rebuild the lists and end in stateChanged or
 * queryChanged. A change of the query goes through restartReload, which drops the load under way
 * and starts a delayed one while the screen is shown; refresh, retry and a save load without that
 * wait. The model keeps the data, while this class keeps the built lists, the filters sheet and
 * the pending wait.
 */
#include "ViewModels/Tax/TaxPickScreen.h"

#include "Platform/Async.h"
#include "Services/CategoryStore.h"
#include "Services/CurrencyStore.h"
#include "Services/TagServicing.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tax/TaxPayEntry.h"

#include <QPointer>

using namespace Qt::StringLiterals;

std::array<ListRole<TaxPickRow>, 7> TaxPickRow::roles()
{
    return {listRole<&TaxPickRow::id>("rowId"),
            listRole<&TaxPickRow::name>("name"),
            listRole<&TaxPickRow::subtitle>("subtitle"),
            listRole<&TaxPickRow::isPicked>("isPicked"),
            listRole<&TaxPickRow::amount>("amount"),
            listRole<&TaxPickRow::spokenLabel>("spokenLabel"),
            listRole<&TaxPickRow::isSelected>("isSelected")};
}

std::array<ListRole<TaxPickKindItem>, 2> TaxPickKindItem::roles()
{
    return {listRole<&TaxPickKindItem::key>("key"), listRole<&TaxPickKindItem::label>("label")};
}

// The number goes out under the role "key", and setFilter takes that same number back.
std::array<ListRole<TaxPickShowOption>, 2> TaxPickShowOption::roles()
{
    return {listRole<&TaxPickShowOption::value>("key"),
            listRole<&TaxPickShowOption::title>("title")};
}

TaxPickScreen::TaxPickScreen(QObject *parent)
    : TaxPickScreen(ScreenWiring<TaxPickScreen>::dependencies(), parent)
{ }

TaxPickScreen::TaxPickScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_model(std::make_unique<TaxPickViewModel>(std::move(dependencies.service)))
    , m_tags(std::move(dependencies.tags))
    , m_categories(std::move(dependencies.categories))
    , m_sleep(std::move(dependencies.sleep))
{
    TaxPickViewModel *model = m_model.get();
    // One signal stands for many computed properties, so a single step of the model may emit it
    // several times in a row. Getters read the model afresh, which makes the repeats harmless.
    for (const auto changed :
         {&TaxPickViewModel::isLoadingChanged, &TaxPickViewModel::isLoadingMoreChanged,
          &TaxPickViewModel::isSavingChanged, &TaxPickViewModel::errorChanged,
          &TaxPickViewModel::isFilteringChanged, &TaxPickViewModel::selectedChanged,
          &TaxPickViewModel::rowsChanged, &TaxPickViewModel::listAnswerChanged}) {
        connect(model, changed, this, &TaxPickScreen::stateChanged);
    }
    connect(model, &TaxPickViewModel::rowsChanged, this, &TaxPickScreen::rebuildRows);
    // Subtitles carry kind labels, so new kinds change rows already listed. That happens when an
    // earlier load brought no kinds: the next one asks again while the old rows still stand.
    connect(model, &TaxPickViewModel::kindsChanged, this, &TaxPickScreen::rebuildRows);
    connect(model, &TaxPickViewModel::selectedChanged, this, &TaxPickScreen::rebuildRows);
    connect(model, &TaxPickViewModel::kindsChanged, this, &TaxPickScreen::rebuildKinds);
    for (const auto changed :
         {&TaxPickViewModel::filtersChanged, &TaxPickViewModel::filterChanged}) {
        // Search, filters and Show share this path. The model has stored the new value before it
        // signals, so the sheet and the view read the new query here, and the reload started last
        // is for that query.
        connect(model, changed, this, [this] {
            if (auto *sheet = m_filtersSheet.model())
                sheet->filtersDidChange();
            Q_EMIT queryChanged();
            Q_EMIT stateChanged();
            restartReload();
        });
    }
    // Rows and Show choices hold finished texts, so they have to be built again in the new
    // language. The kinds are left alone because their labels are taken over from the service as
    // they came.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildRows();
        rebuildShowOptions();
        Q_EMIT stateChanged();
    });
    rebuildShowOptions();
}

TaxPickScreen::~TaxPickScreen() = default;

// Both values go into one arg() call, which fills the places in a single pass: a "%1" inside a
// label stays text. A picked label wins over a suggested one, so "3 Jul" with both "Tools" and
// "Travel" gives "3 Jul · Picked: Tools".
QString TaxPickScreen::subtitle(const QString &dayLabel, const std::optional<QString> &pickedLabel,
                                const std::optional<QString> &suggestedLabel)
{
    if (pickedLabel)
        return AppLanguage::localized("%1 · Picked: %2").arg(dayLabel, *pickedLabel);
    if (suggestedLabel)
        return AppLanguage::localized("%1 · Suggested: %2").arg(dayLabel, *suggestedLabel);
    return dayLabel;
}

QString TaxPickScreen::dayLabel(const QString &day, const QLocale &locale)
{
    const auto moment = parsePayDay(day);
    return moment ? DateLabels::dayMonthLabel(moment->date(), locale) : day;
}

QString TaxPickScreen::error() const
{
    return m_model->errorText();
}

// A reload over listed rows shows no loader; the old rows stay until the new page replaces them.
bool TaxPickScreen::showsLoader() const
{
    return m_model->isLoading() && m_model->rows().isEmpty();
}

// Each load sets the answer back to waiting, so the text goes away while a reload runs and a
// failure never reads as an empty list.
QString TaxPickScreen::emptyText() const
{
    if (!m_model->rows().isEmpty() || m_model->listAnswer() != AnswerState::received)
        return {};
    return isFiltering() ? AppLanguage::localized("Nothing matches those filters.")
                         : AppLanguage::localized("No spending to show here.");
}

bool TaxPickScreen::showsLoadFailure() const
{
    return m_model->rows().isEmpty() && m_model->listAnswer() == AnswerState::failed;
}

// Takes what the load failure does not: a failed save, a failed next page, or a failed reload
// while older rows are still listed.
bool TaxPickScreen::showsErrorBanner() const
{
    return !m_model->errorText().isEmpty() && !showsLoadFailure();
}

bool TaxPickScreen::isLoadingMore() const
{
    return m_model->isLoadingMore();
}

bool TaxPickScreen::isFiltering() const
{
    return m_model->isFiltering();
}

bool TaxPickScreen::isSaving() const
{
    return m_model->isSaving();
}

int TaxPickScreen::selectedCount() const
{
    return int(m_model->selected().size());
}

QString TaxPickScreen::markTitle() const
{
    if (m_model->isSaving())
        return AppLanguage::localized("Saving", "being saved");
    return AppLanguage::localizedPlural("Mark %n as…", selectedCount());
}

QString TaxPickScreen::search() const
{
    return m_model->filters().search;
}

// Goes through the model's setFilters, which ignores filters equal to those held, so setting the
// same text again starts no reload.
void TaxPickScreen::setSearch(const QString &search)
{
    TransactionFilters filters = m_model->filters();
    filters.search = search;
    m_model->setFilters(filters);
}

int TaxPickScreen::filter() const
{
    return int(m_model->filter());
}

void TaxPickScreen::setFilter(int filter)
{
    // The bounds rely on the enum's order, with all first (0) and notPicked last (2); -1 or 3 is
    // ignored. A choice added after notPicked would be refused until the upper bound moves.
    if (filter < int(TaxPickViewModel::Filter::all)
        || filter > int(TaxPickViewModel::Filter::notPicked))
        return;
    m_model->setFilter(TaxPickViewModel::Filter(filter));
}

void TaxPickScreen::openFilters()
{
    // The sheet works on the model through these callbacks, so its changes start a reload just as
    // typing in the search does. The Show choice is not part of TransactionFilters, hence the
    // separate extraIsActive and onClear.
    TransactionFiltersSheetModel *model = m_filtersSheet.open([this] {
        return TransactionFiltersSheetModel::Dependencies {
                .filters = [this] { return m_model->filters(); },
                .setFilters
                = [this](const TransactionFilters &filters) { m_model->setFilters(filters); },
                .tags = m_tags,
                .categories = m_categories,
                .now = [] { return DayClock::shared()->now(); },
                .showsDirection = false,
                .extraIsActive
                = [this] { return m_model->filter() != TaxPickViewModel::Filter::all; },
                .onClear =
                        [this] {
                            m_model->setFilter(TaxPickViewModel::Filter::all);
                        }};
    });
    if (model)
        Q_EMIT filtersSheetRequested(model);
}

void TaxPickScreen::filtersSheetClosed()
{
    m_filtersSheet.close();
}

void TaxPickScreen::appear()
{
    // Set before restartReload, which starts nothing while the screen counts as hidden.
    m_isShown = true;
    restartReload();
}

void TaxPickScreen::disappear()
{
    // Ends a wait that has not run out and keeps query changes made while hidden from starting
    // one. The next appear() loads with the query as it then stands.
    m_isShown = false;
    m_reload.renew();
}

QCoro::Task<> TaxPickScreen::refresh()
{
    co_await m_model->load();
}

void TaxPickScreen::retry()
{
    // The task is not awaited: a QCoro task starts running when it is called and goes on after its
    // handle is dropped.
    m_model->load();
}

void TaxPickScreen::rowShown(const QString &id)
{
    m_model->loadMoreIfNeeded(id);
}

void TaxPickScreen::toggle(const QString &id)
{
    m_model->toggle(id);
}

void TaxPickScreen::deselect()
{
    m_model->setSelected({});
}

void TaxPickScreen::mark(const QString &kindKey)
{
    savePicks(kindKey.isEmpty() ? std::nullopt : std::optional(kindKey));
}

QCoro::Task<> TaxPickScreen::savePicks(std::optional<QString> kind)
{
    // The screen may be destroyed while the save is awaited, so the guarded pointer is asked
    // before the signal is sent. The result is also false when nothing was selected or another
    // save was running, and then nothing is announced.
    const QPointer<TaxPickScreen> self(this);
    auto saving = m_model->setPicks(std::move(kind));
    const bool saved = co_await saving;
    if (self && saved)
        Q_EMIT changed();
}

void TaxPickScreen::restartReload()
{
    // Frees the view from a load whose query is outdated, without waiting for the delay to end.
    if (m_model->isLoading())
        m_model->stopLoad();
    // The old wait ends here, and the token must be taken after the renewal or it would belong to
    // the ended one. With two changes 100 ms apart, the first wait is dropped and one load starts
    // 300 ms after the second.
    m_reload.renew();
    if (m_isShown)
        reload(m_reload.token());
}

QCoro::Task<> TaxPickScreen::reload(Async::CancellationToken token)
{
    try {
        auto waiting = m_sleep(reloadDelay, token);
        co_await waiting;
    } catch (...) {
        // Stopped by the next change of the query, or by the screen going.
        co_return;
    }
    // A change of the query in the very moment the wait ended.
    if (token.isCancelled())
        co_return;
    // From here the model's own token and generation decide whether the answer counts.
    co_await m_model->load();
}

void TaxPickScreen::rebuildRows()
{
    const QLocale locale = AppLanguage::currentLocale();
    const QString displayCurrency = CurrencyStore::shared()->displayCurrency();
    QList<TaxPickRow> rows;
    for (const TaxClaimableTransaction &transaction : m_model->rows()) {
        // None also when the kinds list lacks the transaction's key; such a row counts as not
        // picked and may show its suggestion instead.
        const auto picked = m_model->kindLabel(transaction.kind);
        // An amount that cannot be read is displayed as zero, while the spoken label below keeps
        // the service's own text.
        const Decimal amount = WireMoney::readCountingUnreadableAsZero(transaction.amount);
        rows.append({.id = transaction.id,
                     .name = transaction.name,
                     .subtitle = subtitle(dayLabel(transaction.date, locale), picked,
                                          m_model->kindLabel(transaction.suggestedKind)),
                     .isPicked = picked.has_value(),
                     .amount = CurrencyFormatting::formatCurrency(amount, displayCurrency,
                                                                  transaction.currency),
                     .spokenLabel
                     = AppLanguage::localized("%1, %2 %3")
                               .arg(transaction.name, transaction.amount, transaction.currency),
                     .isSelected = m_model->selected().contains(transaction.id)});
    }
    m_rows.replace(rows);
}

void TaxPickScreen::rebuildKinds()
{
    QList<TaxPickKindItem> kinds;
    for (const TaxExpenseKind &kind : m_model->kinds())
        kinds.append({.key = kind.key, .label = kind.label});
    m_kinds.replace(kinds);
}

void TaxPickScreen::rebuildShowOptions()
{
    using Filter = TaxPickViewModel::Filter;
    QList<TaxPickShowOption> options;
    // The order here is the order of the choices in the picker.
    for (const Filter filter : {Filter::all, Filter::picked, Filter::notPicked})
        options.append({.value = int(filter), .title = TaxPickViewModel::title(filter)});
    m_showOptions.replace(options);
}
