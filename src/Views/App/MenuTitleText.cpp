/*
 * Both readers of a title walk it by the same rule, an ampersand with a character after it being
 * dropped, so a position found by one fits the text made by the other.
 */
#include "Views/App/MenuTitleText.h"

using namespace Qt::StringLiterals;

QString MenuTitleText::shown(const QString &title)
{
    QString text;
    text.reserve(title.size());
    for (qsizetype at = 0; at < title.size(); ++at) {
        // The mark goes; the ampersand it doubles stays.
        if (title.at(at) == u'&' && at + 1 < title.size())
            ++at;
        text.append(title.at(at));
    }
    return text;
}

int MenuTitleText::markAt(const QString &title)
{
    // Counts shown characters, not typed ones: "R&&D &Log" reads "R&D Log", and its mark gives 4.
    qsizetype shownAt = 0;
    for (qsizetype at = 0; at < title.size(); ++at, ++shownAt) {
        if (title.at(at) == u'&' && at + 1 < title.size()) {
            ++at;
            if (title.at(at) != u'&')
                return int(shownAt);
        }
    }
    return -1;
}

QString MenuTitleText::underlined(const QString &shown, int position)
{
    if (position < 0 || position >= shown.size())
        return shown.toHtmlEscaped();
    // Escaped in three pieces, since escaping the whole first would lengthen it and shift the
    // position.
    return shown.first(position).toHtmlEscaped() + u"<u>"_s + shown.mid(position, 1).toHtmlEscaped()
            + u"</u>"_s + shown.mid(position + 1).toHtmlEscaped();
}
