// A text that may be absent, held in the room of one QString. std::optional<QString> adds a flag
// that pads it to 32 bytes, and a long history holds a dozen such texts in every transaction.
// Absent is the null QString; a present text is never null (a null one given is held as the empty
// text), so that absent and empty stay apart as they do in std::optional, and the two compare as
// std::optional<QString> does.
#pragma once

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
        : m_text(present(QString(std::forward<Text>(text))))
    { }
    OptionalText(const std::optional<QString> &text)
        : m_text(text ? present(*text) : QString())
    { }

    bool has_value() const { return !m_text.isNull(); }
    explicit operator bool() const { return has_value(); }
    // Only a present text may be read.
    const QString &operator*() const { return m_text; }
    const QString *operator->() const { return &m_text; }
    // Throws std::bad_optional_access when absent.
    const QString &value() const;
    QString value_or(const QString &absent) const { return has_value() ? m_text : absent; }
    void reset() { m_text = QString(); }

    operator std::optional<QString>() const
    {
        return has_value() ? std::optional(m_text) : std::nullopt;
    }

    friend bool operator==(const OptionalText &left, const OptionalText &right)
    {
        return left.has_value() == right.has_value() && left.m_text == right.m_text;
    }

private:
    static QString present(QString text);

    QString m_text;
};

static_assert(sizeof(OptionalText) == sizeof(QString));
