/*
 * Draws the random properties of confetti pieces and lists the colours they index. shower() feeds
 * Qt's global generator to makeParticles() and wraps the pieces for QML, while a caller with its
 * own seeded generator gets a repeatable shower.
 */
#include "Views/Components/ConfettiShower.h"

#include <QRandomGenerator>

#include <limits>

namespace {

// Both ends can occur: a uniform 32-bit draw scaled onto the closed range.
double uniform(QRandomGenerator &random, double lowest, double highest)
{
    // Dividing by the largest draw, not by 2^32, lets the quotient reach 1.
    constexpr double top = std::numeric_limits<quint32>::max();
    return lowest + (highest - lowest) * (random.generate() / top);
}

} // namespace

QList<ConfettiParticle> ConfettiShower::makeParticles(int count, QRandomGenerator &random)
{
    QList<ConfettiParticle> particles;
    // Only the length matters here, and colors() lists eight entries for either scheme.
    const int colorCount = int(colors(Palette::forScheme(Palette::ColorScheme::light)).size());
    for (int made = 0; made < count; ++made) {
        ConfettiParticle particle;
        // The order of these draws is part of the result: moving or adding one changes the shower
        // a given seed makes.
        particle.xFraction = uniform(random, 0.04, 0.96);
        particle.delay = uniform(random, 0, 0.75);
        particle.duration = uniform(random, 2.0, 3.6);
        // bounded() excludes its limit, so the index runs from 0 to 7.
        particle.colorIndex = int(random.bounded(colorCount));
        particle.width = uniform(random, 7, 13);
        particle.finalRotation = uniform(random, -540, 540);
        particles.append(particle);
    }
    return particles;
}

QVariantList ConfettiShower::shower(int count)
{
    QVariantList result;
    for (const ConfettiParticle &particle : makeParticles(count, *QRandomGenerator::global()))
        result.append(QVariant::fromValue(particle));
    return result;
}

QList<QColor> ConfettiShower::colors(const Palette &palette)
{
    // Each piece's colorIndex points into this order, so reordering recolours the pieces.
    return {palette.brand,     palette.warning, palette.pink,   palette.cyan,
            palette.brandDark, palette.orange,  palette.purple, palette.systemRed};
}

QVariantList ConfettiShower::colorsOf(const Palette &palette)
{
    QVariantList result;
    for (const QColor &color : colors(palette))
        result.append(color);
    return result;
}
