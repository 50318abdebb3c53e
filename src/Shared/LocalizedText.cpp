#include "Shared/LocalizedText.h"

#include <utility>

LocalizedText::LocalizedText(std::function<QString()> write)
    : m_write(std::make_shared<const std::function<QString()>>(std::move(write)))
{ }

QString LocalizedText::text() const
{
    return (*m_write)();
}
