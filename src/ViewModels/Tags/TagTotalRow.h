// One tag's totals as a row of the spending-by-tag lists: its name, its count, what went out and
// what came in, and the one sentence a screen reader says for the row.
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
    QString accessibleText;
    // What the row opens in the inspector.
    TransactionTagRef tag;

    // The totals' magnitudes in `currency`, or in the display currency without one; a total that
    // is not a number shows as 0.
    static TagTotalRow from(const TagTotal &total, const QString &displayCurrency,
                            const std::optional<QString> &currency);
    static std::array<ListRole<TagTotalRow>, 7> roles();
};
