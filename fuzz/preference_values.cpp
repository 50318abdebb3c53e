// Stored preference values: a row of a preferences store as PreferenceValue reads it, where another
// program of the user, or an older or newer build, may have written anything.
//
// Input: the first byte picks the type name of the row, the rest is its bytes. A row that reads
// holds a value the store can write again, as a row of the same type that reads back as the same
// value: whatever is read can be kept.
#include "FuzzCheck.h"

#include "Platform/PreferenceValue.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// The names the store writes, and one it never does.
constexpr std::array<const char *, 9> typeNames {"bool", "integer", "double",     "text",   "data",
                                                 "date", "array",   "dictionary", "unknown"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView type(typeNames[data[0] % typeNames.size()]);
    const QByteArray row(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    const std::optional<QVariant> value = PreferenceValue::read(type, row);
    if (!value)
        return 0;
    const std::optional<PreferenceValue::Stored> written = PreferenceValue::stored(*value);
    FUZZ_CHECK(written.has_value());
    FUZZ_CHECK(QByteArrayView(written->type.data(), written->type.size()) == type);
    // Compared as rows, since a value may hold a NaN, which equals nothing.
    const std::optional<QVariant> reread = PreferenceValue::read(written->type, written->encoded);
    FUZZ_CHECK(reread.has_value());
    const std::optional<PreferenceValue::Stored> rewritten = PreferenceValue::stored(*reread);
    FUZZ_CHECK(rewritten && rewritten->encoded == written->encoded);
    // The value the store keeps for the row is the one it reads back.
    const std::optional<PreferenceValue::Stored> kept = PreferenceValue::stored(written->value);
    FUZZ_CHECK(kept && kept->encoded == written->encoded);
    return 0;
}
