/*
 * Wraps each kind of text in a function that text() runs anew at every call.
 */
#include "Shared/LocalizedText.h"

#include <utility>

LocalizedText::LocalizedText(std::function<QString()> write)
    : m_write(std::make_shared<const std::function<QString()>>(std::move(write)))
{ }

LocalizedText LocalizedText::fixed(const QString &text)
{
    return LocalizedText([text] { return text; });
}

LocalizedText LocalizedText::describing(std::exception_ptr failure,
                                        QString (*describe)(const std::exception &))
{
    return LocalizedText([failure = std::move(failure), describe] {
        try {
            // Rethrowing is how the object behind an exception_ptr is reached; `describe` runs
            // inside the handler, while the reference is valid.
            std::rethrow_exception(failure);
        } catch (const std::exception &thrown) {
            return describe(thrown);
        }
    });
}

QString LocalizedText::text() const
{
    return (*m_write)();
}
