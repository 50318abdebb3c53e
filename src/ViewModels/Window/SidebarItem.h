// One entry of the main window's sidebar: the title shown, the TabRouter selection it stands for,
// the symbol beside it and the count its badge shows. An entry is identified by its selection.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

struct SidebarItem
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int selection MEMBER selection)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    Q_PROPERTY(int badge MEMBER badge)

public:
    // Already in the application's language.
    QString title;
    int selection = 0;
    QString systemImage;
    // 0 shows none.
    int badge = 0;

    // The main window's entries in sidebar order, titled in the language chosen at the time of
    // the call: build them again after a change of language.
    static QList<SidebarItem> mainWindowEntries();
    // The title of the entry that stands for `selection`; empty when no entry does.
    static QString titleFor(const QList<SidebarItem> &items, int selection);
    // The badge of the entry that stands for `selection`: only the Recurring entry carries one,
    // the count of its unconfirmed charges.
    static int badgeFor(int selection, int recurringBadgeCount);
    // "title", "selection", "systemImage" and "badge", for the sidebar's list model.
    static std::array<ListRole<SidebarItem>, 4> roles();

    friend bool operator==(const SidebarItem &, const SidebarItem &) = default;
};
