// The user's totals per tag over one period, as the service computes them, for the screens that
// show spending by tag. Each screen holds its own; it loads only when its screen asks.
//
// Main thread only. Loads may overlap: each raises the generation, and only the newest applies
// its answer or its failure and ends isLoading. Destroying the model stops its loads, which then
// change nothing. Every property notifies only on a real change. There is an error only while
// there is no summary.
#pragma once

#include "Models/TagPeriod.h"
#include "Models/TagSummary.h"
#include "Models/TagTotal.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/DayClock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class TagServicing;

class TagSummaryViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool knowsOfTags READ knowsOfTags NOTIFY knowsOfTagsChanged)

public:
    // The tag tiles show at most this many totals.
    static constexpr qsizetype tileLimit = 8;

    struct Dependencies
    {
        std::shared_ptr<TagServicing> service;
        std::function<QDateTime()> now = [] {
            return DayClock::shared()->now();
        };
        // The zone whose days the periods count.
        QTimeZone timeZone = QTimeZone::systemTimeZone();
    };

    explicit TagSummaryViewModel(Dependencies dependencies, QObject *parent = nullptr);

    const std::optional<TagSummary> &summary() const { return m_summary; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    // The last answer applied listed a tag, used in the period or not.
    bool knowsOfTags() const { return m_knowsOfTags; }
    TagPeriod period() const { return m_period; }
    int generation() const { return m_generation; }

    // The totals of tags used in the period, in the service's order.
    QList<TagTotal> visibleTotals() const;
    // The first tileLimit of visibleTotals().
    QList<TagTotal> tileTotals() const;

    // Never throws. A reload keeps what shows until its own answer arrives; a failure with a
    // summary on screen is dropped; a cancelled load shows nothing.
    QCoro::Task<> load();
    // Clears what shows at once and loads the new period; the period already chosen does nothing.
    QCoro::Task<> setPeriod(TagPeriod period);

Q_SIGNALS:
    void summaryChanged();
    void isLoadingChanged();
    void errorChanged();
    void knowsOfTagsChanged();
    void periodChanged();
    void generationChanged();

private:
    void setSummary(const std::optional<TagSummary> &summary);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);
    void setKnowsOfTags(bool knows);

    const Dependencies m_dependencies;
    std::optional<TagSummary> m_summary;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &TagSummaryViewModel::errorChanged};
    bool m_knowsOfTags = false;
    TagPeriod m_period = TagPeriod::thisMonth;
    int m_generation = 0;
    // Last: destroying the model stops its loads while every other member still stands.
    Async::CancellationScope m_work;
};
