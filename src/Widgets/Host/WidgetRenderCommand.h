// `pelfin-widget-host --render KIND --family F --out FILE`: draws one entry of one widget to a
// PNG without a display or the bus name.
#pragma once

#include "Shared/Palette.h"
#include "Widgets/WidgetDescriptor.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class QQmlEngine;

struct WidgetRenderCommand
{
    QString kind;
    WidgetFamily family = WidgetFamily::systemSmall;
    QString out;
    // The budget chosen, by id; most at risk when none.
    std::optional<QString> budgetId;
    // The gallery's entry (the sample) instead of a timeline's first.
    bool preview = false;
    Palette::ColorScheme scheme = Palette::ColorScheme::light;
    // The moment to draw at, instead of the clock's.
    std::optional<QDateTime> now;

    // Whether the arguments ask for a render at all.
    static bool isAsked(const QStringList &arguments);
    // The command, or none with `error` saying what is wrong with the arguments.
    static std::optional<WidgetRenderCommand> parse(const QStringList &arguments, QString *error);

    // Draws and writes the image; 0, or 1 with `error` set.
    QCoro::Task<int> run(const QList<WidgetDescriptor> &descriptors, QQmlEngine &engine,
                         QString *error) const;
};
