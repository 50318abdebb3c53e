// The state behind the challenges screen: today's missions, the challenges to join and those
// joined as card rows, the page shown, the model of the sheet a mission opened, and the banner of a
// challenge just joined and the celebration of one just completed.
//
// A mission's button does what its card presentation says (DailyMissionAction): it completes the
// mission, opens the review, rate or daily sheet, or leads to the part of the window the mission
// is about and completes it there when that is what it asks. Joins and completions run on after
// the screen has gone only as far as its model lets them: destroying the screen stops them.
//
// Main thread only.
#pragma once

#include "ViewModels/Challenges/ChallengeCardRows.h"
#include "ViewModels/Challenges/ChallengeDetailModel.h"
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Challenges/StandingChallengeDetail.h"
#include "ViewModels/Gamification/ChallengesViewModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DayClock;

class GamificationService;
class TabRouter;

class ChallengesScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(ScreenState *availableState READ availableState CONSTANT)
    Q_PROPERTY(ScreenState *activeState READ activeState CONSTANT)
    Q_PROPERTY(KeyedListModelBase *missions READ missions CONSTANT)
    Q_PROPERTY(KeyedListModelBase *joinable READ joinable CONSTANT)
    Q_PROPERTY(KeyedListModelBase *joined READ joined CONSTANT)
    // While a sheet stands over the screen: its banner and celebration wait, so that neither
    // shows, and times out, unseen behind the sheet.
    Q_PROPERTY(bool isCovered READ isCovered WRITE setCovered NOTIFY isCoveredChanged)
    // Empty while no banner is due.
    Q_PROPERTY(
            QString startedChallengeName READ startedChallengeName NOTIFY startedChallengeChanged)
    Q_PROPERTY(bool celebrating READ celebrating NOTIFY completedChallengeChanged)
    Q_PROPERTY(double celebrationCoins READ celebrationCoins NOTIFY completedChallengeChanged)
    Q_PROPERTY(double celebrationXp READ celebrationXp NOTIFY completedChallengeChanged)
    // "Checked in!" for the daily check-in, else "Challenge Complete!", with the symbol to match.
    Q_PROPERTY(QString celebrationTitle READ celebrationTitle NOTIFY completedChallengeChanged)
    Q_PROPERTY(QString celebrationIcon READ celebrationIcon NOTIFY completedChallengeChanged)

public:
    enum Tab { Available = 0, Active = 1 };
    Q_ENUM(Tab)

    struct Dependencies
    {
        std::shared_ptr<GamificationService> service;
        std::shared_ptr<TabRouter> router;
        // The joined challenges' countdowns count from its today.
        std::shared_ptr<DayClock> clock;
    };

    // Over its installed wiring.
    explicit ChallengesScreen(QObject *parent = nullptr);
    ChallengesScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~ChallengesScreen() override;

    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tab);
    bool isLoading() const { return m_model.isLoading(); }
    ScreenState *availableState() { return m_model.availableState(); }
    ScreenState *activeState() { return m_model.activeState(); }
    QString error() const { return m_model.errorText(); }
    KeyedListModelBase *missions() { return &m_missions; }
    KeyedListModelBase *joinable() { return &m_joinable; }
    KeyedListModelBase *joined() { return &m_joined; }
    QString startedChallengeName() const;
    bool isCovered() const { return m_isCovered; }
    void setCovered(bool covered);
    bool celebrating() const { return !m_isCovered && m_model.completedChallenge().has_value(); }
    // As QML reads whole numbers.
    double celebrationCoins() const;
    double celebrationXp() const;
    QString celebrationTitle() const;
    QString celebrationIcon() const;

    // Each time the screen is shown.
    Q_INVOKABLE void appear();
    QCoro::Task<> refresh() override;

    // A mission's button, by the mission's id; an id no longer listed does nothing, and so does a
    // mission that would open a sheet while the sheet of another stands.
    Q_INVOKABLE void runMission(const QString &missionId);
    // Joins the challenge the definition with this id offers.
    Q_INVOKABLE void join(const QString &definitionId);
    // The detail screens of a challenge to join, whose start joins it here, and of one joined;
    // null for an id no longer listed. One detail screen stands at a time: opening one ends the
    // model of the one before. The one standing takes its challenge's texts from every answer of
    // the lists that still has it, so that it follows a switch of language with the screen.
    Q_INVOKABLE ChallengeDetailModel *joinableDetail(const QString &definitionId);
    Q_INVOKABLE ChallengeDetailModel *joinedDetail(const QString &challengeId);
    // The mission's sheet has gone: its model goes once the sheet it was shown in has (showIn),
    // at once if it was shown in none.
    Q_INVOKABLE void closeSheet();
    Q_INVOKABLE void dismissStartedBanner();
    Q_INVOKABLE void dismissCelebration();

Q_SIGNALS:
    void selectedTabChanged();
    void isLoadingChanged();
    void errorChanged();
    // The sheet a mission's button opens, to present at once with the model that runs it. The
    // model is the screen's until closeSheet(), then goes with the sheet it was shown in.
    void dailySheetRequested(DailyChallengeViewModel *model);
    void reviewSheetRequested(ChallengeTransactionsSheet *model);
    void rateSheetRequested(ChallengeTransactionsSheet *model);
    void isCoveredChanged();
    void startedChallengeChanged();
    void completedChallengeChanged();

private:
    bool celebratesCheckIn() const;
    void showAvailable();
    void showActive();
    void complete(const QString &slug);
    bool sheetStands() const;
    void openDailySheet(const UserChallenge &mission);
    void openTransactionsSheet(ChallengeTransactionsSheet::Kind kind, const UserChallenge &mission);
    void endSheetModels();
    void retellDetail();

    Dependencies m_dependencies;
    ChallengesViewModel m_model;
    bool m_isCovered = false;
    KeyedListModel<DailyMissionRow> m_missions;
    KeyedListModel<JoinableChallengeRow> m_joinable;
    KeyedListModel<JoinedChallengeRow> m_joined;
    int m_selectedTab = Available;
    QPointer<DailyChallengeViewModel> m_dailyChallenge;
    QPointer<ChallengeTransactionsSheet> m_transactionsSheet;
    StandingChallengeDetail m_detail;
};
