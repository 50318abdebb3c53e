// An entry of the Help menu or of a window's help section as that window lists it, keyed by its
// item's raw value: the role "item".
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>

struct HelpEntryRow
{
    QString id;
    // In the application's language.
    QString title;
    bool enabled = false;

    static std::array<ListRole<HelpEntryRow>, 3> roles();
};
