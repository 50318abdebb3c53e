// The answer to posting a bank's consent callback. The connection flow decodes it only to know
// the post was taken, and learns the outcome by polling the connection list.
#pragma once

#include "Models/BankConnection.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct BankCallbackResponse
{
    bool success = false;
    std::optional<BankConnection> connection;
    std::optional<QString> message;
    std::optional<QString> detail;
    std::optional<QList<BankConnection>> connections;

    // "success" is required; the others may be absent or null.
    static BankCallbackResponse decode(const Decoder &decoder);
};
