// How a menu bar's title reads: its text marks the letter that opens it with Alt by an ampersand
// before it ("&File" opens with Alt+F, as each language chooses its letters), and a doubled
// ampersand stands for one.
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
};
