// The pick screen's state for the view: the claimable transactions with their selection and
// subtitles, the bulk bar, the kinds of the "Mark as" dialog, the Show choice, the search text and
// the filters sheet. A change of the search, the filters or Show starts one reload that waits
// 300 ms first and is dropped, with its request, when the next change comes; a refresh loads at
// once. Every successful save of picks is announced with changed().
//
// Main thread only; made with its screen and gone with it, stopping the model's requests.
#pragma once

#include "Networking/Requests/TransactionFilters.h"
#include "Platform/Async.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tax/TaxPickViewModel.h"
#include "ViewModels/Transactions/FiltersSheetSlot.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CategoryStore;
class TagServicing;

// One claimable transaction of the list.
struct TaxPickRow
{
    QString id;
    QString name;
    QString subtitle;
    // The subtitle names the picked kind.
    bool isPicked = false;
    QString amount;
    // "<name>, <amount> <currency>".
    QString spokenLabel;
    bool isSelected = false;

    static std::array<ListRole<TaxPickRow>, 7> roles();
};

// A kind the selection can be marked with.
struct TaxPickKindItem
{
    QString key;
    QString label;

    static std::array<ListRole<TaxPickKindItem>, 2> roles();
};

// One choice of the Show picker.
struct TaxPickShowOption
{
    int value = 0;
    QString title;

    static std::array<ListRole<TaxPickShowOption>, 2> roles();
};

class TaxPickScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    Q_PROPERTY(KeyedListModelBase *kinds READ kinds CONSTANT)
    Q_PROPERTY(KeyedListModelBase *showOptions READ showOptions CONSTANT)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool showsLoader READ showsLoader NOTIFY stateChanged)
    // Empty unless the first page came without rows.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    // The first page failed and no rows are listed: the failure stands in for the list, with a
    // way to try again, and the banner gives way to it.
    Q_PROPERTY(bool showsLoadFailure READ showsLoadFailure NOTIFY stateChanged)
    Q_PROPERTY(bool showsErrorBanner READ showsErrorBanner NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool isFiltering READ isFiltering NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY stateChanged)
    // "Saving", or "Mark <count> as…".
    Q_PROPERTY(QString markTitle READ markTitle NOTIFY stateChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY queryChanged)
    // TaxPickViewModel::Filter as a number.
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY queryChanged)

public:
    using Sleep = Async::Sleep;
    static constexpr std::chrono::milliseconds reloadDelay {300};

    struct Dependencies
    {
        std::shared_ptr<TaxEstimating> service;
        std::shared_ptr<TagServicing> tags;
        std::shared_ptr<CategoryStore> categories;
        Sleep sleep;
    };

    // Over its installed wiring.
    explicit TaxPickScreen(QObject *parent = nullptr);
    explicit TaxPickScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~TaxPickScreen() override;

    // The subtitle of a row: its day with the picked kind, else with the suggested kind, else the
    // day alone. Labels are none for kinds the list does not carry.
    static QString subtitle(const QString &dayLabel, const std::optional<QString> &pickedLabel,
                            const std::optional<QString> &suggestedLabel);
    // Day and abbreviated month of a "yyyy-MM-dd" day; any other text as it is.
    static QString dayLabel(const QString &day, const QLocale &locale);

    TaxPickViewModel &model() { return *m_model; }

    KeyedListModelBase *rows() { return &m_rows; }
    KeyedListModelBase *kinds() { return &m_kinds; }
    KeyedListModelBase *showOptions() { return &m_showOptions; }
    QString error() const;
    bool showsLoader() const;
    QString emptyText() const;
    bool showsLoadFailure() const;
    bool showsErrorBanner() const;
    bool isLoadingMore() const;
    bool isFiltering() const;
    bool isSaving() const;
    int selectedCount() const;
    QString markTitle() const;
    QString search() const;
    void setSearch(const QString &search);
    int filter() const;
    void setFilter(int filter);
    // The filters sheet's model: a new one each time it opens; the last one stays, stopped, for
    // the sheet that is closing.
    TransactionFiltersSheetModel *filtersSheet() const { return m_filtersSheet.model(); }
    // The Filter button: asks for the filters sheet with a new model (filtersSheetRequested);
    // nothing while the sheet stands.
    Q_INVOKABLE void openFilters();
    // The filters sheet has gone, however it went.
    Q_INVOKABLE void filtersSheetClosed();

    // The screen came into view: the reload starts. It stops when the screen is hidden.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    QCoro::Task<> refresh() override;
    // A row came into view.
    // The load failure's "Try again".
    Q_INVOKABLE void retry();
    Q_INVOKABLE void rowShown(const QString &id);
    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void deselect();
    // Marks the selection with the kind; an empty key clears the pick.
    Q_INVOKABLE void mark(const QString &kindKey);

Q_SIGNALS:
    void stateChanged();
    void queryChanged();
    // The filters sheet, to present at once with its model, which the screen keeps.
    void filtersSheetRequested(TransactionFiltersSheetModel *model);
    // Picks were saved.
    void changed();

private:
    void restartReload();
    QCoro::Task<> reload(Async::CancellationToken token);
    QCoro::Task<> savePicks(std::optional<QString> kind);
    void rebuildRows();
    void rebuildKinds();
    void rebuildShowOptions();

    std::unique_ptr<TaxPickViewModel> m_model;
    const std::shared_ptr<TagServicing> m_tags;
    const std::shared_ptr<CategoryStore> m_categories;
    const Sleep m_sleep;
    KeyedListModel<TaxPickRow> m_rows;
    KeyedListModel<TaxPickKindItem, &TaxPickKindItem::key> m_kinds;
    KeyedListModel<TaxPickShowOption, &TaxPickShowOption::value> m_showOptions;
    bool m_isShown = false;
    FiltersSheetSlot m_filtersSheet {this};
    // The reload waiting or loading; renewed by each change of the query.
    Async::CancellationScope m_reload;
};
