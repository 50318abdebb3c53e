/*
 * Derives the card's pages and texts from the home model. Only the page layout, the page shown and
 * the scrubbed point are stored here; the other getters read the home model afresh at each call,
 * so a single changed() makes QML read them all again. Home's signals go through m_updates, which
 * runs update() to work out the pages anew, while a language or day change sends changed()
 * directly. A selected point switches the title, figure, note and foot line together.
 */
#include "ViewModels/Dashboard/NetWorthCardModel.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/DateLabels.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/QmlRecord.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An absent list becomes an empty one, so QML receives the same type either way.
QVariant pointList(const std::optional<QList<NetWorthPoint>> &points)
{
    return QVariant::fromValue(points.value_or(QList<NetWorthPoint>()));
}

} // namespace

NetWorthCardModel::Pages NetWorthCardModel::pages(bool hasAccounts, AnswerState accounts,
                                                  const std::optional<NetWorthHistory> &history)
{
    // The answer's state matters only without accounts: once there are some, a failed or pending
    // refresh leaves the data pages in place.
    if (!hasAccounts) {
        switch (accounts) {
        case AnswerState::waiting:
            return {.kind = Kind::Loading};
        case AnswerState::failed:
            return {.kind = Kind::Failed};
        case AnswerState::received:
            break;
        }
        return {.kind = Kind::Invitation};
    }
    Pages pages {.kind = Kind::Data};
    // The net worth page holds tag 0 and the others take the next free number. Assets of 900 and
    // liabilities of 200 give tags 1 and 2 and a count of 3; without assets, owing takes tag 1 and
    // the count is 2.
    if (history && history->assets)
        pages.assetsTag = pages.count++;
    if (history && history->liabilities && *history->liabilities != 0)
        pages.owingTag = pages.count++;
    return pages;
}

int NetWorthCardModel::clampedPage(int page, int count)
{
    // The lower bound is applied first, then the upper: page 2 of 2 pages becomes 1, and -1
    // becomes 0.
    return count <= 0 ? 0 : std::min(count - 1, std::max(0, page));
}

QString NetWorthCardModel::updatedLine(const QDateTime &synced, const QDateTime &now)
{
    const QLocale locale = AppLanguage::currentLocale();
    // Both moments are reduced to local days first, so the label follows the calendar and not the
    // hours passed.
    const QString day = DateLabels::relativeDayLabel(DateLabels::localDay(synced),
                                                     DateLabels::localDay(now), locale);
    return AppLanguage::localized("Updated %1").arg(locale.toLower(day));
}

NetWorthCardModel::NetWorthCardModel(std::shared_ptr<DashboardViewModel> home,
                                     std::shared_ptr<DayClock> clock, QObject *parent)
    : QObject(parent)
    , m_home(std::move(home))
    , m_clock(std::move(clock))
    , m_updates(*m_home, this, [this] { update(); })
{
    // m_updates is declared last in the class, so it is built after the m_home it is given and
    // destroyed before it.
    DashboardViewModel *model = m_home.get();
    for (const auto signal :
         {&DashboardViewModel::accountsChanged, &DashboardViewModel::isLoadingChanged,
          &DashboardViewModel::answersChanged, &DashboardViewModel::netWorthHistoryChanged,
          &DashboardViewModel::lastSyncedChanged, &DashboardViewModel::derivedValuesChanged,
          &DashboardViewModel::errorChanged}) {
        connect(model, signal, this, [this] { m_updates.request(); });
    }
    // Neither the language nor the day affects which pages exist, so these skip update() and only
    // have the texts read again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &NetWorthCardModel::changed);
    connect(m_clock.get(), &DayClock::dayChanged, this, &NetWorthCardModel::changed);
    // Filled here without a signal, so that the first read already sees the right pages.
    m_pages = pages(!m_home->accounts().isEmpty(), m_home->accountsAnswer(),
                    m_home->netWorthHistory());
}

NetWorthCardModel::~NetWorthCardModel() = default;

void NetWorthCardModel::update()
{
    const Pages now = pages(!m_home->accounts().isEmpty(), m_home->accountsAnswer(),
                            m_home->netWorthHistory());
    // Compared before m_pages is overwritten. The new count is announced before the page moves, so
    // a view on page 2 of 3 learns that 2 pages remain and then goes to page 1.
    const bool countChanged = now.count != m_pages.count;
    m_pages = now;
    Q_EMIT changed();
    if (countChanged)
        setPage(clampedPage(m_page, now.count));
}

void NetWorthCardModel::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
}

