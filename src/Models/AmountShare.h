// How far an amount has come towards another, for progress bars fed with the service's decimal
// texts.
#pragma once

#include <QStringView>

// `part` over `whole`, capped at 1 but not floored: an overdrawn part gives a negative share.
// Both texts are read as money (WireMoney), so neither is ever infinite or not a number. A `whole`
// that does not read, or is not above zero, gives 0; a `part` that does not read counts as 0.
double amountShare(QStringView part, QStringView whole);
