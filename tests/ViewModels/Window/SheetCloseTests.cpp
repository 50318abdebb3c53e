/*
 * Fixes how the close declarations of a sheet's content become one, and how the button's title is
 * named and translated. Declarations are folded pairwise with combine, starting from standard;
 * withCancelButton then applies a title only where the content left the bar standard. Raw values
 * are fixed identifiers, apart from the translated text shown to the user.
 */
#include "ViewModels/Window/SheetClose.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Found by GoogleTest next to the type, which lives in the global namespace.
void PrintTo(const SheetClose &close, std::ostream *out)
{
    switch (close.kind()) {
    case SheetClose::Kind::Standard:
        *out << "standard";
        return;
    case SheetClose::Kind::Own:
        *out << "own";
        return;
    // The title is read for this kind only; the other two print no title.
    case SheetClose::Kind::Titled:
        *out << "titled " << SheetClose::rawValue(close.title()).toStdString();
        return;
    }
}

namespace {

using Title = SheetClose::Title;

// Folds declarations in view order, as the chrome gathers them from a sheet's content.
SheetClose gathered(std::initializer_list<SheetClose> declarations)
{
    // Standard is the neutral start: it yields to whatever follows, and an empty list returns it
    // unchanged.
    SheetClose value = SheetClose::standard();
    for (const SheetClose &next : declarations)
        value = SheetClose::combine(value, next);
    return value;
}

TEST(SheetClose, ownAnywhereWinsElseTheFirstTitledDeclaration)
{
    const auto cancel = SheetClose::titled(Title::Cancel);
    const auto done = SheetClose::titled(Title::Done);
    const auto own = SheetClose::own();
    const auto standard = SheetClose::standard();

    EXPECT_EQ(gathered({}), standard);
    EXPECT_EQ(gathered({standard, standard}), standard);
    EXPECT_EQ(gathered({done, cancel}), done);
    // Standard with standard stays standard, cancel then replaces it, and done comes too late to
    // replace cancel.
    EXPECT_EQ(gathered({standard, cancel, done}), cancel);
    EXPECT_EQ(gathered({done, own}), own);
    // Own holds from either side: nothing after it takes it back, and in the case above it
    // displaces a title already found.
    EXPECT_EQ(gathered({own, done, standard}), own);
}

TEST(SheetClose, aCancelButtonTitlesOnlyAStandardBar)
{
    EXPECT_EQ(SheetClose::withCancelButton(SheetClose::standard(), Title::Done),
              SheetClose::titled(Title::Done));
    // A declaration deeper in the content wins over the enclosing one.
    EXPECT_EQ(SheetClose::withCancelButton(SheetClose::titled(Title::Cancel), Title::Done),
              SheetClose::titled(Title::Cancel));
    // A sheet that closes itself has no bar to title, so the cancel button must not bring one
    // back.
    EXPECT_EQ(SheetClose::withCancelButton(SheetClose::own(), Title::Done), SheetClose::own());
}

TEST(SheetClose, titlesAreReadFromTheirExactRawValues)
{
    // The round trip keeps both directions in step: a title added to one and not the other would
    // fail here once it is listed.
    for (const Title title : {Title::Cancel, Title::Close, Title::Done})
        EXPECT_EQ(SheetClose::titleFromRawValue(SheetClose::rawValue(title)), title);
    // Case and trailing spaces count, and an unknown value gives no title instead of a default
    // one.
    EXPECT_EQ(SheetClose::titleFromRawValue(u"close"), std::nullopt);
    EXPECT_EQ(SheetClose::titleFromRawValue(u"Close "), std::nullopt);
    EXPECT_EQ(SheetClose::titleFromRawValue(u""), std::nullopt);
}

class SheetCloseText : public LanguageTest
{
};

TEST_F(SheetCloseText, buttonTitlesFollowTheChosenLanguage)
{
    EXPECT_EQ(SheetClose::text(Title::Done), u"Done"_s);
    storeChoice(u"es"_s);
    EXPECT_EQ(SheetClose::text(Title::Cancel), u"Cancelar"_s);
    EXPECT_EQ(SheetClose::text(Title::Close), u"Cerrar"_s);
    EXPECT_EQ(SheetClose::text(Title::Done), u"Listo"_s);
}

} // namespace
