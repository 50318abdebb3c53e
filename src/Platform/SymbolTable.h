// The symbol names of the interface and the glyph of the bundled Material Icons font that draws
// each: our stand-in for the platform's library of system symbols. Views and the service name
// symbols as that library does ("chevron.left", "tag"). A name is only ever looked up in this
// fixed table, never turned into a path or a font query, so a name the service sends can at most
// be unknown.
#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

namespace SymbolTable {

// Whether the table knows `name` (exact, case-sensitive).
bool contains(QStringView name);
// The code point of the glyph of `name` in the bundled font; none for a name the table lacks.
std::optional<char16_t> codePoint(QStringView name);
// Every name the table knows, sorted.
QStringList names();

} // namespace SymbolTable
