/*
 * Supplies the real sources as functions, so that settings, clock and zone are read at each call.
 * Amounts are shown when there are no shared defaults to ask.
 */
#include "Widgets/WidgetEnvironment.h"

#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSettings.h"

WidgetEnvironment WidgetEnvironment::standard()
{
    return {
            [] { return WidgetLoader(); },
            [] {
                const UserDefaults *defaults = SharedIdentifiers::sharedDefaults();
                return defaults ? WidgetSettings::showsAmounts(*defaults) : true;
            },
            [] { return QDateTime::currentDateTime(); },
            [] { return QTimeZone::systemTimeZone(); },
    };
}
