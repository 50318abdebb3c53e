/*
 * Turns the signals of the view model, tag list, sidebar and inspector into the list models and
 * properties that QML reads. watch() holds the wiring: a change of filters or history runs
 * refilter(), whose matches rebuildTableRows() hands to the table, and a change of the month's
 * series rebuilds the lines and the table rows. contentFor() chooses what the screen shows.
 * Actions from QML mostly go to the view model, and the rebuilding follows from its signals.
 * Coroutines that outlast a call check a cancellation token before they touch the screen again.
 */
#include "ViewModels/Transactions/TransactionsScreen.h"

#include "Models/TransactionChanges.h"
#include "Models/TransactionFilterPass.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/OffboardedStore.h"
#include "Services/TagService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Transactions/RecategoriseViewModel.h"
#include "ViewModels/Transactions/TransactionsContentWidth.h"
#include "ViewModels/Window/SidebarState.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Nothing waits for the report, and its failure is dropped by the service; the service is kept
// alive until it has been sent, whether the screen stays or not.
QCoro::Task<> reportTagOpened(std::shared_ptr<TagServicing> service, QString tagID)
{
    // The shared pointer is a parameter taken by value, so it lives in the coroutine's frame, and
    // that is what holds the service across the await.
    auto reporting = service->reportOpened(std::move(tagID), TagSurface::transactions,
                                           Async::CancellationToken::never());
    co_await reporting;
}

template<typename Row, typename Items, typename Make>
QList<Row> rowsMadeOf(const Items &items, Make make)
{
    QList<Row> rows;
    rows.reserve(items.size());
    for (const auto &item : items)
        rows.append(make(item));
    return rows;
}

} // namespace

TransactionsScreen::TransactionsScreen(QObject *parent)
    : TransactionsScreen(ScreenWiring<TransactionsScreen>::dependencies(), parent)
{ }

// The view model, the tag list and the charts setting are built from m_dependencies, not from the
// parameter, which has been moved from by then.
TransactionsScreen::TransactionsScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_model(std::make_unique<TransactionsViewModel>(m_dependencies.transactions,
                                                      m_dependencies.now))
    , m_tagList(std::make_unique<TagListViewModel>(m_dependencies.tags))
    , m_chartsShown(m_dependencies.defaults->boolValue(QString::fromLatin1(chartsShownKey))
                            .value_or(true))
{
    // QML reads these through properties and must never collect them.
    for (QObject *object : std::initializer_list<QObject *> {m_model.get(), m_tagList.get(),
                                                             &m_months, &m_groupingOptions,
                                                             &m_monthLines, &m_table, &m_tagChips})
        keptByCpp(object);
    // A stored value that names no grouping leaves the default in place.
    if (const auto stored = m_dependencies.defaults->string(QString::fromLatin1(groupingKey)))
        m_grouping = TransactionListGrouping::fromRawValue(*stored).value_or(m_grouping);
    // Starts from what the inspector already shows, so that a later signal about the same
    // transaction is not taken for a change in inspectorChanged().
    if (const auto &inspected = m_dependencies.inspector->transaction())
        m_inspectedID = inspected->id;
    watch();
    // The sort order is settled before rebuildTableRows() gives the table its first list.
    m_table.setSorted(isWide());
    rebuildMonths();
    rebuildGroupingOptions();
    rebuildSections();
    rebuildTableRows();
    rebuildTagChips();
}

TransactionsScreen::~TransactionsScreen() = default;

