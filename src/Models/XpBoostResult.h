// The outcome of spending coins on an XP boost.
#pragma once

#include <QString>

class Decoder;

struct XpBoostResult
{
    bool active = false;
    qint64 multiplier = 0;
    // An ISO 8601 internet date-time.
    QString expiresAt;

    static XpBoostResult decode(const Decoder &decoder);
};
