// One tag's totals as a row of the spending-by-tag lists or a home tile: its name, its count,
// what went out and what came in, and the one sentence a screen reader says for it.
#pragma once

#include "Models/TagTotal.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>
#include <optional>

struct TagTotalRow
{
    QString id;
    // As the user typed it; views show it as plain text.
    QString name;
    QString countText;
    QString outText;
    QString inText;
    // Whether anything came in: nothing in is no good news to colour.
    bool hasMoneyIn = false;
    QString accessibleText;
    // The home tiles: what came in less what went out, signed; its colour; the transactions left
    // out of the totals for want of a conversion (empty without any); and the tile's one
    // sentence, which starts from the net.
    QString netText;
    bool netIsNegative = false;
    QString unconvertedText;
    QString tileAccessibleText;
    // What the row opens in the inspector.
    TransactionTagRef tag;

    // The totals' magnitudes in `currency`, or in the display currency without one; a total that
    // is not a number shows as 0.
    static TagTotalRow from(const TagTotal &total, const QString &displayCurrency,
                            const std::optional<QString> &currency);
    static std::array<ListRole<TagTotalRow>, 12> roles();
};
