// One tag's transactions over a chosen period, walked page by page through the service's
// filtered list, with the tag's totals out and in for the same days. Rows are kept by their own
// day, whatever the service's day boundaries, and never twice. The first load tells the service
// the tag was opened, and from where.
//
// Main thread only. Loads may overlap: each raises the generation, and only the newest applies
// its rows and totals or its failure and ends isLoading; a load-more belongs to the load before
// it. Destroying the model stops its requests, which then change nothing. Every property
// notifies only on a real change; rows changed in place always notify.
#pragma once

#include "Models/TagPeriod.h"
#include "Models/TagSummary.h"
#include "Models/TagTotal.h"
#include "Models/Transaction.h"
#include "Networking/Requests/TagSurface.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/DayClock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class FilteredTransactionsServicing;
class TagServicing;

class TagDetailViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString unconvertedNote READ unconvertedNoteText NOTIFY totalChanged)

public:
    // Rows asked for in one request.
    static constexpr int pageSize = 100;
    // Requests one walk makes at most.
    static constexpr int walkLimit = 20;

    struct Dependencies
    {
        std::shared_ptr<TagServicing> tags;
        std::shared_ptr<FilteredTransactionsServicing> transactions;
        std::function<QDateTime()> now = [] {
            return DayClock::shared()->now();
        };
        // The zone whose days the period and the rows' days are counted in.
        QTimeZone timeZone = QTimeZone::systemTimeZone();
    };

    TagDetailViewModel(TransactionTagRef tag, TagSurface surface, Dependencies dependencies,
                       QObject *parent = nullptr);

    const TransactionTagRef &tag() const { return m_tag; }
    TagSurface surface() const { return m_surface; }
    TagPeriod period() const { return m_period; }
    // In the order collected.
    const QList<Transaction> &transactions() const { return m_transactions; }
    // This tag's entry in the last summary applied; none when the summary did not list it.
    const std::optional<TagTotal> &total() const { return m_total; }
    // The currency of the totals.
    const std::optional<QString> &currency() const { return m_currency; }
    bool isLoading() const { return m_isLoading; }
    // The service may hold further rows of the period.
    bool hasMore() const { return m_hasMore; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    bool hasReportedOpen() const { return m_hasReportedOpen; }
    int generation() const { return m_generation; }
    // The days of the last load that succeeded; load-mores walk them.
    const std::optional<TagPeriod::DateRange> &range() const { return m_range; }
    // How many rows of the service's list the rows held were collected from, dropped rows
    // included: where the next page starts.
    int serverOffset() const { return m_serverOffset; }

    // How many rows in a currency without a conversion the totals leave out, in a sentence;
    // none when there are none.
    std::optional<QString> unconvertedNote() const;
    QString unconvertedNoteText() const { return unconvertedNote().value_or(QString()); }

    // Rows and totals of the period, together; a failure of either applies neither and keeps
    // what was held. `covering` is how many of the service's rows the new list must span, so a
    // reload keeps the list's depth. Never throws.
    QCoro::Task<> load(int covering = 0);
    // Clears what shows at once and loads the new period; the period already chosen does nothing.
    QCoro::Task<> setPeriod(TagPeriod period);
    // The next rows, when there may be more and nothing loads. Never throws.
    QCoro::Task<> loadMore();
    // Puts a transaction changed elsewhere in place of the held row with its id.
    void replace(const Transaction &transaction);

Q_SIGNALS:
    void periodChanged();
    void transactionsChanged();
    void totalChanged();
    void currencyChanged();
    void isLoadingChanged();
    void hasMoreChanged();
    void errorChanged();
    void hasReportedOpenChanged();
    void generationChanged();
    void rangeChanged();
    void serverOffsetChanged();

private:
    struct Page
    {
        QList<Transaction> kept;
        int returned = 0;
        bool more = false;
    };
    struct Walk
    {
        QList<Transaction> rows;
        int consumed = 0;
        bool more = false;
    };

    QCoro::Task<Page> fetchPage(TagPeriod::DateRange range, int offset,
                                Async::CancellationToken token);
    QCoro::Task<Walk> walk(TagPeriod::DateRange range, int startOffset, QSet<QString> seen,
                           int target, int generation, Async::CancellationToken token);
    bool isWithin(const Transaction &transaction, const TagPeriod::DateRange &range) const;
    void fail(const std::exception_ptr &failure);

    void setTransactions(const QList<Transaction> &transactions);
    void setTotal(const std::optional<TagTotal> &total);
    void setCurrency(const std::optional<QString> &currency);
    void setLoading(bool loading);
    void setHasMore(bool hasMore);
    void setError(const std::optional<LocalizedText> &error);
    void setRange(const std::optional<TagPeriod::DateRange> &range);
    void setServerOffset(int offset);

    const TransactionTagRef m_tag;
    const TagSurface m_surface;
    const Dependencies m_dependencies;
    TagPeriod m_period = TagPeriod::thisMonth;
    QList<Transaction> m_transactions;
    std::optional<TagTotal> m_total;
    std::optional<QString> m_currency;
    bool m_isLoading = false;
    bool m_hasMore = false;
    LocalizedMessage m_error {this, &TagDetailViewModel::errorChanged};
    bool m_hasReportedOpen = false;
    int m_generation = 0;
    std::optional<TagPeriod::DateRange> m_range;
    int m_serverOffset = 0;
    // Last: destroying the model stops its requests while every other member still stands.
    Async::CancellationScope m_work;
};
