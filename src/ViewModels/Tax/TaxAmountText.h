// The amounts of the tax estimates as the screens show them: a decimal text from the service,
// read whole in the C locale (0 when it does not read), in the display currency of the moment and
// the chosen language.
#pragma once

#include <QString>

QString taxAmountText(const QString &decimalText);
