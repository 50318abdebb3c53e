// A running sum of amounts of money, kept exact to the last digit sent. A sum too large for a
// Decimal is no figure at all rather than a wrong one: no real total comes near that, but a
// malformed answer can, and it must not end the screen that adds it up.
#pragma once

#include "Platform/Decimal.h"

#include <limits>
#include <optional>

class MoneyTotal
{
public:
    MoneyTotal() = default;
    explicit MoneyTotal(Decimal amount)
        : m_sum(amount)
    { }

    MoneyTotal &operator+=(Decimal amount)
    {
        if (!m_sum)
            return *this;
        try {
            *m_sum += amount;
        } catch (const DecimalOverflow &) {
            m_sum.reset();
            m_outgrewBelow = amount.isNegative();
        }
        return *this;
    }

    // A sum that outgrew a Decimal keeps the whole sum outgrown, on the first side that did.
    MoneyTotal &operator+=(const MoneyTotal &other)
    {
        if (other.m_sum)
            return *this += *other.m_sum;
        if (m_sum) {
            m_sum.reset();
            m_outgrewBelow = other.m_outgrewBelow;
        }
        return *this;
    }

    // None once the sum outgrew a Decimal.
    const std::optional<Decimal> &value() const { return m_sum; }

    // The nearest double of the exact sum, for what draws or compares it: infinite on the side
    // the sum outgrew a Decimal, as a sum of doubles would have become.
    double toDouble() const
    {
        if (m_sum)
            return m_sum->toDouble();
        const double infinity = std::numeric_limits<double>::infinity();
        return m_outgrewBelow ? -infinity : infinity;
    }

private:
    std::optional<Decimal> m_sum = Decimal();
    bool m_outgrewBelow = false;
};
