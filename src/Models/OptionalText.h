// A text that may be absent, held in the room of one pointer (a SharedText). std::optional<QString>
// takes 32 bytes, and a long history holds a dozen such texts in every transaction, most of them
// the same few texts that the decoder shares. Absent holds no text; a present text is never null
// (a null one given is held as the empty text), so that absent and empty stay apart as they do in
// std::optional, and the two compare as std::optional<QString> does.
#pragma once

#include "Platform/SharedText.h"

#include <QString>

#include <concepts>
#include <optional>
#include <utility>

class OptionalText
{
public:
    OptionalText() = default;
    OptionalText(std::nullopt_t) { }
    template<std::convertible_to<QString> Text>
    OptionalText(Text &&text)
        : m_text(QString(std::forward<Text>(text)))
    { }
    OptionalText(const std::optional<QString> &text)
        : m_text(text ? SharedText(*text) : SharedText())
    { }
    // Shares the text it holds, if any, without a copy; holding none is absent.
    OptionalText(SharedText text)
        : m_text(std::move(text))
    { }

    bool has_value() const { return m_text.holdsText(); }
    explicit operator bool() const { return has_value(); }
    // Only a present text may be read.
    const QString &operator*() const { return m_text.text(); }
    const QString *operator->() const { return &m_text.text(); }
    // Throws std::bad_optional_access when absent.
    const QString &value() const;
    QString value_or(const QString &absent) const { return has_value() ? m_text.text() : absent; }
    void reset() { m_text = SharedText(); }

    operator std::optional<QString>() const
    {
        return has_value() ? std::optional(m_text.text()) : std::nullopt;
    }

    friend bool operator==(const OptionalText &, const OptionalText &) = default;

private:
    SharedText m_text;
};

static_assert(sizeof(OptionalText) == sizeof(void *));
