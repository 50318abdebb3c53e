// Owner authentication that answers as the test scripts it, and records every prompt.
#pragma once

#include "Platform/OwnerAuthentication.h"
#include "TestSupport/Gate.h"

#include <QStringList>

namespace TestSupport {

class FakeOwnerAuthentication final : public OwnerAuthentication
{
public:
    QCoro::Task<bool> canEvaluate(const QString &actionId) override
    {
        probes.append(actionId);
        co_return evaluable;
    }

    QCoro::Task<Outcome> evaluate(const QString &actionId, Async::CancellationToken token) override
    {
        prompts.append(actionId);
        if (hold)
            co_await *hold;
        // The answer stays as scripted, so tests see what the caller does with a late one.
        if (token.isCancelled())
            ++withdrawn;
        co_return outcome;
    }

    bool evaluable = true;
    Outcome outcome = Outcome::authenticated;
    // When set, every prompt stays open until the test opens the gate.
    Gate *hold = nullptr;

    // The action of every canEvaluate and evaluate call, in order.
    QStringList probes;
    QStringList prompts;
    // Prompts whose token was cancelled while they were open.
    int withdrawn = 0;
};

} // namespace TestSupport
