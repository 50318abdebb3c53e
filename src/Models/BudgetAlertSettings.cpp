/*
 * Keeps a budget's warning points and pace flag, edits them, words them for the screen and works
 * out what changed. Both constructors lead to the same sorting helper and addPoint() sorts again,
 * so two lists can be compared element by element. Typed text passes through trimming,
 * wholeNumber() and the limits below before it reaches the list. summary() takes its items from
 * pointLabel() and joins them through ICU.
 */
#include "Models/BudgetAlertSettings.h"

#include "Models/CategoryBudget.h"
#include "Platform/WireNumber.h"
#include "Shared/AppLanguage.h"
#include "Shared/BlankText.h"
#include "Shared/IcuConversions.h"
#include "Shared/PercentText.h"

#include <unicode/listformatter.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr qint64 lowestPoint = 1;
constexpr qint64 highestPoint = 100;
constexpr qint64 overBudgetPoint = 100;
// Applied in addPoint() alone; a stored budget may bring more points than this.
constexpr qsizetype mostPoints = 4;

QList<qint64> ascendingWithoutDuplicates(QList<qint64> points)
{
    // std::unique drops just neighbouring repeats, so sorting comes first: 100, 80, 100 becomes
    // 80, 100, 100 and then 80, 100.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// An optional sign and one or more ASCII digits, within 64 bits.
std::optional<qint64> wholeNumber(QStringView text)
{
    const QStringView unsignedPart
            = text.startsWith(u'+') || text.startsWith(u'-') ? text.sliced(1) : text;
    // The emptiness test is needed because all_of is true for an empty range, which would let a
    // lone sign pass.
    const bool digitsOnly = !unsignedPart.isEmpty()
            && std::all_of(unsignedPart.begin(), unsignedPart.end(),
                           [](QChar character) { return character >= u'0' && character <= u'9'; });
    if (!digitsOnly)
        return std::nullopt;
    // A plus is dropped and a minus kept: "+80" gives 80, and "-5" gives -5, which addPoint() then
    // reports as out of range rather than not a number.
    return WireNumber::parseInt64(text.startsWith(u'+') ? unsignedPart : text);
}

QString narrowAndList(const QStringList &items)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(
            icu::ListFormatter::createInstance(IcuConversions::toIcu(AppLanguage::currentLocale()),
                                               ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_NARROW, status));
    std::vector<icu::UnicodeString> icuItems;
    icuItems.reserve(items.size());
    for (const QString &item : items)
        icuItems.push_back(IcuConversions::toIcu(item));
    icu::UnicodeString joined;
    // After a failed creation there may be no formatter, so the status is checked before it is
    // used. format() reports into the same status, which the fallback below covers too.
    if (U_SUCCESS(status))
        formatter->format(icuItems.data(), int32_t(icuItems.size()), joined, status);
    // ICU carries list patterns for every locale it has; without them, a plain comma list.
    if (U_FAILURE(status))
        return items.join(u", ");
    return IcuConversions::fromIcu(joined);
}

} // namespace

QString BudgetAlertSettings::PointFailure::message() const
{
    switch (m_value) {
    case notANumber:
        return AppLanguage::localized("Enter a whole number.");
    case outOfRange:
        return AppLanguage::localized("Choose a number from %1 to %2.")
                .arg(lowestPoint)
                .arg(highestPoint);
    case alreadyAdded:
        return AppLanguage::localized("That alert is already set.");
    case tooMany:
        return AppLanguage::localizedPlural("You can set up to %n alerts.", mostPoints);
    }
    Q_UNREACHABLE();
}

BudgetAlertSettings::BudgetAlertSettings(QList<qint64> points, bool paceAlert)
    : m_points(ascendingWithoutDuplicates(std::move(points)))
    , m_paceAlert(paceAlert)
{ }

// Points and pace alert fall back separately: a budget with points but no pace setting keeps its
// points and takes the default pace alert.
BudgetAlertSettings::BudgetAlertSettings(const CategoryBudget &budget)
    : BudgetAlertSettings(budget.alertPoints.value_or(defaults().points()),
                          budget.paceAlert.value_or(defaults().paceAlert()))
{ }

const BudgetAlertSettings &BudgetAlertSettings::defaults()
{
    // Built on the first call through the other constructor, so the delegating one can use it
    // without recursion.
    static const BudgetAlertSettings settings({80, 100}, true);
    return settings;
}

std::optional<BudgetAlertSettings::PointFailure> BudgetAlertSettings::addPoint(QStringView typed)
{
    const std::optional<qint64> point = wholeNumber(BlankText::trimmed(typed));
    if (!point)
        return PointFailure::notANumber;
    if (*point < lowestPoint || *point > highestPoint)
        return PointFailure::outOfRange;
    // Checked before the count, so repeating a point when four are set is reported as already
    // added, not as too many.
    if (m_points.contains(*point))
        return PointFailure::alreadyAdded;
    // At least four, not exactly four, because a stored list can already be longer.
    if (m_points.size() >= mostPoints)
        return PointFailure::tooMany;
    m_points.append(*point);
    // Restores the ascending order that equality and changesFrom() depend on.
    std::sort(m_points.begin(), m_points.end());
    return std::nullopt;
}

void BudgetAlertSettings::removePoint(qint64 point)
{
    m_points.removeAll(point);
}

QString BudgetAlertSettings::summary() const
{
    QStringList items;
    // Labels are lower-cased to stand inside the sentence: "Over budget" becomes "over budget".
    for (const qint64 point : m_points)
        items.append(pointLabel(point).toLower());
    if (m_paceAlert)
        items.append(AppLanguage::localized("pace"));
    if (items.isEmpty())
        return AppLanguage::localized("Alerts off");
    return AppLanguage::localized("Alerts: %1").arg(narrowAndList(items));
}

QString BudgetAlertSettings::pointLabel(qint64 point)
{
    if (point == overBudgetPoint)
        return AppLanguage::localized("Over budget");
    // The point is passed as a percent figure, 80.0 for 80, not as the fraction 0.8.
    return PercentText::format(double(point), 0);
}

QString BudgetAlertSettings::pointAccessibilityLabel(qint64 point)
{
    if (point == overBudgetPoint)
        return AppLanguage::localized("Over budget");
    return AppLanguage::localized("%1 percent").arg(point);
}

BudgetAlertChanges BudgetAlertSettings::changesFrom(const BudgetAlertSettings &baseline) const
{
    BudgetAlertChanges changes;
    // Going from 80, 100 to 80 sends the list 80. Removing the last point sends an empty list,
    // which differs from leaving the points out.
    if (m_points != baseline.m_points)
        changes.alertPoints = m_points;
    if (m_paceAlert != baseline.m_paceAlert)
        changes.paceAlert = m_paceAlert;
    return changes;
}
