// The sentence a failed shared-budget request shows, in the language chosen at the moment of the
// call, and the one refusal that asks for consent instead of showing one.
#pragma once

#include <QString>

#include <exception>
#include <optional>

// Decided in this order: a failure that is not a CodedRefusal gives its own sentence (an
// APIError's description; an answer that did not decode, the sentence of one that could not be
// processed; anything else, the generic one); a conflict that clears by itself; a 429 whatever
// its code; a refusal without a code, the service's "detail" word for word or the generic
// sentence; a code of the table (matched exactly; "not_found" only with a 404); any other code,
// the "detail" or the generic sentence.
QString sharedBudgetMessage(const std::exception_ptr &failure);

// "Something went wrong. Please try again."
QString sharedBudgetFailureText();

// How many transactions a bulk change may touch, when the service says; written as plain digits.
QString sharedBudgetTooManyMatchesText(std::optional<qint64> limit);

// A purchase of the user's that no longer opens as one of their transactions.
QString sharedBudgetTransactionGoneText();

// A 403 refusal with code "consent_required": the screen asks for consent instead of showing an
// error. The same code with another status is an ordinary refusal.
bool isSharedBudgetConsentRequired(const std::exception_ptr &failure);
