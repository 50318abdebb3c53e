// One badge of the rewards hub's grid and of its detail sheet, as they draw it.
#pragma once

#include "Models/Badge.h"
#include "ViewModels/KeyedListModel.h"

#include <QLocale>
#include <QString>

#include <array>

struct BadgeCellRow
{
    QString id;
    // As the service sends them.
    QString name;
    QString description;
    QString iconName;
    bool isEarned = false;
    // "Earned " and the day; empty for a badge not earned or whose date does not read.
    QString earnedLine;

    // The day in `language`, as the day falls in the system's time zone.
    static BadgeCellRow from(const Badge &badge, const QLocale &language);

    bool operator==(const BadgeCellRow &) const = default;

    static std::array<ListRole<BadgeCellRow>, 6> roles()
    {
        return {listRole<&BadgeCellRow::id>("badgeId"),
                listRole<&BadgeCellRow::name>("name"),
                listRole<&BadgeCellRow::description>("badgeDescription"),
                listRole<&BadgeCellRow::iconName>("iconName"),
                listRole<&BadgeCellRow::isEarned>("isEarned"),
                listRole<&BadgeCellRow::earnedLine>("earnedLine")};
    }
};
