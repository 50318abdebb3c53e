// A screen of the signed-out flow, as the navigation path of the sign-in screens holds it.
#pragma once

#include <QHashFunctions>
#include <QString>

class AuthRoute
{
public:
    enum Kind { verifyEmail, loginCode, newPassword, login, signup, passwordReset };

    static AuthRoute verifyEmailFor(const QString &email) { return {verifyEmail, email, {}}; }
    // `sentTo`: the address or wording shown as where the code went.
    static AuthRoute loginCodeFor(const QString &challengeId, const QString &sentTo)
    {
        return {loginCode, challengeId, sentTo};
    }
    static AuthRoute newPasswordWith(const QString &code) { return {newPassword, code, {}}; }
    static AuthRoute of(Kind kind) { return {kind, {}, {}}; }

    Kind kind() const { return m_kind; }
    // verifyEmail only.
    const QString &email() const { return m_first; }
    // loginCode only.
    const QString &challengeId() const { return m_first; }
    const QString &sentTo() const { return m_second; }
    // newPassword only.
    const QString &code() const { return m_first; }

    friend bool operator==(const AuthRoute &, const AuthRoute &) = default;
    friend size_t qHash(const AuthRoute &route, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, int(route.m_kind), route.m_first, route.m_second);
    }

private:
    AuthRoute(Kind kind, QString first, QString second)
        : m_kind(kind)
        , m_first(std::move(first))
        , m_second(std::move(second))
    { }

    Kind m_kind;
    QString m_first;
    QString m_second;
};
