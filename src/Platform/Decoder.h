// Decoding of JSON answers into typed values, with the coding path of every failure.
//
// A model type opts in with a static member that reads its members from an object:
//
//     struct Merchant
//     {
//         QString name;
//         std::optional<QString> category;
//
//         static Merchant decode(const Decoder &decoder)
//         {
//             return {decoder.decode<QString>("name"),
//                     decoder.decodeIfPresent<QString>("category")};
//         }
//     };
//
// A type that cannot have such a member (a Qt or standard type, or one that must not know about
// JSON) specialises DecodeTraits in a header of its own, next to the type's other wire code:
//
//     template<>
//     struct DecodeTraits<QDateTime>
//     {
//         static QDateTime decode(const Decoder &decoder);   // reads value<QString>(), and throws
//                                                            // decoder.dataCorruptedError(…)
//     };                                                     // for a malformed text
//
// Either way, T, std::optional<T>, lists and dictionaries of T all decode, and a failure deep
// inside T reports its whole coding path. Neither kind of decode function is ever handed a JSON
// null: a null where a T is required is valueNotFound before it gets there.
#pragma once

#include "Platform/CodingKey.h"
#include "Platform/DecodingError.h"
#include "Platform/SharedText.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

class Decoder;

// Specialise with `static T decode(const Decoder &)` to make T decodable from outside T.
template<typename T> struct DecodeTraits
{
};

// A type that decodes itself through `static T decode(const Decoder &)`.
template<typename T>
concept SelfDecodable = requires(const Decoder &decoder)
{
    {
        T::decode(decoder)
        } -> std::same_as<T>;
};

// A type decoded through a DecodeTraits specialisation.
template<typename T>
concept TraitsDecodable = requires(const Decoder &decoder)
{
    {
        DecodeTraits<T>::decode(decoder)
        } -> std::same_as<T>;
};

namespace DecoderDetail {

template<typename T>
concept OptionalType = std::same_as<T, std::optional<typename T::value_type>>;

template<typename T>
concept ListType = std::same_as<T, QList<typename T::value_type>> || std::same_as<
        T, std::vector<typename T::value_type>>;

template<typename T>
concept DictionaryType = std::same_as<T, QMap<QString, typename T::mapped_type>> || std::same_as<
        T, std::map<QString, typename T::mapped_type>>;

} // namespace DecoderDetail

// A view of one value of a parsed JSON document together with its coding path. Copies are cheap
// and share the document, so a Decoder, and every Decoder taken from it, keeps its data alive.
//
// Reads are strict: a number is not a text, a text is not a number, and a boolean is neither. An
// integer type accepts a number written with a fraction only when its value is whole and fits;
// Double accepts integers. Every failure throws DecodingError.
class Decoder
{
public:
    // Reads a whole body: one JSON value as JsonText::parse reads it (strict UTF-8, any value at
    // the top level, nothing after it, nested at most JsonText::maximumDepth deep). A body that is
    // not (empty, malformed, not UTF-8, with bytes after the value, or nested deeper) is
    // dataCorrupted with the empty coding path.
    static Decoder parse(const QByteArray &body);

    QList<CodingKey> codingPath() const;
    bool isNull() const;

    // This value as a T. std::optional<T> gives none for null; any other T requires a value.
    template<typename T> T value() const { return read<T>(*m_value, nullptr); }

    // Members of this value, which must be an object (Dictionary<String, Any>).
    bool contains(QAnyStringView key) const;
    // The keys in the order of their UTF-8 bytes; the document's own order is not kept.
    QStringList keys() const;
    // The member as a T: an absent key is keyNotFound, null is valueNotFound unless T is an
    // optional.
    template<typename T> T decode(QAnyStringView key) const
    {
        const Member member = requiredMember(key);
        const Step step = member.key;
        return read<T>(*member.value, &step);
    }
    // The member as a T, or none when the key is absent or null. A value of another type is still
    // a typeMismatch: "maybe absent" never hides a wrong answer.
    template<typename T> std::optional<T> decodeIfPresent(QAnyStringView key) const
    {
        const std::optional<Member> member = findMember(key);
        if (!member || isNull(*member->value))
            return std::nullopt;
        const Step step = member->key;
        return read<T>(*member->value, &step);
    }
    // A text member as TextPool holds it, found by the document's own bytes: a text the pool
    // already holds is neither converted nor copied. The same errors as decode<QString>() and
    // decodeIfPresent<QString>(); decodeSharedIfPresent() holds no text when the key is absent or
    // null.
    QString decodeShared(QAnyStringView key) const;
    SharedText decodeSharedIfPresent(QAnyStringView key) const;
    // The required text members `keys`, each as decode<QString>() reads it and with its errors,
    // held in one block of memory: a record with short texts of its own (an id, a date, an amount)
    // then costs one allocation for them, not one each. Each text stays a QString of its own: one
    // changed is copied out of the block, and leaves the others as they were.
    template<std::size_t Count>
    std::array<QString, Count> decodeTogether(const QAnyStringView (&keys)[Count]) const
    {
        static_assert(Count > 0);
        std::array<QString, Count> texts;
        readTogether(keys, texts.data(), Count);
        return texts;
    }
    // The Decoder of a present member, to read a nested object or array in place.
    Decoder nested(QAnyStringView key) const;

    // The error a DecodeTraits or model decode throws for a value of the right JSON type that it
    // still cannot accept (a malformed date, an unknown case), with this value's coding path.
    DecodingError dataCorruptedError(const QString &debugDescription) const;

