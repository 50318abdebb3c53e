// What a goal update does with one optional field. Leaving a field alone and removing its value
// are different requests: the first leaves the key out, the second sends it as null.
#pragma once

#include "Platform/JsonBody.h"

#include <QAnyStringView>

#include <optional>
#include <utility>

template<typename Value> class GoalFieldChange
{
public:
    static GoalFieldChange set(Value value) { return {Kind::set, std::move(value)}; }
    static GoalFieldChange unchanged() { return {Kind::unchanged, std::nullopt}; }
    static GoalFieldChange cleared() { return {Kind::cleared, std::nullopt}; }

    // The key with the new value, the key with null, or nothing at all.
    void addBodyEntry(JsonBody &body, QAnyStringView key) const requires JsonEncodable<Value>
    {
        switch (m_kind) {
        case Kind::set:
            body.set(key, *m_value);
            break;
        case Kind::cleared:
            body.setNull(key);
            break;
        case Kind::unchanged:
            break;
        }
    }

    // Equal when the same kind of change and, for set, the same value.
    friend bool operator==(const GoalFieldChange &, const GoalFieldChange &) = default;

private:
    enum class Kind { set, unchanged, cleared };

    GoalFieldChange(Kind kind, std::optional<Value> value)
        : m_kind(kind)
        , m_value(std::move(value))
    { }

    Kind m_kind;
    // Present exactly for a set change.
    std::optional<Value> m_value;
};
