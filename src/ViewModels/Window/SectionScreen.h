// The screen of each section the main window keeps: the file it is made from the first time its
// section is chosen, and what the window hands it as it is made. Every entry without a screen of
// its own shares the placeholder, which shows the entry's title. A section is identified by its
// entry, the sidebar selection it stands for.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QString>

#include <array>

struct SectionScreen
{
    static constexpr int placeholderEntry = -1;

    int entry = placeholderEntry;
    // Relative to the main window's file.
    QString file;
    // It takes the window's sheet host, follows whether it is the section shown, and places its
    // segments beside the window's title.
    bool takesSheetHost = false;
    bool followsShown = false;
    bool takesPrincipalToolbar = false;
    // It has the way back that a screen pushed shows, `showsBack`, which the window turns off: a
    // section is never pushed.
    bool takesBackSwitch = false;
    // Takes the window's title and nothing else.
    bool isPlaceholder = false;

    // Every kept section in the order they are made, the placeholder last.
    static QList<SectionScreen> keptSections();
    // The kept section shown for `selection`: its own, else the placeholder's.
    static int shownEntry(int selection);
    static std::array<ListRole<SectionScreen>, 7> roles();

    friend bool operator==(const SectionScreen &, const SectionScreen &) = default;
};
