// How the service matched a pay against the deposits that reached the bank.
#pragma once

enum class TaxPayStatus {
    matched,
    notSeen,
    // Also every status the service may add later.
    noBankData,
};
