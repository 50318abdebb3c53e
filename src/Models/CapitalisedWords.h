// How a key the application has no word for (an account type, a period type) is still shown
// readably.
#pragma once

#include <QString>
#include <QStringView>

// Each word with its first letter in upper case and the rest in lower case; words end at spaces,
// tabs and line ends, which are kept as they are ("past_due" stays one word: "Past_due").
QString capitalisedWords(QStringView text);
