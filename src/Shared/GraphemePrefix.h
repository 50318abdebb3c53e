// Cutting a text to a number of characters as a reader counts them: grapheme clusters, so that a
// combined emoji or a letter with its accent is never split.
#pragma once

#include <QString>

// The text's first `limit` grapheme clusters; the whole text when it has no more than that.
QString graphemePrefix(const QString &text, int limit);
