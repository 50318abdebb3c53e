// The budgets section's screen state and rules, so that they test without QML: the segment with
// its remembered raw value and the router's requests (a segment, a budget or a goal to show, a
// new budget), the rows-or-tiles setting, the forms it asks for, the flag of the goal suggestions
// it offers, the budget history it asks to push, the first-time prompts and the wins a refresh
// announces.
//
// The screen owns its goal host and through it its game model; the tasks it starts when shown stop
// when it goes. A refresh after a sheet closes is not the screen's: it runs on the model, which
// lives as long as the screen and stops its own requests with it.
//
// Main thread only.
#pragma once

#include "Platform/Async.h"
#include "ViewModels/App/InterfaceTestSwitches.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/Plan/PlanSegment.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class TabRouter;
class TransactionInspector;
class UserDefaults;

class PlanScreenController
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(GamificationViewModel *vm READ vm CONSTANT)
    Q_PROPERTY(GoalsHost *goals READ goals CONSTANT)
    // A raw value of an offered segment; the picker writes it.
    Q_PROPERTY(QString segment READ segmentRawValue WRITE setSegmentRawValue NOTIFY segmentChanged)
    Q_PROPERTY(bool showsPane READ showsPane NOTIFY showsPaneChanged)
    // What stands where the chosen segment's pane goes: the loader while the game model loads
    // and, without entries to show, until the segment's list has come; after a load that brought
    // none of it, its failure with "Try again" (an empty invitation is only for a list received
    // empty); else the pane (Ready).
    Q_PROPERTY(ScreenState *paneState READ paneState CONSTANT)
    // The pane is made unless its list is awaited or failed; the loader may cover it meanwhile.
    Q_PROPERTY(bool buildsPane READ buildsPane NOTIFY showsPaneChanged)
    Q_PROPERTY(bool showsBudgetTiles READ showsBudgetTiles WRITE setShowsBudgetTiles NOTIFY
                       showsBudgetTilesChanged)
    Q_PROPERTY(bool showGoalSuggestions READ showGoalSuggestions WRITE setShowGoalSuggestions NOTIFY
                       showGoalSuggestionsChanged)
    // The optional ids as views read them: the empty string is none.
    Q_PROPERTY(QString selectedBudgetID READ selectedBudgetID WRITE setSelectedBudgetID NOTIFY
                       selectedBudgetIDChanged)
    Q_PROPERTY(QString selectedGoalID READ selectedGoalID WRITE setSelectedGoalID NOTIFY
                       selectedGoalIDChanged)
    // Empty while no win banner shows; the banner's dismissal clears it.
    Q_PROPERTY(QString budgetWinCategory READ budgetWinCategory WRITE setBudgetWinCategory NOTIFY
                       budgetWinCategoryChanged)
    // The budgets as the pane draws them: `id`, `budget` and `latestClosedPeriod` (null for none).
    Q_PROPERTY(QVariantList budgetEntries READ budgetEntries NOTIFY budgetsChanged)
    // The goals as their rows and tiles draw them; see goalEntry().
    Q_PROPERTY(QVariantList goalEntries READ goalEntries NOTIFY goalsChanged)
    // The rewards button's strip: the score once the profile has loaded.
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
    Q_PROPERTY(int score READ score NOTIFY profileChanged)
    // The XP the last new budget earned, 0 for none; the XP banner's dismissal clears it.
    Q_PROPERTY(int pendingXP READ pendingXP NOTIFY pendingXPChanged)
    // The current segment's suggestions are not empty.
    Q_PROPERTY(bool hasSuggestions READ hasSuggestions NOTIFY hasSuggestionsChanged)
    // The game model's failure that heads the single column of a segment without entries: only
    // above suggestions, as the invitation card alone never carries a banner; empty otherwise.
    Q_PROPERTY(QString emptyPaneError READ emptyPaneError NOTIFY emptyPaneErrorChanged)
    // While a sheet stands over the screen: a goal's celebration waits, so that it does not
    // show, and time out, unseen behind the sheet.
    Q_PROPERTY(bool isCovered READ isCovered WRITE setCovered NOTIFY isCoveredChanged)
    Q_PROPERTY(bool showsGoalCelebration READ showsGoalCelebration NOTIFY completedGoalChanged)
    // The win banner that stands at the bottom of the screen.
    Q_PROPERTY(WinBanner winBanner READ winBanner NOTIFY winBannerChanged)
    // The form the empty pane's card opens.
    Q_PROPERTY(EmptyCardForm emptyCardForm READ emptyCardForm NOTIFY hasSuggestionsChanged)
    Q_PROPERTY(int completedGoalXP READ completedGoalXP NOTIFY completedGoalChanged)
    // The budget suggestions as their rows and tiles draw them; see BudgetSuggestionCard.
    Q_PROPERTY(QVariantList budgetSuggestionEntries READ budgetSuggestionEntries NOTIFY
                       budgetSuggestionsChanged)
    // The delete confirmations: open while an item waits for the user's answer.
    Q_PROPERTY(bool asksToDeleteBudget READ asksToDeleteBudget NOTIFY budgetPendingDeleteChanged)
    Q_PROPERTY(QString budgetDeleteTitle READ budgetDeleteTitle NOTIFY budgetPendingDeleteChanged)
    Q_PROPERTY(bool asksToDeleteGoal READ asksToDeleteGoal NOTIFY goalPendingDeleteChanged)

