/*
 * Keeps one confirmation running at a time: tryBegin() claims the gate, markVerified() records
 * success, and finishAttempt() then reopens it only if the attempt did not succeed.
 */
#include "ViewModels/SignIn/SignupVerifyGate.h"

#include "Networking/APIError.h"
#include "Networking/ErrorCode.h"

using namespace Qt::StringLiterals;

bool SignupVerifyGate::tryBegin()
{
    if (m_current != Phase::idle)
        return false;
    m_current = Phase::verifying;
    return true;
}

void SignupVerifyGate::markVerified()
{
    m_current = Phase::verified;
}

void SignupVerifyGate::finishAttempt()
{
    if (m_current == Phase::verifying)
        m_current = Phase::idle;
}

void SignupVerifyGate::reset()
{
    m_current = Phase::idle;
}

bool SignupVerifyGate::alreadyVerified(int statusCode, const QByteArray &body)
{
    // A 204 gives false whatever its body; a 400 gives true only with the already_verified code,
    // and throws otherwise.
    if (statusCode >= 200 && statusCode <= 299)
        return false;
    if (errorCode(body) == u"already_verified"_s)
        return true;
    throw APIError::fromStatus(statusCode, body);
}
