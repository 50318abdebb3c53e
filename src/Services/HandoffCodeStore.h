// Handoff codes: the short codes with which the assistant hands recurring charges over to the
// application, by a link or typed into the landing screen. Knows what such a code looks like,
// finds it in typed text and in links (and recognises the service's other code-carrying links on
// the way), and keeps the one code waiting to be redeemed.
//
// A code is six characters of Crockford's base 32 ("0"-"9" and the capitals without I, L, O and
// U); O, I and L typed by mistake are read as 0, 1 and 1. Links count only over https, on the
// service's link host (/h/<code>, /join/<code>, /join/budget/<code>) or the web application's
// host (the verify-email and reset-password pages with a "code" item).
//
// The pending code lives in the given preferences, so it survives restarts and sign-outs: a code
// that arrives signed out is redeemed after the next sign-in. It is given up after five counted
// failures.
#pragma once

#include "Models/LinkCode.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

class UserDefaults;

class HandoffCodeStore
{
public:
    static constexpr int maximumFailedAttempts = 5;

    explicit HandoffCodeStore(UserDefaults *defaults);

    // The lower-cased hosts a link must name: the production web application's (development
    // overrides of where the service lives never apply to links), and the build's link host.
    static QString webAppHost();
    static QString linkHost();

    // Trimmed, upper-cased, look-alikes replaced; none unless exactly six code characters remain.
    // Separators are not removed: "ABC-234" is no code.
    static std::optional<QString> normalize(QStringView text);
    // The code in what the user typed or pasted: a handoff link's code, else the text itself as a
    // code. Any other link gives none.
    static std::optional<QString> code(QStringView typed);
    // The code a link carries; none for every other URL, including an unencrypted link.
    static std::optional<LinkCode> parseLink(const QUrl &url);
    // "verify-email" or "reset-password" for those pages of the web application, with or without
    // a code, so that a page without one can be told apart from an ordinary web page.
    static std::optional<QString> webLinkPage(const QUrl &url);
    // The value of the first item named `name` in text written as a web form writes it ("+" is a
    // space, then escapes are decoded); items whose name does not decode are passed over. None
    // without text, when the first such item has no "=", or its value is empty or does not
    // decode to UTF-8.
    static std::optional<QString> queryValue(QStringView name, const std::optional<QString> &text);
    // A join code: upper-cased, ASCII letters and digits only, of any length but empty.
    static std::optional<QString> joinToken(QStringView component);

    // Makes the code the pending one, with no failed attempts.
    void keep(const QString &code) const;
    std::optional<QString> pendingCode() const;
    // Only while the given code is still the pending one: a newer code is never touched.
    void forget(const QString &code) const;
    void countFailedAttempt(const QString &code) const;

private:
    UserDefaults *m_defaults;
};
