// The decoder over every answer the service sends: each model type, and the readers of refusals.
//
// Input: the first byte picks the type, the rest is the body. A body must decode or fail with a
// DecodingError, never anything else, and the error's coding path must lead to where decoding
// stopped: to the value that was null, of the wrong type or unacceptable, or to the object that
// lacks the missing key. The readers of refusals take any body of any status without throwing.
#include "FuzzCheck.h"

#include "Models/AdvanceOffer.h"
#include "Models/AssistantReply.h"
#include "Models/AuthLinkResponse.h"
#include "Models/BackendVersionInfo.h"
#include "Models/BankAccount.h"
#include "Models/BankCallbackResponse.h"
#include "Models/BankConnection.h"
#include "Models/BankRegionList.h"
#include "Models/BorrowingCapacity.h"
#include "Models/BudgetPeriod.h"
#include "Models/BudgetSuggestion.h"
#include "Models/BulkTagResult.h"
#include "Models/CDRDisclosureElectionResult.h"
#include "Models/CDRDisclosureState.h"
#include "Models/CashflowForecast.h"
#include "Models/CategoryBudget.h"
#include "Models/CategoryCatalog.h"
#include "Models/ChallengeDefinition.h"
#include "Models/CharityDonation.h"
#include "Models/CharityPartner.h"
#include "Models/CurrentQuest.h"
#include "Models/DailyInsights.h"
#include "Models/DeletionRefusal.h"
#include "Models/DonationHistoryResponse.h"
#include "Models/ExperimentsResponse.h"
#include "Models/FriendGroupBoard.h"
#include "Models/FriendGroupConsentState.h"
#include "Models/FriendGroupInvite.h"
#include "Models/FriendGroupInvitePreview.h"
#include "Models/FriendGroupList.h"
#include "Models/GamificationProfile.h"
#include "Models/GoalPlanPreview.h"
#include "Models/GoalProgressReport.h"
#include "Models/GoalSuggestion.h"
#include "Models/GoalTransaction.h"
#include "Models/HandoffRedeemResult.h"
#include "Models/IdeaBoardAvailability.h"
#include "Models/IdeaBoardLink.h"
#include "Models/IncomeInsights.h"
#include "Models/LeaderboardResponse.h"
#include "Models/LeftSharedBudget.h"
#include "Models/LoginResponse.h"
#include "Models/LoginResult.h"
#include "Models/Mission.h"
#include "Models/NetWorthHistory.h"
#include "Models/NotificationPage.h"
#include "Models/NotificationPreference.h"
#include "Models/OffboardedResponse.h"
#include "Models/OnboardingGoals.h"
#include "Models/OnboardingSummary.h"
#include "Models/PaginatedResponse.h"
#include "Models/Passkey.h"
#include "Models/PasskeyCreationResponse.h"
#include "Models/PasskeyList.h"
#include "Models/PasskeyRefusal.h"
#include "Models/PasskeySignInOptions.h"
#include "Models/PendingDeletionEnvelope.h"
#include "Models/PeriodOverview.h"
#include "Models/PerkDefinition.h"
#include "Models/RecategoriseResponse.h"
#include "Models/RecurringExpense.h"
#include "Models/RecurringExpenseSummary.h"
#include "Models/SafeToSpendResponse.h"
#include "Models/SavingsGoal.h"
#include "Models/SessionTokens.h"
#include "Models/SharedBudgetBulkLinkResult.h"
#include "Models/SharedBudgetDetail.h"
#include "Models/SharedBudgetInvite.h"
#include "Models/SharedBudgetInvitePreview.h"
#include "Models/SharedBudgetLinkResult.h"
#include "Models/SharedBudgetList.h"
#include "Models/SharedBudgetTransactionPage.h"
#include "Models/StreakSaveResult.h"
#include "Models/Tag.h"
#include "Models/TagSummary.h"
#include "Models/TaxClaimablePage.h"
#include "Models/TaxExpenseKindsResponse.h"
#include "Models/TaxOccupationsResponse.h"
#include "Models/TaxPayLedger.h"
#include "Models/TaxPicksResponse.h"
#include "Models/TaxProfileResponse.h"
#include "Models/TaxRefundEstimate.h"
#include "Models/TaxStatus.h"
#include "Models/TaxWorldwideEstimate.h"
#include "Models/Transaction.h"
#include "Models/TransactionTagsResponse.h"
#include "Models/TriviaQuestion.h"
#include "Models/TriviaResult.h"
#include "Models/UserChallenge.h"
#include "Models/UserProfile.h"
#include "Models/WhatsNewItem.h"
#include "Models/WidgetTokenResponse.h"
#include "Models/XpBoostResult.h"
#include "Networking/APIErrorMapping.h"
#include "Networking/CodedRefusal.h"
#include "Networking/ErrorCode.h"
#include "Networking/HTTPResponse.h"
#include "Networking/RefreshAnswer.h"
#include "Platform/Decoder.h"
#include "Platform/JsonText.h"
#include "Shared/AppVersionVerdict.h"
#include "Shared/WidgetSummary.h"

