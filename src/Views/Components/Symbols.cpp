/*
 * Answers QML's lookups of symbols from the fixed table, and loads the bundled fonts when the font
 * family is first asked for.
 */
#include "Views/Components/Symbols.h"

#include "Platform/BundledFonts.h"
#include "Platform/SymbolTable.h"

#include <QJSEngine>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t fallbackCodePoint = 0xe836; // radio_button_unchecked

} // namespace

Symbols *Symbols::create(QQmlEngine *, QJSEngine *jsEngine)
{
    // The engine becomes the parent, so the singleton is destroyed along with it.
    return new Symbols(jsEngine);
}

QString Symbols::fontFamily()
{
    // Once, whoever asks first.
    [[maybe_unused]] static const QStringList registered = registerBundledFonts(u":/fonts"_s);
    return u"Material Icons"_s;
}

QStringList Symbols::names()
{
    return SymbolTable::names();
}

bool Symbols::contains(const QString &name)
{
    return SymbolTable::contains(name);
}

QString Symbols::glyph(const QString &name)
{
    return QString(QChar(SymbolTable::codePoint(name).value_or(fallbackCodePoint)));
}
