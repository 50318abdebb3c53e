/*
 * Takes the budget's name from the answer and nothing else.
 */
#include "Models/SharedBudgetInvitePreview.h"

#include "Platform/Decoder.h"

SharedBudgetInvitePreview SharedBudgetInvitePreview::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("name")};
}
