/*
 * Makes the random state for a web sign-in and turns the link that comes back into one of three
 * outcomes: a code, a sentence to show, or silence. The link's shape and state are checked before
 * its error or code is read, so a link of another attempt yields nothing but the generic sentence.
 * Error texts go through WebAppleSignInErrorCode, which picks the outcome, and sentences are
 * looked up in the application's language at the call.
 */
#include "Services/WebAppleSignIn.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype stateLength = 32;

// The even draw in makeWebSignInState() rests on this size. With 62 characters, 2^32 would leave a
// remainder of 4, and the first four characters would come up slightly more often.
static_assert(webSignInStateAlphabet.size() == 64);

// In the order of WebAppleSignInErrorCode::Value: the lookup is given the texts alone, so a text's
// position is what ties it to its value.
constexpr std::array<QStringView, 5> errorRawValues {u"password_account", u"email_withheld",
                                                     u"no_account", u"cancelled", u"failed"};

WebAppleSignInOutcome genericFailure()
{
    return WebAppleSignInOutcome::failed(
            AppLanguage::localized("That did not complete. Please try again."));
}

} // namespace

WebAppleSignInOutcome::WebAppleSignInOutcome(Kind kind, const QString &text)
    : m_kind(kind)
    , m_text(text)
{ }

WebAppleSignInOutcome WebAppleSignInOutcome::code(const QString &oneTimeCode)
{
    return {Kind::code, oneTimeCode};
}

WebAppleSignInOutcome WebAppleSignInOutcome::failed(const QString &sentence)
{
    return {Kind::failed, sentence};
}

WebAppleSignInOutcome WebAppleSignInOutcome::cancelled()
{
    return {Kind::cancelled, {}};
}

std::optional<WebAppleSignInErrorCode> WebAppleSignInErrorCode::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(errorRawValues, rawValue);
}

WebAppleSignInOutcome WebAppleSignInErrorCode::outcome() const
{
    switch (m_value) {
    case passwordAccount:
        return WebAppleSignInOutcome::failed(
                AppLanguage::localized("An account already exists for that email address. Sign "
                                       "in with your email and password instead."));
    case emailWithheld:
        // The Apple ID is managed on an Apple device or on the web, never on this computer.
        return WebAppleSignInOutcome::failed(AppLanguage::localized(
                "Apple did not share an email address with us, so we could not open your "
                "account. If you just deleted an account, wait a few seconds and try again. If "
                "it keeps happening, open your Apple ID settings on an Apple device or on the "
                "web, stop using Sign in with Apple for Orvanta, then sign in again."));
    case noAccount:
        return WebAppleSignInOutcome::failed(AppLanguage::localized(
                "There's no Orvanta account for this Apple ID. Sign up first."));
    case cancelled:
        return WebAppleSignInOutcome::cancelled();
    case failed:
        break;
    }
    // Among the named values only failed gets here. The switch has no default, so a compiler can
    // point out a new value left without a case.
    return genericFailure();
}

QString makeWebSignInState()
{
    std::array<quint32, stateLength> draws;
    QRandomGenerator::system()->fillRange(draws.data(), draws.size());
    QString state;
    state.reserve(stateLength);
    // 2^32 is a multiple of 64, so every remainder is equally likely: no draw needs rejecting.
    for (const quint32 draw : draws)
        state.append(webSignInStateAlphabet.at(draw % webSignInStateAlphabet.size()));
    return state;
}

WebAppleSignInOutcome parseWebAppleSignInCallback(const std::optional<QString> &callbackLink,
                                                  const QString &expectedState)
{
    if (!callbackLink)
        return WebAppleSignInOutcome::cancelled();
    const auto link = LinkComponents::read(*callbackLink);
    // An empty expected state is refused by itself, since a link with "state=" would otherwise
    // match it. A missing state reads as none, which differs from any text.
    if (!link || link->scheme().toLower() != u"lumbry" || link->host() != u"apple-sign-in"_s
        || link->queryItems().isEmpty() || expectedState.isEmpty()
        || queryValue(u"state", link->queryItems()) != expectedState) {
        return genericFailure();
    }
    // A bare "error" without '=' reads as none and goes on to the code. "error=cancelled" ends
    // quietly, while "error=Cancelled" matches no known text and becomes failed.
    if (const auto error = queryValue(u"error", link->queryItems())) {
        return WebAppleSignInErrorCode::fromRawValue(*error)
                .value_or(WebAppleSignInErrorCode::failed)
                .outcome();
    }
    if (const auto code = queryValue(u"code", link->queryItems()); code && !code->isEmpty())
        return WebAppleSignInOutcome::code(*code);
    return genericFailure();
}

std::optional<QString> queryValue(QStringView name, const QList<LinkComponents::QueryItem> &items)
{
    const auto first = std::ranges::find_if(
            items, [name](const LinkComponents::QueryItem &item) { return item.name == name; });
    return first == items.end() ? std::nullopt : first->value;
}

QString webSignInCodeTooOldMessage()
{
    return AppLanguage::localized("That sign-in took too long. Please try again.");
}
