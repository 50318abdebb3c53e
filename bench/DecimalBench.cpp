// Figures for the money arithmetic that every list, total and chart runs through. Each case runs
// on an amount as the service sends it and on one with most of the digits a Decimal holds.

#include "Platform/Decimal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> amounts
        = {"-1234.50", "-9999999999999999999999999999999.99"};

Decimal parsed(std::string_view text)
{
    return Decimal::fromString(text).value();
}

std::string_view amountText(const benchmark::State &state)
{
    return amounts[static_cast<std::size_t>(state.range(0))];
}

Decimal amountOf(const benchmark::State &state)
{
    return parsed(amountText(state));
}

void parseAmount(benchmark::State &state)
{
    const std::string_view text = amountText(state);
    state.SetLabel(std::string(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(Decimal::fromString(text));
}
BENCHMARK(parseAmount)->DenseRange(0, 1);

void formatAmount(benchmark::State &state)
{
    const Decimal amount = amountOf(state);
    state.SetLabel(amount.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(amount.toStdString());
}
BENCHMARK(formatAmount)->DenseRange(0, 1);

void addAmounts(benchmark::State &state)
{
    const Decimal amount = amountOf(state);
    const Decimal fee = parsed("0.075");
    state.SetLabel(amount.toStdString() + " + 0.075");
    for (auto _ : state)
        benchmark::DoNotOptimize(amount + fee);
}
BENCHMARK(addAmounts)->DenseRange(0, 1);

void multiplyAndRound(benchmark::State &state)
{
    const Decimal amount = amountOf(state);
    const Decimal rate = parsed("1.0825");
    state.SetLabel(amount.toStdString() + " × 1.0825 to cents");
    for (auto _ : state)
        benchmark::DoNotOptimize((amount * rate).rounded(2, RoundingMode::halfEven));
}
BENCHMARK(multiplyAndRound)->DenseRange(0, 1);

// A long exchange rate takes the larger amount past 128 bits before the division.
void divideToCents(benchmark::State &state)
{
    const Decimal amount = amountOf(state);
    const Decimal rate = parsed("1.23456789012345678901");
    state.SetLabel(amount.toStdString() + " ÷ 1.23456789012345678901 to cents");
    for (auto _ : state)
        benchmark::DoNotOptimize(amount.divided(rate, 2, RoundingMode::halfEven));
}
BENCHMARK(divideToCents)->DenseRange(0, 1);

} // namespace
