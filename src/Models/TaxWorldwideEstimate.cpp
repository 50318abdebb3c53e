/*
 * Reads the worldwide-income estimate as the service computed it; nothing is calculated or
 * cross-checked here, and the amounts stay text.
 */
#include "Models/TaxWorldwideEstimate.h"

#include "Platform/Decoder.h"

TaxWorldwideEstimate TaxWorldwideEstimate::decode(const Decoder &decoder)
{
    // Every key is required, so there is no partial estimate. All fields are strings, so a key
    // read into the wrong field would still compile; the initializers must keep the order in which
    // the header declares the fields.
    return {.fyStart = decoder.decode<QString>("fyStart"),
            .fyEnd = decoder.decode<QString>("fyEnd"),
            .homeIncome = decoder.decode<QString>("homeIncome"),
            .usIncome = decoder.decode<QString>("usIncome"),
            .worldwideIncome = decoder.decode<QString>("worldwideIncome"),
            .exclusion = decoder.decode<QString>("exclusion"),
            .usTax = decoder.decode<QString>("usTax"),
            .homeTaxPaid = decoder.decode<QString>("homeTaxPaid"),
            .homeTaxSource = decoder.decode<QString>("homeTaxSource"),
            .foreignTaxCredit = decoder.decode<QString>("foreignTaxCredit"),
            .usTaxAfterCredit = decoder.decode<QString>("usTaxAfterCredit"),
            .disclaimer = decoder.decode<QString>("disclaimer")};
}
