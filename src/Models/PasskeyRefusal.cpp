/*
 * Turns a refused passkey request into an exception, and a caught error into a sentence.
 * fromStatus() reads the code and sentence from the body, the constructor builds the log text from
 * status and code, and message() prefers the application's own sentence for a known code to the
 * service's. With messageFor() a caller can treat refusals, API errors and everything else alike.
 */
#include "Models/PasskeyRefusal.h"

#include "Networking/APIError.h"
#include "Networking/ErrorBody.h"
#include "Shared/AppLanguage.h"

namespace {

QString genericMessage()
{
    return AppLanguage::localized("Something went wrong. Please try again.");
}

} // namespace

PasskeyRefusal::PasskeyRefusal(int statusCode, const std::optional<QString> &code,
                               const std::optional<QString> &sentence)
    : m_statusCode(statusCode)
    , m_code(code)
    , m_sentence(sentence)
    , m_what(QByteArray("passkey request refused with status ") + QByteArray::number(statusCode))
{
    // The code is the service's machine word, safe for a log; its sentence may not be.
    if (m_code)
        m_what += " and code " + m_code->toUtf8();
}

PasskeyRefusal PasskeyRefusal::fromStatus(int statusCode, const QByteArray &body)
{
    const std::optional<ErrorBody> object = ErrorBody::parse(body);
    if (!object)
        return PasskeyRefusal(statusCode, std::nullopt, std::nullopt);
    return PasskeyRefusal(statusCode, object->text("code"), object->text("error"));
}

std::optional<PasskeyErrorCode> PasskeyRefusal::errorCode() const
{
    if (!m_code)
        return std::nullopt;
    return PasskeyErrorCode::fromRawValue(*m_code);
}

QString PasskeyRefusal::message() const
{
    if (const auto known = errorCode())
        return known->message();
    return m_sentence.value_or(genericMessage());
}

QString PasskeyRefusal::messageFor(const std::exception_ptr &error)
{
    try {
        // Rethrowing lets the handlers below tell the type of the stored exception; the pointer
        // must not be null.
        std::rethrow_exception(error);
    } catch (const PasskeyRefusal &refusal) {
        return refusal.message();
    } catch (const APIError &apiError) {
        const QString description = apiError.errorDescription();
        return description.isEmpty() ? genericMessage() : description;
    } catch (...) {
        return genericMessage();
    }
}

// The text is built in the constructor, so nothing is composed here, where throwing is not
// allowed. The pointer lasts no longer than this object.
const char *PasskeyRefusal::what() const noexcept
{
    return m_what.constData();
}