bool NetWorthCardModel::isTrendPositive() const
{
    const auto &history = m_home->netWorthHistory();
    return !history || history->changeAmount >= 0;
}

double NetWorthCardModel::changePercent() const
{
    const auto &history = m_home->netWorthHistory();
    return history ? history->changePercent : 0;
}

bool NetWorthCardModel::showsChangePill() const
{
    // The pill describes the whole history's change, so it gives way while a single point is being
    // read.
    return m_home->netWorthHistory() && !m_selectedPoint
            && !m_home->isWaitingForFirstTransactions();
}

bool NetWorthCardModel::showsChart() const
{
    const auto &history = m_home->netWorthHistory();
    return history && !history->data.isEmpty() && !m_home->isWaitingForFirstTransactions();
}

QVariant NetWorthCardModel::points() const
{
    const auto &history = m_home->netWorthHistory();
    return pointList(history ? std::optional(history->data) : std::nullopt);
}

QVariant NetWorthCardModel::assetsPoints() const
{
    const auto &history = m_home->netWorthHistory();
    return pointList(history ? history->assetsData : std::nullopt);
}

QVariant NetWorthCardModel::owingPoints() const
{
    const auto &history = m_home->netWorthHistory();
    return pointList(history ? history->liabilitiesData : std::nullopt);
}

bool NetWorthCardModel::showsAssetsChart() const
{
    const auto &history = m_home->netWorthHistory();
    return history && history->assetsData && history->assetsData->size() >= 2;
}

bool NetWorthCardModel::showsOwingChart() const
{
    const auto &history = m_home->netWorthHistory();
    return history && history->liabilitiesData && history->liabilitiesData->size() >= 2;
}

double NetWorthCardModel::assets() const
{
    const auto &history = m_home->netWorthHistory();
    return history ? history->assets.value_or(0) : 0;
}

double NetWorthCardModel::liabilities() const
{
    const auto &history = m_home->netWorthHistory();
    return history ? history->liabilities.value_or(0) : 0;
}

QVariant NetWorthCardModel::selectedPoint() const
{
    return m_selectedPoint ? QVariant::fromValue(*m_selectedPoint) : QVariant();
}

void NetWorthCardModel::setSelectedPoint(const QVariant &point)
{
    // Two levels of optional: an empty outer one means the value could not be taken and the
    // selection stays, an empty inner one clears the selection.
    const auto given = recordFromQml<NetWorthPoint>(this, "selectedPoint", point);
    if (!given)
        return;
    const std::optional<NetWorthPoint> &selected = *given;
    // Date and value identify a point here. Moving the pointer within the same point then sends no
    // changed(), which would have every property bound to it read again.
    const bool same = selected.has_value() == m_selectedPoint.has_value()
            && (!selected
                || (selected->date == m_selectedPoint->date
                    && selected->netWorth == m_selectedPoint->netWorth));
    if (same)
        return;
    m_selectedPoint = selected;
    Q_EMIT changed();
}

QString NetWorthCardModel::title() const
{
    if (m_selectedPoint) {
        return DateLabels::dayMonthYearLabel(DateLabels::localDay(m_selectedPoint->parsedDate()),
                                             AppLanguage::currentLocale());
    }
    return AppLanguage::localized("Net Worth");
}

double NetWorthCardModel::figure() const
{
    // Without a selection the figure is summed from the accounts, not taken from the history's
    // last point, so it is there even when no history came.
    return m_selectedPoint
            ? m_selectedPoint->netWorth
            : DashboardViewModel::accountNetWorth(m_home->accounts()).total.toDouble();
}

QString NetWorthCardModel::note() const
{
    return m_selectedPoint ? QString() : m_home->unavailableBalancesNoteText();
}

QString NetWorthCardModel::footLine() const
{
    // The order decides: the notice wins even while scrubbing, and an empty line stays empty,
    // since the space only holds the height of a line that was there.
    if (m_home->isWaitingForFirstTransactions())
        return DashboardViewModel::awaitingTransactionsNotice();
    const auto &synced = m_home->lastSynced();
    // The balances shown, if any, are those of an earlier refresh, not of this one.
    const bool failed = m_home->error().has_value();
    if (!synced && !failed)
        return {};
    if (m_selectedPoint)
        return u" "_s;
    // `synced` may be dereferenced because the return above has ruled out its absence without a
    // failure; a failure must therefore be tested first.
    return failed ? AppLanguage::localized("Could not update")
                  : updatedLine(*synced, m_clock->now());
}

bool NetWorthCardModel::isWaitingForFirstTransactions() const
{
    return m_home->isWaitingForFirstTransactions();
}
