// The transactions screen's state and rules, for its QML view to draw: which content shows (the
// loader, the failure of a first load with its retry, the removed-bank placeholder, the wide table
// or the narrow month or filtered list: no figure shows before a history is received), the
// month chips, the summary, the day or category sections, the rows of the table and of the
// filtered list, the tag chips, the filters sheet's model and the exported file it previews.
//
// Filtering runs on the device over every loaded transaction, never in a request: each loaded
// history is prepared once (its texts lower-cased) and every change of the filters passes over
// it; only the newest pass applies. Sections and rows are keyed by id, so that a recompute keeps
// what the view holds (a collapsed category stays collapsed while the month and grouping stay).
// The grouping ("transactionsListGrouping") and the charts switch ("transactionChartsShown")
// outlast the screen in the standard preferences.
//
// The row selected in the table is shown in the shared inspector when it changes; emptying the
// inspector clears the selection only while the transactions section is the window's selection.
// Main thread only; destroying the screen stops its loads and passes.
#pragma once

#include "Models/FilterableTransactions.h"
#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ChoiceOption.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/SharedBudgets/BulkLinkScreen.h"
#include "ViewModels/Tags/BulkTagScreen.h"
#include "ViewModels/Tags/TagChipRow.h"
#include "ViewModels/Tags/TagListViewModel.h"
#include "ViewModels/Transactions/FiltersSheetSlot.h"
#include "ViewModels/Transactions/MonthChipRow.h"
#include "ViewModels/Transactions/TransactionListGrouping.h"
#include "ViewModels/Transactions/TransactionMonthLine.h"
#include "ViewModels/Transactions/TransactionTableModel.h"
#include "ViewModels/Transactions/TransactionsViewModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class CategoryStore;
class OffboardedStore;
class SidebarState;
class TabRouter;
class TagServicing;
class TransactionInspector;
class TransactionsServicing;
class UserDefaults;

class TransactionsScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY contentChanged)
    Q_PROPERTY(bool isWide READ isWide NOTIFY contentChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY contentChanged)
    // The raw value of the removed-bank notice's reason; empty without a notice.
    Q_PROPERTY(QString offboardedReason READ offboardedReason NOTIFY contentChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY filtersChanged)
    // "No results for …" while a search text (blanks included) is set, else "Nothing matches
    // these filters".
    Q_PROPERTY(QString noMatchTitle READ noMatchTitle NOTIFY filtersChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged)
    Q_PROPERTY(bool canExport READ canExport NOTIFY contentChanged)

    Q_PROPERTY(KeyedListModelBase *months READ months CONSTANT)
    Q_PROPERTY(bool hasMonths READ hasMonths NOTIFY monthChanged)
    Q_PROPERTY(QString selectedMonthID READ selectedMonthID NOTIFY monthChanged)
    Q_PROPERTY(double totalIncome READ totalIncome NOTIFY monthChanged)
    Q_PROPERTY(double totalExpenses READ totalExpenses NOTIFY monthChanged)
    // For the charts: the MonthSummary and the list of DailySpend.
    Q_PROPERTY(QVariant currentMonthSummary READ currentMonthSummary NOTIFY monthChanged)
    Q_PROPERTY(QVariant dailySpends READ dailySpends NOTIFY monthChanged)
    Q_PROPERTY(int daysInSelectedMonth READ daysInSelectedMonth NOTIFY monthChanged)

    Q_PROPERTY(QString grouping READ grouping WRITE setGrouping NOTIFY groupingChanged)
    Q_PROPERTY(KeyedListModelBase *groupingOptions READ groupingOptions CONSTANT)
    // The narrow month list: each section's header, then its transactions unless it is closed.
    Q_PROPERTY(KeyedListModelBase *monthLines READ monthLines CONSTANT)
    // What the month list says under its strip when it has no line: "No transactions yet" while
    // the history holds no month, "No transactions this month" for a month without one; empty
    // while it has lines.
    Q_PROPERTY(QString monthListEmptyTitle READ monthListEmptyTitle NOTIFY monthChanged)
    Q_PROPERTY(bool chartsShown READ chartsShown WRITE setChartsShown NOTIFY chartsShownChanged)
    Q_PROPERTY(bool chartsToggleEnabled READ chartsToggleEnabled NOTIFY contentChanged)

    // The month's transactions, or while the filters are active those of every loaded month that
    // match: the rows of the wide layout's table, in its sort order, and of the narrow filtered
    // list, in the model's order; one model for both.
    Q_PROPERTY(TransactionTableModel *table READ table CONSTANT)
    Q_PROPERTY(QString tableEmptyTitle READ tableEmptyTitle NOTIFY filtersChanged)
    // Whether the wide layout shows the month's strip, figures and charts over the table: while
    // the table's rows are the chosen month's. They go as the rows of a search land in the table
    // and come back with the month's, not as the filters change ahead of the rows, so that the
    // table lays out each list once, in the room it then has.
    Q_PROPERTY(bool showsMonthFigures READ showsMonthFigures NOTIFY showsMonthFiguresChanged)
    Q_PROPERTY(QString selectedTransactionID READ selectedTransactionID WRITE
                       setSelectedTransactionID NOTIFY selectedTransactionIDChanged)

    Q_PROPERTY(KeyedListModelBase *tagChips READ tagChips CONSTANT)

    // The exported file and its text, shown read-only; empty when there is none.
    Q_PROPERTY(QUrl exportedFile READ exportedFile NOTIFY exportedFileChanged)
    Q_PROPERTY(QString exportedText READ exportedText NOTIFY exportedFileChanged)
    Q_PROPERTY(QString exportedFileName READ exportedFileName NOTIFY exportedFileChanged)
    Q_PROPERTY(bool showsExportPreview READ showsExportPreview NOTIFY exportedFileChanged)

