/*
 * Trims by narrowing a view, so nothing is copied and the result is valid only as long as the
 * caller's text.
 */
#include "Shared/BlankText.h"

#include <algorithm>

namespace BlankText {

QStringView trimmed(QStringView text, Blanks blanks)
{
    while (!text.isEmpty() && isBlank(text.front(), blanks))
        text = text.sliced(1);
    // A text of blanks alone is already empty here.
    while (!text.isEmpty() && isBlank(text.back(), blanks))
        text.chop(1);
    return text;
}

bool isBlankOnly(QStringView text, Blanks blanks)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [blanks](QChar character) { return isBlank(character, blanks); });
}

} // namespace BlankText
