// The what's-new sheet to show: its pages, and an identity of its own so that showing the same
// items again is a new sheet.
#pragma once

#include "Models/WhatsNewItem.h"

#include <QList>
#include <QUuid>

struct WhatsNewSheet
{
    QUuid id;
    // In the service's order.
    QList<WhatsNewItem> items;

    friend bool operator==(const WhatsNewSheet &, const WhatsNewSheet &) = default;
};
