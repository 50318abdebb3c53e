// The budget form: sets up a spending budget for one category (a limit, a period and its
// alerts), new, from a suggestion, or replanning an existing budget, which sends the same create
// request for the same category. Everything goes through the opening screen's game model: its
// budgets and suggestions are read, and it creates the budget, putting it in place of the old one.
//
// The limit is a TypedAmount: read strictly whatever the locale ("12,5", "inf", "0" and "0.004"
// are refused), kept to the cent and sent with two decimals; a limit rounded to the cent shows
// rounded in the field before it is sent. Alert keys go only when they differ from where the
// form started.
//
// A save is not bound to the form: closing the sheet while it runs still creates the budget.
//
// Main thread only.
#pragma once

#include "Models/BudgetSuggestion.h"
#include "Models/CategoryBudget.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Budgets/BudgetAlertsEditor.h"
#include "ViewModels/Components/ChoiceOption.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class CategoryStore;
class CoinStore;
class CurrencyStore;
class GamificationViewModel;

// One suggested budget as its chip shows it for the form's period.
struct BudgetSuggestionChip
{
    QString category;
    QString name;
    // The suggestion's amount for the period, formatted; 0 when it has none.
    QString amount;
    bool isSelected = false;

    static std::array<ListRole<BudgetSuggestionChip>, 4> roles();
    friend bool operator==(const BudgetSuggestionChip &, const BudgetSuggestionChip &) = default;
};

class BudgetForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isReplan READ isReplan CONSTANT)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString categoryDisplayName READ categoryDisplayName NOTIFY categoryChanged)
    Q_PROPERTY(QString categorySymbol READ categorySymbol NOTIFY categoryChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString periodType READ periodType NOTIFY periodTypeChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(BudgetAlertsEditor *alerts READ alerts CONSTANT)
    Q_PROPERTY(int rewardAmount READ rewardAmount NOTIFY rewardAmountChanged)
    // BudgetSuggestionChip rows keyed by category, in the model's order; none when replanning.
    Q_PROPERTY(KeyedListModelBase *suggestionChips READ suggestionChips CONSTANT)
    // The three period keys with their labels.
    Q_PROPERTY(KeyedListModelBase *periodOptions READ periodOptions CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<CoinStore> coins;
        std::shared_ptr<CategoryStore> categories;
        std::shared_ptr<CurrencyStore> currency;
    };

    // At most one of editing and prefill. QML has its form made by BudgetScreens, over the form's
    // installed wiring.
    BudgetForm(GamificationViewModel *vm, std::optional<CategoryBudget> editing,
               std::optional<BudgetSuggestion> prefill, Dependencies dependencies,
               QObject *parent = nullptr);
    ~BudgetForm() override;

    bool isReplan() const { return m_editing.has_value(); }
    QString category() const { return m_category; }
    // Another category; the limit and the period stay.
    void setCategory(const QString &category);
    QString categoryDisplayName() const;
    QString categorySymbol() const;
    QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    QString periodType() const { return m_periodType; }
    bool isSaving() const { return m_isSaving; }
    QString error() const { return m_error.textOrEmpty(); }
    BudgetAlertsEditor *alerts() { return &m_alerts; }
    // What the preview says setting up the budget earns: 10, or 25 for a first budget.
    int rewardAmount() const;
    KeyedListModelBase *suggestionChips() { return &m_suggestionChips; }
    KeyedListModelBase *periodOptions() { return &m_periodOptions; }

    // The suggestion of the chosen category, none when replanning.
    std::optional<BudgetSuggestion> selectedSuggestion() const;

    // When the sheet shows: the coin balance, then (unless replanning) the suggestions.
    Q_INVOKABLE void appear();
    // A limit taken from the selected suggestion follows its figures for the new period; any
    // other number is scaled by the lengths of the periods and rounded to a whole number; text
    // that is no number stays as typed.
    Q_INVOKABLE void changePeriod(const QString &periodType);
    // The suggestion's category and its amount for the form's period.
    Q_INVOKABLE void applySuggestion(const QString &category);
    // Nothing while a save runs.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void categoryChanged();
    void amountTextChanged();
    void periodTypeChanged();
    void isSavingChanged();
    void errorChanged();
    void rewardAmountChanged();
    // The budget is created: the sheet closes.
    void saved();

private:
    friend QCoro::Task<> runBudgetFormSave(QPointer<BudgetForm> form,
                                           QPointer<GamificationViewModel> vm, QString category,
                                           QString amount, QString periodType,
                                           BudgetAlertChanges alerts);
    void setSaving(bool saving);
    void setError(const std::optional<LocalizedText> &error);
    void showSuggestions();
    void showPeriods();

    const QPointer<GamificationViewModel> m_vm;
    const std::optional<CategoryBudget> m_editing;
    const std::optional<BudgetSuggestion> m_prefill;
    const Dependencies m_dependencies;
    const BudgetAlertSettings m_alertsBaseline;
    QString m_category;
    QString m_amountText;
    QString m_periodType;
    bool m_isSaving = false;
    LocalizedMessage m_error {this, &BudgetForm::errorChanged};
    // Whether the error shown is the refusal of an unreadable limit.
    bool m_amountRefused = false;
    BudgetAlertsEditor m_alerts;
    KeyedListModel<BudgetSuggestionChip, &BudgetSuggestionChip::category> m_suggestionChips;
    ChoiceOptionList m_periodOptions;
};
