/*
 * Walks a parsed JSON document without copying it and turns its values into typed results, or into
 * a DecodingError that carries the coding path. parse() owns the document through a shared
 * pointer; every Decoder derived from it holds that pointer, a raw pointer to one value inside the
 * document, and a chain of path nodes. The templates in the header look members up through
 * findMember() or requiredMember(), then hand the value and its step to the read functions here. A
 * step joins the chain only when child() makes a new Decoder, and pathTo() turns the chain into a
 * list when one is asked for.
 */
#include "Platform/Decoder.h"

#include "Platform/JsonText.h"
#include "Platform/TextPool.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

// The coding path is a chain shared by every Decoder below it, so taking a nested value costs one
// small allocation and no copy of the path; reads of leaf members allocate none.
struct Decoder::PathNode
{
    // Null for the first step below the root. Nodes are const, so sibling values can share one
    // parent chain.
    std::shared_ptr<const PathNode> parent;
    // A key step points at a string inside the document, so a node must not outlive it; the
    // Decoder holding the chain also holds m_document.
    Step step;
};

namespace {

const QString objectTypeName = u"Dictionary<String, Any>"_s;

// Looks the key up without a copy when it is already UTF-8, as a plain "literal" key is.
template<typename Function> auto withUtf8(QAnyStringView text, Function &&function)
{
    // The key bytes may live in a temporary that dies when this returns, so the function must not
    // return anything that refers to them.
    return text.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View,
                                     QStringView> || std::is_same_v<View, QLatin1StringView>) {
            const QByteArray utf8 = view.toString().toUtf8();
            return function(std::string_view(utf8.constData(), size_t(utf8.size())));
        } else {
            return function(std::string_view(view.data(), size_t(view.size())));
        }
    });
}

DecodingError wrongType(const nlohmann::json &value, const QString &expectedType,
                        const QList<CodingKey> &path)
{
    // read() rejects null before it gets this far, but a Decoder from parse() or nested() may
    // itself stand on null, and asking that one for members ends here.
    if (value.is_null())
        return DecodingError::valueNotFound(expectedType, path);
    return DecodingError::typeMismatch(expectedType, QString::fromLatin1(value.type_name()), path);
}

// The number as the body wrote it, give or take its spelling: the shortest text that reads back as
// the same value, independent of the locale.
QString numberText(const nlohmann::json &number)
{
    // Large enough for every case: the shortest form of a double takes at most 24 characters and a
    // 64-bit integer at most 20.
    std::array<char, 32> text {};
    const auto write = [&](auto value) {
        return std::to_chars(text.begin(), text.end(), value).ptr;
    };
    const char *end = number.is_number_float() ? write(number.get<double>())
            : number.is_number_unsigned()      ? write(number.get<std::uint64_t>())
                                               : write(number.get<std::int64_t>());
    return QString::fromLatin1(text.data(), end - text.data());
}

DecodingError numberDoesNotFit(const nlohmann::json &number, const QString &type,
                               const QList<CodingKey> &path)
{
    return DecodingError::dataCorrupted(u"Parsed JSON number <"_s + numberText(number)
                                                + u"> does not fit in "_s + type + u"."_s,
                                        path);
}

// The value of an integral JSON number of any representation, if it lies in [min, max].
std::optional<qint64> integerInRange(const nlohmann::json &number, qint64 min, qint64 max)
{
    // is_number_integer() is also true for unsigned numbers, so this test must come first;
    // otherwise a value above the qint64 maximum would be read as signed. Only max is checked
    // here, which relies on min not being positive and max not being negative, as holds for the
    // limits of any signed type.
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value > std::uint64_t(max))
            return std::nullopt;
        return qint64(value);
    }
    if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        if (value < min || value > max)
            return std::nullopt;
        return value;
    }
    // Both bounds are powers of two, so exact as doubles; anything inside them converts exactly.
    constexpr double lowest = -0x1p63;
    // The highest qint64 is 2^63 - 1, which a double cannot hold, so the upper limit is 2^63
    // itself and is excluded.
    constexpr double beyondHighest = 0x1p63;
    const double value = number.get<double>();
    // The range test must precede the cast, because converting an out-of-range double to an
    // integer is undefined. 12.0 passes and gives 12, 12.5 fails the trunc() comparison, and 300.0
    // passes here but fails the check below when max is 127.
    if (value != std::trunc(value) || value < lowest || value >= beyondHighest)
        return std::nullopt;
    const auto whole = qint64(value);
    if (whole < min || whole > max)
        return std::nullopt;
    return whole;
}

} // namespace

// The value must lie inside the document, since only the document is kept alive. A null path means
// the root.
Decoder::Decoder(std::shared_ptr<const nlohmann::json> document, const nlohmann::json *value,
                 std::shared_ptr<const PathNode> path)
    : m_document(std::move(document))
    , m_value(value)
    , m_path(std::move(path))
{ }

