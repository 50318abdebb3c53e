// The JSON body of a request, built member by member.
#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

class JsonBody;

namespace JsonBodyDetail {

template<typename T>
concept Scalar = std::integral<T> || std::same_as<T, double> || std::same_as<
        T, QString> || std::same_as<T, JsonBody>;

template<typename T>
concept List
        = (std::same_as<T, QList<typename T::value_type>> || std::same_as<T, std::vector<typename T::value_type>>)&&Scalar<
                typename T::value_type>;

} // namespace JsonBodyDetail

// What a member of a body can be: bool, an integer, double, QString, a nested JsonBody, or a
// QList or std::vector of one of those.
template<typename T>
concept JsonEncodable = JsonBodyDetail::Scalar<T> || JsonBodyDetail::List<T>;

// An object unless made with array(). The text is compact UTF-8; numbers are written the same way
// in every locale, and a double is written with the fewest digits that read back as the same value.
class JsonBody
{
public:
    // An empty object, "{}".
    JsonBody();
    // A body whose top level is an array of the elements.
    template<JsonBodyDetail::List List> static JsonBody array(const List &elements)
    {
        return encoded(elements);
    }

    JsonBody(const JsonBody &other);
    JsonBody(JsonBody &&other) noexcept;
    JsonBody &operator=(const JsonBody &other);
    JsonBody &operator=(JsonBody &&other) noexcept;
    ~JsonBody();

    // Sets a member of an object body, replacing one with the same key. JSON has no NaN or
    // infinity: a double that is not finite throws std::invalid_argument instead of being sent as
    // something else.
    template<JsonEncodable T> JsonBody &set(QAnyStringView key, const T &value)
    {
        insert(key, encoded(value));
        return *this;
    }
    // Sets the member only when there is a value: an absent value leaves the key out.
    template<JsonEncodable T>
    JsonBody &setIfPresent(QAnyStringView key, const std::optional<T> &value)
    {
        if (value)
            set(key, *value);
        return *this;
    }
    // Sends the member as JSON null, which the service reads as "clear this", unlike an absent key.
    JsonBody &setNull(QAnyStringView key);

    bool isEmpty() const;
    QByteArray toJson() const;

private:
    explicit JsonBody(std::unique_ptr<nlohmann::json> json);

    template<typename T> static JsonBody encoded(const T &value);
    static JsonBody fromBool(bool value);
    static JsonBody fromInteger(qint64 value);
    static JsonBody fromUnsigned(quint64 value);
    static JsonBody fromDouble(double value);
    static JsonBody fromString(const QString &value);
    static JsonBody emptyArray();
    void append(JsonBody element);
    void insert(QAnyStringView key, JsonBody value);

    std::unique_ptr<nlohmann::json> m_json;
};

template<typename T> JsonBody JsonBody::encoded(const T &value)
{
    if constexpr (std::same_as<T, JsonBody>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return fromBool(value);
    } else if constexpr (std::signed_integral<T>) {
        return fromInteger(value);
    } else if constexpr (std::unsigned_integral<T>) {
        return fromUnsigned(value);
    } else if constexpr (std::same_as<T, double>) {
        return fromDouble(value);
    } else if constexpr (std::same_as<T, QString>) {
        return fromString(value);
    } else {
        JsonBody list = emptyArray();
        for (const typename T::value_type &element : value)
            list.append(encoded(element));
        return list;
    }
}
