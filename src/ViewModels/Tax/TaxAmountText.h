// The amounts of the tax estimates as the screens show them: a decimal text from the service,
// read whole in the C locale (0 when it does not read), in the chosen language and in
// `currency`, the display currency of the moment when none is given. An estimate's amounts are
// in its jurisdiction's currency, as the pays are, which is not always the display currency.
#pragma once

#include <QString>

#include <optional>

QString taxAmountText(const QString &decimalText,
                      const std::optional<QString> &currency = std::nullopt);
