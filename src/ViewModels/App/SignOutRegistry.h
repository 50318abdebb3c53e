// Every store that keeps something of the signed-in user, in the order a sign-out wipes them:
// the session tokens first, so nothing that runs during the walk can still act for the user.
#pragma once

#include <QLatin1StringView>
#include <QStringList>

#include <span>

class UserDefaults;

struct SignOutMember
{
    QLatin1StringView name;
    // Synchronous; swallows or reports its own failures. Members whose state lives on the main
    // thread may leave part of the wipe to the main thread's next turn.
    void (*clear)();
};

// Fixed for the life of the process.
std::span<const SignOutMember> signOutRegistry();

// Calls every member in order; none is skipped or retried.
void clearSignOutRegistry();

// With the argument "-uiTestResetSession" only: wipes every member, then forgets the onboarding
// progress and the budget tiles choice, so an automated run starts signed out and fresh.
void resetSessionForInterfaceTests(const QStringList &arguments, UserDefaults &defaults);