public:
    enum class Content { Loader, Failed, Offboarded, Wide, Narrow, NarrowFiltered, NarrowNoMatch };
    Q_ENUM(Content)

    struct Dependencies
    {
        std::shared_ptr<TransactionsServicing> transactions;
        std::shared_ptr<TagServicing> tags;
        std::shared_ptr<OffboardedStore> offboarded;
        std::shared_ptr<SidebarState> sidebar;
        std::shared_ptr<TransactionInspector> inspector;
        std::shared_ptr<TabRouter> router;
        std::shared_ptr<CategoryStore> categories;
        // Where the grouping and the charts switch are kept; must outlive the screen.
        UserDefaults *defaults = nullptr;
        std::function<QDateTime()> now;
    };

    // The preferences the screen keeps.
    static constexpr auto groupingKey = "transactionsListGrouping";
    static constexpr auto chartsShownKey = "transactionChartsShown";
    // Exported text beyond this is left out of the preview, which says so.
    static constexpr qint64 previewLimit = 256 * 1024;

    // Over its installed wiring.
    explicit TransactionsScreen(QObject *parent = nullptr);
    TransactionsScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~TransactionsScreen() override;

    // Which content shows: the loader until a history is received or a first load fails, then
    // the removed-bank placeholder when nothing is held and a notice says why, then the failure,
    // then the layouts.
    static Content contentFor(AnswerState history, bool hasNotice, bool hasTransactions,
                              bool isWide, bool filtersActive, bool hasMatches);

    TransactionsViewModel &model() { return *m_model; }
    TagListViewModel &tagList() { return *m_tagList; }

    Content content() const;
    double contentWidth() const;
    bool isWide() const;
    bool isLoading() const { return m_model->isLoading(); }
    QString offboardedReason() const;
    QString error() const { return m_model->errorText(); }
    QString search() const { return m_model->filters().search; }
    void setSearch(const QString &search);
    bool filtersActive() const { return m_model->filters().isActive(); }
    QString noMatchTitle() const;
    bool isExporting() const { return m_model->isExporting(); }
    bool canExport() const { return !m_model->isLoading(); }

    KeyedListModelBase *months() { return &m_months; }
    bool hasMonths() const { return !m_model->availableMonths().isEmpty(); }
    QString selectedMonthID() const;
    double totalIncome() const { return m_model->currentMonthSummary().totalIncome; }
    double totalExpenses() const { return m_model->currentMonthSummary().totalExpenses; }
    QVariant currentMonthSummary() const;
    QVariant dailySpends() const;
    int daysInSelectedMonth() const { return m_model->daysInSelectedMonth(); }

    QString grouping() const { return m_grouping.rawValue(); }
    // Also reads the English titles; any other text changes nothing.
    void setGrouping(const QString &rawValue);
    KeyedListModelBase *groupingOptions() { return &m_groupingOptions; }
    KeyedListModelBase *monthLines() { return &m_monthLines; }
    QString monthListEmptyTitle() const;
    bool chartsShown() const { return m_chartsShown; }
    void setChartsShown(bool shown);
    bool chartsToggleEnabled() const { return isWide() && !filtersActive(); }

    TransactionTableModel *table() { return &m_table; }
    QString tableEmptyTitle() const;
    bool showsMonthFigures() const { return m_showsMonthFigures; }
    QString selectedTransactionID() const { return m_selectedTransactionID; }
    void setSelectedTransactionID(const QString &id);

    KeyedListModelBase *tagChips() { return &m_tagChips; }

    // The filters sheet's model: a new one each time it opens; the last one stays, stopped, for
    // the sheet that is closing.
    TransactionFiltersSheetModel *filtersSheet() const { return m_filtersSheet.model(); }
    // The Filter button: asks for the filters sheet with a new model (filtersSheetRequested);
    // nothing while the sheet stands.
    Q_INVOKABLE void openFilters();
    // The filters sheet has gone, however it went.
    Q_INVOKABLE void filtersSheetClosed();
    QUrl exportedFile() const { return m_exportedFile; }
    QString exportedText() const { return m_exportedText; }
    QString exportedFileName() const;
    bool showsExportPreview() const { return !m_exportedFile.isEmpty(); }

    // The Refresh command: everything again, back on the current month.
    QCoro::Task<> refresh() override;

    // What QML calls.
    Q_INVOKABLE void appear();
    // A month chip's id.
    Q_INVOKABLE void selectMonth(const QString &monthID);
    Q_INVOKABLE void toggleSection(const QString &sectionID);
    Q_INVOKABLE void clearSearch();
    // A tap on a tag chip: the filter on that tag, or off when it was on it already. A new
    // filter is reported to the service as opened from the transactions screen, without waiting.
    Q_INVOKABLE void selectTagChip(const QString &tagID);
    // The bulk tag sheet's state over a copy of the filters as they stand, kept by `owner`.
    Q_INVOKABLE BulkTagScreen *makeBulkTagScreen(QObject *owner) const;
    // The bulk link sheet's state over a copy of the filters as they stand, kept by `owner`.
    Q_INVOKABLE BulkLinkScreen *makeBulkLinkScreen(QObject *owner) const;
    // The row actions: "Same merchant" is offered for a merchant name of at least one
    // character; the category change names the transaction by its target label.
    Q_INVOKABLE bool offersSameMerchant(const QString &transactionID) const;
    Q_INVOKABLE QString targetLabel(const QString &transactionID) const;
    // Asks for the category sheet of the transaction, at once (changeCategoryRequested).
    Q_INVOKABLE void changeCategory(const QString &transactionID);
    Q_INVOKABLE void sameMerchant(const QString &transactionID);
    Q_INVOKABLE void openInInspector(const QString &transactionID);
    Q_INVOKABLE void exportTransactions();
    Q_INVOKABLE void closeExportedFile();
    // The shared-data signals of the screen's DataChangeObserver.
    Q_INVOKABLE void transactionUpdated(const Transaction &transaction);
    Q_INVOKABLE void transactionsStale();
    Q_INVOKABLE void tagTotalsStale();
    Q_INVOKABLE void currencyChanged();
    // The removed-bank placeholder's connect-bank sheet closed.
    Q_INVOKABLE void connectFinished();
    // The failure's "Try again".
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void contentChanged();
    void errorChanged();
    void filtersChanged();
    void isExportingChanged();
    void monthChanged();
    void groupingChanged();
    void chartsShownChanged();
    void selectedTransactionIDChanged();
    // The filters sheet, to present at once with its model, which the screen keeps.
    void filtersSheetRequested(TransactionFiltersSheetModel *model);
    // The row action chose a category change for `transaction`, a Transaction.
    void changeCategoryRequested(const QVariant &transaction);
    void exportedFileChanged();
    void showsMonthFiguresChanged();