Decoder Decoder::parse(const QByteArray &body)
{
    auto document = std::make_shared<const nlohmann::json>(JsonText::parse(body));
    if (document->is_discarded())
        throw DecodingError::dataCorrupted(u"The given data was not valid JSON."_s, {});
    // Taken before the call, because the order in which arguments are evaluated is unspecified and
    // the move empties `document`. The json object itself does not move, so the pointer stays
    // good.
    const nlohmann::json *root = document.get();
    return Decoder(std::move(document), root, nullptr);
}

QList<CodingKey> Decoder::codingPath() const
{
    return pathTo(nullptr);
}

bool Decoder::isNull() const
{
    return m_value->is_null();
}

// A member whose value is null counts as present. A value that is not an object throws instead of
// giving false.
bool Decoder::contains(QAnyStringView key) const
{
    return findMember(key).has_value();
}

QStringList Decoder::keys() const
{
    requireObject();
    QStringList keys;
    keys.reserve(qsizetype(m_value->size()));
    for (const auto &member : m_value->items())
        keys.append(QString::fromStdString(member.key()));
    return keys;
}

// Neither the type nor null is checked here: a null member gives a Decoder whose isNull() is true,
// and a wrong type shows up at the first read from it.
Decoder Decoder::nested(QAnyStringView key) const
{
    const Member member = requiredMember(key);
    const Step step = member.key;
    return child(*member.value, &step);
}

QString Decoder::decodeShared(QAnyStringView key) const
{
    const Member member = requiredMember(key);
    const Step step = member.key;
    if (isNull(*member.value))
        throw valueNotFoundError(&typeName<QString>, &step);
    return shared(requireString(*member.value, &step)).text();
}

SharedText Decoder::decodeSharedIfPresent(QAnyStringView key) const
{
    const std::optional<Member> member = findMember(key);
    if (!member || isNull(*member->value))
        return SharedText();
    const Step step = member->key;
    return shared(requireString(*member->value, &step));
}

// Passes a view of the document's own bytes with an explicit size, so a null character inside the
// text does not cut it short.
SharedText Decoder::shared(const std::string &utf8)
{
    return TextPool::share(QUtf8StringView(utf8.data(), qsizetype(utf8.size())));
}

DecodingError Decoder::dataCorruptedError(const QString &debugDescription) const
{
    return DecodingError::dataCorrupted(debugDescription, codingPath());
}

// Without a step the value must be this decoder's own, so a plain copy will do. With one, a new
// node is put below m_path, which stays as it is for the other children.
Decoder Decoder::child(const nlohmann::json &value, const Step *step) const
{
    if (!step)
        return *this;
    return Decoder(m_document, &value, std::make_shared<const PathNode>(PathNode {m_path, *step}));
}

QList<CodingKey> Decoder::pathTo(const Step *step) const
{
    const auto toCodingKey = [](const Step &pathStep) {
        if (const auto *position = std::get_if<qsizetype>(&pathStep))
            return CodingKey::index(*position);
        return CodingKey(QString::fromStdString(*std::get<const std::string *>(pathStep)));
    };
    // The chain links from leaf to root, so it is collected first and then read backwards. For
    // accounts, 2, balance the nodes arrive as balance, 2, accounts.
    std::vector<const Step *> steps;
    for (const PathNode *node = m_path.get(); node; node = node->parent.get())
        steps.push_back(&node->step);
    QList<CodingKey> path;
    path.reserve(qsizetype(steps.size()) + 1);
    for (auto nodeStep = steps.rbegin(); nodeStep != steps.rend(); ++nodeStep)
        path.append(toCodingKey(**nodeStep));
    if (step)
        path.append(toCodingKey(*step));
    return path;
}

// The returned pointers refer to the key and value inside the document, so they outlive this call
// and may be stored in a Step.
std::optional<Decoder::Member> Decoder::findMember(QAnyStringView key) const
{
    // find() on a value that is not an object gives end(), which would pass a wrong type off as an
    // absent key.
    requireObject();
    const auto found = withUtf8(key, [this](std::string_view utf8) { return m_value->find(utf8); });
    if (found == m_value->end())
        return std::nullopt;
    return Member {&found.key(), &found.value()};
}

Decoder::Member Decoder::requiredMember(QAnyStringView key) const
{
    if (const std::optional<Member> member = findMember(key))
        return *member;
    throw DecodingError::keyNotFound(key.toString(), codingPath());
}

void Decoder::requireObject() const
{
    if (!m_value->is_object())
        throw wrongType(*m_value, objectTypeName, codingPath());
}

// Runs on the Decoder of the list itself, so the callback only adds the position, counted from 0.
// An exception from the callback ends the walk at the first bad element.
void Decoder::forEachElement(
        TypeNameFunction listType,
        const std::function<void(const nlohmann::json &element, qsizetype index)> &visit) const
{
    if (!m_value->is_array())
        throw wrongType(*m_value, listType(), codingPath());
    qsizetype index = 0;
    for (const nlohmann::json &element : *m_value)
        visit(element, index++);
}

