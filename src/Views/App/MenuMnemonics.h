// The letters that reach a menu's rows from the keyboard while the menu is open, alone or with
// Alt, as a desktop's menus offer: each row's is the first letter of one of its words that no row
// above it has taken, else any other letter of it not taken, else none. Worked out from the rows
// as they read, so no two rows of a menu share a letter in any language, and no translation has
// to choose one.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class MenuMnemonics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // For each title, in order, where its letter stands in it, or -1 when it has none (an empty
    // title stands for a row that takes no letter, such as a separator).
    Q_INVOKABLE static QList<int> positions(const QStringList &titles);
    // The row of `titles` (laid out by `positions`) that `typed` reaches, or -1.
    Q_INVOKABLE static int rowFor(const QStringList &titles, const QString &typed);
};
