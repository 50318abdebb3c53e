// How long a page of transactions takes from answer bytes to models, and how much of that is the
// JSON parse itself rather than the typed reads and their coding paths: each pass times the typed
// decode, the raw parse of the same bytes that it contains, and simdjson's DOM parse of them, the
// fastest parse there is and so the physical yardstick. Timed side by side in one loop, in a
// turning order, so that the three figures share the machine's state: medians of runs apart once
// put the decode below the parse it holds.

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Merchant
{
    QString name;
    std::optional<QString> logoUrl;

    static Merchant decode(const Decoder &decoder)
    {
        return {decoder.decode<QString>("name"), decoder.decodeIfPresent<QString>("logo_url")};
    }
};

struct Transaction
{
    QString id;
    qint64 accountId;
    double amount;
    QString currency;
    QString date;
    QString description;
    std::optional<QString> note;
    std::optional<QString> categoryId;
    Merchant merchant;
    QStringList tags;
    bool pending;

    static Transaction decode(const Decoder &decoder)
    {
        return {decoder.decode<QString>("id"),
                decoder.decode<qint64>("account_id"),
                decoder.decode<double>("amount"),
                decoder.decode<QString>("currency"),
                decoder.decode<QString>("date"),
                decoder.decode<QString>("description"),
                decoder.decodeIfPresent<QString>("note"),
                decoder.decodeIfPresent<QString>("category_id"),
                decoder.decode<Merchant>("merchant"),
                decoder.decode<QStringList>("tags"),
                decoder.decode<bool>("pending")};
    }
};

struct TransactionPage
{
    QList<Transaction> results;
    int page;
    int pageSize;
    qint64 total;
    bool hasMore;

    static TransactionPage decode(const Decoder &decoder)
    {
        return {decoder.decode<QList<Transaction>>("results"), decoder.decode<int>("page"),
                decoder.decode<int>("page_size"), decoder.decode<qint64>("total"),
                decoder.decode<bool>("has_more")};
    }
};

QByteArray transactionPage(int count)
{
    QList<JsonBody> results;
    for (int i = 0; i < count; ++i) {
        JsonBody merchant;
        merchant.set("name", u"Merchant number %1 GmbH"_s.arg(i % 37));
        if (i % 3 == 0)
            merchant.set("logo_url", u"https://cdn.example/logos/%1.png"_s.arg(i % 37));
        JsonBody transaction;
        transaction.set("id", u"0b7e6f1c-3a52-4d2e-9c1f-%1"_s.arg(i, 12, 10, QChar(u'0')))
                .set("account_id", 100000 + i % 4)
                .set("amount", -(i * 7919 % 100000) / 100.0)
                .set("currency", u"EUR"_s)
                .set("date", u"2024-03-%1T12:34:56Z"_s.arg(i % 28 + 1, 2, 10, QChar(u'0')))
                .set("description", u"Card payment %1, Grocery store Hauptstraße"_s.arg(i))
                .set("merchant", merchant)
                .set("tags", QStringList {u"groceries"_s, u"household"_s}.mid(0, i % 3))
                .set("pending", i % 10 == 0)
                .setIfPresent("category_id",
                              i % 5 == 0 ? std::nullopt : std::optional(u"cat-%1"_s.arg(i % 12)));
        if (i % 4 == 0)
            transaction.set("note", u"Split with Alex – 50 %"_s);
        else
            transaction.setNull("note");
        results.append(transaction);
    }
    return JsonBody()
            .set("results", results)
            .set("page", 1)
            .set("page_size", count)
            .set("total", 4812)
            .set("has_more", true)
            .toJson();
}

// Times `work` once, in microseconds.
double microsecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count();
}

// The time reported is the typed decode's; the counters give all three per page.
void decodeTransactionPage(benchmark::State &state)
{
    const QByteArray body = transactionPage(int(state.range(0)));
    const simdjson::padded_string padded(body.constData(), std::size_t(body.size()));
    simdjson::dom::parser yardstick;
    const std::array<std::function<void()>, 3> passes = {
            [&] {
                TransactionPage page = Decoder::parse(body).value<TransactionPage>();
                benchmark::DoNotOptimize(page);
            },
            [&] { benchmark::DoNotOptimize(Decoder::parse(body).isNull()); },
            [&] {
                simdjson::dom::element document;
                if (yardstick.parse(padded).get(document) != simdjson::SUCCESS)
                    state.SkipWithError("simdjson refused the page");
                benchmark::DoNotOptimize(document);
            },
    };
    std::array<double, 3> totals {};
    std::size_t turn = 0;
    for (auto _ : state) {
        std::array<double, 3> times {};
        for (std::size_t step = 0; step < passes.size(); ++step) {
            const std::size_t pass = (turn + step) % passes.size();
            times[pass] = microsecondsOf(passes[pass]);
        }
        ++turn;
        state.SetIterationTime(times[0] / 1e6);
        for (std::size_t pass = 0; pass < passes.size(); ++pass)
            totals[pass] += times[pass];
    }
    const double iterations = double(state.iterations());
    state.counters["decode_us"] = totals[0] / iterations;
    state.counters["parse_us"] = totals[1] / iterations;
    state.counters["simdjson_us"] = totals[2] / iterations;
    state.counters["decode_over_parse"] = totals[0] / totals[1];
    state.counters["parse_over_simdjson"] = totals[1] / totals[2];
    state.counters["body_bytes"] = double(body.size());
    state.SetBytesProcessed(state.iterations() * body.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(decodeTransactionPage)
        ->Arg(200)
        ->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
