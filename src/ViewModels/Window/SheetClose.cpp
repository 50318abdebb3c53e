/*
 * Converts close-bar titles to and from fixed strings, supplies their localized text, and folds
 * the declarations in a sheet's content into one value. Standard is the neutral element of that
 * folding: it gives way to whatever it meets.
 */
#include "ViewModels/Window/SheetClose.h"

#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

QString SheetClose::rawValue(Title title)
{
    switch (title) {
    case Title::Cancel:
        return u"Cancel"_s;
    case Title::Close:
        return u"Close"_s;
    case Title::Done:
        return u"Done"_s;
    }
    Q_UNREACHABLE();
}

std::optional<SheetClose::Title> SheetClose::titleFromRawValue(QStringView rawValue)
{
    for (const Title title : {Title::Cancel, Title::Close, Title::Done}) {
        if (rawValue == SheetClose::rawValue(title))
            return title;
    }
    return std::nullopt;
}

QString SheetClose::text(Title title)
{
    switch (title) {
    case Title::Cancel:
        return AppLanguage::localized("Cancel");
    case Title::Close:
        return AppLanguage::localized("Close");
    case Title::Done:
        return AppLanguage::localized("Done");
    }
    Q_UNREACHABLE();
}

SheetClose SheetClose::combine(SheetClose soFar, SheetClose next)
{
    // Own replaces anything gathered before it, and a later title cannot displace it. Standard,
    // then Cancel, then Done gives Cancel; Cancel, then Own, then Done gives Own.
    switch (next.m_kind) {
    case Kind::Standard:
        return soFar;
    case Kind::Own:
        return next;
    case Kind::Titled:
        return soFar.m_kind == Kind::Standard ? next : soFar;
    }
    Q_UNREACHABLE();
}

SheetClose SheetClose::withCancelButton(SheetClose inner, Title title)
{
    return inner.m_kind == Kind::Standard ? titled(title) : inner;
}
