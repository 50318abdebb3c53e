// What a screen reader says for what the views show: a text item's text without its markup, and
// one label for an element that shows several texts.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

class SpokenText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `text` as a Text item in `format` (a Text.TextFormat) shows it: rich and styled text, and
    // automatic text that reads as markup, without the markup ("Sent to <b>a@b.c</b>" gives
    // "Sent to a@b.c"); plain text as it is.
    Q_INVOKABLE static QString of(const QString &text, int format);
    // One label for an element that shows several texts: the parts in the order they are read,
    // blank ones left out, joined by ", ". "Assets, $1,200.00".
    Q_INVOKABLE static QString list(const QStringList &parts);
    // Whether the text item `text`, placed in `parent`, is said by an element around it, so that
    // it is not heard a second time: the control whose content item it is, a button whose
    // content item holds it (a button says its text), or an element that says all it shows as
    // one label, whose property `speaksForContent` is true.
    Q_INVOKABLE static bool isSpokenFor(const QQuickItem *text, const QQuickItem *parent);
};
