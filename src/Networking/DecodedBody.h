#pragma once

#include "Networking/APIError.h"
#include "Platform/Decoder.h"

#include <QByteArray>

#include <exception>

// A body that does not decode is a failed answer like any other: the caller gets an APIError with
// a sentence to show, and the DecodingError (with its coding path) stays inside it.
template<typename T> T decodedBody(const QByteArray &body)
{
    try {
        return Decoder::parse(body).value<T>();
    } catch (const DecodingError &) {
        throw APIError::decodingFailed(std::current_exception());
    }
}
