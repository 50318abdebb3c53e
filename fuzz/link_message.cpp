// The single-instance channel: LinkMessageReader over the bytes any program of the user may write
// to the running instance, and the strict reading of each link it carries.
//
// Input: the first byte says where the message is cut into two pieces, the rest is the message.
// Read in two pieces or in one, or a byte at a time, a message reads the same. A complete message
// holds at most the cap of links, each printable ASCII within the size cap, and is exactly their
// lines and an empty one; more bytes after it change nothing. A link the application takes reads
// back as the same link from its own text.
#include "FuzzCheck.h"

#include "Platform/LinkMessageReader.h"
#include "Platform/SingleInstance.h"

#include <QUrl>

#include <array>
#include <cstdint>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Outcome
{
    LinkMessageReader::State state;
    QStringList links;
    QString refusal;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

template<typename Pieces> Outcome readInPieces(const Pieces &pieces)
{
    LinkMessageReader reader;
    for (const QByteArrayView piece : pieces)
        reader.read(piece);
    return {reader.state(), reader.links(), reader.refusal()};
}

const SingleInstance &instance()
{
    static const auto running = std::make_unique<SingleInstance>(
            u"/nonexistent/fuzz.links"_s, QSet<QString> {u"lumbry"_s, u"https"_s},
            [](const QUrl &) {});
    return *running;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView message(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype cut = qsizetype(data[0]) % (message.size() + 1);

    const Outcome whole = readInPieces(std::array {message});
    FUZZ_CHECK(readInPieces(std::array {message.first(cut), message.sliced(cut)}) == whole);
    QList<QByteArrayView> bytes;
    for (qsizetype index = 0; index < message.size(); ++index)
        bytes.append(message.sliced(index, 1));
    FUZZ_CHECK(readInPieces(bytes) == whole);

    switch (whole.state) {
    case LinkMessageReader::State::reading:
        FUZZ_CHECK(!message.contains("\n\n") && !message.startsWith('\n'));
        return 0;
    case LinkMessageReader::State::refused:
        FUZZ_CHECK(!whole.refusal.isEmpty() && whole.links.isEmpty());
        return 0;
    case LinkMessageReader::State::complete:
        break;
    }
    FUZZ_CHECK(whole.links.size() <= LinkMessageReader::maxLinks);
    QByteArray lines;
    for (const QString &link : whole.links) {
        const QByteArray text = link.toLatin1();
        FUZZ_CHECK(!text.isEmpty() && text.size() <= LinkMessageReader::maxLinkBytes);
        FUZZ_CHECK(LinkMessageReader::isPrintableAscii(text));
        lines += text + '\n';
        if (const auto accepted = instance().acceptedLink(link)) {
            const QString written = accepted->toString(QUrl::FullyEncoded);
            FUZZ_CHECK(instance().acceptedLink(written) == accepted);
        }
    }
    lines += '\n';
    FUZZ_CHECK(message.startsWith(lines));
    return 0;
}
