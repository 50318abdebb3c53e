/*
 * Walks the text one character at a time, with a flag telling whether the next letter opens a
 * word: "home LOAN" becomes "Home Loan".
 */
#include "Models/CapitalisedWords.h"

namespace {

bool isWordBreak(QChar character)
{
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
}

} // namespace

QString capitalisedWords(QStringView text)
{
    QString result;
    result.reserve(text.size());
    bool atWordStart = true;
    for (qsizetype index = 0; index < text.size();) {
        // A letter outside the Basic Multilingual Plane is two UTF-16 units, changed together.
        const qsizetype length = text[index].isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
        // The length is 2 only when a second unit exists, so a high surrogate ending the text
        // cannot make the slice overrun.
        const QStringView character = text.sliced(index, length);
        if (isWordBreak(text[index])) {
            result += character;
            atWordStart = true;
        } else {
            // Converted as strings, since a changed letter may take more units than before: "ß"
            // becomes "SS".
            result += atWordStart ? character.toString().toUpper() : character.toString().toLower();
            atWordStart = false;
        }
        index += length;
    }
    return result;
}
