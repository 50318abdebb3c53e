// Decode tables for models that have no equality of their own (read-only snapshots). Every row
// starts from the same complete answer, changes it with a JSON Patch (RFC 6902), which reaches
// members at any depth, and either checks the decoded value or expects a DecodeCase::Failure.
// Starting from one complete answer keeps each row about the one rule it breaks.
#pragma once

#include "Models/DecodeCase.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

namespace PatchedDecodeCase {

template<typename T> using Check = std::function<void(const T &)>;

template<typename T> struct Row
{
    const char *name;
    // A JSON Patch document applied to the complete answer; "[]" leaves it as it is.
    std::string patch;
    std::variant<Check<T>, DecodeCase::Failure> expected;
};

template<typename T> void expectRow(const nlohmann::json &completeAnswer, const Row<T> &row)
{
    SCOPED_TRACE(row.name);
    const nlohmann::json answer = completeAnswer.patch(nlohmann::json::parse(row.patch));
    try {
        const T value = Decoder::parse(QByteArray::fromStdString(answer.dump())).value<T>();
        if (const auto *failure = std::get_if<DecodeCase::Failure>(&row.expected))
            ADD_FAILURE() << "decoded, but should fail at " << failure->path.toStdString();
        else
            std::get<Check<T>>(row.expected)(value);
    } catch (const DecodingError &error) {
        if (const auto *failure = std::get_if<DecodeCase::Failure>(&row.expected)) {
            EXPECT_EQ(error.kind(), failure->kind) << error.what();
            EXPECT_EQ(DecodeCase::faultPath(error), failure->path);
        } else {
            ADD_FAILURE() << error.what();
        }
    }
}

template<typename T, std::size_t Count>
void expectRows(const nlohmann::json &completeAnswer, const Row<T> (&rows)[Count])
{
    for (const Row<T> &row : rows)
        expectRow(completeAnswer, row);
}

} // namespace PatchedDecodeCase
