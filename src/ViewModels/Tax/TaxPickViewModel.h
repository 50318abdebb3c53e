// The tax pick screen's model: the spending that may be claimable as work expenses, page after
// page for the current filters, the kinds of expense a mark can use, the user's selection, and
// saving a mark on the selection.
//
// Every first-page load starts a new generation; answers, failures and the end of isLoading of
// an older generation are dropped, and so is a next page asked for before it.
//
// Main thread only. Destroying the model stops what it awaits; nothing then resumes into it.
#pragma once

#include "Models/TaxClaimableTransaction.h"
#include "Models/TaxExpenseKind.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/AnswerState.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class TaxEstimating;

class TaxPickViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isFiltering READ isFiltering NOTIFY isFilteringChanged)

public:
    // The Show choice.
    enum class Filter { all, picked, notPicked };
    static constexpr int pageSize = 50;

    // The choice's name in the chosen language.
    static QString title(Filter filter);

    explicit TaxPickViewModel(std::shared_ptr<TaxEstimating> service, QObject *parent = nullptr);
    ~TaxPickViewModel() override;

    // In the service's order, page after page.
    const QList<TaxClaimableTransaction> &rows() const { return m_rows; }
    const QList<TaxExpenseKind> &kinds() const { return m_kinds; }
    const QSet<QString> &selected() const { return m_selected; }
    void setSelected(const QSet<QString> &ids);
    bool hasMore() const { return m_hasMore; }
    // Whether the first page of the current query came: the list is empty only when it did.
    AnswerState listAnswer() const { return m_listAnswer; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isSaving() const { return m_isSaving; }
    const std::optional<QString> &error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    const TransactionFilters &filters() const { return m_filters; }
    void setFilters(const TransactionFilters &filters);
    Filter filter() const { return m_filter; }
    void setFilter(Filter filter);
    bool isFiltering() const;

    // The kinds when none are held yet, then the first page. Stops the load still running, whose
    // answer could only be dropped.
    QCoro::Task<> load();
    // Stops the first-page load in flight, whose answer a newer load would only drop.
    void stopLoad();
    // The next page, when the row just shown is the last one held and more pages follow.
    QCoro::Task<> loadMoreIfNeeded(QString shownID);
    void toggle(const QString &id);
    // Marks the selection with the kind, or clears its mark with none; true once saved, after
    // the list has been loaded again.
    QCoro::Task<bool> setPicks(std::optional<QString> kind);
    // The label of the kind with that key; none for none or an unknown key.
    std::optional<QString> kindLabel(const std::optional<QString> &key) const;

Q_SIGNALS:
    void rowsChanged();
    void kindsChanged();
    void selectedChanged();
    void hasMoreChanged();
    void listAnswerChanged();
    void isLoadingChanged();
    void isLoadingMoreChanged();
    void isSavingChanged();
    void errorChanged();
    void filtersChanged();
    void filterChanged();
    void isFilteringChanged();

private:
    std::optional<bool> pickedValue() const;
    void setRows(const QList<TaxClaimableTransaction> &rows);
    void setKinds(const QList<TaxExpenseKind> &kinds);
    void setHasMore(bool hasMore);
    void setLoading(bool loading);
    void setLoadingMore(bool loadingMore);
    void setSaving(bool saving);
    void setError(const std::optional<QString> &error);
    void setListAnswer(AnswerState answer);

    const std::shared_ptr<TaxEstimating> m_service;
    QList<TaxClaimableTransaction> m_rows;
    QList<TaxExpenseKind> m_kinds;
    QSet<QString> m_selected;
    bool m_hasMore = false;
    AnswerState m_listAnswer = AnswerState::waiting;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isSaving = false;
    std::optional<QString> m_error;
    TransactionFilters m_filters;
    Filter m_filter = Filter::all;
    quint64 m_generation = 0;
    // Renewed by each first-page load.
    Async::CancellationScope m_pageLoad;
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
