/*
 * Turns the exception of a failed shared-budget request into a sentence for the user.
 * sharedBudgetMessage rethrows the stored exception to sort it by type, and a CodedRefusal goes on
 * to refusalMessage, which looks at conflict and status before tableSentence gets to match the
 * code. sharedBudgetFailureText is the fallback where nothing more exact is known.
 * isSharedBudgetConsentRequired examines the same exception on its own, so a screen that wants to
 * ask for consent has to call it besides asking for the text.
 */
#include "Models/SharedBudgetMessage.h"

#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Platform/DecodingError.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int notFoundStatus = 404;
constexpr int tooManyRequestsStatus = 429;
constexpr int forbiddenStatus = 403;

// The sentence the service's code stands for, when the code is one the screens explain.
std::optional<QString> tableSentence(const CodedRefusal &refusal)
{
    // The optional is dereferenced unchecked, so a refusal must carry a code before it comes here;
    // refusalMessage tests that first.
    const QString &code = *refusal.code();
    if (code == "no_owner"_L1)
        return AppLanguage::localized("This budget has no owner at the moment. Try again later.");
    if (code == "invalid_request"_L1)
        return AppLanguage::localized("Check the name and the limit and try again.");
    if (code == "invalid_split"_L1) {
        return AppLanguage::localized("The shares did not fit the people in this budget, who may "
                                      "have just changed. Close this and open Edit again.");
    }
    if (code == "not_a_debit"_L1)
        return AppLanguage::localized("Only money you spent can be added to a shared budget.");
    if (code == "category_mismatch"_L1) {
        return AppLanguage::localized(
                "This transaction is in a different category from the budget.");
    }
    if (code == "internal_transfer"_L1)
        return AppLanguage::localized("A move between your own accounts cannot be added.");
    if (code == "transaction_not_found"_L1) {
        return AppLanguage::localized("That transaction is not one of yours, or it has changed. "
                                      "Press Ctrl-R to refresh and try again.");
    }
    if (code == "already_linked"_L1)
        return AppLanguage::localized("This transaction is already in another shared budget.");
    if (code == "budget_full"_L1)
        return AppLanguage::localized("This budget already has the most people it can hold.");
    if (code == "budget_limit_reached"_L1) {
        return AppLanguage::localized("You are in the most shared budgets you can be. Leave one "
                                      "to start or join another.");
    }
    if (code == "owner_cannot_leave"_L1) {
        return AppLanguage::localized(
                "Hand the budget to someone else or delete it before you leave.");
    }
    if (code == "already_member"_L1)
        return AppLanguage::localized("You are already in this budget.");
    if (code == "not_owner"_L1)
        return AppLanguage::localized("Only the owner can do that.");
    if (code == "removed_from_budget"_L1) {
        return AppLanguage::localized(
                "You were removed from this budget, so you cannot join it again.");
    }
    if (code == "profile_incomplete"_L1)
        return AppLanguage::localized("Add your first name in your profile, then try again.");
    if (code == "invite_not_usable"_L1) {
        return AppLanguage::localized("That code does not work. It may have expired or been used "
                                      "up. Ask for a new one.");
    }
    if (code == "not_found"_L1) {
        // Only a 404 says the budget is gone; this code on another status says nothing the user
        // can act on, whatever the service wrote beside it.
        if (refusal.statusCode() == notFoundStatus) {
            // The status is tested inside the branch, so "not_found" with, say, a 400 still ends
            // here and cannot run on to the fallback at the end.
            return AppLanguage::localized(
                    "That budget is no longer there. Press Ctrl-R to refresh and try again.");
        }
        // Returning std::nullopt here would make refusalMessage show the service's own message,
        // which this case is meant to keep from the user.
        return sharedBudgetFailureText();
    }
    if (code == "filters_required"_L1) {
        return AppLanguage::localized("Pick a period or another filter first, so this does not "
                                      "change everything.");
    }
    if (code == "invalid_filters"_L1)
        return AppLanguage::localized("Those filters are not valid. Check the dates and amounts.");
    // The limit travels with the refusal and may be missing; the called function has a wording for
    // both cases.
    if (code == "too_many_matches"_L1)
        return sharedBudgetTooManyMatchesText(refusal.limit());
    // This sentence does not depend on the status, so a 403 gets it too when the caller has not
    // asked isSharedBudgetConsentRequired first.
    if (code == "consent_required"_L1)
        return AppLanguage::localized("Turn on shared budgets first.");
    // An unlisted code is left to refusalMessage, which prefers the service's message to the
    // generic sentence.
    return std::nullopt;
}

QString refusalMessage(const CodedRefusal &refusal)
{
    // Tested before the status and the code, so a retryable conflict gives this sentence even if
    // its code is also in the table.
    if (refusal.isRetryableConflict()) {
        return AppLanguage::localized(
                "Something else is updating this budget. Try again in a moment.");
    }
    // Comes before the code lookup: a 429 with "invite_not_usable" tells the user to wait, not to
    // ask for a new code.
    if (refusal.statusCode() == tooManyRequestsStatus)
        return AppLanguage::localized("Too many tries. Wait a while and try again.");
    // Guards the dereference in tableSentence. A code the table lacks falls through to the same
    // fallback as a refusal with no code.
    if (refusal.code()) {
        if (std::optional<QString> sentence = tableSentence(refusal))
            return *sentence;
    }
    return refusal.message().value_or(sharedBudgetFailureText());
}

} // namespace

QString sharedBudgetMessage(const std::exception_ptr &failure)
{
    try {
        // Rethrowing is the way to reach the type behind an exception_ptr. The pointer must not be
        // null, which std::rethrow_exception does not allow.
        std::rethrow_exception(failure);
    } catch (const CodedRefusal &refusal) {
        return refusalMessage(refusal);
    } catch (const APIError &error) {
        const QString description = error.errorDescription();
        // An empty description would leave the user with a blank error, so the generic sentence
        // takes its place.
        return description.isEmpty() ? sharedBudgetFailureText() : description;
    } catch (const DecodingError &) {
        // The decoder's own description names coding paths; the user reads what any other
        // answer that could not be read would show.
        return APIError::decodingFailed(failure).errorDescription();
    } catch (...) {
        // Also takes exceptions that are not derived from std::exception, so no type of failure
        // leaves this function without a sentence.
        return sharedBudgetFailureText();
    }
}

QString sharedBudgetFailureText()
{
    return AppLanguage::localized("Something went wrong. Please try again.");
}

QString sharedBudgetTooManyMatchesText(std::optional<qint64> limit)
{
    // Only a missing limit takes this wording; a limit of 0 is a value and goes on to the plural
    // sentence.
    if (!limit) {
        return AppLanguage::localized(
                "That is too many transactions at once. Narrow the dates and try again.");
    }
    // The number both fills %n and selects the plural form: a limit of 500 reads "more than 500
    // transactions".
    return AppLanguage::localizedPlural(
            "That is more than %n transactions. Narrow the dates and try again.", *limit);
}

QString sharedBudgetTransactionGoneText()
{
    return AppLanguage::localized("That transaction could not be opened. It may have changed. "
                                  "Press Ctrl-R to refresh and try again.");
}

bool isSharedBudgetConsentRequired(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CodedRefusal &refusal) {
        // The code is optional, and an empty optional never equals a text, so a 403 without a code
        // gives false and needs no check of its own.
        return refusal.statusCode() == forbiddenStatus && refusal.code() == u"consent_required"_s;
    } catch (...) {
        // Any other failure, a DecodingError for instance, is no request for consent and is left
        // to sharedBudgetMessage.
        return false;
    }
}
