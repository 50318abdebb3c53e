/*
 * Reads the estimate without checking one member against another, so an available estimate may
 * still lack its amount.
 */
#include "Models/BorrowingCapacity.h"

#include "Platform/Decoder.h"

BorrowingCapacity BorrowingCapacity::decode(const Decoder &decoder)
{
    // Positional, in field order: neighbours such as maxAmount and monthlyBasis share a type, so a
    // swap would compile and mix up the figures.
    return {decoder.decode<bool>("available"),
            decoder.decodeIfPresent<QString>("reason"),
            decoder.decodeIfPresent<double>("maxAmount"),
            decoder.decodeIfPresent<double>("monthlyBasis"),
            decoder.decodeIfPresent<QString>("basisLabel"),
            decoder.decodeIfPresent<double>("factorRate"),
            decoder.decodeIfPresent<double>("feeAmount"),
            decoder.decodeIfPresent<QString>("repaymentDesc"),
            decoder.decodeIfPresent<double>("dailyRepayment"),
            decoder.decodeIfPresent<QString>("confidence"),
            decoder.decode<bool>("isMerchant")};
}
