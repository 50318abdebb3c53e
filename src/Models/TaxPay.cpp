/*
 * Reads one pay and evens out what the service may leave open: a missing employer or reason list
 * becomes empty, an empty answer becomes none, and an unfamiliar status becomes noBankData.
 */
#include "Models/TaxPay.h"

#include "Platform/Decoder.h"

using namespace Qt::StringLiterals;

namespace {

// A missing status compares unequal to both texts, so it ends as noBankData just like an unknown
// one.
TaxPayStatus statusFromWire(const std::optional<QString> &text)
{
    if (text == u"matched"_s)
        return TaxPayStatus::matched;
    if (text == u"not_seen"_s)
        return TaxPayStatus::notSeen;
    return TaxPayStatus::noBankData;
}

} // namespace

TaxPay TaxPay::decode(const Decoder &decoder)
{
    // Read ahead of the other fields because "" has to become none; otherwise code that only tests
    // for a value would take it for an answer.
    auto answer = decoder.decodeIfPresent<QString>("notSeenAnswer");
    if (answer && answer->isEmpty())
        answer.reset();
    return {.id = decoder.decode<QString>("id"),
            .employer = decoder.decodeIfPresent<QString>("employer").value_or(QString()),
            .payDate = decoder.decode<QString>("payDate"),
            .earned = decoder.decode<QString>("earned"),
            .currency = decoder.decode<QString>("currency"),
            .status = statusFromWire(decoder.decodeIfPresent<QString>("status")),
            .reachedYourBank = decoder.decodeIfPresent<QString>("reachedYourBank"),
            .leftToExplain = decoder.decodeIfPresent<QString>("leftToExplain"),
            .deposit = decoder.decodeIfPresent<TaxPayDeposit>("deposit"),
            .reasons = decoder.decodeIfPresent<QStringList>("reasons").value_or(QStringList()),
            .notSeenAnswer = std::move(answer),
            .question = decoder.decodeIfPresent<TaxPayQuestion>("question")};
}