void TransactionsScreen::watch()
{
    TransactionsViewModel *model = m_model.get();
    connect(model, &TransactionsViewModel::isLoadingChanged, this,
            &TransactionsScreen::contentChanged);
    connect(model, &TransactionsViewModel::historyStateChanged, this,
            &TransactionsScreen::contentChanged);
    connect(model, &TransactionsViewModel::errorChanged, this, &TransactionsScreen::errorChanged);
    connect(model, &TransactionsViewModel::isExportingChanged, this,
            &TransactionsScreen::isExportingChanged);
    // These signals go out before the new matches are known. refilter() comes last and emits
    // contentChanged again once its pass has answered.
    connect(model, &TransactionsViewModel::filtersChanged, this, [this] {
        Q_EMIT filtersChanged();
        Q_EMIT contentChanged();
        rebuildTagChips();
        if (auto *sheet = m_filtersSheet.model())
            sheet->filtersDidChange();
        refilter();
    });
    connect(model, &TransactionsViewModel::allTransactionsChanged, this,
            &TransactionsScreen::historyChanged);
    connect(model, &TransactionsViewModel::availableMonthsChanged, this, [this] {
        rebuildMonths();
        Q_EMIT monthChanged();
    });
    connect(model, &TransactionsViewModel::selectedMonthChanged, this, [this] {
        // Forgets which sections were collapsed, so the new month opens with all of them expanded.
        // The lines are not rebuilt here: that waits for dailySpendsChanged, when the groups are
        // ready.
        m_collapsed.clear();
        rebuildMonths();
    });
    // The summary, the day groups and the series are rebuilt together, the series last.
    connect(model, &TransactionsViewModel::dailySpendsChanged, this, [this] {
        rebuildSections();
        rebuildTableRows();
        Q_EMIT monthChanged();
    });
    connect(model, &TransactionsViewModel::daysInSelectedMonthChanged, this,
            &TransactionsScreen::monthChanged);
    connect(m_dependencies.offboarded.get(), &OffboardedStore::noticeChanged, this,
            &TransactionsScreen::contentChanged);
    // The wide table sorts as its headers say; the narrow list keeps the model's order.
    const auto widthChanged = [this] {
        m_table.setSorted(isWide());
        // Lines skipped while the screen was wide are built once, as it turns narrow.
        // rebuildSections() then clears the flag, so further width changes within the narrow
        // layout do not build them again.
        if (m_monthLinesOutOfDate && !isWide())
            rebuildSections();
        Q_EMIT contentChanged();
    };
    connect(m_dependencies.sidebar.get(), &SidebarState::windowWidthChanged, this, widthChanged);
    connect(m_dependencies.sidebar.get(), &SidebarState::choiceChanged, this, widthChanged);
    connect(m_dependencies.inspector.get(), &TransactionInspector::transactionChanged, this,
            &TransactionsScreen::inspectorChanged);
    connect(m_tagList.get(), &TagListViewModel::tagsChanged, this,
            &TransactionsScreen::rebuildTagChips);
    connect(&m_table, &TransactionTableModel::transactionsChanged, this,
            &TransactionsScreen::tableRowsLanded);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildMonths();
        rebuildGroupingOptions();
        rebuildSections();
        Q_EMIT filtersChanged();
    });
}

// The order of the checks is the rule. Waiting hides everything else. A notice shows only while
// there are no transactions, and comes before a failure, so with an empty history the notice wins
// over the error. A failed history hides even transactions already held. The filters and matches
// count in the narrow layout only, as the wide table shows its own empty title.
TransactionsScreen::Content TransactionsScreen::contentFor(AnswerState history, bool hasNotice,
                                                           bool hasTransactions, bool isWide,
                                                           bool filtersActive, bool hasMatches)
{
    if (history == AnswerState::waiting)
        return Content::Loader;
    if (hasNotice && !hasTransactions)
        return Content::Offboarded;
    if (history == AnswerState::failed)
        return Content::Failed;
    if (isWide)
        return Content::Wide;
    if (!filtersActive)
        return Content::Narrow;
    return hasMatches ? Content::NarrowFiltered : Content::NarrowNoMatch;
}

TransactionsScreen::Content TransactionsScreen::content() const
{
    // The narrow month stays until a search's first pass has answered, as the wide table keeps
    // its rows: a search is not told unmatched before it was looked for.
    return contentFor(m_model->historyState(), m_dependencies.offboarded->hasNotice(),
                      !m_model->allTransactions().isEmpty(), isWide(),
                      filtersActive() && m_matchesAnswered, !m_matches.isEmpty());
}

