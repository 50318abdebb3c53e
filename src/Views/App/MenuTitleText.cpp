#include "Views/App/MenuTitleText.h"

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
