/*
 * Holds one challenge's texts, rewards and progress for a screen and signals when they change. The
 * constructor used settles the mode: a definition brings a duration and permission to start, a
 * joined challenge fills m_progress instead, and the progress getters give neutral values while
 * that is empty. Labels and the countdown are worked out at each read, so a new language or day
 * needs only a signal. The service's own words are stored, and change only through retell().
 */
#include "ViewModels/Challenges/ChallengeDetailModel.h"

#include "Models/ChallengeCardPresentation.h"
#include "Models/ChallengeCountdown.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Components/DayClock.h"

#include <algorithm>

// Leaves m_progress empty, so no day clock is needed. The icon follows from the type alone.
ChallengeDetailModel::ChallengeDetailModel(const ChallengeDefinition &definition, QObject *parent)
    : QObject(parent)
    , m_id(definition.id)
    , m_title(definition.name)
    , m_blurb(definition.description)
    , m_challengeType(definition.challengeType)
    , m_icon(symbolForType(definition.challengeType))
    , m_xpReward(definition.xpReward)
    , m_coinReward(definition.coinReward)
    , m_durationDays(definition.durationDays)
    , m_canStart(true)
{
    followLanguage();
}

// The clock must not be null, as it is used here and at each countdown read. m_canStart keeps its
// default of false, which makes start() do nothing for a joined challenge.
ChallengeDetailModel::ChallengeDetailModel(const UserChallenge &challenge,
                                           std::shared_ptr<DayClock> clock, QObject *parent)
    : QObject(parent)
    , m_id(challenge.id)
    , m_title(challenge.challengeName)
    , m_blurb(challenge.challengeDescription)
    , m_challengeType(challenge.challengeType)
    , m_icon(ChallengeCardPresentation::resolve(challenge.challengeSlug, challenge.challengeType,
                                                challenge.icon, challenge.actionLabel,
                                                challenge.interaction, challenge.destination)
                     .listIcon)
    , m_xpReward(challenge.xpReward)
    , m_coinReward(challenge.coinReward)
{
    followLanguage();
    // The countdown properties announce themselves through countdownChanged alone, so a language
    // change has to be passed on to it or the old words would stay on screen.
    connect(this, &ChallengeDetailModel::languageChanged, this,
            &ChallengeDetailModel::countdownChanged);
    // Must come before the clock is moved into m_progress below, which leaves this pointer null.
    connect(clock.get(), &DayClock::dayChanged, this, &ChallengeDetailModel::countdownChanged);
    // Holding the shared pointer keeps the clock alive as long as the model. Fraction, tint and
    // status are fixed from here on; retell() renews only the caption.
    m_progress = Progress {.caption = challenge.progressText().value_or(QString()),
                           .fraction = std::clamp(challenge.progressFraction(), 0.0, 1.0),
                           .tint = challengeProgressTint(challenge),
                           .status = challenge.status,
                           .countdown = {challenge.status, challenge.expiresAt},
                           .clock = std::move(clock)};
}

ChallengeDetailModel::~ChallengeDetailModel() = default;

QString ChallengeDetailModel::symbolForType(const QString &challengeType)
{
    if (challengeType == u"spending")
        return QStringLiteral("cart");
    if (challengeType == u"streak")
        return QStringLiteral("flame");
    if (challengeType == u"sync")
        return QStringLiteral("arrow.triangle.2.circlepath");
    if (challengeType == u"budget")
        return QStringLiteral("chart.pie");
    if (challengeType == u"trivia")
        return QStringLiteral("questionmark.bubble");
    // "action" ends here too: it has an explanation of its own in howItWorksText() but no symbol
    // of its own.
    return QStringLiteral("bolt.circle");
}

