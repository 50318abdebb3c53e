/*
 * Keeps the percents of a budget split while its mode changes, judges them and writes them for the
 * service. Switching to equal saves the custom shares before replacing them, and switching back
 * restores them if the members still match. Validity and the message for the owner both rest on
 * one range-checked total, so they agree on custom percents.
 */
#include "Networking/Requests/SharedBudgetSplitDraft.h"

#include "Shared/AppLanguage.h"

#include <algorithm>

namespace {

constexpr qint64 wholeLimit = 100;
constexpr qint64 smallestShare = 1;

// Compares member IDs in order and ignores percents; a member added, removed or moved makes the
// lists differ.
bool sameMembers(const QList<SharedBudgetSplitDraft::Share> &a,
                 const QList<SharedBudgetSplitDraft::Share> &b)
{
    return std::ranges::equal(a, b, {}, &SharedBudgetSplitDraft::Share::memberID,
                              &SharedBudgetSplitDraft::Share::memberID);
}

} // namespace

QList<qint64> SharedBudgetSplitDraft::equalPercents(qsizetype count)
{
    if (count < 1)
        return {};
    QList<qint64> percents(count, 0);
    if (count > wholeLimit) {
        std::fill_n(percents.begin(), wholeLimit, smallestShare);
        return percents;
    }
    const qint64 base = wholeLimit / count;
    // For 7 members the base is 14 and the rest 2, so two get 15 and five get 14: 30 + 70 = 100.
    const qint64 rest = wholeLimit % count;
    for (qsizetype index = 0; index < count; ++index)
        percents[index] = index < rest ? base + 1 : base;
    return percents;
}

void SharedBudgetSplitDraft::setMode(SharedBudgetSplitMode newMode)
{
    if (newMode == mode)
        return;
    if (newMode == SharedBudgetSplitMode::equal) {
        // Must come before the loop below, which overwrites the custom percents.
        lastCustom = shares;
        const QList<qint64> percents = equalPercents(shares.size());
        for (qsizetype index = 0; index < shares.size(); ++index)
            shares[index].percent = percents[index];
    } else if (lastCustom && sameMembers(*lastCustom, shares)) {
        shares = *lastCustom;
    }
    mode = newMode;
}

void SharedBudgetSplitDraft::setPercent(qint64 percent, const QString &memberID)
{
    const auto share = std::ranges::find(shares, memberID, &Share::memberID);
    if (share != shares.end())
        share->percent = percent;
}

std::optional<qint64> SharedBudgetSplitDraft::totalInRange() const
{
    qint64 total = 0;
    for (const Share &share : shares) {
        // Checked before adding, so the sum stays small and bad values cannot cancel out: -5 and
        // 105 make 100 but give none.
        if (share.percent < smallestShare || share.percent > wholeLimit)
            return std::nullopt;
        total += share.percent;
    }
    return total;
}

bool SharedBudgetSplitDraft::isValid() const
{
    if (mode == SharedBudgetSplitMode::equal)
        return !shares.isEmpty();
    // An out-of-range draft has no total, and none never equals 100, so it is invalid too.
    return totalInRange() == wholeLimit;
}

std::optional<QString> SharedBudgetSplitDraft::validationMessage() const
{
    if (mode == SharedBudgetSplitMode::equal)
        return std::nullopt;
    const std::optional<qint64> total = totalInRange();
    if (!total) {
        return AppLanguage::localized("Give everyone between %1 and %2 percent.")
                .arg(smallestShare)
                .arg(wholeLimit);
    }
    // Shares of 30 and 50 total 80, so 20 is reported as left; a custom draft without shares
    // totals 0 and reports 100.
    if (*total < wholeLimit) {
        return AppLanguage::localizedPlural(
                       "%n percent left to give. The shares must add up to %1.",
                       wholeLimit - *total)
                .arg(wholeLimit);
    }
    if (*total > wholeLimit) {
        return AppLanguage::localizedPlural("%n percent too many. The shares must add up to %1.",
                                            *total - wholeLimit)
                .arg(wholeLimit);
    }
    return std::nullopt;
}

JsonBody SharedBudgetSplitDraft::parameters() const
{
    JsonBody body;
    body.set("mode", mode.rawValue());
    // Equal percents are not sent; the mode alone describes that split.
    if (mode == SharedBudgetSplitMode::custom) {
        QList<JsonBody> wireShares;
        wireShares.reserve(shares.size());
        for (const auto &share : shares) {
            wireShares.append(
                    JsonBody().set("memberId", share.memberID).set("percent", share.percent));
        }
        body.set("shares", wireShares);
    }
    return body;
}