double TransactionsScreen::contentWidth() const
{
    // The inspector is not counted, so opening it does not by itself turn a wide screen narrow.
    return transactionsContentWidth(*m_dependencies.sidebar, false);
}

bool TransactionsScreen::isWide() const
{
    // With the sidebar shown, a window of 540 leaves 540 - 210 = 330 and is just wide; at 539 the
    // screen is narrow. With the sidebar collapsed the turn comes at a window of 330.
    return contentWidth() >= transactionsWideContentWidth;
}

QString TransactionsScreen::offboardedReason() const
{
    const auto &notice = m_dependencies.offboarded->notice();
    return notice ? notice->reason.rawValue() : QString();
}

void TransactionsScreen::setSearch(const QString &search)
{
    m_model->setSearch(search);
}

QString TransactionsScreen::noMatchTitle() const
{
    const QString &search = m_model->filters().search;
    if (search.isEmpty())
        return AppLanguage::localized("Nothing matches these filters");
    return AppLanguage::localized("No results for %1").arg(search);
}

QString TransactionsScreen::selectedMonthID() const
{
    // This text is also the id that selectMonth() parses, so the two formats must stay the same.
    return m_model->selectedMonth().toString(Qt::ISODateWithMs);
}

QVariant TransactionsScreen::currentMonthSummary() const
{
    return QVariant::fromValue(m_model->currentMonthSummary());
}

QVariant TransactionsScreen::dailySpends() const
{
    return QVariant::fromValue(m_model->dailySpends());
}

void TransactionsScreen::setGrouping(const QString &rawValue)
{
    const auto grouping = TransactionListGrouping::fromRawValue(rawValue);
    if (!grouping)
        return;
    // Stored before the comparison, so that choosing the grouping already in use, such as the
    // default, is written down as well.
    m_dependencies.defaults->set(QString::fromLatin1(groupingKey), grouping->rawValue());
    if (*grouping == m_grouping)
        return;
    m_grouping = *grouping;
    // The ids belong to the sections of the grouping being left. They are cleared before
    // rebuildSections(), which reads them.
    m_collapsed.clear();
    rebuildSections();
    Q_EMIT groupingChanged();
}

void TransactionsScreen::setChartsShown(bool shown)
{
    if (m_chartsShown == shown)
        return;
    m_chartsShown = shown;
    m_dependencies.defaults->set(QString::fromLatin1(chartsShownKey), shown);
    Q_EMIT chartsShownChanged();
}

QString TransactionsScreen::monthListEmptyTitle() const
{
    // Three cases: no months at all, an empty month, and a month with transactions, which gives an
    // empty title.
    if (!hasMonths())
        return AppLanguage::localized("No transactions yet");
    // Read from the month, not its lines: those are made only while the screen is narrow.
    return m_model->monthTransactions().isEmpty()
            ? AppLanguage::localized("No transactions this month")
            : QString();
}

QString TransactionsScreen::tableEmptyTitle() const
{
    return filtersActive() ? AppLanguage::localized("Nothing matches these filters")
                           : AppLanguage::localized("No transactions this month");
}

void TransactionsScreen::setSelectedTransactionID(const QString &id)
{
    if (m_selectedTransactionID == id)
        return;
    // The new id is in place before any signal or call goes out. If closing the inspector below
    // leads back here through inspectorChanged(), the selection is already empty and the call
    // returns at the top.
    const QString previous = std::exchange(m_selectedTransactionID, id);
    Q_EMIT selectedTransactionIDChanged();
    if (id.isEmpty()) {
        // A selection cleared, as its row went out of the list (a search or a filter hid it),
        // takes the row out of the inspector too: it never shows a row the list does not hold.
        const auto &inspected = m_dependencies.inspector->transaction();
        // Closes the inspector only when it shows the row that was selected. A transaction put
        // there by openInInspector() under another id stays open.
        if (inspected && inspected->id == previous)
            m_dependencies.inspector->close();
        return;
    }
    // An id found in neither list stays selected, but the inspector keeps what it had.
    if (const auto transaction = transactionWithID(id))
        showInInspector(*transaction);
}

