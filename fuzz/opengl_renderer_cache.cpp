// The OpenGL renderer kept in the cache folder between launches: what the probe process printed,
// and the file the next launch reads back, which another program of the user, a full disk or an
// older build may have left in any state.
//
// Input: the first byte picks the reader, the rest is its input: a probe's output, or the cache
// file's contents. A renderer read from either is one line, and kept for the stack it was found
// on, it reads back as itself; it names no other stack.
#include "FuzzCheck.h"

#include "App/OpenGLRendererProbe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace {

// As GraphicsStack::identity() makes them: the hex of a SHA-256.
const QByteArray stack = QByteArray(64, 'a');
const QByteArray otherStack = QByteArray(64, 'b');

void keepAndReadBack(const std::optional<QString> &renderer)
{
    if (!renderer)
        return;
    FUZZ_CHECK(!renderer->contains(u'\n'));
    const QByteArray record = OpenGLRendererProbe::record(stack, *renderer);
    FUZZ_CHECK(OpenGLRendererProbe::rendererInRecord(record, stack) == renderer);
    FUZZ_CHECK(OpenGLRendererProbe::rendererInRecord(record, otherStack) == std::nullopt);
}

void readAnswer(const QByteArray &input)
{
    keepAndReadBack(OpenGLRendererProbe::rendererInAnswer(input));
}

void readRecord(const QByteArray &input)
{
    keepAndReadBack(OpenGLRendererProbe::rendererInRecord(input, stack));
}

using FuzzCheck::Reader;

// Seeds name their reader by its position: new readers go at the end.
constexpr std::array<Reader, 2> readers {&readAnswer, &readRecord};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzCheck::readWithChosenReader(readers, data, size);
}
