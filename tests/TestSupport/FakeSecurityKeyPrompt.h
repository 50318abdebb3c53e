// A security key dialog that records what the ceremony asked of it, in order, and answers the
// PIN question with what the test sets.
#pragma once

#include "Platform/SecurityKeyPrompt.h"

#include <QStringList>

namespace TestSupport {

class FakeSecurityKeyPrompt final : public SecurityKeyPrompt
{
public:
    void askToInsertKey() override { asks.append(QStringLiteral("insert")); }
    void askToTouchKey() override { asks.append(QStringLiteral("touch")); }
    QCoro::Task<std::optional<QByteArray>> askForPin() override
    {
        asks.append(QStringLiteral("pin"));
        // A copy: QCoro moves from an lvalue that is co_returned.
        std::optional<QByteArray> typed = pin;
        co_return typed;
    }
    void finished() override { asks.append(QStringLiteral("finished")); }

    QStringList asks;
    std::optional<QByteArray> pin;
};

} // namespace TestSupport
