// Proof that the person at the computer is its owner, asked of the desktop. The desktop's own
// prompt collects the password: it never passes through this process, which learns only the
// outcome.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class OwnerAuthentication
{
public:
    enum class Outcome {
        authenticated,
        // The owner was asked and not recognised (a wrong password).
        failed,
        // The prompt was dismissed, or withdrawn through the token.
        cancelled,
        // Nobody could be asked: no system bus, no authority on it, or no prompt for the action.
        unavailable,
        // The authority would ask, but no authentication agent runs on this desktop to show its
        // prompt.
        noAgent,
    };

    virtual ~OwnerAuthentication() = default;

    // Whether a prompt for the action could be shown at all; shows nothing. Never throws.
    virtual QCoro::Task<bool> canEvaluate(const QString &actionId) = 0;
    // Shows the action's prompt and gives its outcome. Cancelling the token withdraws the prompt
    // and gives cancelled at once. Never throws.
    virtual QCoro::Task<Outcome> evaluate(const QString &actionId, Async::CancellationToken token)
            = 0;
};
