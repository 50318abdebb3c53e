// A passkey ceremony that gives what the test sets, optionally holding each call at a gate, and
// keeps the options it was called with.
#pragma once

#include "Models/PasskeyCeremonyError.h"
#include "Services/PasskeyCeremonyPerforming.h"
#include "TestSupport/Gate.h"

#include <QByteArray>
#include <QList>

#include <variant>

namespace TestSupport {

class FakePasskeyCeremony final : public PasskeyCeremonyPerforming
{
public:
    QCoro::Task<PasskeyRegistration> createPasskey(PasskeyCreationOptions options) override
    {
        created.append(options);
        if (hold)
            co_await *hold;
        if (const auto *error = std::get_if<PasskeyCeremonyError>(&registration))
            throw *error;
        // A copy: QCoro moves from an lvalue that is co_returned.
        PasskeyRegistration given = std::get<PasskeyRegistration>(registration);
        co_return given;
    }

    QCoro::Task<PasskeyAssertion> assertPasskey(PasskeyRequestOptions options) override
    {
        asserted.append(options);
        if (hold)
            co_await *hold;
        if (const auto *error = std::get_if<PasskeyCeremonyError>(&assertion))
            throw *error;
        // A copy: QCoro moves from an lvalue that is co_returned.
        PasskeyAssertion given = std::get<PasskeyAssertion>(assertion);
        co_return given;
    }

    std::variant<PasskeyRegistration, PasskeyCeremonyError> registration = PasskeyRegistration {
            .credentialID = QByteArray::fromHex("c0ffee01"),
            .clientDataJSON = R"({"type":"webauthn.create"})",
            .attestationObject = QByteArray::fromHex("a363666d74646e6f6e65"),
            .attachment = QStringLiteral("cross-platform"),
    };
    std::variant<PasskeyAssertion, PasskeyCeremonyError> assertion = PasskeyAssertion {
            .credentialID = QByteArray::fromHex("c0ffee01"),
            .clientDataJSON = R"({"type":"webauthn.get"})",
            .authenticatorData = QByteArray::fromHex("49960de5"),
            .signature = QByteArray::fromHex("3045022100f7"),
            .userHandle = "usr_8f2c41d7",
            .attachment = QStringLiteral("cross-platform"),
    };
    // Calls wait here while it is closed; none: they finish at once.
    Gate *hold = nullptr;
    QList<PasskeyCreationOptions> created;
    QList<PasskeyRequestOptions> asserted;
};

} // namespace TestSupport
