// A code that one of the service's web links carries, with what the link is for. Codes come from
// outside the application: each kind's code has passed that kind's rules before it is made.
#pragma once

#include <QString>

struct LinkCode
{
    enum class Kind {
        handoff, // recurring charges handed over by the assistant
        join, // joining a group
        sharedBudgetJoin, // joining a shared budget
        verifyEmail, // confirming the e-mail address of a new account
        resetPassword, // choosing a new password
    };

    Kind kind;
    QString code;

    friend bool operator==(const LinkCode &, const LinkCode &) = default;
};
