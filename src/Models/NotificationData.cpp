#include "Models/NotificationData.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"

using namespace Qt::StringLiterals;

namespace {

// A budget named otherwise than by a text or a whole number leads to the budgets section alone:
// the notification is still listed and still opens where it leads.
std::optional<QString> budgetIdIn(const Decoder &data)
{
    if (!data.contains("budgetId"))
        return std::nullopt;
    const Decoder value = data.nested("budgetId");
    std::optional<QString> id;
    try {
        id = value.value<std::optional<QString>>();
    } catch (const DecodingError &) {
        try {
            if (const auto number = value.value<std::optional<qint64>>())
                id = QString::number(*number);
        } catch (const DecodingError &) {
            // Neither a text nor a whole number.
        }
    }
    return id && !id->isEmpty() ? id : std::nullopt;
}

} // namespace

NotificationData NotificationData::decode(const Decoder &decoder)
{
    NotificationData data {decoder.decodeIfPresent<QString>("route")};
    if (data.route == u"budgets"_s)
        data.budgetId = budgetIdIn(decoder);
    return data;
}
