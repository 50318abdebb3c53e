// The JSON object that a failed answer carries, read leniently: a body that is not a JSON object
// gives no ErrorBody at all, and a member of an unexpected type reads as absent. Answers to a
// failure are the service's to shape, and a surprise in them must never hide the failure itself.
#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

class ErrorBody
{
public:
    // None for an empty body, a body that is not JSON in strict UTF-8, or JSON that is not an
    // object.
    static std::optional<ErrorBody> parse(const QByteArray &body);

    // The top-level keys, in the order of their UTF-8 bytes.
    QStringList keys() const;
    // The member when it is a JSON string.
    std::optional<QString> text(QAnyStringView key) const;
    // The member when it is a JSON array whose elements are all strings (possibly none).
    std::optional<QStringList> textList(QAnyStringView key) const;
    // The member when it is a JSON number with a whole value that fits 64 bits: 5 and 5.0, not
    // 5.5.
    std::optional<qint64> wholeNumber(QAnyStringView key) const;

private:
    explicit ErrorBody(std::shared_ptr<const nlohmann::json> object);

    const nlohmann::json *member(QAnyStringView key) const;

    std::shared_ptr<const nlohmann::json> m_object;
};