private:
    void watch();
    std::optional<Transaction> transactionWithID(const QString &id) const;
    void showInInspector(const Transaction &transaction);
    void inspectorChanged();
    void historyChanged();
    QCoro::Task<> refilter();
    void rebuildMonths();
    void rebuildGroupingOptions();
    void rebuildSections();
    void rebuildTableRows();
    void tableRowsLanded();
    void rebuildTagChips();
    void setExportedFile(const QUrl &file);
    QCoro::Task<> exportAndPreview();

    const Dependencies m_dependencies;
    const std::unique_ptr<TransactionsViewModel> m_model;
    const std::unique_ptr<TagListViewModel> m_tagList;
    TransactionListGrouping m_grouping = TransactionListGrouping::category;
    bool m_chartsShown = true;
    KeyedListModel<MonthChipRow> m_months;
    ChoiceOptionList m_groupingOptions;
    KeyedListModel<TransactionMonthLine> m_monthLines;
    // The lines were not rebuilt while the screen was wide.
    bool m_monthLinesOutOfDate = false;
    // Category sections the user closed; forgotten with the month or the grouping.
    QSet<QString> m_collapsed;
    TransactionTableModel m_table;
    // Whether the list the table was last given is the month's, and whether its rows are.
    bool m_tableListsMonth = true;
    bool m_showsMonthFigures = true;
    KeyedListModel<TagChipRow> m_tagChips;
    QString m_selectedTransactionID;
    QString m_inspectedID;
    FiltersSheetSlot m_filtersSheet {this};
    QUrl m_exportedFile;
    QString m_exportedText;
    // The loaded history as passes read it, made once a load; none until the first pass needs it.
    std::optional<FilterableTransactions> m_prepared;
    // Positions in m_prepared of what the newest pass let through.
    QList<qsizetype> m_matches;
    // A pass has ended since filters were last set where there were none: until then the matches
    // held are none, which says nothing of the search.
    bool m_matchesAnswered = false;
    // Last two: destroying the screen stops its passes, then its own work.
    std::unique_ptr<Async::CancellationScope> m_pass;
    Async::CancellationScope m_work;
};