void TransactionsScreen::openFilters()
{
    // The sheet gets calls instead of a copy of the filters, so it reads them as they are at that
    // moment. What it writes goes to the view model, whose filtersChanged reaches the open sheet
    // as filtersDidChange().
    TransactionFiltersSheetModel *model = m_filtersSheet.open([this] {
        return TransactionFiltersSheetModel::Dependencies {
                .filters = [this] { return m_model->filters(); },
                .setFilters
                = [this](const TransactionFilters &filters) { m_model->setFilters(filters); },
                .tags = m_dependencies.tags,
                .categories = m_dependencies.categories,
                .now = m_dependencies.now,
                .showsDirection = true};
    });
    if (model)
        Q_EMIT filtersSheetRequested(model);
}

void TransactionsScreen::filtersSheetClosed()
{
    m_filtersSheet.close();
}

QCoro::Task<> TransactionsScreen::refresh()
{
    auto loading = m_model->load();
    co_await loading;
}

void TransactionsScreen::appear()
{
    m_model->loadIfNeeded();
    m_tagList->load();
}

void TransactionsScreen::selectMonth(const QString &monthID)
{
    // Text that does not parse leaves the month as it is. An id written with an offset or a Z is
    // brought back to the system's time zone before it is set.
    const QDateTime month = QDateTime::fromString(monthID, Qt::ISODateWithMs);
    if (month.isValid())
        m_model->setSelectedMonth(month.toLocalTime());
}

void TransactionsScreen::toggleSection(const QString &sectionID)
{
    // remove() returns false when the id was not in the set, which means the section was open, so
    // it is added. Only category sections look at this set; day sections are built without it.
    if (!m_collapsed.remove(sectionID))
        m_collapsed.insert(sectionID);
    rebuildSections();
}

void TransactionsScreen::clearSearch()
{
    m_model->setSearch(QString());
}

BulkTagScreen *TransactionsScreen::makeBulkTagScreen(QObject *owner) const
{
    // The bulk screen is given the filters as they stand at this call. keptByCpp() keeps QML from
    // collecting it.
    return keptByCpp(new BulkTagScreen(m_model->filters(), m_dependencies.tags,
                                       TransactionChanges::shared(), &Async::sleep, owner));
}

BulkLinkScreen *TransactionsScreen::makeBulkLinkScreen(QObject *owner) const
{
    return keptByCpp(new BulkLinkScreen(m_model->filters(), owner));
}

void TransactionsScreen::selectTagChip(const QString &tagID)
{
    TransactionFilters filters = m_model->filters();
    // Choosing the selected chip again takes the tag off. This comes before the search of the tag
    // list, so it works even when that list no longer holds the tag.
    if (filters.tag && filters.tag->id == tagID) {
        filters.tag.reset();
        m_model->setFilters(filters);
        return;
    }
    const auto &tags = m_tagList->tags();
    const auto tag = std::ranges::find(tags, tagID, &Tag::id);
    if (tag == tags.end())
        return;
    filters.tag = TransactionTagRef {tag->id, tag->name};
    m_model->setFilters(filters);
    // Reported only when a tag is put on, not when one is taken off. The task is not awaited.
    reportTagOpened(m_dependencies.tags, tagID);
}

bool TransactionsScreen::offersSameMerchant(const QString &transactionID) const
{
    const auto transaction = transactionWithID(transactionID);
    // An empty name is refused too, because sameMerchant() would then set an empty search, which
    // clears the search instead of narrowing it.
    return transaction && transaction->merchantName && !transaction->merchantName->isEmpty();
}

