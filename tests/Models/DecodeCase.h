// The rows of a model's decode table: a JSON text and either the value it decodes to or how and
// where its decoding fails.
#pragma once

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "TestSupport/QtPrinters.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <variant>

namespace DecodeCase {

struct Failure
{
    DecodingError::Kind kind;
    // The coding path as DecodingError::pathText() writes it, followed by the missing key for
    // keyNotFound, so that it always names the value at fault ("user.lastName").
    QString path;
};

template<typename T> using Expectation = std::variant<T, Failure>;

template<typename T> struct Row
{
    const char *name;
    QByteArray json;
    Expectation<T> expected;
};

inline QString faultPath(const DecodingError &error)
{
    if (error.missingKey().isEmpty())
        return error.pathText();
    if (error.codingPath().isEmpty())
        return error.missingKey();
    return error.pathText() + u'.' + error.missingKey();
}

template<typename T> void expectRow(const Row<T> &row)
{
    SCOPED_TRACE(row.name);
    try {
        const Decoder decoder = Decoder::parse(row.json);
        const T value = decoder.value<T>();
        if (const auto *failure = std::get_if<Failure>(&row.expected))
            ADD_FAILURE() << "decoded, but should fail at " << failure->path.toStdString();
        else
            EXPECT_TRUE(value == std::get<T>(row.expected)) << "decoded to another value";
    } catch (const DecodingError &error) {
        if (const auto *failure = std::get_if<Failure>(&row.expected)) {
            EXPECT_EQ(error.kind(), failure->kind) << error.what();
            EXPECT_EQ(faultPath(error), failure->path);
        } else {
            ADD_FAILURE() << error.what();
        }
    }
}

template<typename T, std::size_t Count> void expectRows(const Row<T> (&rows)[Count])
{
    for (const Row<T> &row : rows)
        expectRow(row);
}

// The JSON text of `object` without `key`, or with `key` set to `value`: the rows of a table
// differ from a complete answer in one member, and say which.
inline QByteArray without(nlohmann::json object, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        object.erase(key);
    return QByteArray::fromStdString(object.dump());
}

inline QByteArray with(nlohmann::json object, const char *key, const nlohmann::json &value)
{
    object[key] = value;
    return QByteArray::fromStdString(object.dump());
}

inline QByteArray text(const nlohmann::json &object)
{
    return QByteArray::fromStdString(object.dump());
}

} // namespace DecodeCase
