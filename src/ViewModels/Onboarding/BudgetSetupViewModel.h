// The first budgets a user sets: one editable row per suggestion drawn from past spending, each
// included, monthly and at the suggested amount to begin with; saving creates a budget for every
// included row and then marks the budget step done.
//
// Amounts are edited in the user's number format (812,5 under a German locale), shown as currency
// text in that locale (812,50 $) and sent as plain wire text with two decimals (812.50). A save
// sends nothing unless every included amount reads as a number above zero, and it marks the step
// done only when every creation succeeded: rows that were created leave the list, rows that failed
// stay with their edits so that the user can try again.
//
// Main thread only. The load belongs to the screen and stops with the model; a save, once
// started, finishes even when the screen has gone, keeping the model alive until then.
#pragma once

#include "Models/BudgetSuggestion.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class BudgetSuggesting;

// A period a row may take, keyed by its PeriodKeys key: the role "key".
struct BudgetPeriodChoice
{
    QString key;
    // periodTypeLabel() of the key.
    QString title;

    static std::array<ListRole<BudgetPeriodChoice>, 2> roles();
};

struct BudgetRow
{
    // Made afresh for every load, so a reload never matches an older row.
    QString id;
    BudgetSuggestion suggestion;
    // As the user sees and edits it; may be empty or not a number.
    QString amount;
    // One of PeriodKeys: "weekly", "fortnightly" or "monthly".
    QString periodType;
    bool isIncluded = true;
};

class BudgetSetupViewModel
    : public QAbstractListModel
    , public std::enable_shared_from_this<BudgetSetupViewModel>
{
    Q_OBJECT
    // The suggestions' load: the loader covers the rows while any load runs; a failure is told
    // with "Try again", never as a list without suggestions.
    Q_PROPERTY(ScreenState *suggestionsState READ suggestionsState CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)
    // A sentence for the screen's footer; empty when there is nothing to tell.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    // The periods of every row's picker, in the order of PeriodKeys::all, their titles in the
    // language of the moment.
    Q_PROPERTY(KeyedListModelBase *periodChoices READ periodChoices CONSTANT)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        CategoryNameRole,
        // As the user edits it: "812,5".
        AmountRole,
        // The amount as currency text: "812,50 $", "$812.50"; see amountCurrencyText().
        AmountTextRole,
        PeriodTypeRole,
        IsIncludedRole,
        // The typical spend in the display currency, whole units: "$410".
        TypicalSpendTextRole,
    };

    struct Dependencies
    {
        std::shared_ptr<BudgetSuggesting> service;
        std::function<void()> markBudgetsSetUp;
        // Used both to show and to read back amounts, so it must not change under a row.
        QLocale locale;
        std::function<QString()> displayCurrency;
    };

    static std::shared_ptr<BudgetSetupViewModel> create(Dependencies dependencies);
    ~BudgetSetupViewModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<BudgetRow> &rows() const { return m_rows; }
    ScreenState *suggestionsState() { return &m_suggestionsState; }
    // True from creation until the first load ends, and while any later load runs.
    bool isLoadingSuggestions() const
    {
        return m_suggestionsState.phase() == ScreenState::Phase::Loading;
    }
    bool isSaving() const { return m_isSaving; }
    QString error() const { return m_error.textOrEmpty(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    KeyedListModel<BudgetPeriodChoice, &BudgetPeriodChoice::key> *periodChoices()
    {
        return &m_periodChoices;
    }

    // Replaces every row (and its edits) with the service's suggestions; a failure keeps the rows.
    QCoro::Task<> load();
    // True when the step is done: every included row was created, or none was included. Never
    // throws; a refusal is told through `error`.
    QCoro::Task<bool> saveAll();
    // Marks the step done without creating anything.
    void skip();

    // An id that matches no row changes nothing.
    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void updateAmount(const QString &id, const QString &amount);
    // Moving to another period replaces the amount with that period's suggestion. A key other
    // than those of PeriodKeys changes nothing: no picker offers it.
    Q_INVOKABLE void updatePeriod(const QString &id, const QString &periodType);

    // Decimal wire text in the locale's own form with at most two fraction digits ("1.234,5");
    // text that is not a plain decimal comes back unchanged.
    static QString displayAmountText(const QString &decimalText, const QLocale &locale);
    // What the service is sent for an amount the user edited: kept to the cent as TypedAmount
    // keeps it ("12.50"), or none when it is no amount of at least a cent.
    static std::optional<QString> wireAmountText(const QString &amount, const QLocale &locale);
    // An amount the user edited as the kit writes money in the locale, in the display currency;
    // text that does not read as a number (empty text among it) comes back unchanged, so that
    // nothing typed is hidden.
    static QString amountCurrencyText(const QString &amount, const QLocale &locale,
                                      const QString &displayCurrency);

Q_SIGNALS:
    void savingChanged();
    void errorChanged();
    void isEmptyChanged();

private:
    explicit BudgetSetupViewModel(Dependencies dependencies);

    QString suggestedAmountText(const BudgetSuggestion &suggestion, const QString &period) const;
    void updatePeriodChoices();
    void replaceRows(QList<BudgetRow> rows);
    void removeRowsWithIDs(const QList<QString> &ids);
    void changeRow(const QString &id, const std::function<bool(BudgetRow &)> &change);
    void setSaving(bool saving);
    void setError(const std::optional<LocalizedText> &error);

    const Dependencies m_dependencies;
    QList<BudgetRow> m_rows;
    KeyedListModel<BudgetPeriodChoice, &BudgetPeriodChoice::key> m_periodChoices;
    ScreenState m_suggestionsState;
    bool m_isSaving = false;
    LocalizedMessage m_error {this, &BudgetSetupViewModel::errorChanged};
    // Last: destroying the model stops its load first.
    Async::CancellationScope m_scope;
};
