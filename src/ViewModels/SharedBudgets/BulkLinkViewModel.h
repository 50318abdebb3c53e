// Adding every transaction the transaction list's filters show to one shared budget: the user's
// budgets, those of the filtered category first; a dry run for the budget picked, shown as a
// preview; then, once the user confirms, the real run, which announces that transaction lists and
// shared budgets changed. The real run outlives the sheet that started it and still announces.
//
// Main thread only. Choices may overlap: each raises the selection, and only the newest writes
// the preview, the error or isPreviewing. Every property notifies only on a real change.
#pragma once

#include "Models/SharedBudgetBulkLinkResult.h"
#include "Models/SharedBudgetSummary.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/SharedBudgets/SharedBudgetRetry.h"
#include "ViewModels/SharedBudgets/SharedBudgetRow.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>

class SharedBudgetServicing;
class TransactionChanges;

class BulkLinkViewModel
    : public QObject
    , public std::enable_shared_from_this<BulkLinkViewModel>
{
    Q_OBJECT
    // The budgets in picker order.
    Q_PROPERTY(KeyedListModelBase *budgets READ orderedBudgetsModel CONSTANT)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    Q_PROPERTY(QString selectedID READ selectedID NOTIFY selectedChanged)
    // The chosen budget under the roles of the budgets list; empty while nothing is chosen.
    Q_PROPERTY(QVariantMap selected READ selectedValues NOTIFY selectedChanged)
    // Empty until the newest choice's dry run answered.
    Q_PROPERTY(QString previewSummary READ previewSummary NOTIFY previewChanged)
    // The counts of the newest choice's dry run and of the real run, under the answer's names
    // ("matched", "added", ...); empty while there is none.
    Q_PROPERTY(QVariantMap preview READ previewValues NOTIFY previewChanged)
    Q_PROPERTY(QVariantMap applied READ appliedValues NOTIFY appliedChanged)
    Q_PROPERTY(bool hasApplied READ hasApplied NOTIFY appliedChanged)
    Q_PROPERTY(bool isPreviewing READ isPreviewing NOTIFY isPreviewingChanged)
    Q_PROPERTY(bool isApplying READ isApplying NOTIFY isApplyingChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString chooseHint READ chooseHintText NOTIFY chooseHintChanged)
    Q_PROPERTY(bool canApply READ canApply NOTIFY canApplyChanged)

public:
    static std::shared_ptr<BulkLinkViewModel>
    create(TransactionFilters filters, std::shared_ptr<SharedBudgetServicing> service,
           std::shared_ptr<TransactionChanges> changes, SharedBudgetWait wait = &Async::sleep,
           std::chrono::milliseconds pause = sharedBudgetBusyPause);

    const QList<SharedBudgetSummary> &budgets() const { return m_budgets; }
    // Those of the filtered category first, each group in the service's order.
    QList<SharedBudgetSummary> orderedBudgets() const;
    SharedBudgetListModel *orderedBudgetsModel() { return &m_orderedRows; }
    bool hasLoaded() const { return m_hasLoaded; }
    const std::optional<SharedBudgetSummary> &selected() const { return m_selected; }
    QString selectedID() const { return m_selected ? m_selected->id : QString(); }
    QVariantMap selectedValues() const;
    const std::optional<SharedBudgetBulkLinkResult> &preview() const { return m_preview; }
    QString previewSummary() const;
    QVariantMap previewValues() const;
    const std::optional<SharedBudgetBulkLinkResult> &applied() const { return m_applied; }
    QVariantMap appliedValues() const;
    bool hasApplied() const { return m_applied.has_value(); }
    bool isPreviewing() const { return m_isPreviewing; }
    bool isApplying() const { return m_isApplying; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    qint64 selection() const { return m_selection; }
    const TransactionFilters &filters() const { return m_filters; }

    // The prompt above the picker while nothing is chosen and several budgets fit the filtered
    // category, in the app's language.
    std::optional<QString> chooseHint() const;
    QString chooseHintText() const { return chooseHint().value_or(QString()); }
    bool canApply() const;

    // Never throw: failures end in error.
    QCoro::Task<> load();
    // Picks the budget (again, when it is the selected one) and asks for its dry run; nothing
    // while the real run is outstanding.
    QCoro::Task<> choose(SharedBudgetSummary budget);
    QCoro::Task<> apply();

Q_SIGNALS:
    void budgetsChanged();
    void hasLoadedChanged();
    void selectedChanged();
    void previewChanged();
    void appliedChanged();
    void isPreviewingChanged();
    void isApplyingChanged();
    void errorChanged();
    void chooseHintChanged();
    void canApplyChanged();
    void selectionChanged();

private:
    BulkLinkViewModel(TransactionFilters filters, std::shared_ptr<SharedBudgetServicing> service,
                      std::shared_ptr<TransactionChanges> changes, SharedBudgetWait wait,
                      std::chrono::milliseconds pause);

    std::optional<QString> filteredCategory() const;
    QCoro::Task<SharedBudgetBulkLinkResult> sendBulkLink(QString id, bool dryRun,
                                                         Async::CancellationToken token);
    void setBudgets(const QList<SharedBudgetSummary> &budgets);
    void setHasLoaded(bool hasLoaded);
    void setSelected(const std::optional<SharedBudgetSummary> &selected);
    void setPreview(const std::optional<SharedBudgetBulkLinkResult> &preview);
    void setApplied(const std::optional<SharedBudgetBulkLinkResult> &applied);
    void setPreviewing(bool previewing);
    void setApplying(bool applying);
    void setError(const std::optional<LocalizedText> &error);

    const TransactionFilters m_filters;
    const std::shared_ptr<SharedBudgetServicing> m_service;
    const std::shared_ptr<TransactionChanges> m_changes;
    const SharedBudgetWait m_wait;
    const std::chrono::milliseconds m_pause;
    QList<SharedBudgetSummary> m_budgets;
    SharedBudgetListModel m_orderedRows;
    bool m_hasLoaded = false;
    std::optional<SharedBudgetSummary> m_selected;
    std::optional<SharedBudgetBulkLinkResult> m_preview;
    std::optional<SharedBudgetBulkLinkResult> m_applied;
    bool m_isPreviewing = false;
    bool m_isApplying = false;
    LocalizedMessage m_error {this, &BulkLinkViewModel::errorChanged};
    qint64 m_selection = 0;
    // Last: destroying the model stops its loads and previews while every other member stands.
    Async::CancellationScope m_work;
};

// The preview sentences of a bulk link's answer, in the app's language, joined with spaces.
QString bulkLinkSummary(const SharedBudgetBulkLinkResult &result);
