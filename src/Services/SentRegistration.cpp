/*
 * Turns a push registration into its stored JSON text and back; the reader gives none instead of a
 * partly filled registration.
 */
#include "Services/SentRegistration.h"

#include "Platform/JsonText.h"
#include "Platform/WireDate.h"

#include <nlohmann/json.hpp>

namespace {

// A missing member and one of another type, null included, both give none. An empty string passes,
// since bundleID may be empty.
std::optional<QString> textMember(const nlohmann::json &object, const char *key)
{
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string())
        return std::nullopt;
    return QString::fromStdString(member->get<std::string>());
}

} // namespace

QByteArray SentRegistration::toJson() const
{
    // These keys must match the ones fromJson looks up, or registrations already stored read as
    // none.
    const nlohmann::json object {
            {"token", token.toStdString()},
            {"bundleID", bundleID.toStdString()},
            {"sentAt", WireDate::secondsSinceReferenceDate(sentAt)},
    };
    return QByteArray::fromStdString(object.dump());
}

std::optional<SentRegistration> SentRegistration::fromJson(QByteArrayView json)
{
    const auto object = JsonText::parse(json);
    if (!object.is_object())
        return std::nullopt;
    const auto token = textMember(object, "token");
    const auto bundleID = textMember(object, "bundleID");
    const auto sentAtMember = object.find("sentAt");
    // Whole numbers pass too: 86400 reads as the start of 2001-01-02 UTC.
    if (!token || !bundleID || sentAtMember == object.end() || !sentAtMember->is_number())
        return std::nullopt;
    const auto sentAt = WireDate::fromSecondsSinceReferenceDate(sentAtMember->get<double>());
    if (!sentAt)
        return std::nullopt;
    return SentRegistration {*token, *bundleID, *sentAt};
}
