// A widget the user placed on the desktop.
#pragma once

#include "Widgets/BudgetIntent.h"
#include "Widgets/WidgetFamily.h"

#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <optional>

struct PlacedWidget
{
    QString id;
    QString kind;
    WidgetFamily family = WidgetFamily::systemSmall;
    // The configuration's choice; none until the user chooses (most at risk).
    std::optional<BudgetEntity> entity;
    // The window's top-left corner on the desktop.
    QPoint position;

    SelectBudgetIntent intent() const { return {entity}; }

    QJsonObject toJson() const;
    // None when a field is missing or of the wrong type, or the family is unknown.
    static std::optional<PlacedWidget> fromJson(const QJsonObject &object);

    friend bool operator==(const PlacedWidget &, const PlacedWidget &) = default;
};
