// The assistant's answer to one question, with what it cost.
#pragma once

#include <QString>

class Decoder;

struct AssistantReply
{
    // Shown as the assistant's message.
    QString reply;
    qint64 coinsSpent = 0;
    // The user's balance after paying for this answer.
    qint64 coinBalance = 0;

    // Every key is required: a reply without its price or balance is no reply, never one that
    // costs or leaves 0 coins.
    static AssistantReply decode(const Decoder &decoder);

    friend bool operator==(const AssistantReply &, const AssistantReply &) = default;
};
