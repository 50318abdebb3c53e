// What the level-up overlay shows: the level reached, the milestone badge that came with it, the
// fixed coin bonus and the confetti, all from the profile of the screen that presents it. It
// makes no request and changes nothing.
//
// The confetti is drawn once, when the celebration is made, and stays for its life.
#pragma once

#include "Models/GamificationProfile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QVariantList>

#include <optional>

struct LevelUpParticle
{
    // Horizontal place as a fraction of the overlay's width, 0 to 1.
    double x = 0;
    // Into the overlay's six colours.
    int colorIndex = 0;
    // Diameter in points, 6 to 12.
    double size = 6;
    // Seconds before the fall, 0 to 0.8.
    double delay = 0;
};

class LevelUpCelebration : public QObject
{
    Q_OBJECT
    // The home screen's or the plan screen's model, whose profile is celebrated; any other object
    // is refused with a QML warning.
    Q_PROPERTY(QObject *profileSource READ profileSource WRITE setProfileSource NOTIFY
                       profileSourceChanged)
    Q_PROPERTY(double level READ level NOTIFY profileChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY profileChanged)
    // The badge's symbol, or a star without one.
    Q_PROPERTY(QString icon READ icon NOTIFY profileChanged)
    Q_PROPERTY(bool hasBadge READ hasBadge NOTIFY profileChanged)
    Q_PROPERTY(QString badgeName READ badgeName NOTIFY profileChanged)
    Q_PROPERTY(QString badgeDescription READ badgeDescription NOTIFY profileChanged)
    Q_PROPERTY(int coinBonus READ coinBonus CONSTANT)
    // Each a map of x, colorIndex, size and delay.
    Q_PROPERTY(QVariantList particles READ particles CONSTANT)

public:
    static constexpr int ParticleCount = 40;
    static constexpr int ColorCount = 6;

    explicit LevelUpCelebration(QObject *parent = nullptr);

    // The first earned milestone badge whose name holds the level name in any case, or whose id
    // holds "level" and whose name is the level name exactly.
    static std::optional<Badge> unlockedBadge(const GamificationProfile &profile);
    static QList<LevelUpParticle> makeParticles(int count, QRandomGenerator &random);

    QObject *profileSource() const { return m_source; }
    void setProfileSource(QObject *source);
    double level() const { return m_profile ? double(m_profile->level) : 0.0; }
    QString levelName() const { return m_profile ? m_profile->levelName : QString(); }
    QString icon() const;
    bool hasBadge() const { return m_badge.has_value(); }
    QString badgeName() const { return m_badge ? m_badge->name : QString(); }
    QString badgeDescription() const { return m_badge ? m_badge->description : QString(); }
    static int coinBonus() { return 150; }
    QVariantList particles() const;

Q_SIGNALS:
    void profileSourceChanged();
    void profileChanged();

private:
    void setProfile(std::optional<GamificationProfile> profile);
    void readSource();

    QPointer<QObject> m_source;
    QMetaObject::Connection m_sourceConnection;
    std::optional<GamificationProfile> m_profile;
    std::optional<Badge> m_badge;
    QList<LevelUpParticle> m_particles;
};
