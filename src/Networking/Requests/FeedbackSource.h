// Where a feedback message was written, so the service can tell prompted feedback from feedback
// the user went looking to give.
#pragma once

#include <QString>

class FeedbackSource
{
public:
    enum Value { reviewPrompt, settings };

    constexpr FeedbackSource(Value value)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }
    // What the service receives: "review_prompt" or "settings".
    QString rawValue() const;

    friend constexpr bool operator==(FeedbackSource, FeedbackSource) = default;

private:
    Value m_value;
};
