// How a passkey ceremony's operation ended, as its caller sees it.
#pragma once

#include "Models/PasskeyCeremonyError.h"
#include "TestSupport/RunTask.h"

#include <QCoroTask>

#include <optional>

namespace TestSupport {

// Runs the operation to its end: its ceremony error, or none when it succeeded.
template<typename T> std::optional<PasskeyCeremonyError> ceremonyError(QCoro::Task<T> task)
{
    try {
        runTask(std::move(task));
    } catch (const PasskeyCeremonyError &error) {
        return error;
    }
    return std::nullopt;
}

// Starts the operation without waiting for it, keeping its outcome for the test.
template<typename T>
QCoro::Task<> keepOutcome(QCoro::Task<T> task, std::optional<PasskeyCeremonyError> *error,
                          bool *finished)
{
    try {
        co_await task;
    } catch (const PasskeyCeremonyError &failure) {
        *error = failure;
    }
    *finished = true;
}

} // namespace TestSupport
