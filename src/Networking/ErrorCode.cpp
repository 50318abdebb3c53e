/*
 * Reads the "code" text of an answer's body through a temporary ErrorBody.
 */
#include "Networking/ErrorCode.h"

#include "Networking/ErrorBody.h"

std::optional<QString> errorCode(const QByteArray &body)
{
    const std::optional<ErrorBody> errorBody = ErrorBody::parse(body);
    return errorBody ? errorBody->text("code") : std::nullopt;
}
