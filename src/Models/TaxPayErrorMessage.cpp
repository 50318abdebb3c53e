/*
 * Turns the exception of a failed pay write into one sentence for the user. taxPayErrorMessage
 * rethrows it to learn its type and kind; a server error goes on to serverErrorText, which tries
 * the refusal codes first, then a message readable as it stands, and falls back on the general
 * text.
 */
#include "Models/TaxPayErrorMessage.h"

#include "Networking/APIError.h"
#include "Shared/AppLanguage.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// None means the code is not in this list, which leaves the caller to judge the message itself.
// The match is exact and case-sensitive.
std::optional<QString> refusalText(const QString &code)
{
    if (code == u"outside_financial_year"_s)
        return AppLanguage::localized("Pays can only be added for a year that has finished.");
    if (code == u"duplicate_pay"_s)
        return AppLanguage::localized(
                "You already have a pay with that date, amount and employer.");
    if (code == u"too_many_pays"_s)
        return AppLanguage::localized("You've reached the limit on pays you can enter.");
    if (code == u"invalid_financial_year"_s)
        return AppLanguage::localized("That year isn't available.");
    if (code == u"unknown_reason"_s)
        return AppLanguage::localized("That reason isn't one we know. Please pick another.");
    if (code == u"unknown_answer"_s)
        return AppLanguage::localized("That answer isn't one we know. Please pick another.");
    return std::nullopt;
}

QString serverErrorText(const APIError &error)
{
    const auto &message = error.message();
    if (!message)
        return paySaveFailedText();
    // Codes are tried before the sentence test: "duplicate_pay" has no space and would otherwise
    // end as the general text.
    if (auto known = refusalText(*message))
        return *known;
    // A message with a space is a sentence the service wrote for people; a bare code is not.
    const bool sentence = message->contains(u' ');
    // The status matters as well as the wording: a sentence sent with a 409 is shown as it is, the
    // same sentence with a 500 is not.
    if (sentence && (error.statusCode() == 400 || error.statusCode() == 409))
        return *message;
    return paySaveFailedText();
}

} // namespace

QString paySaveFailedText()
{
    return AppLanguage::localized("Couldn't save that pay. Please try again.");
}

QString payNoLongerThereText()
{
    return AppLanguage::localized("That pay is no longer there.");
}

QString stillSavingPayText()
{
    return AppLanguage::localized("Still saving your last change. Please try again in a moment.");
}

// The pointer must hold an exception, since rethrowing a null one is undefined behaviour.
QString taxPayErrorMessage(const std::exception_ptr &error, const QString &notFoundText)
{
    try {
        std::rethrow_exception(error);
    } catch (const APIError &apiError) {
        switch (apiError.kind()) {
        case APIError::Kind::notFound:
            return notFoundText;
        case APIError::Kind::noResponse:
            return apiError.errorDescription();
        case APIError::Kind::serverError:
            return serverErrorText(apiError);
        default:
            return paySaveFailedText();
        }
    } catch (...) {
        // An exception of another type has no kind to choose by, so it gets the general text.
        return paySaveFailedText();
    }
}
