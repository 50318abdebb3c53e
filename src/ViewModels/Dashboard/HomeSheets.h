// The sheets home opens over itself, and which of them comes next: one at a time, each in the
// order it was asked for, sent with what it is made with (presented()) once the one before has
// gone. A sheet asked for while it stands or waits is not asked for twice; one that waits takes
// the newer item. Closing a sheet that waits drops it; closing the one that stands asks the view
// to dismiss it (dismissRequested()), and the view says when it has gone, whatever closed it
// (dismissed()). closed() follows every sheet that goes, shown or not.
//
// A sheet that goes while another waits behind it hands over (handsOver): the keyboard goes
// straight from the one to the next, and what they cover stays covered between the two. So does
// a hand-over the screen begins itself (a pick in one sheet that opens the next a moment later):
// until it ends nothing else is presented, and the sheet its end asks for comes first.
//
// Also the screens home pushes (which of them stand), whether any of it stands over the sections
// (anyShown, so that what waits for a quiet moment reads it in one place; shownChanged() follows
// every change that rule may see), and the rule of the daily challenges prompt: once a local day,
// only with daily challenges.
//
// Main thread only.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class HomeSheets : public QObject
{
    Q_OBJECT
    // Whether the view presents what is sent: until then every sheet asked for waits.
    Q_PROPERTY(bool presentable READ isPresentable WRITE setPresentable NOTIFY presentableChanged)
    // The sheet on screen, if it goes now, makes way for the next.
    Q_PROPERTY(bool handsOver READ handsOver NOTIFY handsOverChanged)
    Q_PROPERTY(bool showChallenges READ showChallenges WRITE setShowChallenges NOTIFY
                       showChallengesChanged)
    Q_PROPERTY(bool showTransactions READ showTransactions WRITE setShowTransactions NOTIFY
                       showTransactionsChanged)
    // The goal whose detail is pushed; empty for none.
    Q_PROPERTY(QString shownGoal READ shownGoal WRITE setShownGoal NOTIFY shownGoalChanged)

public:
    // Each with the properties of its item, where it has one.
    enum class Sheet {
        BudgetSetup,
        // suggestions
        GoalSuggestions,
        // suggestionName: the suggestion the form starts from, empty for an empty form
        GoalForm,
        ConnectBank,
        CDRDisclosure,
        // openBadgeID: the badge it opens at, empty for none
        Rewards,
        // boostActive, boostTimeRemaining
        Store,
        Leaderboard,
        // model: the challenge's DailyChallengeViewModel
        DailyChallenge,
        DailyPrompt,
        LevelUp,
        Notifications,
    };
    Q_ENUM(Sheet)

    using QObject::QObject;

    // Whether the daily prompt shows today: not once already on this local day (a stored day
    // later than today counts as shown), not suppressed, and with daily challenges to show.
    static bool showsDailyPrompt(const std::optional<QDateTime> &lastShown, QDate today,
                                 bool suppressed, bool hasDailyChallenges);
    // The preference holding the start of the local day the prompt last showed on.
    static constexpr auto lastDailyPromptKey = "lastDailyPromptDate";

    bool isPresentable() const { return m_presentable; }
    void setPresentable(bool presentable);
    bool handsOver() const;

    void open(Sheet sheet, const QVariantMap &item = {});
    void close(Sheet sheet);
    // The sheet the view presented has gone.
    Q_INVOKABLE void dismissed(HomeSheets::Sheet sheet);
    // Stands or waits.
    bool isShown(Sheet sheet) const;
    // Closes `from` to make way for the sheet endHandOver() asks for.
    void handOver(Sheet from);
    // Ends the hand-over with what `then` asks for: a sheet it opens comes before those that
    // waited meanwhile. Without a hand-over under way, `then` runs as any other request.
    void endHandOver(const std::function<void()> &then);

    // Any of these sheets, the hand-over between two, or a pushed screen but the transactions'
    // list stands over the sections.
    bool anyShown() const;

    bool showChallenges() const { return m_showChallenges; }
    void setShowChallenges(bool show);
    bool showTransactions() const { return m_showTransactions; }
    void setShowTransactions(bool show);
    QString shownGoal() const { return m_shownGoal; }
    void setShownGoal(const QString &goalId);

Q_SIGNALS:
    void presentableChanged();
    void handsOverChanged();
    // The view presents `sheet` made with `item`.
    void presented(HomeSheets::Sheet sheet, const QVariantMap &item);
    void dismissRequested(HomeSheets::Sheet sheet);
    void closed(HomeSheets::Sheet sheet);
    void shownChanged();
    void showChallengesChanged();
    void showTransactionsChanged();
    void shownGoalChanged();

private:
    struct Request
    {
        Sheet sheet;
        QVariantMap item;
    };

    // Presents the first sheet waiting, when nothing stands or is being handed over.
    void presentNext();
    // Runs `change`, then says what it changed of what shows and of the hand-over.
    void changing(const std::function<void()> &change);
    void setFlag(bool &flag, bool value, void (HomeSheets::*changed)());

    bool m_presentable = false;
    std::optional<Sheet> m_standing;
    QList<Request> m_waiting;
    bool m_handingOver = false;
    // While the end of a hand-over asks for its sheet.
    bool m_handingTo = false;
    bool m_showChallenges = false;
    bool m_showTransactions = false;
    QString m_shownGoal;
};
