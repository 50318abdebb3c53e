// A budget's alert settings as the screens show and edit them: the points of the budget's limit
// at which the service warns (whole percents; 100 means over budget) and the pace alert, which
// warns when spending runs ahead of the part of the period gone by.
#pragma once

#include "Networking/Requests/BudgetAlertChanges.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

struct CategoryBudget;

class BudgetAlertSettings
{
public:
    // Why addPoint refused what the user typed.
    class PointFailure
    {
    public:
        enum Value { notANumber, outOfRange, alreadyAdded, tooMany };

        constexpr PointFailure(Value value)
            : m_value(value)
        { }

        constexpr Value value() const { return m_value; }
        // The sentence shown under the field, in the language chosen at the moment of the call.
        QString message() const;

        friend constexpr bool operator==(PointFailure, PointFailure) = default;
        friend size_t qHash(PointFailure failure, size_t seed = 0) noexcept
        {
            return qHash(int(failure.m_value), seed);
        }

    private:
        Value m_value;
    };

    // The points without duplicates, in ascending order; nothing else is checked.
    BudgetAlertSettings(QList<qint64> points, bool paceAlert);
    // The settings stored on a budget: its points, or 80 and 100 when it has none at all (an
    // empty list is kept: no percentage alerts), and its pace alert, on when it has none. Points
    // are taken as sent apart from duplicates and order, even out of range or more than four.
    explicit BudgetAlertSettings(const CategoryBudget &budget);

    // What a new budget starts from: 80 and 100, with the pace alert on.
    static const BudgetAlertSettings &defaults();

    // Ascending, without duplicates.
    const QList<qint64> &points() const { return m_points; }
    bool paceAlert() const { return m_paceAlert; }
    void setPaceAlert(bool on) { m_paceAlert = on; }

    // Adds what the user typed as a point, or says why not and changes nothing. Tabs and Unicode
    // space separators around the text are dropped, line breaks are not; what is left must be
    // ASCII digits after an optional sign, within 64 bits (notANumber), from 1 to 100
    // (outOfRange), not a point already set (alreadyAdded) and fit within four points (tooMany),
    // checked in that order.
    std::optional<PointFailure> addPoint(QStringView typed);
    // Removes every point equal to `point`; removing all of them leaves no percentage alerts.
    void removePoint(qint64 point);

    // One line for the settings in the chosen language: "Alerts: 80%, over budget, pace" (the
    // point labels lower-cased, the list joined as the locale joins a narrow "and" list), or
    // "Alerts off" with no points and no pace alert.
    QString summary() const;
    // "Over budget" for 100, else the point in the locale's percent style ("80%", "80 %"), in the
    // chosen language.
    static QString pointLabel(qint64 point);
    // "Over budget" for 100, else "80 percent", in the chosen language.
    static QString pointAccessibilityLabel(qint64 point);

    // What a request must send to turn `baseline` into these settings: the complete points when
    // they differ, the pace alert when it differs; nothing for what is the same.
    BudgetAlertChanges changesFrom(const BudgetAlertSettings &baseline) const;

    friend bool operator==(const BudgetAlertSettings &, const BudgetAlertSettings &) = default;
    friend size_t qHash(const BudgetAlertSettings &settings, size_t seed = 0)
    {
        return qHashMulti(seed, settings.m_points, settings.m_paceAlert);
    }

private:
    QList<qint64> m_points;
    bool m_paceAlert;
};
