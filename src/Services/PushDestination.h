// What the main window opens for an opened notification's route. The main window's navigation
// state applies it; this is only the choice, so that it can be checked without a window.
#pragma once

#include "Models/PushRoute.h"

#include <QString>

#include <optional>
#include <variant>

struct PushDestination
{
    // The budgets section on its shared segment, with that shared budget when the route names
    // one.
    struct SharedBudget
    {
        std::optional<QString> id;
        friend bool operator==(const SharedBudget &, const SharedBudget &) = default;
    };
    // That budget, in the budgets section.
    struct Budget
    {
        QString id;
        friend bool operator==(const Budget &, const Budget &) = default;
    };
    // That badge, on the home section.
    struct Badge
    {
        QString id;
        friend bool operator==(const Badge &, const Badge &) = default;
    };
    // The profile, which lives in the settings window.
    struct Profile
    {
        friend bool operator==(const Profile &, const Profile &) = default;
    };
    // The section of that name. The navigation state knows the section names and ignores a
    // name that is none of them.
    struct Section
    {
        QString name;
        friend bool operator==(const Section &, const Section &) = default;
    };

    std::variant<SharedBudget, Budget, Badge, Profile, Section> place;

    // A shared-budget route first, then a route with a budget, then "you"; any other name is a
    // section name.
    static PushDestination forRoute(const PushRoute &route);

    friend bool operator==(const PushDestination &, const PushDestination &) = default;
};
