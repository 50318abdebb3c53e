#include "Platform/SharedText.h"

namespace {

// The characters of every held empty text: raw data that is not null, so that the text is not.
constexpr char16_t emptyCharacters[] = u"";

} // namespace

SharedText::SharedText(QString text)
{
    auto *data = new Data;
    data->text = text.isNull()
            ? QString::fromRawData(reinterpret_cast<const QChar *>(emptyCharacters), 0)
            : std::move(text);
    m_data.reset(data);
}