public:
    // NoWinBanner while the goal's celebration shows, else a kept budget's before the XP gained.
    enum class WinBanner { NoWinBanner, BudgetKeptBanner, XPGainedBanner };
    Q_ENUM(WinBanner)
    static WinBanner winBanner(bool showsGoalCelebration, bool hasKeptBudget, bool hasPendingXP);
    // The goal form on the goals segment, else the budget set-up where budget suggestions wait,
    // else an empty budget form.
    enum class EmptyCardForm { GoalForm, BudgetSetupForm, BudgetForm };
    Q_ENUM(EmptyCardForm)
    static EmptyCardForm emptyCardForm(PlanSegment segment, bool hasSuggestions);

    static constexpr auto segmentKey = "planSegment";
    static constexpr auto tilesKey = "budgetTiles";
    static constexpr auto budgetPromptKey = "budgetSuggestionsShown";
    static constexpr auto goalPromptKey = "goalSuggestionsShown";

    struct Dependencies
    {
        // Its game model is the screen's: the goal screens it opens share the lists.
        std::shared_ptr<GoalsHost> goals;
        std::shared_ptr<TabRouter> router;
        std::shared_ptr<TransactionInspector> inspector;
        UserDefaults *defaults = nullptr;
        // Automated interface runs keep the first-time prompts away.
        InterfaceTestSwitches testSwitches;
        // Waits out the hand-over from the suggestions sheet to the goal form; empty for the
        // real clock.
        Async::Sleep sleep;
    };

    // From closing the goal suggestions to opening the chosen one's form, so that one sheet has
    // gone before the next comes.
    static constexpr std::chrono::milliseconds goalSuggestionHandOver {350};

    // Over its installed wiring.
    explicit PlanScreenController(QObject *parent = nullptr);
    explicit PlanScreenController(Dependencies dependencies, QObject *parent = nullptr);
    ~PlanScreenController() override;

    GamificationViewModel *vm() const { return &m_dependencies.goals->model(); }
    GoalsHost *goals() const { return m_dependencies.goals.get(); }
    PlanSegment segment() const { return m_segment; }
    void setSegment(PlanSegment segment);
    QString segmentRawValue() const { return PlanSegments::rawValue(m_segment); }
    void setSegmentRawValue(const QString &rawValue);
    bool showsPane() const;
    ScreenState *paneState() { return &m_paneState; }
    bool buildsPane() const { return !waitsForPane() && !showsLoadFailure(); }
    bool showsBudgetTiles() const;
    void setShowsBudgetTiles(bool tiles);

    bool showGoalSuggestions() const { return m_showGoalSuggestions; }
    void setShowGoalSuggestions(bool show);
    QString selectedBudgetID() const { return m_selectedBudgetID; }
    void setSelectedBudgetID(const QString &id);
    QString selectedGoalID() const { return m_selectedGoalID; }
    void setSelectedGoalID(const QString &id);
    QString budgetWinCategory() const { return m_budgetWinCategory.value_or(QString()); }
    void setBudgetWinCategory(const QString &category);
    const std::optional<SavingsGoal> &completedGoal() const { return m_completedGoal; }
    bool isCovered() const { return m_isCovered; }
    void setCovered(bool covered);
    bool showsGoalCelebration() const { return !m_isCovered && m_completedGoal.has_value(); }
    int completedGoalXP() const { return m_completedGoal ? int(m_completedGoal->xpAwarded) : 0; }
    Q_INVOKABLE void dismissGoalCelebration();
    bool hasProfile() const { return vm()->profile().has_value(); }
    int score() const;
    int pendingXP() const { return int(vm()->pendingXPEarned().value_or(0)); }
    Q_INVOKABLE void dismissPendingXP();
    WinBanner winBanner() const;
    EmptyCardForm emptyCardForm() const;
    // The empty pane card's action: asks for the form emptyCardForm names.
    Q_INVOKABLE void openEmptyCardForm();
    // The toolbar's add button: asks for a new budget's form on the budgets segment, else for a
    // new goal's.
    Q_INVOKABLE void add();
    bool hasSuggestions() const;
    QString emptyPaneError() const;

    // Asks at once for the edit form of the held budget with the id (budgetEditRequested); the
    // selection stays.
    Q_INVOKABLE void editBudget(const QString &budgetId);
    // Asks at once for the new-budget form prefilled from the held suggestion of the category
    // (budgetSuggestionChosen).
    Q_INVOKABLE void chooseBudgetSuggestion(const QString &category);
    // From the suggestions sheet: closes it, then asks for the goal form prefilled from the named
    // suggestion once the hand-over time has passed (goalSuggestionHandedOver).
    Q_INVOKABLE void chooseGoalSuggestion(const QString &name);
    QVariantList budgetSuggestionEntries() const;

    bool asksToDeleteBudget() const { return m_budgetPendingDelete.has_value(); }
    QString budgetDeleteTitle() const;
    bool asksToDeleteGoal() const { return m_goalPendingDelete.has_value(); }
    // A row's Delete: asks about the held item with the id.
    Q_INVOKABLE void askToDeleteBudget(const QString &budgetId);
    Q_INVOKABLE void askToDeleteGoal(const QString &goalId);
    // The confirmation's Delete: closes it and deletes the item on the server, after which the
    // model drops it. The deletion runs on if the screen goes; a refusal leaves the item.
    Q_INVOKABLE void confirmBudgetDelete();
    Q_INVOKABLE void confirmGoalDelete();
    // Cancel, or the confirmation closing by other means.
    Q_INVOKABLE void dismissBudgetDelete();
    Q_INVOKABLE void dismissGoalDelete();

    QVariantList budgetEntries() const;
    // The held budget with the id, or undefined.
    Q_INVOKABLE QVariant budget(const QString &budgetId) const;
    QVariantList goalEntries() const;
    // `id`, `name`, `accountName`, `amounts`, `stageLabel`, `stageTone` and `labelTone` (a
    // GoalProgress::Tone), `fraction`, `percent`, `isCompleted`, `tileBorderOpacity`, `deadline`
    // (empty for none or an unreadable one), `xpAwarded`.
    static QVariantMap goalEntry(const SavingsGoal &goal, const QString &displayCurrency);

    // When the screen is shown: chooses the segment, then loads and takes the pending requests
    // and the first-time prompt; the task ends with the prompt.
    QCoro::Task<> show();
    Q_INVOKABLE void appear();
    // The Refresh command: refreshes the model and announces what it newly finds kept or
    // reached.
    QCoro::Task<> refresh() override;
    // After a form closes, so that what it saved shows; announces nothing.
    Q_INVOKABLE void refreshAfterSheet();
    // The pushed budget history has left the stack.
    Q_INVOKABLE void budgetHistoryClosed();

