#include "Views/Components/Symbols.h"

#include <QJSEngine>

#include <algorithm>
#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

struct SymbolGlyph
{
    std::u16string_view name;
    char16_t codePoint;
};

// Sorted by name, so a lookup is a binary search.
constexpr std::array table {
        SymbolGlyph {u"chevron.left", 0xe5cb},
        SymbolGlyph {u"chevron.right", 0xe5cc},
        SymbolGlyph {u"sidebar.trailing", 0xf114},
        SymbolGlyph {u"tag", 0xf05b},
        SymbolGlyph {u"xmark", 0xe5cd},
};

static_assert(std::is_sorted(table.begin(), table.end(),
                             [](const SymbolGlyph &a, const SymbolGlyph &b) {
                                 return a.name < b.name;
                             }));

constexpr char16_t fallbackCodePoint = 0xe836; // radio_button_unchecked

const SymbolGlyph *lookUp(const QString &name)
{
    const std::u16string_view key(reinterpret_cast<const char16_t *>(name.utf16()),
                                  std::size_t(name.size()));
    const auto found = std::lower_bound(
            table.begin(), table.end(), key,
            [](const SymbolGlyph &entry, std::u16string_view wanted) { return entry.name < wanted; });
    return found != table.end() && found->name == key ? &*found : nullptr;
}

} // namespace

Symbols *Symbols::create(QQmlEngine *, QJSEngine *jsEngine)
{
    return new Symbols(jsEngine);
}

QString Symbols::fontFamily()
{
    return u"Material Icons"_s;
}

bool Symbols::contains(const QString &name)
{
    return lookUp(name) != nullptr;
}

QString Symbols::glyph(const QString &name)
{
    const SymbolGlyph *entry = lookUp(name);
    return QString(QChar(entry ? entry->codePoint : fallbackCodePoint));
}
