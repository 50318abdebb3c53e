#include "Models/OptionalText.h"

namespace {

// The characters of every present empty text: raw data that is not null, so that the text is not.
constexpr char16_t emptyCharacters[] = u"";

} // namespace

const QString &OptionalText::value() const
{
    if (!has_value())
        throw std::bad_optional_access();
    return m_text;
}

QString OptionalText::present(QString text)
{
    if (!text.isNull())
        return text;
    return QString::fromRawData(reinterpret_cast<const QChar *>(emptyCharacters), 0);
}
