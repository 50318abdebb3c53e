// How a menu bar's title reads: its text marks the letter that opens it with Alt by an ampersand
// before it ("&File" opens with Alt+F, as each language chooses its letters), and a doubled
// ampersand stands for one. While Alt is held the marked letter is underlined.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class MenuTitleText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The title as it is shown and heard, without its mark: "&File" gives "File", "R&&D" "R&D".
    Q_INVOKABLE static QString shown(const QString &title);
    // Where the marked letter stands in the shown title, or -1 when it has none.
    Q_INVOKABLE static int markAt(const QString &title);
    // `shown` as styled text with the letter at `position` underlined (none where it is out of
    // the text), every other character standing for itself.
    Q_INVOKABLE static QString underlined(const QString &shown, int position);
};
