// One earlier message of an assistant chat as the service reads it back: who wrote it and what it
// said. The message's own identity stays in the application.
#pragma once

#include "Platform/JsonBody.h"

#include <QString>

struct AssistantHistoryEntry
{
    // "user" or "assistant".
    QString role;
    QString content;

    // {"role", "content"}, both texts as given.
    JsonBody parameters() const;

    friend bool operator==(const AssistantHistoryEntry &, const AssistantHistoryEntry &) = default;
};
