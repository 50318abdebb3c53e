// One challenge explained on its own screen: what it asks, the user's progress in a challenge
// already joined, what it pays, how its kind is judged, and, for one that can still be joined, a
// start button. The screen reads nothing itself: it shows what it was opened with, and the
// service's words anew whenever the opening screen hands it its challenge again (a re-ask in a
// new language); its countdown moves on with the day clock.
//
// Starting happens once: the first press asks the opening screen to join and the screen to close,
// and every later press is ignored for as long as the screen lives.
//
// Main thread only.
#pragma once

#include "Models/ChallengeCountdown.h"
#include "Models/ChallengeDefinition.h"
#include "Models/UserChallenge.h"
#include "ViewModels/Challenges/ChallengeCardTint.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class DayClock;

class ChallengeDetailModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString blurb READ blurb NOTIFY textsChanged)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    // -1 for a challenge already joined.
    Q_PROPERTY(double durationDays READ durationDays CONSTANT)
    Q_PROPERTY(double xpReward READ xpReward CONSTANT)
    Q_PROPERTY(double coinReward READ coinReward CONSTANT)
    // The word under the coin figure: "coin" for exactly one.
    Q_PROPERTY(QString coinLabel READ coinLabel NOTIFY languageChanged)
    Q_PROPERTY(QString howItWorks READ howItWorks NOTIFY languageChanged)
    Q_PROPERTY(bool hasProgress READ hasProgress CONSTANT)
    // Empty when the progress has no caption, and then no bar either.
    Q_PROPERTY(QString progressCaption READ progressCaption NOTIFY textsChanged)
    Q_PROPERTY(double progressFraction READ progressFraction CONSTANT)
    Q_PROPERTY(ChallengeCardTint::Value progressTint READ progressTint CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY languageChanged)
    Q_PROPERTY(ChallengeCardTint::Value statusTint READ statusTint CONSTANT)
    Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(bool countdownUrgent READ countdownUrgent NOTIFY countdownChanged)
    Q_PROPERTY(bool canStart READ canStart CONSTANT)
    Q_PROPERTY(bool isEnrolling READ isEnrolling NOTIFY isEnrollingChanged)

public:
    // A challenge that can be joined, started from the screen.
    explicit ChallengeDetailModel(const ChallengeDefinition &definition, QObject *parent = nullptr);
    // A challenge already joined; its countdown counts from the clock's today.
    ChallengeDetailModel(const UserChallenge &challenge, std::shared_ptr<DayClock> clock,
                         QObject *parent = nullptr);
    ~ChallengeDetailModel() override;

    // Exact, case-sensitive type keys; any other key gets the general one.
    static QString symbolForType(const QString &challengeType);
    static QString howItWorksText(const QString &challengeType);

    // The definition's id for a challenge to join, the joined challenge's own otherwise.
    QString id() const { return m_id; }
    // The service's words for the challenge, as a later answer has them; only the texts change.
    void retell(const ChallengeDefinition &definition);
    void retell(const UserChallenge &challenge);

    QString title() const { return m_title; }
    QString blurb() const { return m_blurb; }
    QString icon() const { return m_icon; }
    double durationDays() const { return m_durationDays ? double(*m_durationDays) : -1; }
    double xpReward() const { return double(m_xpReward); }
    double coinReward() const { return double(m_coinReward); }
    QString coinLabel() const;
    QString howItWorks() const { return howItWorksText(m_challengeType); }
    bool hasProgress() const { return m_progress.has_value(); }
    QString progressCaption() const;
    double progressFraction() const;
    ChallengeCardTint::Value progressTint() const;
    QString statusLabel() const;
    ChallengeCardTint::Value statusTint() const;
    QString countdown() const;
    bool countdownUrgent() const;
    bool canStart() const { return m_canStart; }
    bool isEnrolling() const { return m_isEnrolling; }

    // The start button.
    Q_INVOKABLE void start();

Q_SIGNALS:
    void isEnrollingChanged();
    // The service's words: title, blurb and the progress caption.
    void textsChanged();
    // The texts built here follow the chosen language.
    void languageChanged();
    // With the language and when the day turns.
    void countdownChanged();
    // Asked once, on the first press.
    void enrollRequested();
    void closeRequested();

private:
    void followLanguage();
    void setTexts(const QString &title, const QString &blurb);

    struct Progress
    {
        QString caption;
        double fraction = 0;
        ChallengeCardTint::Value tint = ChallengeCardTint::SoftAccent;
        QString status;
        ChallengeCountdown countdown;
        std::shared_ptr<DayClock> clock;
    };

    QString m_id;
    QString m_title;
    QString m_blurb;
    QString m_challengeType;
    QString m_icon;
    qint64 m_xpReward = 0;
    qint64 m_coinReward = 0;
    std::optional<qint64> m_durationDays;
    std::optional<Progress> m_progress;
    bool m_canStart = false;
    bool m_isEnrolling = false;
};
