// The safe-to-spend breakdown as its sheet draws it: which state shows, which sections stand, every
// line's written and spoken amount with its sign, and the rows of each section. The expansion of
// the accounts and of each budget line belongs to the screen and survives reloads.
//
// The screen owns its SafeToSpendBreakdownViewModel; destroying the screen stops its requests.
// Main thread only.
#pragma once

#include "ViewModels/Insights/BreakdownLines.h"
#include "ViewModels/Insights/BreakdownRows.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/SafeToSpendBreakdownViewModel.h"
#include "ViewModels/Insights/SafeToSpendSettingsSheetModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class CurrencyStore;
class SafeToSpendServicing;
class WidgetCenter;

class SafeToSpendBreakdownScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    // Its state picks what shows.
    Q_PROPERTY(SafeToSpendBreakdownViewModel *vm READ vm CONSTANT)
    Q_PROPERTY(QString explanation READ explanation NOTIFY contentChanged)
    Q_PROPERTY(bool showsIncome READ showsIncome NOTIFY contentChanged)
    Q_PROPERTY(bool showsSavings READ showsSavings NOTIFY contentChanged)
    Q_PROPERTY(bool showsRepayments READ showsRepayments NOTIFY contentChanged)
    Q_PROPERTY(bool showsBudgets READ showsBudgets NOTIFY contentChanged)
    // By section ("accounts", "income", "bills", "savings", "repayments", "budgets", "buffer"):
    // its amount "text" with the sign in front and the "spoken" form; "adds" colours it.
    Q_PROPERTY(QVariant lines READ lines NOTIFY contentChanged)
    // "Set as ..." or that no rate converts the buffer; empty for neither.
    Q_PROPERTY(QString bufferNote READ bufferNote NOTIFY contentChanged)
    Q_PROPERTY(QString safeToSpendText READ safeToSpendText NOTIFY contentChanged)
    Q_PROPERTY(QString perDayLine READ perDayLine NOTIFY contentChanged)
    // Empty unless the funds fall short.
    Q_PROPERTY(QString shortfallLine READ shortfallLine NOTIFY contentChanged)
    Q_PROPERTY(QString resultSpoken READ resultSpoken NOTIFY contentChanged)
    Q_PROPERTY(bool accountsExpanded READ accountsExpanded WRITE setAccountsExpanded NOTIFY
                       accountsExpandedChanged)
    Q_PROPERTY(KeyedListModelBase *accounts READ accounts CONSTANT)
    Q_PROPERTY(KeyedListModelBase *income READ income CONSTANT)
    Q_PROPERTY(KeyedListModelBase *bills READ bills CONSTANT)
    Q_PROPERTY(KeyedListModelBase *savings READ savings CONSTANT)
    Q_PROPERTY(KeyedListModelBase *repayments READ repayments CONSTANT)
    Q_PROPERTY(KeyedListModelBase *budgets READ budgets CONSTANT)
    // Told after a settings save, so that its daily insights follow; none tells nobody.
    Q_PROPERTY(InsightsScreen *insights READ insights WRITE setInsights NOTIFY insightsChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<SafeToSpendServicing> service;
    };

    // Over its installed wiring and the shared display currency.
    explicit SafeToSpendBreakdownScreen(QObject *parent = nullptr);
    // The widget center is the shared one unless a test gives its own.
    SafeToSpendBreakdownScreen(std::shared_ptr<SafeToSpendServicing> service,
                               std::shared_ptr<CurrencyStore> currencies,
                               WidgetCenter *widgets = nullptr, QObject *parent = nullptr);
    ~SafeToSpendBreakdownScreen() override;

    SafeToSpendBreakdownViewModel *vm() { return &m_vm; }
    QString explanation() const { return m_explanation; }
    bool showsIncome() const { return m_sections.income; }
    bool showsSavings() const { return m_sections.savings; }
    bool showsRepayments() const { return m_sections.repayments; }
    bool showsBudgets() const { return m_sections.budgets; }
    QVariant lines() const { return m_lines; }
    QString bufferNote() const { return m_bufferNote; }
    QString safeToSpendText() const { return m_safeToSpendText; }
    QString perDayLine() const { return m_perDayLine; }
    QString shortfallLine() const { return m_shortfallLine; }
    QString resultSpoken() const { return m_resultSpoken; }
    InsightsScreen *insights() const { return m_insights; }
    void setInsights(InsightsScreen *insights);
    bool accountsExpanded() const { return m_accountsExpanded; }
    void setAccountsExpanded(bool expanded);
    KeyedListModelBase *accounts() { return &m_accounts; }
    KeyedListModelBase *income() { return &m_income; }
    KeyedListModelBase *bills() { return &m_bills; }
    KeyedListModelBase *savings() { return &m_savings; }
    KeyedListModelBase *repayments() { return &m_repayments; }
    KeyedListModelBase *budgets() { return &m_budgets; }

    // On appear, "Try again" and a change of the display currency.
    Q_INVOKABLE void load();
    QCoro::Task<> refresh() override;
    Q_INVOKABLE void setAccountIncluded(const QString &id, bool included);
    Q_INVOKABLE void setBillCommitted(const QString &id, bool committed);
    // The settings sheet over the breakdown's settings, owned by `owner`; null without a
    // breakdown. A save shows the saved breakdown at once, then tells the insights screen.
    Q_INVOKABLE SafeToSpendSettingsSheetModel *settingsSheet(QObject *owner);
    // Opens or closes one budget line.
    Q_INVOKABLE void toggleBudget(const QString &budgetId);

Q_SIGNALS:
    void contentChanged();
    void accountsExpandedChanged();
    void insightsChanged();

private:
    void rebuild();
    void rebuildBudgets();
    BreakdownMoney money() const;

    const std::shared_ptr<SafeToSpendServicing> m_service;
    const std::shared_ptr<CurrencyStore> m_currencies;
    WidgetCenter *const m_widgets;
    QPointer<InsightsScreen> m_insights;
    SafeToSpendBreakdownViewModel m_vm;
    BreakdownLines::Sections m_sections;
    QString m_explanation;
    QVariantMap m_lines;
    QString m_bufferNote;
    QString m_safeToSpendText;
    QString m_perDayLine;
    QString m_shortfallLine;
    QString m_resultSpoken;
    bool m_accountsExpanded = false;
    QSet<QString> m_expandedBudgets;
    KeyedListModel<BreakdownAccountRow> m_accounts;
    KeyedListModel<BreakdownScheduledRow> m_income;
    KeyedListModel<BreakdownBillRow> m_bills;
    KeyedListModel<BreakdownBillRow> m_savings;
    KeyedListModel<BreakdownScheduledRow> m_repayments;
    KeyedListModel<BreakdownBudgetRow> m_budgets;
};
