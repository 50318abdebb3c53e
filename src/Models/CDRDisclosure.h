// The text of the consumer-data-right disclosure, as the service supplies it: shown before the
// user lets e-mails built from bank data be sent, and inside the friend-group consent.
#pragma once

#include <QString>
#include <QStringList>

class Decoder;

struct CDRDisclosure
{
    // Carried, never sent back.
    QString version;
    QString title;
    QString body;
    // Listed under the body, in order.
    QStringList points;
    // The label of the agreement checkbox.
    QString checkbox;
    // The title of the decline button.
    QString decline;

    // Every key is required.
    static CDRDisclosure decode(const Decoder &decoder);

    friend bool operator==(const CDRDisclosure &, const CDRDisclosure &) = default;
};