QString TransactionsScreen::targetLabel(const QString &transactionID) const
{
    const auto transaction = transactionWithID(transactionID);
    return transaction ? RecategoriseViewModel::targetLabel(*transaction) : QString();
}

void TransactionsScreen::changeCategory(const QString &transactionID)
{
    const auto transaction = transactionWithID(transactionID);
    if (transaction)
        Q_EMIT changeCategoryRequested(QVariant::fromValue(*transaction));
}

void TransactionsScreen::sameMerchant(const QString &transactionID)
{
    // offersSameMerchant() has just found the transaction and its name, which is what allows both
    // to be dereferenced without another check.
    if (offersSameMerchant(transactionID))
        m_model->setSearch(*transactionWithID(transactionID)->merchantName);
}

void TransactionsScreen::openInInspector(const QString &transactionID)
{
    // Shows the transaction without touching m_selectedTransactionID, unlike a selection made in
    // the list.
    if (const auto transaction = transactionWithID(transactionID))
        showInInspector(*transaction);
}

void TransactionsScreen::exportTransactions()
{
    exportAndPreview();
}

QCoro::Task<> TransactionsScreen::exportAndPreview()
{
    // Taken before the first suspension. The screen may be gone when the export ends, so the check
    // after the await must read this local token and no member.
    const Async::CancellationToken token = m_work.token();
    auto exporting = m_model->exportTransactions();
    const std::optional<QUrl> file = co_await exporting;
    if (token.isCancelled() || !file)
        co_return;
    setExportedFile(*file);
}

QString TransactionsScreen::exportedFileName() const
{
    return QFileInfo(m_exportedFile.toLocalFile()).fileName();
}

void TransactionsScreen::closeExportedFile()
{
    setExportedFile(QUrl());
}

void TransactionsScreen::transactionUpdated(const Transaction &transaction)
{
    m_model->replaceTransaction(transaction);
}

void TransactionsScreen::transactionsStale()
{
    m_model->refresh();
}

void TransactionsScreen::tagTotalsStale()
{
    m_tagList->load();
}

void TransactionsScreen::currencyChanged()
{
    // The lambda captures nothing and takes the screen as a parameter. Captures live in the
    // closure, which is destroyed at the end of this statement, while a parameter is copied into
    // the coroutine's frame and is still there after each await.
    [](TransactionsScreen *screen) -> QCoro::Task<> {
        const Async::CancellationToken token = screen->m_work.token();
        auto refreshing = screen->m_model->refresh();
        co_await refreshing;
        if (token.isCancelled())
            co_return;
        // The tags are loaded after the refresh has ended, not beside it, and not at all once the
        // token is cancelled.
        auto loading = screen->m_tagList->load();
        co_await loading;
    }(this);
}

void TransactionsScreen::connectFinished()
{
    m_model->load();
}

void TransactionsScreen::retry()
{
    m_model->load();
}

// Returns a copy, so a caller can hold on to the transaction while the view model replaces its
// lists.
std::optional<Transaction> TransactionsScreen::transactionWithID(const QString &id) const
{
    // Every line of the narrow month asks for its own transaction as it is made, and the table's
    // menu asks with no id at all: a walk through a long history for each would hold the main
    // thread, where the month's few hundred are at hand.
    if (id.isEmpty())
        return std::nullopt;
    for (const QList<Transaction> *list :
         {&m_model->monthTransactions(), &m_model->allTransactions()}) {
        const auto found = std::ranges::find(*list, id, &Transaction::id);
        if (found != list->end())
            return *found;
    }
    return std::nullopt;
}

void TransactionsScreen::showInInspector(const Transaction &transaction)
{
    TransactionInspector &inspector = *m_dependencies.inspector;
    // The tag and the purchase are cleared first, so that whoever hears of the new transaction
    // finds neither left over from what was shown before.
    inspector.setTag(std::nullopt);
    inspector.setPurchase(std::nullopt);
    inspector.setTransaction(transaction);
}

