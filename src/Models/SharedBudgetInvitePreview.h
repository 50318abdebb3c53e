// What an invitation code leads to, shown before the user joins.
#pragma once

#include <QString>

class Decoder;

struct SharedBudgetInvitePreview
{
    // The name of the budget the code joins.
    QString name;

    // "name" is required.
    static SharedBudgetInvitePreview decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetInvitePreview &, const SharedBudgetInvitePreview &)
            = default;
};