#include <QMap>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Where a coding path leads in the document; none when a step does not exist.
const nlohmann::json *valueAt(const nlohmann::json &document, const QList<CodingKey> &path)
{
    // The walk begins at the root, so an empty path leads to the whole document. The pointer
    // returned points into `document` and is good only as long as that lives. For
    // {"items":[{},{"amount":null}]} the path items, 1, amount ends at the null itself, which is a
    // value found; nullptr is kept for a step that leads nowhere.
    const nlohmann::json *value = &document;
    for (const CodingKey &step : path) {
        // A step with an integer value is a position in an array; one without is taken as a key.
        if (const std::optional<qsizetype> position = step.intValue()) {
            // The array test has to come first: size() is 1 for a string or a number and the
            // member count for an object, so position 0 could pass the size test on a value that
            // has no positions. The range must be settled before the indexing below, because the
            // const operator[] does not check it.
            if (!value->is_array() || *position < 0 || std::size_t(*position) >= value->size())
                return nullptr;
            value = &(*value)[std::size_t(*position)];
        } else {
            const std::string key = step.stringValue().toStdString();
            // A key whose value is null counts as present here. That keeps a null value apart from
            // a missing key, which checkError() relies on to tell its kinds of error apart.
            if (!value->is_object() || !value->contains(key))
                return nullptr;
            // The const operator[] cannot add a missing key as the mutable one would; it requires
            // the key to exist, which the test above has settled.
            value = &(*value)[key];
        }
    }
    return value;
}

// Holds an error against the body it came from: the body is parsed once more, the error's path is
// followed through that document, and what lies at its end must fit the error's kind. A failed
// check means that the decoder told something untrue about the body, even though it threw the
// right type.
void checkError(const QByteArray &body, const DecodingError &error)
{
    // Every error can be told: logs and decode reports show these.
    FUZZ_CHECK(error.what() != nullptr && !error.pathText().isEmpty());
    const nlohmann::json document = JsonText::parse(body);
    // Text that is no JSON has no values for a path to lead to, so the one truthful report is
    // corrupt data at the root. The return keeps the discarded document away from the path checks
    // below.
    if (document.is_discarded()) {
        FUZZ_CHECK(error.kind() == DecodingError::Kind::dataCorrupted);
        FUZZ_CHECK(error.codingPath().isEmpty());
        return;
    }
    const nlohmann::json *value = valueAt(document, error.codingPath());
    // This holds for each kind, a missing key included: the path then stops at the enclosing
    // object, and the key is told separately.
    FUZZ_CHECK(value != nullptr);
    switch (error.kind()) {
    case DecodingError::Kind::keyNotFound:
        // For the body {} and a missing key "id", the path is empty, the value is the root object,
        // and "id" must not be in it. Had the body been {"id":null}, this check would fail, since
        // the key is there and the error should have been valueNotFound.
        FUZZ_CHECK(value->is_object() && !value->contains(error.missingKey().toStdString()));
        break;
    case DecodingError::Kind::valueNotFound:
        FUZZ_CHECK(value->is_null());
        FUZZ_CHECK(!error.expectedType().isEmpty());
        break;
    case DecodingError::Kind::typeMismatch:
        // A null has its own kind above, so it may not be reported as a wrong type. The expected
        // type is only text for the reader of a log; it is not compared with the type of the value
        // found.
        FUZZ_CHECK(!value->is_null());
        FUZZ_CHECK(!error.expectedType().isEmpty());
        break;
    case DecodingError::Kind::dataCorrupted:
        // The document did parse, so this is a value of any JSON type that the model would not
        // accept. That its path exists, checked above, is all that can be asked without knowing
        // the model.
        break;
    }
}