void TransactionsScreen::inspectorChanged()
{
    const auto &inspected = m_dependencies.inspector->transaction();
    const QString id = inspected ? inspected->id : QString();
    // Only a change of id counts: an edit that gives the inspector the same transaction anew
    // leaves the selection alone.
    if (id == m_inspectedID)
        return;
    m_inspectedID = id;
    // An inspector emptied while another entry is open leaves the selection here as it was. It is
    // cleared only while the transactions entry is the one selected.
    if (id.isEmpty() && m_dependencies.router->selection() == TabRouter::transactionsEntry)
        setSelectedTransactionID(QString());
}

void TransactionsScreen::historyChanged()
{
    // The prepared form was made from the old history, and refilter() uses it again whenever it is
    // set. It must go before that call, or the new pass would search the old list.
    m_prepared.reset();
    Q_EMIT contentChanged();
    refilter();
}

QCoro::Task<> TransactionsScreen::refilter()
{
    // Replacing the scope stops the pass before this one.
    m_pass = std::make_unique<Async::CancellationScope>();
    const Async::CancellationToken token = m_pass->token();
    // Clearing m_matchesAnswered along with the matches makes the next search start afresh: the
    // narrow month stays in sight until that search's first pass has answered.
    if (!filtersActive()) {
        m_matches.clear();
        m_matchesAnswered = false;
        rebuildTableRows();
        Q_EMIT contentChanged();
        co_return;
    }
    try {
        // Kept from one pass to the next, so a change of filters runs only the pass itself. A
        // preparation that is cancelled throws before the assignment and leaves this unset for the
        // next call.
        if (!m_prepared) {
            auto preparing = TransactionFilterPass::prepare(m_model->allTransactions(), token);
            m_prepared = co_await preparing;
        }
        auto passing = TransactionFilterPass::run(m_model->filters(), *m_prepared,
                                                  QTimeZone::systemTimeZone(), token);
        m_matches = co_await passing;
    } catch (const Async::Cancelled &) {
        // A newer pass has taken over, or the screen is going away. Returning without touching a
        // member leaves the last matches for the newer pass to replace.
        co_return;
    }
    // This stays true while later passes run, so content() goes by the previous matches until the
    // new ones are in.
    m_matchesAnswered = true;
    rebuildTableRows();
    Q_EMIT contentChanged();
}

void TransactionsScreen::rebuildMonths()
{
    const QLocale locale = AppLanguage::currentLocale();
    const QDateTime selected = m_model->selectedMonth();
    m_months.replace(
            rowsMadeOf<MonthChipRow>(m_model->availableMonths(), [&](const QDateTime &month) {
                return MonthChipRow::from(month, selected, locale);
            }));
    Q_EMIT monthChanged();
}

// The groupings' titles change with the language only, not with the months offered.
void TransactionsScreen::rebuildGroupingOptions()
{
    QList<ChoiceOption> groupings;
    for (const TransactionListGrouping grouping : TransactionListGrouping::allCases())
        groupings.append({grouping.rawValue(), grouping.title()});
    m_groupingOptions.replace(groupings);
}

