// How a bank connection's status reads wherever a connection is shown.
#pragma once

#include "Models/BankConnectionStatus.h"

#include <QString>

QString bankConnectionStatusTitle(BankConnectionStatus status);
