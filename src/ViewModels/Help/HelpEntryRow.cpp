/*
 * Binds each field of a help entry to the role name views read.
 */
#include "ViewModels/Help/HelpEntryRow.h"

std::array<ListRole<HelpEntryRow>, 3> HelpEntryRow::roles()
{
    return {listRole<&HelpEntryRow::id>("item"), listRole<&HelpEntryRow::title>("title"),
            listRole<&HelpEntryRow::enabled>("enabled")};
}
