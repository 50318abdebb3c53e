// The appearance the views are drawn in, as the QML singleton Theme, and the palettes it hands
// out.
#pragma once

#include "Shared/Palette.h"
#include "ViewModels/Components/Theme.h"
#include "Views/SharedSingleton.h"

#include <QtQml/qqml.h>

// Lets QML read the colours of a palette (Theme.palette.brand).
struct PaletteValueType
{
    Q_GADGET
    QML_FOREIGN(Palette)
    QML_VALUE_TYPE(palette)
};

struct ThemeForeign
{
    Q_GADGET
    QML_FOREIGN(Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

public:
    // The shared instance, which stays owned by C++.
    static Theme *create(QQmlEngine *, QJSEngine *) { return sharedSingleton<Theme>(); }
};
