/*
 * Parses a body once and answers typed questions about its top-level members. parse lets only a
 * JSON object through; text, textList and wholeNumber find their key with member and check the
 * type before they read. The parsed document is const and held by a shared pointer, so copies of
 * an ErrorBody share it.
 */
#include "Networking/ErrorBody.h"

#include "Platform/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

std::optional<ErrorBody> ErrorBody::parse(const QByteArray &body)
{
    auto json = std::make_shared<const nlohmann::json>(JsonText::parse(body));
    if (!json->is_object())
        return std::nullopt;
    return ErrorBody(std::move(json));
}

ErrorBody::ErrorBody(std::shared_ptr<const nlohmann::json> object)
    : m_object(std::move(object))
{ }

QStringList ErrorBody::keys() const
{
    QStringList keys;
    keys.reserve(qsizetype(m_object->size()));
    for (const auto &[key, value] : m_object->items())
        keys.append(QString::fromStdString(key));
    return keys;
}

std::optional<QString> ErrorBody::text(QAnyStringView key) const
{
    const nlohmann::json *value = member(key);
    if (!value || !value->is_string())
        return std::nullopt;
    // get_ref throws for any other type, so the check above must come first.
    return QString::fromStdString(value->get_ref<const std::string &>());
}

std::optional<QStringList> ErrorBody::textList(QAnyStringView key) const
{
    const nlohmann::json *value = member(key);
    if (!value || !value->is_array())
        return std::nullopt;
    QStringList texts;
    texts.reserve(qsizetype(value->size()));
    for (const nlohmann::json &element : *value) {
        // One wrong element drops the whole list: ["a", 1] gives none, not ["a"].
        if (!element.is_string())
            return std::nullopt;
        texts.append(QString::fromStdString(element.get_ref<const std::string &>()));
    }
    return texts;
}

std::optional<qint64> ErrorBody::wholeNumber(QAnyStringView key) const
{
    const nlohmann::json *value = member(key);
    if (!value)
        return std::nullopt;
    // This test comes before is_number_integer, which is true for unsigned numbers as well:
    // 9223372036854775808 would pass there and not fit a qint64.
    if (value->is_number_unsigned()) {
        const auto number = value->get<quint64>();
        if (number > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(number);
    }
    if (value->is_number_integer())
        return value->get<qint64>();
    if (value->is_number_float()) {
        // Whole doubles from -2^63 up to, not including, 2^63 fit; 2^63 itself is exact as a
        // double, so the comparison is too.
        constexpr double limit = 9223372036854775808.0;
        const double number = value->get<double>();
        // The tests precede the cast because converting a double that does not fit is undefined
        // behaviour. trunc stops 5.5, the limit stops 1e19.
        if (std::trunc(number) != number || number < -limit || number >= limit)
            return std::nullopt;
        return qint64(number);
    }
    return std::nullopt;
}

// The pointer leads into m_object, so it is good only while that document is held; null means no
// such key.
const nlohmann::json *ErrorBody::member(QAnyStringView key) const
{
    const auto found = m_object->find(key.toString().toStdString());
    return found == m_object->end() ? nullptr : &*found;
}
