/*
 * Gives checked access to the text, where operator* leaves the check to its caller.
 */
#include "Models/OptionalText.h"

const QString &OptionalText::value() const
{
    if (!has_value())
        throw std::bad_optional_access();
    return m_text.text();
}
