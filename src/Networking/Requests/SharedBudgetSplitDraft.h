// The owner's editable copy of a shared budget's split: the mode and a whole percent per member,
// as the edit form changes them before saving. Percents stay as typed; what is wrong with them is
// told, never corrected.
#pragma once

#include "Networking/Requests/SharedBudgetSplitMode.h"
#include "Platform/JsonBody.h"

#include <QList>
#include <QString>

#include <optional>

struct SharedBudgetSplitDraft
{
    struct Share
    {
        QString memberID;
        // Kept as typed: a draft with percents outside 1 to 100 is invalid, never corrected.
        qint64 percent = 0;

        friend bool operator==(const Share &, const Share &) = default;
    };

    SharedBudgetSplitMode mode = SharedBudgetSplitMode::equal;
    // One per member, in the order of the member list the draft was made from.
    QList<Share> shares;
    // The custom percents to return to when the owner switches from equal back to custom.
    std::optional<QList<Share>> lastCustom;

    // 100 divided among `count` members, the remainder going one each to the first ones (34, 33,
    // 33); past 100 members the first hundred get 1 and the rest 0. None for a count below 1.
    static QList<qint64> equalPercents(qsizetype count);

    // To equal: remembers the shares as lastCustom and gives everyone the equal percents. To
    // custom: brings lastCustom back when it names the same members in the same order, else keeps
    // the equal percents. The mode it already has changes nothing.
    void setMode(SharedBudgetSplitMode newMode);
    // The percent as typed, for the first share of that member; an unknown member changes nothing.
    void setPercent(qint64 percent, const QString &memberID);

    // Equal: someone to split among. Custom: every percent from 1 to 100, adding up to 100.
    bool isValid() const;
    // What to tell the owner about custom percents, in the language chosen at the moment of the
    // call: a percent out of range first, then how far the total is from 100. None for an equal
    // draft or a custom one that adds up.
    std::optional<QString> validationMessage() const;

    // The "split" the service stores: {"mode": "equal"}, or {"mode": "custom", "shares": [...]}
    // with {"memberId", "percent"} per share in the draft's order. lastCustom stays on this side.
    JsonBody parameters() const;

    friend bool operator==(const SharedBudgetSplitDraft &, const SharedBudgetSplitDraft &)
            = default;

private:
    // The total of the custom percents, only when every one is from 1 to 100: any number of
    // members could type percents whose sum does not fit 64 bits, and those are out of range.
    std::optional<qint64> totalInRange() const;
};
