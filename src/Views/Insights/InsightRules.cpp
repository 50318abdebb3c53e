/*
 * Maps the service's type texts, scores and amounts to colours, symbol names and lengths. Each
 * rule is a static function that keeps no state between calls, and each has a fallback for input
 * it does not recognise.
 */
#include "Views/Insights/InsightRules.h"

#include "Shared/Palette.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The tints are the palette's brand colours, the same in either appearance.
const Palette &brandColours()
{
    return Palette::forScheme(Palette::ColorScheme::light);
}

} // namespace

QColor InsightRules::alertTint(const QString &type)
{
    if (type == u"danger")
        return brandColours().danger;
    if (type == u"warning")
        return brandColours().warning;
    return brandColours().brand;
}

QString InsightRules::alertSymbol(const QString &type)
{
    if (type == u"danger")
        return u"exclamationmark.triangle.fill"_s;
    if (type == u"warning")
        return u"exclamationmark.circle.fill"_s;
    return u"info.circle.fill"_s;
}

QString InsightRules::momentSymbol(const QString &type)
{
    // Built once, on the first call, then only read.
    static const QHash<QString, QString> symbols {
            {u"bill_due"_s, u"calendar.badge.exclamationmark"_s},
            {u"payday"_s, u"dollarsign.circle.fill"_s},
            {u"tight_cash"_s, u"exclamationmark.triangle.fill"_s},
            {u"found_money"_s, u"sparkle.magnifyingglass"_s},
            {u"subscriptions"_s, u"creditcard.fill"_s},
            {u"health"_s, u"heart.text.square.fill"_s}};
    return symbols.value(type, u"sparkles"_s);
}

QColor InsightRules::scoreTint(double score)
{
    if (score >= 71 && score <= 100)
        return brandColours().brand;
    if (score >= 51 && score <= 70)
        return brandColours().warning;
    // A score that is not a number fails both range tests above and ends here too.
    return brandColours().danger;
}

double InsightRules::barLength(double length, double share)
{
    const double shown = length * share;
    // 200 long at a share of 0.25 gives 50, and at 1.5 gives 300. NaN fails the first test,
    // infinity the second.
    return shown > 0 && std::isfinite(shown) ? shown : 0;
}

double InsightRules::shareOfTotal(double amount, double total)
{
    // Written as a negation so that a NaN total also gives 0; `total <= 0` would let it through.
    if (!(total > 0))
        return 0;
    // Only the upper end is capped: 150 of 100 gives 1, but -20 of 100 gives -0.2, which
    // barLength() turns into 0.
    return std::min(amount / total, 1.0);
}