    // The name errors give T: Bool, Int (int), Int64 (and IntN for other widths), Double and
    // String for the built-in leaves, Optional<T>, Array<T> and Dictionary<String, T> for the
    // containers, and the unqualified C++ name of any other type ("Transaction").
    template<typename T> static QString typeName();

private:
    struct PathNode;
    // A step below this decoder's value: a member key (owned by the document) or an element
    // position.
    using Step = std::variant<const std::string *, qsizetype>;
    struct Member
    {
        const std::string *key;
        const nlohmann::json *value;
    };
    // Names are built only when an error needs one.
    using TypeNameFunction = QString (*)();

    Decoder(std::shared_ptr<const nlohmann::json> document, const nlohmann::json *value,
            std::shared_ptr<const PathNode> path);

    // Reads `value`, which is this decoder's own value (step null) or the one a step below it.
    template<typename T> T read(const nlohmann::json &value, const Step *step) const;

    Decoder child(const nlohmann::json &value, const Step *step) const;
    QList<CodingKey> pathTo(const Step *step) const;
    std::optional<Member> findMember(QAnyStringView key) const;
    Member requiredMember(QAnyStringView key) const;
    void requireObject() const;
    void forEachElement(
            TypeNameFunction listType,
            const std::function<void(const nlohmann::json &element, qsizetype index)> &visit) const;
    void forEachMember(TypeNameFunction dictionaryType,
                       const std::function<void(const std::string &key,
                                                const nlohmann::json &value)> &visit) const;

    static bool isNull(const nlohmann::json &value);
    DecodingError valueNotFoundError(TypeNameFunction type, const Step *step) const;
    bool readBool(const nlohmann::json &value, const Step *step) const;
    qint64 readInteger(const nlohmann::json &value, const Step *step, qint64 min, qint64 max,
                       TypeNameFunction type) const;
    double readDouble(const nlohmann::json &value, const Step *step) const;
    QString readString(const nlohmann::json &value, const Step *step) const;
    const std::string &requireString(const nlohmann::json &value, const Step *step) const;
    static SharedText shared(const std::string &utf8);
    void readTogether(const QAnyStringView *keys, QString *texts, std::size_t count) const;

    static QString integerTypeName(int bits);
    static QString unqualifiedTypeName(const std::type_info &type);

    std::shared_ptr<const nlohmann::json> m_document;
    const nlohmann::json *m_value;
    std::shared_ptr<const PathNode> m_path;
};

template<typename T> T Decoder::read(const nlohmann::json &value, const Step *step) const
{
    using namespace DecoderDetail;
    if constexpr (OptionalType<T>) {
        if (isNull(value))
            return std::nullopt;
        return read<typename T::value_type>(value, step);
    } else {
        if (isNull(value))
            throw valueNotFoundError(&typeName<T>, step);
        if constexpr (std::same_as<T, bool>) {
            return readBool(value, step);
        } else if constexpr (std::signed_integral<T>) {
            return static_cast<T>(readInteger(value, step, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max(), &typeName<T>));
        } else if constexpr (std::same_as<T, double>) {
            return readDouble(value, step);
        } else if constexpr (std::same_as<T, QString>) {
            return readString(value, step);
        } else if constexpr (std::same_as<T, std::string>) {
            return requireString(value, step);
        } else if constexpr (ListType<T>) {
            const Decoder list = child(value, step);
            T elements;
            list.forEachElement(&typeName<T>, [&](const nlohmann::json &element, qsizetype index) {
                const Step position = index;
                elements.push_back(list.read<typename T::value_type>(element, &position));
            });
            return elements;
        } else if constexpr (DictionaryType<T>) {
            const Decoder dictionary = child(value, step);
            std::map<QString, typename T::mapped_type> entries;
            dictionary.forEachMember(
                    &typeName<T>, [&](const std::string &key, const nlohmann::json &member) {
                        const Step memberKey = &key;
                        entries.emplace(
                                QString::fromStdString(key),
                                dictionary.read<typename T::mapped_type>(member, &memberKey));
                    });
            return T(std::move(entries));
        } else if constexpr (SelfDecodable<T>) {
            return T::decode(child(value, step));
        } else {
            static_assert(TraitsDecodable<T>,
                          "Make T decodable with `static T decode(const Decoder &)` or a "
                          "DecodeTraits<T> specialisation");
            return DecodeTraits<T>::decode(child(value, step));
        }
    }
}

template<typename T> QString Decoder::typeName()
{
    using namespace DecoderDetail;
    if constexpr (std::same_as<T, bool>)
        return QStringLiteral("Bool");
    else if constexpr (std::signed_integral<T>)
        return integerTypeName(std::numeric_limits<T>::digits + 1);
    else if constexpr (std::same_as<T, double>)
        return QStringLiteral("Double");
    else if constexpr (std::same_as<T, QString> || std::same_as<T, std::string>)
        return QStringLiteral("String");
    else if constexpr (OptionalType<T>)
        return QStringLiteral("Optional<") + typeName<typename T::value_type>() + u'>';
    else if constexpr (ListType<T>)
        return QStringLiteral("Array<") + typeName<typename T::value_type>() + u'>';
    else if constexpr (DictionaryType<T>)
        return QStringLiteral("Dictionary<String, ") + typeName<typename T::mapped_type>() + u'>';
    else
        return unqualifiedTypeName(typeid(T));
}
