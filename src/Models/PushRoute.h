// Where a notification the user opened leads inside the application: a route name and the one
// identifier that name takes.
#pragma once

#include <QString>

#include <optional>

struct PushRoute
{
    // "budgets", "you", "shared_budget", or the name of a section.
    QString name;
    // The budget to open; only a "budgets" route has one.
    std::optional<QString> target;
    // The badge to show; only a "you" route has one.
    std::optional<QString> badgeId;
    // The shared budget to open; only a "shared_budget" route has one.
    std::optional<QString> sharedBudgetId;

    friend bool operator==(const PushRoute &, const PushRoute &) = default;
};
