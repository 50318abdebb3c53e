// The sentence that ends every load-failure message, pointing at the Refresh command.
#pragma once

#include <QString>

// In the language chosen at the moment of the call; messages already built keep theirs.
QString retryHint();
