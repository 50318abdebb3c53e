// What the content of a sheet asks of the sheet's close bar: a close button with one of three
// titles, or no bar at all because the content closes itself. Declarations from anywhere in the
// content are folded into one value, in view order, by combine().
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

class SheetClose
{
    Q_GADGET

public:
    // Capitalised because QML reaches enumerators only by names that start with a capital.
    enum class Title { Cancel, Close, Done };
    Q_ENUM(Title)

    enum class Kind { Standard, Titled, Own };
    Q_ENUM(Kind)

    // "Cancel", "Close", "Done": also the catalogue keys of the button titles.
    static QString rawValue(Title title);
    // An exact match of a raw value (letter case counts), else none.
    static std::optional<Title> titleFromRawValue(QStringView rawValue);
    // The button title in the chosen language.
    static QString text(Title title);

    static SheetClose standard() { return SheetClose(Kind::Standard, Title::Close); }
    static SheetClose titled(Title title) { return SheetClose(Kind::Titled, title); }
    static SheetClose own() { return SheetClose(Kind::Own, Title::Close); }

    Kind kind() const { return m_kind; }
    // The title the close button reads; "Close" unless a declaration chose another.
    Title title() const { return m_title; }

    // The value gathered so far followed by the next declaration in view order: a sheet that
    // closes itself anywhere has no bar, otherwise the first titled declaration wins.
    static SheetClose combine(SheetClose soFar, SheetClose next);
    // What a cancel-button declaration makes of the value gathered inside it: it titles a
    // standard bar, and leaves a deeper declaration alone.
    static SheetClose withCancelButton(SheetClose inner, Title title);

    friend bool operator==(const SheetClose &, const SheetClose &) = default;

private:
    SheetClose(Kind kind, Title title)
        : m_kind(kind)
        , m_title(title)
    { }

    Kind m_kind;
    Title m_title;
};
