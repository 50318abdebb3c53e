// An invite to a friend group: a code to type, or a link to share.
#pragma once

#include <QString>

class Decoder;

// Identified by `id`; the record has no equality.
struct FriendGroupInvite
{
    QString id;
    QString code;
    // Kept as text: it is shared as it is, and opened only over https.
    QString url;
    // A date as the service writes it.
    QString expiresAt;
    qint64 usesRemaining = 0;

    // Every member is required.
    static FriendGroupInvite decode(const Decoder &decoder);
};
