// The text form of every byte field of a passkey exchange: base64url (RFC 4648 §5) without
// padding on the way out, read leniently enough on the way in to take what services send.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The URL-safe alphabet ("-" and "_"), no "=" padding and no line breaks: FB FF gives "-_8".
QString base64URLEncoded(const QByteArray &bytes);

// Accepts either alphabet, standard ("+", "/") or URL-safe ("-", "_"), with or without the
// trailing "=" padding, so "YWI" and "YWI=" both give "ab". Anything else gives none: a blank or
// line break anywhere, any other character, padding in the middle or too much of it, a length
// no encoder produces. The empty text gives empty bytes. Nothing is logged: the text may be a
// challenge.
std::optional<QByteArray> base64URLDecoded(QStringView text);
