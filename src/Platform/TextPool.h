// Equal texts that many decoded records repeat (a currency code, a category, an account's name in
// every transaction of a long history) held once. share() gives the pool's copy of a text, which
// its holders share, so a list of many records keeps one allocation for each distinct text
// instead of one for each record. The text is given as the UTF-8 bytes it came in, and one the
// pool holds is found without being converted or copied. The pool keeps its texts for the life of
// the process and takes no more than `capacity` of them; past that a text is given in a
// SharedText of its own.
// Any thread.
#pragma once

#include "Platform/SharedText.h"

#include <QUtf8StringView>

namespace TextPool {

inline constexpr qsizetype capacity = 16'384;

SharedText share(QUtf8StringView text);

} // namespace TextPool
