// Why the service would not delete the account.
#pragma once

#include <QString>

class Decoder;

struct DeletionRefusal
{
    // A sentence for the user.
    QString error;
    // The service's machine code.
    QString code;
    // The deletion can go ahead once the user agrees that what the service still holds for them
    // is cashed out first.
    bool cashOutRequired = false;

    // "error" and "code" are required texts; "cashOutRequired" is false when absent or null.
    static DeletionRefusal decode(const Decoder &decoder);

    friend bool operator==(const DeletionRefusal &, const DeletionRefusal &) = default;
};
