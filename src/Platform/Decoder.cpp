#include "Platform/Decoder.h"

#include "Platform/JsonText.h"
#include "Platform/TextPool.h"

#include <QRegularExpression>

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <vector>

using namespace Qt::StringLiterals;

// The parsed body. simdjson keeps a document as one array of values and one of texts, so a whole
// page of transactions is two allocations, and its values are read in place.
struct Decoder::Document
{
    simdjson::dom::document document;
};

// A value with the path to it. The path is a chain shared by every Decoder below it, so taking a
// nested value costs one small allocation and no copy of the path; reads of leaf members allocate
// none.
struct Decoder::Node
{
    std::shared_ptr<const Node> parent;
    std::optional<Step> step;
    Element value;
};

namespace {

using Element = simdjson::dom::element;
using simdjson::dom::element_type;

const QString objectTypeName = u"Dictionary<String, Any>"_s;

// Bodies up to this size are parsed with the thread's own parser, which keeps its working room
// (some four bytes for each byte of the largest body it read) for the next one: a page of a
// hundred transactions is some 60 KB, and no thread keeps more than about a megabyte. A larger
// body, rare, gets a parser of its own that gives its room back when it is done.
constexpr std::size_t reusedParserLimit = 256 * 1024;

simdjson::error_code parseInto(simdjson::dom::parser &parser, simdjson::dom::document &document,
                               const QByteArray &body, Element &root)
{
    if (parser.capacity() == 0) {
        if (const auto error = parser.allocate(std::max<std::size_t>(std::size_t(body.size()),
                                                                     4096),
                                               JsonText::maximumDepth))
            return error;
    }
    return parser
            .parse_into_document(document, reinterpret_cast<const std::uint8_t *>(body.constData()),
                                 std::size_t(body.size()))
            .get(root);
}

// Looks the key up without a copy when it is already UTF-8, as a plain "literal" key is.
template<typename Function> auto withUtf8(QAnyStringView text, Function &&function)
{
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

// The JSON names of the kinds of value, as errors give them.
QString jsonTypeName(const Element &value)
{
    switch (value.type()) {
    case element_type::ARRAY:
        return u"array"_s;
    case element_type::OBJECT:
        return u"object"_s;
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        return u"number"_s;
    case element_type::STRING:
        return u"string"_s;
    case element_type::BOOL:
        return u"boolean"_s;
    case element_type::NULL_VALUE:
        break;
    }
    return u"null"_s;
}

bool isNumber(const Element &value)
{
    const element_type type = value.type();
    return type == element_type::INT64 || type == element_type::UINT64
            || type == element_type::DOUBLE;
}

DecodingError wrongType(const Element &value, const QString &expectedType,
                        const QList<CodingKey> &path)
{
    if (value.is_null())
        return DecodingError::valueNotFound(expectedType, path);
    return DecodingError::typeMismatch(expectedType, jsonTypeName(value), path);
}

// The number as the body wrote it, give or take its spelling: the shortest text that reads back as
// the same value, independent of the locale.
QString numberText(const Element &number)
{
    std::array<char, 32> text {};
    const auto write = [&](auto value) {
        return std::to_chars(text.begin(), text.end(), value).ptr;
    };
    const char *end = nullptr;
    switch (number.type()) {
    case element_type::UINT64:
        end = write(std::uint64_t(number.get_uint64().value_unsafe()));
        break;
    case element_type::INT64:
        end = write(std::int64_t(number.get_int64().value_unsafe()));
        break;
    default:
        end = write(number.get_double().value_unsafe());
        break;
    }
    return QString::fromLatin1(text.data(), end - text.data());
}

DecodingError numberDoesNotFit(const Element &number, const QString &type,
                               const QList<CodingKey> &path)
{
    return DecodingError::dataCorrupted(u"Parsed JSON number <"_s + numberText(number)
                                                + u"> does not fit in "_s + type + u"."_s,
                                        path);
}

// The value of an integral JSON number of any representation, if it lies in [min, max].
std::optional<qint64> integerInRange(const Element &number, qint64 min, qint64 max)
{
    if (number.type() == element_type::UINT64) {
        const std::uint64_t value = number.get_uint64().value_unsafe();
        if (value > std::uint64_t(max))
            return std::nullopt;
        return qint64(value);
    }
    if (number.type() == element_type::INT64) {
        const std::int64_t value = number.get_int64().value_unsafe();
        if (value < min || value > max)
            return std::nullopt;
        return value;
    }
    // Both bounds are powers of two, so exact as doubles; anything inside them converts exactly.
    constexpr double lowest = -0x1p63;
    constexpr double beyondHighest = 0x1p63;
    const double value = number.get_double().value_unsafe();
    if (value != std::trunc(value) || value < lowest || value >= beyondHighest)
        return std::nullopt;
    const auto whole = qint64(value);
    if (whole < min || whole > max)
        return std::nullopt;
    return whole;
}

} // namespace

Decoder::Decoder(std::shared_ptr<const Document> document, std::shared_ptr<const Node> node)
    : m_document(std::move(document))
    , m_node(std::move(node))
{ }

Decoder Decoder::parse(const QByteArray &body)
{
    const DecodingError invalid
            = DecodingError::dataCorrupted(u"The given data was not valid JSON."_s, {});
    // No JSON text holds a NUL byte (inside a string it must be escaped).
    if (std::memchr(body.constData(), '\0', std::size_t(body.size())))
        throw invalid;
    auto document = std::make_shared<Document>();
    Element root;
    simdjson::error_code error = simdjson::SUCCESS;
    if (std::size_t(body.size()) <= reusedParserLimit) {
        thread_local simdjson::dom::parser parser;
        error = parseInto(parser, document->document, body, root);
    } else {
        simdjson::dom::parser parser;
        error = parseInto(parser, document->document, body, root);
    }
    if (error)
        throw invalid;
    auto node = std::make_shared<const Node>(Node {nullptr, std::nullopt, root});
    return Decoder(std::move(document), std::move(node));
}

const Decoder::Element &Decoder::element() const
{
    return m_node->value;
}

QList<CodingKey> Decoder::codingPath() const
{
    return pathTo(nullptr);
}

bool Decoder::isNull() const
{
    return element().is_null();
}

bool Decoder::contains(QAnyStringView key) const
{
    bool found = false;
    visitMember(key, Presence::optional, [&found](const Element &, const Step &) { found = true; });
    return found;
}

QStringList Decoder::keys() const
{
    requireObject();
    std::vector<std::string_view> utf8Keys;
    const simdjson::dom::object object = element().get_object().value_unsafe();
    for (const simdjson::dom::key_value_pair member : object)
        utf8Keys.push_back(member.key);
    std::ranges::sort(utf8Keys);
    const auto repeated = std::ranges::unique(utf8Keys);
    utf8Keys.erase(repeated.begin(), repeated.end());
    QStringList keys;
    keys.reserve(qsizetype(utf8Keys.size()));
    for (const std::string_view key : utf8Keys)
        keys.append(QString::fromUtf8(key.data(), qsizetype(key.size())));
    return keys;
}

Decoder Decoder::nested(QAnyStringView key) const
{
    std::optional<Decoder> member;
    visitMember(key, Presence::required,
                [&](const Element &value, const Step &step) { member = child(value, &step); });
    return *member;
}

QString Decoder::decodeShared(QAnyStringView key) const
{
    QString text;
    visitMember(key, Presence::required, [&](const Element &value, const Step &step) {
        if (isNull(value))
            throw valueNotFoundError(&typeName<QString>, &step);
        const std::string_view utf8 = requireString(value, &step);
        text = TextPool::share(QUtf8StringView(utf8.data(), qsizetype(utf8.size())));
    });
    return text;
}

std::optional<QString> Decoder::decodeSharedIfPresent(QAnyStringView key) const
{
    std::optional<QString> text;
    visitMember(key, Presence::optional, [&](const Element &value, const Step &step) {
        if (isNull(value))
            return;
        const std::string_view utf8 = requireString(value, &step);
        text = TextPool::share(QUtf8StringView(utf8.data(), qsizetype(utf8.size())));
    });
    return text;
}

DecodingError Decoder::dataCorruptedError(const QString &debugDescription) const
{
    return DecodingError::dataCorrupted(debugDescription, codingPath());
}

Decoder Decoder::child(const Element &value, const Step *step) const
{
    if (!step)
        return *this;
    return Decoder(m_document, std::make_shared<const Node>(Node {m_node, *step, value}));
}

QList<CodingKey> Decoder::pathTo(const Step *step) const
{
    const auto toCodingKey = [](const Step &pathStep) {
        if (const auto *position = std::get_if<qsizetype>(&pathStep))
            return CodingKey::index(*position);
        const std::string_view key = std::get<std::string_view>(pathStep);
        return CodingKey(QString::fromUtf8(key.data(), qsizetype(key.size())));
    };
    std::vector<const Step *> steps;
    for (const Node *node = m_node.get(); node; node = node->parent.get()) {
        if (node->step)
            steps.push_back(&*node->step);
    }
    QList<CodingKey> path;
    path.reserve(qsizetype(steps.size()) + 1);
    for (auto nodeStep = steps.rbegin(); nodeStep != steps.rend(); ++nodeStep)
        path.append(toCodingKey(**nodeStep));
    if (step)
        path.append(toCodingKey(*step));
    return path;
}

void Decoder::visitMember(
        QAnyStringView key, Presence presence,
        const std::function<void(const Element &value, const Step &step)> &visit) const
{
    requireObject();
    const simdjson::dom::object object = element().get_object().value_unsafe();
    // The first member of that name, as a search of the document's own order finds it.
    const bool found = withUtf8(key, [&](std::string_view utf8) {
        for (const simdjson::dom::key_value_pair member : object) {
            if (member.key == utf8) {
                visit(member.value, Step(member.key));
                return true;
            }
        }
        return false;
    });
    if (!found && presence == Presence::required)
        throw DecodingError::keyNotFound(key.toString(), codingPath());
}

void Decoder::requireObject() const
{
    if (element().type() != element_type::OBJECT)
        throw wrongType(element(), objectTypeName, codingPath());
}

void Decoder::forEachElement(
        TypeNameFunction listType,
        const std::function<void(const Element &element, qsizetype index)> &visit) const
{
    if (element().type() != element_type::ARRAY)
        throw wrongType(element(), listType(), codingPath());
    qsizetype index = 0;
    const simdjson::dom::array array = element().get_array().value_unsafe();
    for (const Element value : array)
        visit(value, index++);
}

void Decoder::forEachMember(
        TypeNameFunction dictionaryType,
        const std::function<void(std::string_view key, const Element &value)> &visit) const
{
    if (element().type() != element_type::OBJECT)
        throw wrongType(element(), dictionaryType(), codingPath());
    const simdjson::dom::object object = element().get_object().value_unsafe();
    for (const simdjson::dom::key_value_pair member : object)
        visit(member.key, member.value);
}

bool Decoder::isNull(const Element &value)
{
    return value.is_null();
}

DecodingError Decoder::valueNotFoundError(TypeNameFunction type, const Step *step) const
{
    return DecodingError::valueNotFound(type(), pathTo(step));
}

bool Decoder::readBool(const Element &value, const Step *step) const
{
    if (value.type() != element_type::BOOL)
        throw wrongType(value, typeName<bool>(), pathTo(step));
    return value.get_bool().value_unsafe();
}

qint64 Decoder::readInteger(const Element &value, const Step *step, qint64 min, qint64 max,
                            TypeNameFunction type) const
{
    if (!isNumber(value))
        throw wrongType(value, type(), pathTo(step));
    if (const std::optional<qint64> integer = integerInRange(value, min, max))
        return *integer;
    throw numberDoesNotFit(value, type(), pathTo(step));
}

double Decoder::readDouble(const Element &value, const Step *step) const
{
    if (!isNumber(value))
        throw wrongType(value, typeName<double>(), pathTo(step));
    return value.get_double().value_unsafe();
}

QString Decoder::readString(const Element &value, const Step *step) const
{
    const std::string_view text = requireString(value, step);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string_view Decoder::requireString(const Element &value, const Step *step) const
{
    if (value.type() != element_type::STRING)
        throw wrongType(value, typeName<QString>(), pathTo(step));
    return value.get_string().value_unsafe();
}

QString Decoder::integerTypeName(int bits)
{
    if (bits == std::numeric_limits<int>::digits + 1)
        return u"Int"_s;
    return u"Int"_s + QString::number(bits);
}

QString Decoder::unqualifiedTypeName(const std::type_info &type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    QString name = QString::fromUtf8(status == 0 ? demangled.get() : type.name());
    static const QRegularExpression qualifier(u"(?:\\(anonymous namespace\\)|\\w+)::"_s);
    return name.remove(qualifier);
}
