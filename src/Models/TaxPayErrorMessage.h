// The texts a failed pay write shows, in the chosen language at the moment of the call.
#pragma once

#include <QString>

#include <exception>

QString paySaveFailedText();
QString payNoLongerThereText();
QString stillSavingPayText();

// What to show for a failed pay write: the caller's own text when the service no longer finds
// the pay, the text of a refusal code the service is known to send, a 400 or 409 message that
// reads as a sentence, the client's words for no answer, and otherwise paySaveFailedText().
QString taxPayErrorMessage(const std::exception_ptr &error, const QString &notFoundText);