void TransactionsScreen::rebuildSections()
{
    // Only the narrow layout shows the lines: the wide one would pay on the main thread for a
    // thousand lines of a long month that nobody sees. They are built as the screen turns narrow.
    m_monthLinesOutOfDate = isWide();
    if (m_monthLinesOutOfDate)
        return;
    SectionTransactionRow::DayLabels dates(AppLanguage::currentLocale());
    QList<TransactionMonthLine> lines;
    // One line for each transaction and 64 more for the headers. More sections than that only make
    // the list grow.
    lines.reserve(m_model->monthTransactions().size() + 64);
    const auto addSection = [&](TransactionSectionRow header, const TransactionSubset &transactions,
                                auto isIncome) {
        // Copied before the header is moved from below, since each transaction line needs the id
        // too.
        const QString id = header.id;
        const bool showsRows = header.isExpanded && !transactions.isEmpty();
        // The flag is true for a header with nothing under it, and the flag below is true for the
        // last transaction of a section. An open section of three therefore gives false for its
        // header, then false, false and true.
        lines.append(TransactionMonthLine::header(std::move(header), !showsRows));
        if (!showsRows)
            return;
        for (qsizetype at = 0; at < transactions.size(); ++at) {
            const Transaction &transaction = transactions[at];
            lines.append(TransactionMonthLine::transaction(
                    id, SectionTransactionRow::from(transaction, isIncome(transaction), dates),
                    at == transactions.size() - 1));
        }
    };
    if (m_grouping == TransactionListGrouping::day) {
        // Today comes from the injected clock, in local time, and is read once so that every
        // header is labelled against the same day.
        const QDate today = m_dependencies.now().toLocalTime().date();
        const QLocale locale = AppLanguage::currentLocale();
        for (const TransactionDayGroup &group : m_model->dayGroups()) {
            addSection(TransactionSectionRow::day(group, today, locale), group.transactions,
                       [](const Transaction &transaction) {
                           return transaction.transactionType == u"credit"_s;
                       });
        }
    } else {
        // A category section is expanded unless its id is in m_collapsed. Its lines all take the
        // group's isIncome, where the lines of a day go by each transaction's own type.
        for (const CategoryGroup &group : m_model->currentMonthSummary().categoryGroups) {
            addSection(TransactionSectionRow::category(group, !m_collapsed.contains(group.id)),
                       group.transactions, [&](const Transaction &) { return group.isIncome; });
        }
    }
    m_monthLines.replace(std::move(lines));
}

void TransactionsScreen::rebuildTableRows()
{
    // Records what the table is being given, not what it shows yet. Without filters that is the
    // month; with them it is the matches over the prepared history, or an empty list while none is
    // prepared.
    m_tableListsMonth = !filtersActive();
    if (m_tableListsMonth)
        m_table.setTransactions(m_model->monthTransactions());
    else if (m_prepared)
        m_table.setTransactions(m_prepared->transactions(), m_matches);
    else
        m_table.setTransactions({});
    // A list the table holds already, or one it took at once, is shown now.
    if (!m_table.isBuilding())
        tableRowsLanded();
}

void TransactionsScreen::tableRowsLanded()
{
    // m_tableListsMonth is what was asked for and m_showsMonthFigures is what is on show. They are
    // brought together only here, once the table has its rows, so the month's figures do not come
    // or go ahead of them. A second call with nothing new emits nothing.
    if (m_showsMonthFigures == m_tableListsMonth)
        return;
    m_showsMonthFigures = m_tableListsMonth;
    Q_EMIT showsMonthFiguresChanged();
}

void TransactionsScreen::rebuildTagChips()
{
    const auto &tag = m_model->filters().tag;
    const std::optional<QString> selectedID = tag ? std::optional(tag->id) : std::nullopt;
    m_tagChips.replace(
            rowsMadeOf<TagChipRow>(m_tagList->chipTags(selectedID), [&](const Tag &each) {
                return TagChipRow::from(each, selectedID);
            }));
}

void TransactionsScreen::setExportedFile(const QUrl &file)
{
    QString text;
    // An empty URL, as closeExportedFile() passes, is not a local file, so the text is emptied
    // along with it.
    if (file.isLocalFile()) {
        QFile exported(file.toLocalFile());
        if (exported.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(exported.read(previewLimit));
        // A file of exactly previewLimit bytes is shown whole, without the mark; one byte more
        // adds it.
        if (exported.size() > previewLimit)
            text += u"\n…"_s;
    }
    // The text is compared as well as the URL, so a new export written to the same path is still
    // announced when its preview differs.
    if (m_exportedFile == file && m_exportedText == text)
        return;
    m_exportedFile = file;
    m_exportedText = text;
    Q_EMIT exportedFileChanged();
}
