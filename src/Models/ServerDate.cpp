#include "Models/ServerDate.h"

#include "Platform/WireDate.h"

#include <QRegularExpression>
#include <QString>
#include <QTime>

using namespace Qt::StringLiterals;

std::optional<QDateTime> parseServerDate(QStringView text)
{
    if (const auto moment = WireDate::parseDateTime(text))
        return moment;
    static const QRegularExpression fraction(u"\\.\\d+"_s);
    const QString withoutFractions = text.toString().remove(fraction);
    if (withoutFractions != text) {
        if (const auto moment = WireDate::parseDateTime(withoutFractions))
            return moment;
    }
    if (const auto day = WireDate::parseDate(text))
        return QDateTime(*day, QTime(0, 0), Qt::UTC);
    return std::nullopt;
}
