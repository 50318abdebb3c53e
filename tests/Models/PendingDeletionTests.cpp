/*
 * Checks a pending account deletion from three sides: how its JSON decodes, bare and inside an
 * envelope, which notice it gives while held up, and how it compares inside a DeletionOutcome. The
 * JSON answer and its decoded twin below have to agree member for member, since the decode tables
 * expect one from the other and the equality test changes copies of the twin. The notice test
 * skips JSON and sets two members directly on an otherwise plain deletion.
 */
#include "Models/PendingDeletion.h"

#include "DecodeCase.h"
#include "Models/DeletionOutcome.h"
#include "Models/PendingDeletionEnvelope.h"
#include "Shared/LanguageTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

const nlohmann::json blocked = R"({"status": "processing", "blockedCode": "cash_out_not_started",
    "requestedAt": "2026-03-02T09:30:00Z", "canCancel": false,
    "error": "Your broker has not answered yet."})"_json;

// Designated initializers must follow the declaration order of PendingDeletion, so reordering its
// members there breaks this too.
const PendingDeletion blockedDeletion {.status = u"processing"_s,
                                       .blockedCode = u"cash_out_not_started"_s,
                                       .requestedAt = u"2026-03-02T09:30:00Z"_s,
                                       .canCancel = false,
                                       .error = u"Your broker has not answered yet."_s};

// The optional members left out here stay empty, so this is what absent members, null members and
// an empty blocked code are all expected to decode to.
const PendingDeletion plainDeletion {.status = u"processing"_s, .canCancel = false};

TEST(PendingDeletion, DecodeCases)
{
    const DecodeCase::Row<PendingDeletion> rows[] {
            {"every member", DecodeCase::text(blocked), blockedDeletion},
            {"only the required members",
             DecodeCase::text({{"status", "processing"}, {"canCancel", false}}), plainDeletion},
            {"the optional members null",
             R"({"status": "processing", "blockedCode": null, "requestedAt": null,
                 "canCancel": false, "error": null})",
             plainDeletion},
            {"an empty blocked code is no hold-up",
             DecodeCase::text(
                     {{"status", "processing"}, {"blockedCode", ""}, {"canCancel", false}}),
             plainDeletion},
            {"no status", without(blocked, {"status"}), Failure {Kind::keyNotFound, u"status"_s}},
            {"no cancel flag", without(blocked, {"canCancel"}),
             Failure {Kind::keyNotFound, u"canCancel"_s}},
            {"a cancel flag as a number", with(blocked, "canCancel", 1),
             Failure {Kind::typeMismatch, u"canCancel"_s}},
            {"a blocked code that is not text", with(blocked, "blockedCode", 7),
             Failure {Kind::typeMismatch, u"blockedCode"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(PendingDeletionEnvelope, DecodeCases)
{
    // A fault inside the envelope is reported with its full path, deletion.status and not status.
    // That last row keeps canCancel so that status is the only required member lacking. The bare
    // answer in the second row shows that the members are not looked for outside deletion.
    const DecodeCase::Row<PendingDeletionEnvelope> rows[] {
            {"a deletion", DecodeCase::text({{"deletion", blocked}}),
             PendingDeletionEnvelope {blockedDeletion}},
            {"no deletion", DecodeCase::text(blocked), Failure {Kind::keyNotFound, u"deletion"_s}},
            {"a null deletion", R"({"deletion": null})",
             Failure {Kind::valueNotFound, u"deletion"_s}},
            {"a deletion without its status",
             DecodeCase::text({{"deletion", {{"canCancel", true}}}}),
             Failure {Kind::keyNotFound, u"deletion.status"_s}},
    };
    DecodeCase::expectRows(rows);
}

class PendingDeletionNotice : public LanguageTest
{
};

TEST_F(PendingDeletionNotice, TheServicesWordingComesFirstThenTheSentenceOfTheCode)
{
    struct Case
    {
        const char *name;
        std::optional<QString> blockedCode;
        std::optional<QString> error;
        std::optional<QString> notice;
    };
    // This test stores no language, so these English sentences rest on the one in force once the
    // fixture is set up.
    const QString cashOut = u"We couldn't start returning your money, so your account can't be "
                            u"deleted yet. Contact support and we'll finish it for you."_s;
    const QString onHold
            = u"Your account deletion is on hold for now. We'll carry on as soon as we can."_s;
    const QString wording = u"Your broker has not answered yet."_s;
    // The code decides whether there is a notice at all: without one, even a wording from the
    // service gives none. With one, the service's wording wins, then the cash-out sentence for
    // cash_out_not_started, while awaiting_settlement, which has no sentence of its own, gets the
    // general one.
    const Case cases[] {
            {"not held up", std::nullopt, std::nullopt, std::nullopt},
            {"not held up, whatever the service says", std::nullopt, wording, std::nullopt},
            {"cash-out not started", u"cash_out_not_started"_s, std::nullopt, cashOut},
            {"held up for another reason", u"awaiting_settlement"_s, std::nullopt, onHold},
            {"cash-out not started, in the service's words", u"cash_out_not_started"_s, wording,
             wording},
            {"another reason, in the service's words", u"awaiting_settlement"_s, wording, wording},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        PendingDeletion deletion = plainDeletion;
        deletion.blockedCode = row.blockedCode;
        deletion.error = row.error;
        EXPECT_EQ(deletion.blockedNotice(), row.notice);
    }
}

TEST(DeletionOutcome, PendingOutcomesAreEqualOnlyWhenEveryMemberIs)
{
    const DeletionOutcome outcome {blockedDeletion};
    EXPECT_EQ(outcome, DeletionOutcome {blockedDeletion});

    struct Change
    {
        const char *member;
        std::function<void(PendingDeletion &)> apply;
    };
    // Each entry has to give its member a value unlike the one in blockedDeletion, or the
    // inequality below fails. A member added to PendingDeletion needs an entry here, since the
    // table does not find new members by itself.
    const Change changes[] {
            {"status",
             [](PendingDeletion &deletion) {
                 deletion.status = u"cancelling"_s;
             }},
            {"blockedCode",
             [](PendingDeletion &deletion) {
                 deletion.blockedCode.reset();
             }},
            {"requestedAt",
             [](PendingDeletion &deletion) {
                 deletion.requestedAt = u"2026-03-03T09:30:00Z"_s;
             }},
            {"canCancel",
             [](PendingDeletion &deletion) {
                 deletion.canCancel = true;
             }},
            {"error",
             [](PendingDeletion &deletion) {
                 deletion.error.reset();
             }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.member);
        // A fresh copy each time keeps one change from hiding whether the next one is compared.
        PendingDeletion other = blockedDeletion;
        change.apply(other);
        EXPECT_NE(outcome, DeletionOutcome {other});
    }
    EXPECT_NE(outcome, DeletionOutcome {DeletionOutcome::Deleted {}});
}

} // namespace
