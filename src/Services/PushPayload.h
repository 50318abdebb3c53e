// Reading where an opened notification leads from the data it carries. The application's own
// notifications and links keep that data as the service sent it, so one reading serves them all.
#pragma once

#include "Models/PushRoute.h"

#include <QVariantMap>

#include <optional>

// The route of a notification's data, or none when it names no route. Pure.
//
// The route dictionary is the data itself when it holds a text under "route", else the first of
// its "body" and "data" members that is a dictionary (a QVariantMap, as JSON objects and D-Bus
// dictionaries arrive) holding a text under "route". The identifiers come from that same
// dictionary, each only for the route that takes it, as a text or a number's decimal text; an
// empty text is none. A "budgets" route whose "kind" is "group" opens the section, not one budget.
// Every other key is ignored.
std::optional<PushRoute> pushRoute(const QVariantMap &userInfo);
