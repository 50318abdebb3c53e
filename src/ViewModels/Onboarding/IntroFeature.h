// One feature page of the intro: a two-line heading, a short text and a framed picture of the
// screen it pitches.
#pragma once

#include "Services/IntroPage.h"

#include <QList>
#include <QString>

struct IntroFeature
{
    IntroPage page;
    // The picture of the narrow layout; this desktop client shows macImageName.
    QString imageName;
    QString macImageName;
    // Two lines, broken by a line feed.
    QString heading;
    QString body;
    // What the picture shows, for assistive technology.
    QString imageDescription;

    // The four feature pages in page order, their texts in the application's language at the
    // moment of the call.
    static QList<IntroFeature> all();

    friend bool operator==(const IntroFeature &, const IntroFeature &) = default;
};
