// A text of the application's own kept as the way to write it, not as written: text() writes it in
// the language chosen at the moment of the call, so a message already on screen (a failure's
// banner) reads in the new language after a switch instead of keeping the first one.
//
// Copies share the way of writing and compare equal; texts made apart never do, even when they
// read alike, so the same failure met again is still news to whoever watches it.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class LocalizedText
{
public:
    // `write` calls AppLanguage::localized() itself, with the literal English text, so that the
    // catalogue's extraction finds the text where it is used.
    explicit LocalizedText(std::function<QString()> write);
    // A text worded already, by the service or the user: the same in every language.
    static LocalizedText fixed(const QString &text);
    // A failure, kept as it was thrown and worded by `describe` when shown.
    static LocalizedText describing(std::exception_ptr failure,
                                    QString (*describe)(const std::exception &));

    QString text() const;

    friend bool operator==(const LocalizedText &a, const LocalizedText &b)
    {
        return a.m_write == b.m_write;
    }

private:
    std::shared_ptr<const std::function<QString()>> m_write;
};
