/*
 * Each body owns one nlohmann value behind a pointer, so users of the header need only the
 * library's forward declarations. The header's templates turn each C++ value into a small body
 * through one of the from functions, and insert() or append() then moves that value into its
 * parent. A nested body is deep-copied on the way, so changing the original later leaves the
 * parent as it was.
 */
#include "Platform/JsonBody.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

JsonBody::JsonBody()
    : m_json(std::make_unique<nlohmann::json>(nlohmann::json::object()))
{ }

JsonBody::JsonBody(std::unique_ptr<nlohmann::json> json)
    : m_json(std::move(json))
{ }

JsonBody::JsonBody(const JsonBody &other)
    : m_json(std::make_unique<nlohmann::json>(*other.m_json))
{ }

JsonBody::JsonBody(JsonBody &&other) noexcept = default;

// Writes through both pointers, so both bodies must still own a value. A move leaves its source
// without one, and only a move assignment gives it one again.
JsonBody &JsonBody::operator=(const JsonBody &other)
{
    *m_json = *other.m_json;
    return *this;
}

JsonBody &JsonBody::operator=(JsonBody &&other) noexcept = default;

JsonBody::~JsonBody() = default;

JsonBody &JsonBody::setNull(QAnyStringView key)
{
    insert(key, JsonBody(std::make_unique<nlohmann::json>(nullptr)));
    return *this;
}

bool JsonBody::isEmpty() const
{
    // nlohmann counts null and an object or array without elements as empty; a number, a bool or a
    // string does not, even a string of no characters.
    return m_json->empty();
}

QByteArray JsonBody::toJson() const
{
    // Members come out sorted by key, not in the order they were set, because nlohmann's default
    // object is a std::map.
    return QByteArray::fromStdString(m_json->dump());
}

JsonBody JsonBody::fromBool(bool value)
{
    return JsonBody(std::make_unique<nlohmann::json>(value));
}

JsonBody JsonBody::fromInteger(qint64 value)
{
    return JsonBody(std::make_unique<nlohmann::json>(std::int64_t(value)));
}

// Kept apart from fromInteger() because a value from 2^63 up would turn negative as a signed
// integer.
JsonBody JsonBody::fromUnsigned(quint64 value)
{
    return JsonBody(std::make_unique<nlohmann::json>(std::uint64_t(value)));
}

JsonBody JsonBody::fromDouble(double value)
{
    // The JSON writer would turn these into null, and the service would read "clear this".
    if (!std::isfinite(value))
        throw std::invalid_argument("JsonBody: JSON cannot carry NaN or infinity");
    return JsonBody(std::make_unique<nlohmann::json>(value));
}

JsonBody JsonBody::fromString(const QString &value)
{
    return JsonBody(std::make_unique<nlohmann::json>(value.toStdString()));
}

JsonBody JsonBody::emptyArray()
{
    return JsonBody(std::make_unique<nlohmann::json>(nlohmann::json::array()));
}

void JsonBody::append(JsonBody element)
{
    m_json->push_back(std::move(*element.m_json));
}

// operator[] creates a missing key and returns an existing one, so one assignment both adds and
// replaces.
void JsonBody::insert(QAnyStringView key, JsonBody value)
{
    Q_ASSERT_X(m_json->is_object(), "JsonBody::set", "only an object body has members");
    (*m_json)[key.toString().toStdString()] = std::move(*value.m_json);
}
