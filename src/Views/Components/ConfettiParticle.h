// One piece of a confetti shower: its place, look and timing, all fixed when the shower is made
// (ConfettiShower::makeParticles), so redrawing the overlay never changes a piece.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct ConfettiParticle
{
    Q_GADGET
    QML_VALUE_TYPE(confettiParticle)
    Q_PROPERTY(double xFraction MEMBER xFraction CONSTANT)
    Q_PROPERTY(double delay MEMBER delay CONSTANT)
    Q_PROPERTY(double duration MEMBER duration CONSTANT)
    Q_PROPERTY(int colorIndex MEMBER colorIndex CONSTANT)
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double finalRotation MEMBER finalRotation CONSTANT)
    Q_PROPERTY(double fadeDelay READ fadeDelay CONSTANT)
    Q_PROPERTY(double fadeDuration READ fadeDuration CONSTANT)

public:
    // The piece's horizontal centre as a fraction of the overlay's width.
    double xFraction = 0.5;
    // Seconds before the piece starts to fall.
    double delay = 0;
    // Seconds the fall takes.
    double duration = 0;
    // Into ConfettiShower::colors().
    int colorIndex = 0;
    // Points.
    double width = 0;
    // Degrees turned by the end of the fall.
    double finalRotation = 0;

    double height() const { return width * 0.55; }
    // A piece fades over the last 30 % of its fall, so it is gone exactly as it leaves the
    // overlay: seconds from the start of the shower to the start of the fade, and its length.
    double fadeDelay() const { return delay + 0.7 * duration; }
    double fadeDuration() const { return 0.3 * duration; }

    friend bool operator==(const ConfettiParticle &, const ConfettiParticle &) = default;
};