Q_SIGNALS:
    // A result to tell a screen reader, in the chosen language: a budget or goal deleted, which
    // leaves no line of its own to read.
    void announcement(const QString &text);
    void segmentChanged();
    void showsPaneChanged();
    void showsBudgetTilesChanged();
    void showGoalSuggestionsChanged();
    // A budget asked for while its list does not stand beside it: its history is pushed, unless
    // that budget's history stands already.
    void budgetHistoryRequested(const QString &budgetId);
    void selectedBudgetIDChanged();
    void selectedGoalIDChanged();
    void budgetWinCategoryChanged();
    void isCoveredChanged();
    void completedGoalChanged();
    void budgetsChanged();
    void goalsChanged();
    void profileChanged();
    void pendingXPChanged();
    void hasSuggestionsChanged();
    void emptyPaneErrorChanged();
    void winBannerChanged();
    // The form a press or a request asks for, to present at once: a new budget's, a new goal's,
    // the budget set-up (also the budgets' first-time prompt).
    void budgetFormRequested();
    void goalFormRequested();
    void budgetSetupRequested();
    // `budget`, a CategoryBudget, is to be edited.
    void budgetEditRequested(const QVariant &budget);
    // A new budget is to be made from `suggestion`, a BudgetSuggestion.
    void budgetSuggestionChosen(const QVariant &suggestion);
    // A new goal is to be made from the goal suggestion named `name`.
    void goalSuggestionHandedOver(const QString &name);
    void budgetSuggestionsChanged();
    void budgetPendingDeleteChanged();
    void goalPendingDeleteChanged();

