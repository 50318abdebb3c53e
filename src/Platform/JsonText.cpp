#include "Platform/JsonText.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::json;

// nlohmann's own document builder, as json::parse uses it, behind a count of open arrays and
// objects: the parse stops at the first one past the bound, before it is built.
class BoundedBuilder
{
public:
    explicit BoundedBuilder(Json &document)
        : m_builder(document, /*allow_exceptions*/ false)
    { }

    bool null() { return m_builder.null(); }
    bool boolean(bool value) { return m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t &text)
    {
        return m_builder.number_float(value, text);
    }
    bool string(Json::string_t &value) { return m_builder.string(value); }
    bool binary(Json::binary_t &value) { return m_builder.binary(value); }
    bool key(Json::string_t &value) { return m_builder.key(value); }

    bool start_object(std::size_t size) { return enter() && m_builder.start_object(size); }
    bool end_object()
    {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(std::size_t size) { return enter() && m_builder.start_array(size); }
    bool end_array()
    {
        --m_depth;
        return m_builder.end_array();
    }

    bool parse_error(std::size_t position, const std::string &token,
                     const nlohmann::detail::exception &error)
    {
        return m_builder.parse_error(position, token, error);
    }

private:
    bool enter() { return ++m_depth <= JsonText::maximumDepth; }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    int m_depth = 0;
};

} // namespace

namespace JsonText {

Json parse(QByteArrayView text)
{
    // No JSON text holds a NUL byte (inside a string it must be escaped), and the parser would
    // end the text at one and ignore whatever follows.
    if (text.contains('\0'))
        return Json(Json::value_t::discarded);
    Json document;
    BoundedBuilder builder(document);
    if (!Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                         /*strict*/ true))
        return Json(Json::value_t::discarded);
    return document;
}

} // namespace JsonText