template<typename T> void decodeAs(const QByteArray &body)
{
    // Parsing stands inside the try as well, so a body that is no JSON is checked like one that
    // does not fit T. Only DecodingError is caught; an exception of another type leaves this
    // function, and is not mistaken for an ordinary refusal. The decoded value itself is dropped.
    try {
        (void)Decoder::parse(body).value<T>();
    } catch (const DecodingError &error) {
        checkError(body, error);
    }
}

// A refusal, read by each family's reader: the body's first byte picks the status, from those
// the readers tell apart.
void readRefusal(const QByteArray &input)
{
    // The order and number of these decide which status a byte means: with seven entries, byte 5
    // and byte 12 both give 426. Adding or moving one changes what existing seeds test.
    static constexpr std::array statuses {400, 401, 404, 409, 422, 426, 500};
    // Both front() and sliced(1) below need at least one byte.
    if (input.isEmpty())
        return;
    // The cast to an unsigned byte comes before the widening because char may be signed: byte 255
    // gives 255 % 7 = 3, so 409, on any platform, where a negative char would widen to a huge
    // number and pick another entry.
    const int status = statuses[std::size_t(std::uint8_t(input.front())) % statuses.size()];
    // An input of one byte leaves an empty body, which the readers must take too.
    const QByteArray body = input.sliced(1);

    const CodedRefusal refusal = CodedRefusal::fromStatus(status, body);
    FUZZ_CHECK(refusal.statusCode() == status);
    // These two keys of a refusal's body speak of the refusal as a whole, so they may not turn up
    // among the names of invalid fields.
    FUZZ_CHECK(!refusal.invalidFields().contains(QStringLiteral("error")));
    FUZZ_CHECK(!refusal.invalidFields().contains(QStringLiteral("detail")));
    (void)errorCode(body);
    FUZZ_CHECK(PasskeyRefusal::fromStatus(status, body).statusCode() == status);
    const std::optional<AppVersionVerdict> verdict = AppVersionVerdict::fromRefusal(status, body);
    // The check runs one way only: a 426 whose body holds no readable verdict is allowed to give
    // none.
    FUZZ_CHECK(!verdict || status == 426);

    // The same status and body now go through the mapping of a whole response. The status is set
    // twice, in the response and in its error, and the two must agree for the response to be one
    // that could occur.
    HTTPResponse response;
    response.status = status;
    response.body = body;
    response.error = HTTPError::unacceptableStatus(status);
    // The callback holds this flag by reference and the flag is read right after the call, so the
    // mapping has to call back before it returns. The comparison with `verdict` works both ways: a
    // verdict that is not passed on fails, and so does an update asked for without one.
    bool toldUpdate = false;
    const APIError error = APIErrorMapping::apiError(
            response, [&](const AppVersionVerdict &) { toldUpdate = true; });
    // Only a refusal that carries a verdict asks for an update.
    FUZZ_CHECK(toldUpdate == verdict.has_value());
    FUZZ_CHECK(error.what() != nullptr);
}

using FuzzCheck::Reader;

