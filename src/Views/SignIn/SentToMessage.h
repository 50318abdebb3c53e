// The sentence that tells where a code or a link went, with the address standing out: "We sent a
// verification link to maya@orvanta.example". The address is the service's or the user's text,
// so it is never read as markup.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class SentToMessage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SentToMessage(QObject *parent = nullptr);

    // Rich text for a Text item with Text.RichText: `sentence` with its lowest-numbered
    // placeholder ("%1", or "%2" once "%1" was filled) replaced by `destination` in `accent` at
    // medium weight. The placeholder may stand anywhere, as a translation puts it. Every part is
    // shown as it is, spaces included, never read as markup.
    Q_INVOKABLE static QString markup(const QString &sentence, const QString &destination,
                                      const QColor &accent);
};