// The callback gets the document's own key string, not a copy, because read() keeps its address as
// a Step that nested Decoders may hold on to.
void Decoder::forEachMember(
        TypeNameFunction dictionaryType,
        const std::function<void(const std::string &key, const nlohmann::json &value)> &visit) const
{
    if (!m_value->is_object())
        throw wrongType(*m_value, dictionaryType(), codingPath());
    for (const auto &member : m_value->items())
        visit(member.key(), member.value());
}

// The header sees only nlohmann's forward declarations, so its templates reach the json value
// through this and the other non-template readers.
bool Decoder::isNull(const nlohmann::json &value)
{
    return value.is_null();
}

DecodingError Decoder::valueNotFoundError(TypeNameFunction type, const Step *step) const
{
    return DecodingError::valueNotFound(type(), pathTo(step));
}

bool Decoder::readBool(const nlohmann::json &value, const Step *step) const
{
    if (!value.is_boolean())
        throw wrongType(value, typeName<bool>(), pathTo(step));
    return value.get<bool>();
}

// Something other than a number is a typeMismatch, while a number that is fractional or out of
// range is dataCorrupted: 3000000000 read as a 32-bit Int gives "Parsed JSON number <3000000000>
// does not fit in Int." The narrowing cast in read() relies on this range check.
qint64 Decoder::readInteger(const nlohmann::json &value, const Step *step, qint64 min, qint64 max,
                            TypeNameFunction type) const
{
    if (!value.is_number())
        throw wrongType(value, type(), pathTo(step));
    if (const std::optional<qint64> integer = integerInRange(value, min, max))
        return *integer;
    throw numberDoesNotFit(value, type(), pathTo(step));
}

double Decoder::readDouble(const nlohmann::json &value, const Step *step) const
{
    if (!value.is_number())
        throw wrongType(value, typeName<double>(), pathTo(step));
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    return value.get<double>();
}

QString Decoder::readString(const nlohmann::json &value, const Step *step) const
{
    const std::string &text = requireString(value, step);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Works in two passes: the first checks all members and adds up the space, the second converts. A
// failure therefore throws before any entry of `texts` is written, and names the first bad key in
// the order of `keys`. The count must be at least 1.
void Decoder::readTogether(const QAnyStringView *keys, QString *texts, std::size_t count) const
{
    std::vector<const std::string *> utf8(count);
    qsizetype units = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Member member = requiredMember(keys[index]);
        const Step step = member.key;
        if (isNull(*member.value))
            throw valueNotFoundError(&typeName<QString>, &step);
        utf8[index] = &requireString(*member.value, &step);
        // A text takes no more UTF-16 units than it has UTF-8 bytes; one more ends it.
        units += qsizetype(utf8[index]->size()) + 1;
    }
    // Each text in the block ends in a null unit of its own, as a QString's characters do.
    QString block(units - 1, Qt::Uninitialized);
    // The write pointer is taken once, while the block has a single owner. Calling block.data()
    // after the texts share it would detach and copy. For "ab" and "é", 2 bytes each, units is 6;
    // the loop writes a, b, null, é, null, which is 5 units.
    QString::DataPointer &whole = block.data_ptr();
    char16_t *at = whole.data();
    for (std::size_t index = 0; index < count; ++index) {
        // As QString::fromUtf8() reads them, a byte order mark that starts a text dropped.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        char16_t *const start = at;
        at = reinterpret_cast<char16_t *>(decoder.appendToBuffer(reinterpret_cast<QChar *>(at),
                                                                 QByteArrayView(*utf8[index])));
        // Copying the data pointer adds a reference to the block, then pointer and size are
        // narrowed to this text. The block is freed when the last text using it goes, so one
        // surviving text keeps all of it.
        QString::DataPointer text = whole;
        text.ptr = start;
        text.size = at - start;
        *at++ = u'\0';
        texts[index] = QString(std::move(text));
    }
}

// The reference points into the document and is valid only while some Decoder still holds that
// document.
const std::string &Decoder::requireString(const nlohmann::json &value, const Step *step) const
{
    if (!value.is_string())
        throw wrongType(value, typeName<QString>(), pathTo(step));
    return value.get_ref<const std::string &>();
}

QString Decoder::integerTypeName(int bits)
{
    // digits leaves out the sign bit, hence the + 1: 31 + 1 is 32 for a 32-bit int, and a 64-bit
    // type gives "Int64".
    if (bits == std::numeric_limits<int>::digits + 1)
        return u"Int"_s;
    return u"Int"_s + QString::number(bits);
}

QString Decoder::unqualifiedTypeName(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle() allocates its result with malloc(), so it must be released with free().
    const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    QString name = QString::fromUtf8(status == 0 ? demangled.get() : type.name());
    // Matches at every level, template arguments included: Shop::Box<Shop::Item> becomes
    // Box<Item>.
    static const QRegularExpression qualifier(u"(?:\\(anonymous namespace\\)|\\w+)::"_s);
    return name.remove(qualifier);
}