// Seeds name their type by its position: new types go at the end.
const std::vector<Reader> readers {
        &readRefusal,
        &decodeAs<AdvanceOffer>,
        &decodeAs<AppVersionVerdict>,
        &decodeAs<AssistantReply>,
        &decodeAs<AuthLinkResponse>,
        &decodeAs<BackendVersionInfo>,
        &decodeAs<BankCallbackResponse>,
        &decodeAs<BankConnection>,
        &decodeAs<BankRegionList>,
        &decodeAs<BorrowingCapacity>,
        &decodeAs<BulkTagResult>,
        &decodeAs<CashflowForecast>,
        &decodeAs<CategoryBudget>,
        &decodeAs<CategoryCatalog>,
        &decodeAs<CDRDisclosureElectionResult>,
        &decodeAs<CDRDisclosureState>,
        &decodeAs<DailyInsights>,
        &decodeAs<DeletionRefusal>,
        &decodeAs<ExperimentsResponse>,
        &decodeAs<FriendGroupConsentState>,
        &decodeAs<GamificationProfile>,
        &decodeAs<GoalPlanPreview>,
        &decodeAs<GoalProgressReport>,
        &decodeAs<HandoffRedeemResult>,
        &decodeAs<IdeaBoardLink>,
        &decodeAs<QList<IncomeInsights>>,
        &decodeAs<LeftSharedBudget>,
        &decodeAs<LoginResponse>,
        &decodeAs<LoginResult>,
        &decodeAs<NetWorthHistory>,
        &decodeAs<NotificationPage>,
        &decodeAs<NotificationPreference>,
        &decodeAs<OffboardedResponse>,
        &decodeAs<OnboardingGoals>,
        &decodeAs<OnboardingSummary>,
        &decodeAs<PaginatedResponse<BankAccount>>,
        &decodeAs<PaginatedResponse<BankConnection>>,
        &decodeAs<PaginatedResponse<BudgetPeriod>>,
        &decodeAs<PaginatedResponse<GoalTransaction>>,
        &decodeAs<PaginatedResponse<NotificationPreference>>,
        &decodeAs<PaginatedResponse<RecurringExpense>>,
        &decodeAs<PaginatedResponse<SavingsGoal>>,
        &decodeAs<PaginatedResponse<Transaction>>,
        &decodeAs<PaginatedResponse<WhatsNewItem>>,
        &decodeAs<Passkey>,
        &decodeAs<PasskeyCreationResponse>,
        &decodeAs<PasskeyList>,
        &decodeAs<PasskeySignInOptions>,
        &decodeAs<PendingDeletionEnvelope>,
        &decodeAs<PeriodOverview>,
        &decodeAs<QList<BudgetSuggestion>>,
        &decodeAs<QList<CategoryBudget>>,
        &decodeAs<QList<GoalSuggestion>>,
        &decodeAs<QList<Mission>>,
        &decodeAs<QList<Tag>>,
        &decodeAs<QMap<QString, bool>>,
        &decodeAs<RecategoriseResponse>,
        &decodeAs<RecurringExpenseSummary>,
        &decodeAs<SafeToSpendResponse>,
        &decodeAs<SavingsGoal>,
        &decodeAs<SessionTokens>,
        &decodeAs<SharedBudgetBulkLinkResult>,
        &decodeAs<SharedBudgetDetail>,
        &decodeAs<SharedBudgetInvite>,
        &decodeAs<SharedBudgetInvitePreview>,
        &decodeAs<SharedBudgetLinkResult>,
        &decodeAs<SharedBudgetList>,
        &decodeAs<SharedBudgetTransactionPage>,
        &decodeAs<StreakSaveResult>,
        &decodeAs<Tag>,
        &decodeAs<TagSummary>,
        &decodeAs<TransactionTagsResponse>,
        &decodeAs<UserProfile>,
        &decodeAs<WidgetSummary>,
        &decodeAs<WidgetTokenResponse>,
        &decodeAs<XpBoostResult>,
        &decodeAs<std::optional<CurrentQuest>>,
        &decodeAs<std::optional<Mission>>,
        &decodeAs<QList<PerkDefinition>>,
        &decodeAs<PerkDefinition>,
        &decodeAs<QList<CharityPartner>>,
        &decodeAs<CharityDonation>,
        &decodeAs<DonationHistoryResponse>,
        &decodeAs<QList<ChallengeDefinition>>,
        &decodeAs<QList<UserChallenge>>,
        &decodeAs<UserChallenge>,
        &decodeAs<TriviaQuestion>,
        &decodeAs<TriviaResult>,
        &decodeAs<LeaderboardResponse>,
        &decodeAs<FriendGroupList>,
        &decodeAs<FriendGroupBoard>,
        &decodeAs<FriendGroupInvite>,
        &decodeAs<FriendGroupInvitePreview>,
        &decodeAs<TaxStatus>,
        &decodeAs<TaxOccupationsResponse>,
        &decodeAs<TaxProfileResponse>,
        &decodeAs<TaxRefundEstimate>,
        &decodeAs<TaxWorldwideEstimate>,
        &decodeAs<TaxExpenseKindsResponse>,
        &decodeAs<TaxClaimablePage>,
        &decodeAs<TaxPicksResponse>,
        &decodeAs<TaxPayLedger>,
        &decodeAs<std::optional<IdeaBoardAvailability>>,
        &decodeAs<RefreshAnswer>,
};

} // namespace

// libFuzzer finds this function by its unmangled name, hence the C linkage.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The table is constant and shared by all runs, so a run depends on its bytes alone. A reader
    // sees only what follows the byte that picked it, which makes the status byte of readRefusal()
    // the second byte of `data`.
    return FuzzCheck::readWithChosenReader(readers, data, size);
}
