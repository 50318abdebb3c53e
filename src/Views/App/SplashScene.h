// The fixed scene of the launch splash: the canvas the emblem is drawn on, where its leaves sit
// and when each pops out, and the spring they pop on. SplashView.qml draws it; how long the
// splash stays up is the root's to say (RootViewModel::splashDuration).
#pragma once

#include <QObject>
#include <QStringView>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>

// One leaf of the emblem. Positions and widths are fractions of the emblem canvas, measured from
// its top-left corner; `delay` counts from the start of the bloom.
struct SplashLeaf
{
    QStringView name;
    double cx;
    double cy;
    double w;
    std::chrono::milliseconds delay;
};

class SplashScene : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The leaves as maps of name, cx, cy, w and delay (milliseconds), in drawing order.
    Q_PROPERTY(QVariantList leaves READ leafList CONSTANT)
    Q_PROPERTY(int popDuration READ popDurationMs CONSTANT)
    Q_PROPERTY(double canvasWidth MEMBER canvasWidth CONSTANT)
    Q_PROPERTY(double canvasHeight MEMBER canvasHeight CONSTANT)

public:
    using QObject::QObject;

    // How long a leaf's spring runs before it counts as settled.
    static constexpr std::chrono::milliseconds popDuration {900};
    // The emblem canvas, in points, whatever the window's size.
    static constexpr double canvasWidth = 258.228;
    static constexpr double canvasHeight = 270.0;

    // In drawing order: later leaves lie above earlier ones.
    static const std::array<SplashLeaf, 21> &leafTable();

    // How far a leaf's pop has come `seconds` after it started: 0 at the start, overshooting 1
    // and swinging back onto it as a damped spring does, exactly 1 from popDuration on.
    Q_INVOKABLE static double popProgress(double seconds);

    static QVariantList leafList();
    static int popDurationMs() { return int(popDuration.count()); }
};
