/*
 * Covers the gate that lets one email confirmation run at a time and the reading of the service's
 * answer to it. An attempt begins, may be marked as verified and is then finished; success closes
 * the gate until a reset. The reading is a separate static step that tells a fresh confirmation
 * from an earlier one and throws for other failures.
 */
#include "ViewModels/SignIn/SignupVerifyGate.h"

#include "Networking/APIError.h"
#include "Networking/APIErrorText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GatePhase = SignupVerifyGate::Phase;

TEST(SignupVerifyGate, LetsOneConfirmationRunAndNoneAfterOneSucceededUntilReset)
{
    SignupVerifyGate gate;
    EXPECT_TRUE(gate.tryBegin());
    EXPECT_FALSE(gate.tryBegin()) << "one is running";
    gate.finishAttempt();
    EXPECT_EQ(gate.current(), GatePhase::idle) << "a failed attempt may be tried again";

    EXPECT_TRUE(gate.tryBegin());
    gate.markVerified();
    // Finishing returns a running gate to idle but leaves a verified one alone, so it can follow
    // both outcomes.
    gate.finishAttempt();
    EXPECT_EQ(gate.current(), GatePhase::verified);
    EXPECT_FALSE(gate.tryBegin());

    gate.reset();
    EXPECT_TRUE(gate.tryBegin()) << "a new account waits for its own confirmation";
}

TEST(SignupVerifyGate, ReadsAConfirmationAnswer)
{
    // A 2xx status settles the reading whatever the body says. For the other statuses the code
    // must be exactly the string "already_verified": capitals or a list holding it still count as
    // errors.
    const struct
    {
        const char *name;
        int status;
        QByteArray body;
        // "fresh", "before", or the error thrown as apiErrorText() writes it.
        std::string reading;
    } cases[] = {
            {"200", 200, R"({"detail": "Email verified."})", "fresh"},
            {"204 without a body", 204, {}, "fresh"},
            {"2xx whatever its code", 202, R"({"code": "invalid_code"})", "fresh"},
            {"already verified", 400, R"({"code": "already_verified"})", "before"},
            {"already verified on another status", 409, R"({"code": "already_verified"})",
             "before"},
            {"another code", 400, R"({"code": "invalid_code", "detail": "That code expired."})",
             R"(serverError(400, "That code expired."))"},
            {"the code in capitals", 400, R"({"code": "ALREADY_VERIFIED"})", "serverError(400)"},
            {"a body that is not JSON", 400, "Bad Request", "serverError(400)"},
            {"the code as a list", 400, R"({"code": ["already_verified"]})",
             R"(invalidFields{code: "already_verified"})"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        std::string reading;
        try {
            // Three outcomes are folded into one string: true gives "before", false gives "fresh",
            // and a thrown error gives its text.
            reading = SignupVerifyGate::alreadyVerified(row.status, row.body) ? "before" : "fresh";
        } catch (const APIError &error) {
            reading = apiErrorText(error);
        }
        EXPECT_EQ(reading, row.reading);
    }
}

} // namespace
