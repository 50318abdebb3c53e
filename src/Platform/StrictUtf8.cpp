#include "Platform/StrictUtf8.h"

#include <QStringDecoder>

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Stateless: a decoder that keeps state would wait for the rest of an unfinished sequence.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}
