/*
 * Builds each kind of sign-out declaration through a named function over a private constructor, so
 * that only the kind cleared by the walk can carry member names.
 */
#include "Shared/SignOutRole.h"

#include <QtGlobal>

#include <utility>

SignOutRole::SignOutRole(Kind kind, std::vector<QLatin1StringView> members)
    : m_kind(kind)
    , m_members(std::move(members))
{ }

SignOutRole SignOutRole::clearedBy(std::initializer_list<QLatin1StringView> members)
{
    // Ends the process in release builds too, unlike an assertion.
    if (members.size() == 0)
        qFatal("A shared instance cleared by the sign-out walk names the members that clear it");
    return {Kind::clearedByTheWalk, members};
}

SignOutRole SignOutRole::holdsNothingOfAUser()
{
    return {Kind::holdsNothingOfAUser, {}};
}

SignOutRole SignOutRole::runsTheWalk()
{
    return {Kind::runsTheWalk, {}};
}
