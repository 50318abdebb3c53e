// The router's bank-connection check held by a gate: it answers once the test opens the gate, or
// false at once when its token is cancelled first, as the application's stopped request does.
#pragma once

#include "Platform/Async.h"
#include "TestSupport/Gate.h"

#include <QCoroTask>

namespace TestSupport {

// `connected` is read when the gate opens, so a test may still change it meanwhile.
inline QCoro::Task<bool> heldBankCheck(Gate &gate, const bool &connected,
                                       Async::CancellationToken token)
{
    try {
        // An abandoned wait stays with the gate and passes when it opens.
        auto passing = Async::withCancellation(passGate(gate), std::move(token));
        co_await passing;
    } catch (const Async::Cancelled &) {
        co_return false;
    }
    co_return connected;
}

} // namespace TestSupport