private:
    // The budget the detail shows: the one selected, or the first while none is.
    QString shownBudgetID() const;
    // A replanned budget comes back under a new id: the selection goes with it to the budget that
    // replaced the one shown, which covers its category, rather than to the list's first.
    void followReplacedBudget();
    // What is known of the chosen segment's list; a segment without one has nothing to wait for.
    AnswerState paneListState() const;
    bool waitsForPane() const;
    bool showsLoadFailure() const;
    void updatePaneState();
    QCoro::Task<> initialLoad();
    // Once the lists have come, `take` takes its request from the router.
    QCoro::Task<> loadThenTake(void (PlanScreenController::*take)());
    QCoro::Task<> runFirstTimePrompt();
    void chooseInitialSegment();
    void takeSegmentRequest();
    void takeBudgetRequest();
    void openBudgetHistory(const QString &budgetId);
    void takeGoalRequest();
    void takeNewBudgetRequest();
    void segmentDidChange();
    QCoro::Task<> handOverGoalSuggestion(QString name);

    Dependencies m_dependencies;
    PlanSegment m_segment = PlanSegment::budgets;
    ScreenState m_paneState;
    bool m_shown = false;
    // The first load ended with a profile: only then do the prompts judge the lists.
    bool m_loaded = false;
    bool m_showGoalSuggestions = false;
    QString m_selectedBudgetID;
    // The budget the detail showed when the list last changed.
    std::optional<CategoryBudget> m_shownBudget;
    // The budget whose pushed history stands; empty for none.
    QString m_openedBudgetID;
    QString m_selectedGoalID;
    std::optional<QString> m_budgetWinCategory;
    std::optional<SavingsGoal> m_completedGoal;
    bool m_isCovered = false;
    std::optional<CategoryBudget> m_budgetPendingDelete;
    std::optional<SavingsGoal> m_goalPendingDelete;

    // Last: the screen's own tasks stop while every other member still stands.
    Async::CancellationScope m_work;
};
