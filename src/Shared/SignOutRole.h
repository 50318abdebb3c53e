// What a shared instance keeps of the signed-in user, said where a composition installs it: either
// the members of the sign-out walk that clear it, by their names in the walk, or that it holds
// nothing of a user. A composition installs nothing without one (its lists take a declaration with
// each instance), and the application's tests check every name against the walk, so a shared type
// that keeps a user's data cannot be added, or taken out of the walk, unseen.
#pragma once

#include <QLatin1StringView>

#include <initializer_list>
#include <vector>

class SignOutRole
{
public:
    // Cleared by these members of the sign-out walk; at least one.
    static SignOutRole clearedBy(std::initializer_list<QLatin1StringView> members);
    // Keeps nothing the user typed, nothing the service sent for them and nothing that names them.
    static SignOutRole holdsNothingOfAUser();
    // The router that runs the walk: what it keeps of a sign-in it resets itself, once the walk has
    // run. One in the application.
    static SignOutRole runsTheWalk();

    enum class Kind { clearedByTheWalk, holdsNothingOfAUser, runsTheWalk };

    Kind kind() const { return m_kind; }
    // Empty unless cleared by the walk.
    const std::vector<QLatin1StringView> &members() const { return m_members; }

private:
    SignOutRole(Kind kind, std::vector<QLatin1StringView> members);

    Kind m_kind;
    std::vector<QLatin1StringView> m_members;
};

// One shared instance a composition installs: its type's name and what it keeps of a user.
struct SharedDeclaration
{
    QLatin1StringView type;
    SignOutRole signOut;
};