QString ChallengeDetailModel::howItWorksText(const QString &challengeType)
{
    if (challengeType == u"spending")
        return AppLanguage::localized(
                "We watch the spending on your connected accounts for the length of the "
                "challenge. Only money going out counts. Transfers between your own accounts are "
                "ignored, so moving money to savings will not break it.");
    if (challengeType == u"streak")
        return AppLanguage::localized("Open the app and check in once each day. Miss a day and "
                                      "the streak resets, so the run has to be unbroken to "
                                      "finish.");
    if (challengeType == u"sync")
        return AppLanguage::localized(
                "Keep your bank connections healthy for the length of the challenge. If a "
                "connection drops out you will get a notification, and reconnecting keeps it "
                "going.");
    if (challengeType == u"budget")
        return AppLanguage::localized(
                "Stay inside the budget you set for the period. It is measured against the same "
                "numbers your budget screen shows, so nothing here is hidden from you.");
    if (challengeType == u"trivia")
        return AppLanguage::localized("Answer the question of the day. One attempt, and a "
                                      "correct answer pays out straight away.");
    if (challengeType == u"action")
        return AppLanguage::localized(
                "A one-off task in the app. Finish it and the reward lands immediately.");
    return AppLanguage::localized(
            "Finish what the challenge asks before it expires and the reward is yours.");
}

QString ChallengeDetailModel::coinLabel() const
{
    return m_coinReward == 1 ? AppLanguage::localized("coin") : AppLanguage::localized("coins");
}

QString ChallengeDetailModel::progressCaption() const
{
    return m_progress ? m_progress->caption : QString();
}

double ChallengeDetailModel::progressFraction() const
{
    return m_progress ? m_progress->fraction : 0;
}

ChallengeCardTint::Value ChallengeDetailModel::progressTint() const
{
    return m_progress ? m_progress->tint : ChallengeCardTint::SoftAccent;
}

QString ChallengeDetailModel::statusLabel() const
{
    return m_progress ? challengeStatusLabel(m_progress->status) : QString();
}

ChallengeCardTint::Value ChallengeDetailModel::statusTint() const
{
    return m_progress ? challengeStatusTint(m_progress->status) : ChallengeCardTint::SoftAccent;
}

QString ChallengeDetailModel::countdown() const
{
    // Asks the clock at each read, so countdownChanged needs to carry no value.
    return m_progress ? m_progress->countdown.label(m_progress->clock->now()) : QString();
}

bool ChallengeDetailModel::countdownUrgent() const
{
    // Without progress the && stops before the clock is reached, and the answer is false.
    return m_progress && m_progress->countdown.isUrgent(m_progress->clock->now());
}

void ChallengeDetailModel::followLanguage()
{
    // Joins signal to signal, so each change of the translator's revision goes out as
    // languageChanged. Qt drops the connection when the model is destroyed.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &ChallengeDetailModel::languageChanged);
}

void ChallengeDetailModel::retell(const ChallengeDefinition &definition)
{
    setTexts(definition.name, definition.description);
}

void ChallengeDetailModel::retell(const UserChallenge &challenge)
{
    // Written before setTexts(), whose signal announces the caption as well, so a reader woken by
    // it finds the new one. A model opened from a definition has no caption to renew.
    if (m_progress)
        m_progress->caption = challenge.progressText().value_or(QString());
    setTexts(challenge.challengeName, challenge.challengeDescription);
}

void ChallengeDetailModel::setTexts(const QString &title, const QString &blurb)
{
    // Both texts are stored before the single signal, so no listener sees a new title beside an
    // old blurb. The signal goes out even when the words are the same.
    m_title = title;
    m_blurb = blurb;
    Q_EMIT textsChanged();
}

void ChallengeDetailModel::start()
{
    if (!m_canStart || m_isEnrolling)
        return;
    // Set before any signal is sent, so a slot that calls start() again is turned away by the test
    // above. Nothing in the model sets it back.
    m_isEnrolling = true;
    Q_EMIT isEnrollingChanged();
    // The request to join goes out before the request to close, so a directly connected opener has
    // handled it before the screen is told to go.
    Q_EMIT enrollRequested();
    Q_EMIT closeRequested();
}
