// One analytics event as a store hands it on: the event and its text parameters.
#pragma once

#include "Services/AnalyticsEvent.h"

#include <QMap>
#include <QString>

struct AnalyticsSignal
{
    AnalyticsEvent event;
    QMap<QString, QString> parameters;

    friend bool operator==(const AnalyticsSignal &, const AnalyticsSignal &) = default;
};
