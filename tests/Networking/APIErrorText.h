// An APIError written out with its payload, so that tables of cases compare and print one text:
// serverError(422, "Bad amount"), invalidFields{amount: "Too big"}, custom("…"), noResponse.
#pragma once

#include "Networking/APIError.h"

#include <string>

// Switches on the kind of the error and adds only the payload that belongs to it. Kinds returned
// as a bare name show nothing else, so two decodingFailed errors read alike whatever they carry.
inline std::string apiErrorText(const APIError &error)
{
    const auto quoted = [](const QString &text) {
        return '"' + text.toStdString() + '"';
    };
    switch (error.kind()) {
    case APIError::Kind::serverError:
        // The message is optional and is read only when present: status 422 alone gives
        // serverError(422), with no comma and no empty quotes.
        return "serverError(" + std::to_string(error.statusCode())
                + (error.message() ? ", " + quoted(*error.message()) : std::string()) + ')';
    case APIError::Kind::invalidFields: {
        std::string text = "invalidFields{";
        for (auto field = error.fieldMessages().cbegin(); field != error.fieldMessages().cend();
             ++field) {
            if (field != error.fieldMessages().cbegin())
                text += ", ";
            text += field.key().toStdString() + ": " + quoted(field.value());
        }
        return text + '}';
    }
    case APIError::Kind::decodingFailed:
        return "decodingFailed";
    case APIError::Kind::custom:
        return "custom(" + quoted(error.customText()) + ')';
    case APIError::Kind::updateRequired:
        return "updateRequired(" + error.verdict().status.rawValue().toStdString() + ')';
    case APIError::Kind::unauthorized:
        return "unauthorized";
    case APIError::Kind::notFound:
        return "notFound";
    case APIError::Kind::noResponse:
        return "noResponse";
    }
    // Reached only for a value outside the listed kinds. The switch has no default, so a compiler
    // that checks enum switches can point out a newly added kind.
    return "?";
}
