/*
 * Turns a caught failure into one sentence in the chosen language. tagErrorMessage rethrows the
 * exception to learn its type: a CodedRefusal is tried first as a retryable conflict, then by its
 * code through codeSentence, then by the message it carries, and ends in a general sentence.
 * Whatever else was thrown goes to failureDescription.
 */
#include "ViewModels/Tags/TagErrorMessage.h"

#include "Networking/CodedRefusal.h"
#include "Networking/FailureDescription.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

namespace {

// The two limits are fixed in the sentences: what the service sends with them is not read.
constexpr qint64 tagsPerUser = 100;
constexpr qint64 tagsPerTransaction = 10;
// Used only when the refusal names no limit: without one the sentence says 5000, with a limit of
// 200 it says 200.
constexpr qint64 defaultMatchLimit = 5000;

std::optional<QString> codeSentence(const CodedRefusal &refusal)
{
    const QString code = refusal.code().value_or(QString());
    if (code == u"duplicate_tag_name"_s)
        return AppLanguage::localized("You already have a tag with that name.");
    if (code == u"too_many_tags"_s)
        return AppLanguage::localized("You have reached the limit of %1 tags.").arg(tagsPerUser);
    if (code == u"too_many_tags_on_transaction"_s)
        return AppLanguage::localized("A transaction can have up to %1 tags.")
                .arg(tagsPerTransaction);
    if (code == u"tag_not_found"_s || code == u"transaction_not_found"_s)
        return AppLanguage::localized(
                "That tag or transaction no longer exists. Press Ctrl-R to refresh and try again.");
    if (code == u"filters_required"_s)
        return AppLanguage::localized(
                "Pick a period or another filter first, so this does not tag everything.");
    if (code == u"too_many_matches"_s)
        return AppLanguage::localized(
                       "That is more than %1 transactions. Narrow the dates and try again.")
                .arg(refusal.limit().value_or(defaultMatchLimit));
    if (code == u"invalid_filters"_s)
        return AppLanguage::localized("Those filters are not valid. Check the dates and amounts.");
    // An unknown or absent code gives none, which lets the caller fall back to the refusal's own
    // message.
    return std::nullopt;
}

} // namespace

QString tagErrorMessage(const std::exception_ptr &failure)
{
    try {
        // The pointer must not be null: rethrow_exception has no defined result for one.
        std::rethrow_exception(failure);
    } catch (const CodedRefusal &refusal) {
        // Asked before the code, so a retryable conflict gets this sentence whatever code it
        // carries.
        if (refusal.isRetryableConflict())
            return AppLanguage::localized(
                    "Something else is updating your transactions. Try again in a moment.");
        if (auto sentence = codeSentence(refusal))
            return *sentence;
        return refusal.message().value_or(
                AppLanguage::localized("Something went wrong. Please try again."));
    } catch (...) {
        return failureDescription(std::current_exception());
    }
}
