// Blanks around typed text. Most fields count the spaces of every script and the tab as blank;
// a few count only the space and the tab, so that a no-break space stays content there. A line
// break is always content, so text trimmed of blanks keeps it.
#pragma once

#include <QChar>
#include <QStringView>

namespace BlankText {

enum class Blanks { anySpaceAndTab, spaceAndTab };

inline bool isBlank(QChar character, Blanks blanks = Blanks::anySpaceAndTab)
{
    if (character == u'\t' || character == u' ')
        return true;
    return blanks == Blanks::anySpaceAndTab && character.category() == QChar::Separator_Space;
}

// The text without the blanks at either end.
QStringView trimmed(QStringView text, Blanks blanks = Blanks::anySpaceAndTab);

// True for an empty text too.
bool isBlankOnly(QStringView text, Blanks blanks = Blanks::anySpaceAndTab);

} // namespace BlankText
