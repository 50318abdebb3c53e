// Every store that keeps something of the signed-in user, in the order a sign-out wipes them, and
// the walk that wipes them so that a crash, a kill or a power loss part way through never hands
// one user's data to the next.
//
// Why the order is safe wherever the walk stops: the walk sets its mark on disk before the first
// member and clears it after the last has done its wipe, and a launch that finds the mark walks
// again, whole, before the router reads the stored session (AppRouter). So a walk cut short is
// finished before anything of its user is read or shown in the application. Only the widget host
// reads on its own, so the widget store goes first: from then on it holds neither a credential nor
// a snapshot of the user. The session tokens come next, so nothing that runs during the walk can
// still act for the user. Where no mark tells of an unfinished walk (the mark could not be written,
// or the service ended the session and its tokens went before the walk began), a new session still
// clears what a user keeps on disk (clearUserDataLeftOnDisk()) before it stores its own.
#pragma once

#include "ViewModels/App/SignOutMark.h"

#include <QLatin1StringView>

#include <span>

class UserDefaults;
struct InterfaceTestSwitches;

struct SignOutMember
{
    QLatin1StringView name;
    // Synchronous; reports its own failures, and never stops the program: a store not installed
    // (one over the client while none is) has nothing to clear. Members whose state lives on the
    // main thread may leave part of the wipe to the main thread's next turn. Whether the wipe is
    // done: false when what it removes is still there (a keyring that kept an item, a cache file
    // another connection held), so that the walk is made again.
    bool (*clear)();
    // Whether it keeps the user's own data, or the means to fetch it, where an account signed in
    // later could read it (files, preferences, the keyring; not under the user's id).
    bool keepsUserDataOnDisk = false;
};

// Fixed for the life of the process.
std::span<const SignOutMember> signOutRegistry();

class SignOutWalk
{
public:
    SignOutWalk(std::span<const SignOutMember> members, SignOutMark mark);

    // Sets the mark, calls every member in order, none skipped or retried, then clears the mark
    // once every member has done its wipe; otherwise the mark stays for the next launch to walk
    // again, and the walk tells so. A mark that cannot be set is logged and does not stop the walk.
    bool run();
    // A set mark is a walk that did not end: walks again, whole, and tells whether it did.
    bool finishPending();

private:
    std::span<const SignOutMember> m_members;
    SignOutMark m_mark;
};

// The application's walk over signOutRegistry() with SignOutMark::standard().
void clearSignOutRegistry();
// At launch, before the stored session is read: SignOutWalk::finishPending() of that walk.
bool finishPendingSignOut();
// When a session starts: clears the members that keep user data on disk, whatever an earlier
// session left there.
void clearUserDataLeftOnDisk();

// With the switch "-uiTestResetSession" only: wipes every member, then forgets the onboarding
// progress and the budget tiles choice, so an automated run starts signed out and fresh.
void resetSessionForInterfaceTests(const InterfaceTestSwitches &switches, UserDefaults &defaults);
