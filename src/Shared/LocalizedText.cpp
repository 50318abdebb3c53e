#include "Shared/LocalizedText.h"

#include <utility>

LocalizedText::LocalizedText(std::function<QString()> write)
    : m_write(std::make_shared<const std::function<QString()>>(std::move(write)))
{ }

LocalizedText LocalizedText::fixed(const QString &text)
{
    return LocalizedText([text] { return text; });
}

QString LocalizedText::text() const
{
    return (*m_write)();
}
