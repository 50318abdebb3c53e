// Enumerations whose cases have fixed texts (wire values, stored choices): one table of texts,
// indexed by the enumerator, serves both directions.
#pragma once

#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace RawValues {

// The enumerator whose text is exactly rawValue (case-sensitive), when there is one. The table
// lists the texts in the order the enumerators are declared, from 0.
template<typename Value, std::size_t Count>
std::optional<Value> find(const std::array<QStringView, Count> &table, QStringView rawValue)
{
    for (std::size_t index = 0; index < Count; ++index) {
        if (table[index] == rawValue)
            return static_cast<Value>(index);
    }
    return std::nullopt;
}

} // namespace RawValues
