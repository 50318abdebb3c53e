/*
 * Maps any access text to the one known value, and that value back to its text.
 */
#include "Models/SharedBudgetAccess.h"

#include "Platform/Decoder.h"

using namespace Qt::StringLiterals;

SharedBudgetAccess SharedBudgetAccess::decode(const Decoder &decoder)
{
    // The text is dropped: the call is there only to fail on a value that is not a string.
    decoder.value<QString>();
    return full;
}

QString SharedBudgetAccess::rawValue() const
{
    return u"full"_s;
}
