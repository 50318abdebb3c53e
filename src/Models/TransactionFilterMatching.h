// Filtering transactions already on the device with the filters the service is asked with.
#pragma once

#include "Networking/Requests/TransactionFilters.h"

class QTimeZone;
struct Transaction;

// Whether the transaction passes every filter, tested on the device: the search in the
// merchant name or else the description, ignoring case; the exact type for a direction;
// the category's raw value; the tag's id, though a transaction without any tag list passes;
// the days of the dates, both included, where `timeZone` begins them (a date text that does
// not read fails); and the original amount when there is one, else the amount, between the
// bounds that read, both included (an amount that does not read passes only unbounded).
bool transactionPasses(const TransactionFilters &filters, const Transaction &transaction,
                       const QTimeZone &timeZone);
