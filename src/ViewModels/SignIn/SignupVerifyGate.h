// The confirmation state of the account just made: its e-mail is confirmed at most once at a
// time, and nothing is sent again once it is confirmed (a verification link opened twice, say).
//
// Main thread only: a check and its change happen between two waits, so they form one step for
// every task of the sign-in screens.
#pragma once

#include <QByteArray>

class SignupVerifyGate
{
public:
    enum class Phase {
        idle, // a confirmation may start
        verifying, // one is running
        verified, // the address is confirmed; further confirmations do nothing
    };

    Phase current() const { return m_current; }

    // From idle to verifying, and true; false in any other phase.
    bool tryBegin();
    void markVerified();
    // From verifying back to idle; verified stays.
    void finishAttempt();
    // A new account is waiting for its confirmation.
    void reset();

    // Reads the answer to a confirmation: false for a 2xx (freshly confirmed), true for a refusal
    // whose JSON object body has the "code" "already_verified" (confirmed before). Any other
    // answer throws the APIError of its status and body.
    static bool alreadyVerified(int statusCode, const QByteArray &body);

private:
    Phase m_current = Phase::idle;
};
