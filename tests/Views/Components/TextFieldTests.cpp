/*
 * Checks the text fields on two levels. Plain tests call the outline and the field rules directly,
 * mostly from tables of cases, while the fixture's tests load the QML fields and work them by
 * keyboard, mouse and accessibility interface. Expected colours are computed from the shared
 * theme's palette, so they hold for whichever scheme is current. Focus and fades need turns of the
 * event loop, so these tests settle, activate the window or wait for a condition before they read
 * a state that depends on them.
 */
#include "Views/Components/FieldOutline.h"
#include "Views/Components/FieldRules.h"
#include "Views/ViewTest.h"

#include "TestSupport/RunTask.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

TEST(FieldOutlineTest, anErrorOutranksTheFocus)
{
    const Palette &palette = Theme::shared()->palette();
    struct Case
    {
        const char *name;
        bool hasError;
        bool hasFocus;
        QColor color;
    };
    // The last row decides the rank: with both flags set, the colour is exactly that of the error
    // alone, with no trace of the focus.
    const Case cases[] = {
            {"idle", false, false, palette.fieldBorder},
            {"focused", false, true, withOpacity(palette.brand, 0.5)},
            {"error", true, false, withOpacity(palette.danger, 0.6)},
            {"error with focus", true, true, withOpacity(palette.danger, 0.6)},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new outline for each row keeps the flags of one case out of the next. The focus is set
        // after the error, so a focus that simply overwrote the colour would fail the last row.
        FieldOutline outline;
        outline.setHasError(testCase.hasError);
        outline.setHasFocus(testCase.hasFocus);
        EXPECT_EQ(outline.color(), testCase.color);
    }
}

// Only a change of focus fades; an error shows at once, and the reason is known before the
// colour changes.
TEST(FieldOutlineTest, animatesOnlyTheChangesOfFocus)
{
    FieldOutline outline;
    std::vector<bool> animatedAtColourChange;
    // The flag is read inside the signal because that is when an animation on the colour would
    // consult it. Read after the setter returned, it would not show whether it was up to date in
    // time.
    QObject::connect(&outline, &FieldOutline::colorChanged, &outline,
                     [&] { animatedAtColourChange.push_back(outline.animatesChange()); });

    outline.setHasFocus(true);
    outline.setHasError(true);
    outline.setHasFocus(false); // the error keeps the colour: no change to animate
    outline.setHasError(false);
    outline.setHasFocus(true);
    // Five calls give four entries: focus gained fades, error set and error cleared do not, focus
    // regained fades. The loss of focus under the error emits nothing, so it leaves no entry.
    EXPECT_THAT(animatedAtColourChange, testing::ElementsAre(true, false, false, true));
}

TEST(FieldRulesTest, aPopUpStandsUnderItsFieldUnlessOnlyTheRoomOverItHoldsIt)
{
    struct Case
    {
        const char *what;
        // Both limits are measured from the top of the field with y growing downwards, so room
        // above the field is negative.
        double roomTop;
        double roomBottom;
        double top;
    };
    // A field 50 high, a pop-up 280 high, 4 apart.
    const Case cases[] = {
            {"room under", -100, 400, 54},
            {"just room under", -100, 334, 54},
            {"room only over", -334, 300, -284},
            {"room on neither side, more under", -100, 300, 54},
            {"room on neither side, more over", -250, 200, -284},
    };
    // Under the field the top is 50 + 4 = 54 and the pop-up ends at 334, the least roomBottom that
    // holds it. Over the field the top is -(280 + 4) = -284, which needs a roomTop of -284 or
    // less. When neither side fits, the larger room wins: limits of -250 and 200 leave 246 over
    // against 146 under, hence -284.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FieldRules::popupTop(50, 280, 4, c.roomTop, c.roomBottom), c.top);
    }
}

TEST(FieldRulesTest, anEmptyTextIsGivenAndNamesTheInput)
{
    // QML's undefined arrives as an invalid QVariant and its null as one holding nullptr; both
    // mean that nothing was given. A QString counts as given even when it is null or empty.
    EXPECT_FALSE(FieldRules::isGiven(QVariant()));
    EXPECT_FALSE(FieldRules::isGiven(QVariant::fromValue(nullptr)));
    EXPECT_TRUE(FieldRules::isGiven(QString()));
    EXPECT_TRUE(FieldRules::isGiven(u"Wrong code"_s));

    struct Case
    {
        const char *name;
        QVariant accessibilityName;
        QVariant label;
        QString expected;
    };
    // The first value that is given wins, whatever it contains. In the last row the empty name
    // ends the search, so the result is empty although a label is there.
    const Case cases[] = {
            {"the accessibility name first", u"Amount in dollars"_s, u"Amount"_s,
             u"Amount in dollars"_s},
            {"else the label", QVariant(), u"Amount"_s, u"Amount"_s},
            {"else the placeholder", QVariant(), QVariant(), u"0.00"_s},
            {"an empty name is still given", QString(), u"Amount"_s, QString()},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(FieldRules::accessibleName(testCase.accessibilityName, testCase.label, u"0.00"_s),
                  testCase.expected);
    }
}

TEST(FieldRulesTest, secretsStayOutOfTheInputMethodAndNothingIsCorrected)
{
    for (const TextContentType::Value type :
         {TextContentType::None, TextContentType::EmailAddress, TextContentType::Password,
          TextContentType::NewPassword, TextContentType::GivenName, TextContentType::FamilyName,
          TextContentType::OneTimeCode}) {
        SCOPED_TRACE(type);
        const auto hints = Qt::InputMethodHints(FieldRules::inputMethodHints(type));
        EXPECT_TRUE(hints.testFlag(Qt::ImhNoPredictiveText));
        // A one-time code counts as a secret along with both kinds of password.
        const bool secret = type == TextContentType::Password
                || type == TextContentType::NewPassword || type == TextContentType::OneTimeCode;
        // Compared in both directions: the other types must not carry the flag either.
        EXPECT_EQ(hints.testFlag(Qt::ImhSensitiveData), secret);
    }
}

TEST(FieldRulesTest, onlyFocusTheKeyboardBroughtIsRinged)
{
    for (const Qt::FocusReason reason :
         {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
        SCOPED_TRACE(reason);
        EXPECT_TRUE(FieldRules::isKeyboardFocus(reason));
    }
    // Focus that code sets with forceActiveFocus() and no reason arrives as OtherFocusReason, so
    // it draws no ring.
    for (const Qt::FocusReason reason :
         {Qt::MouseFocusReason, Qt::ActiveWindowFocusReason, Qt::PopupFocusReason,
          Qt::MenuBarFocusReason, Qt::OtherFocusReason, Qt::NoFocusReason}) {
        SCOPED_TRACE(reason);
        EXPECT_FALSE(FieldRules::isKeyboardFocus(reason));
    }
}

// Adds what the field tests share: reading a box's border colour, listing the accessible names and
// waiting for the outline's fade.
class TextFieldTest : public ViewTest
{
protected:
    QColor borderColor(const QString &box) const
    {
        // The border is a grouped property, so it is read as an object first and its colour from
        // that. The result is the colour at this moment, which during a fade lies between the two
        // ends.
        return m_view.find(box)
                ->property("border")
                .value<QObject *>()
                ->property("color")
                .value<QColor>();
    }

    // Every name assistive technology can read in the window.
    QStringList accessibleNames()
    {
        QStringList names;
        // The lambda calls itself, so it needs a named std::function that it can capture by
        // reference. It is used only within this call, while that reference is valid.
        const std::function<void(QAccessibleInterface *)> collect
                = [&](QAccessibleInterface *node) {
                      names.append(node->text(QAccessible::Name));
                      for (int index = 0; index < node->childCount(); ++index)
                          collect(node->child(index));
                  };
        collect(QAccessible::queryAccessibleInterface(&m_view.window()));
        return names;
    }

    // Runs the event loop until the outline's fade, if one runs, is over.
    void outlastTheFade(const QString &box)
    {
        const auto *fade = m_view.find(box)->findChild<QObject *>(u"field-outline-fade"_s);
        // A fatal assertion in a helper ends only the helper; the calling test goes on to its next
        // line.
        ASSERT_TRUE(fade);
        ASSERT_TRUE(TestSupport::runUntil([fade] { return !fade->property("running").toBool(); }));
    }
};

// An error counts as soon as it is given, even as an empty string, and then takes the outline from
// the focus. Only an invalid value clears it.
TEST_F(TextFieldTest, anErrorWithFocusShowsTheErrorColourEvenAnEmptyOne)
{
    QQuickItem *field = m_view.load(u"AppTextField"_s,
                                    {{u"label"_s, u"Amount"_s},
                                     {u"prefix"_s, u"$"_s},
                                     {u"text"_s, u"0"_s},
                                     {u"width"_s, 320}},
                                    {340, 110});
    ASSERT_TRUE(field);
    m_view.find(u"text-field-input"_s)->forceActiveFocus();
    // Set straight after the focus, without settling in between, so the error arrives when the
    // focus has only just changed the outline.
    field->setProperty("error", u""_s);
    m_view.settle();

    const Palette &palette = Theme::shared()->palette();
    EXPECT_EQ(borderColor(u"text-field-box"_s), withOpacity(palette.danger, 0.6));
    EXPECT_TRUE(m_view.find(u"text-field-error"_s)->isVisible());
    field->setProperty("error", u"Enter an amount above zero."_s);
    screenshotAll(u"AppTextField-error-focused"_s);
    field->setProperty("error", u""_s);
    // The fade the focus started must not end on the focus colour.
    outlastTheFade(u"text-field-box"_s);
    EXPECT_EQ(borderColor(u"text-field-box"_s), withOpacity(palette.danger, 0.6));

    // The input still has the focus, so its colour returns. Clearing an error does not fade, so
    // settling is enough and there is no fade to wait for.
    field->setProperty("error", QVariant());
    m_view.settle();
    EXPECT_EQ(borderColor(u"text-field-box"_s), withOpacity(palette.brand, 0.5));
    EXPECT_FALSE(m_view.find(u"text-field-error"_s)->isVisible());
}

TEST_F(TextFieldTest, withoutALabelShowsNoCaptionAndIsAnnouncedByWhatIsGiven)
{
    ASSERT_TRUE(m_view.load(u"AppTextField"_s, {{u"placeholder"_s, u"Search"_s}}));
    EXPECT_FALSE(m_view.find(u"text-field-caption"_s)->isVisible());
    EXPECT_EQ(m_view.accessibleName(u"text-field-input"_s), u"Search"_s);

    // With both given and no label, the accessibility name goes before the placeholder.
    ASSERT_TRUE(m_view.load(
            u"AppTextField"_s,
            {{u"placeholder"_s, u"Search"_s}, {u"accessibilityName"_s, u"Search transactions"_s}}));
    EXPECT_EQ(m_view.accessibleName(u"text-field-input"_s), u"Search transactions"_s);
}

TEST_F(TextFieldTest, aPrefixPrecedesTheInputAndIsNotAnnounced)
{
    ASSERT_TRUE(m_view.load(u"AppTextField"_s,
                            {{u"label"_s, u"Amount"_s}, {u"prefix"_s, u"$"_s}, {u"width"_s, 320}}));
    const QQuickItem *prefix = m_view.find(u"text-field-prefix"_s);
    const QQuickItem *input = m_view.find(u"text-field-input"_s);
    ASSERT_TRUE(prefix->isVisible());
    // Both edges are mapped to the scene because the two items need not share a parent. The input
    // has to start exactly 4 after the prefix ends.
    EXPECT_EQ(prefix->mapToScene({prefix->width() + 4, 0}).x(), input->mapToScene({0, 0}).x());
    // Finding the label as well shows that the walk reached the field; without that, an empty list
    // would pass the check for the prefix.
    EXPECT_THAT(accessibleNames(),
                testing::AllOf(testing::Contains(u"Amount"_s),
                               testing::Not(testing::Contains(u"$"_s))));
}

TEST_F(TextFieldTest, returnSubmitsAndTypingIsReportedAsAnEdit)
{
    // The text is bound to the form's email, which only onTextEdited updates, so each edit travels
    // out through the signal and back through the binding.
    QQuickItem *form = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property int submits: 0
            property string email
            AppTextField {
                objectName: "email"
                width: 300
                text: parent.email
                onTextEdited: parent.email = text
                onSubmitted: parent.submits += 1
            }
        })");
    ASSERT_TRUE(form);
    m_view.type(u"text-field-input"_s, u"ana@example.com"_s);
    QTest::keyClick(&m_view.window(), Qt::Key_Return);
    EXPECT_EQ(form->property("email").toString(), u"ana@example.com"_s);
    // Exactly one: Return submits once and typing does not submit at all.
    EXPECT_EQ(form->property("submits").toInt(), 1);
}

TEST_F(TextFieldTest, takesTheFocusOnAppearanceOnlyWhenAsked)
{
    for (const bool autofocuses : {false, true}) {
        SCOPED_TRACE(autofocuses);
        for (const QString &type : {u"AppTextField"_s, u"AppSecureField"_s}) {
            SCOPED_TRACE(type.toStdString());
            QQuickItem *field = m_view.load(type, {{u"autofocuses"_s, autofocuses}});
            ASSERT_TRUE(field);
            // The focus a field takes is active once its window has the keyboard; by then the
            // turn of the event loop the field takes it on has come.
            m_view.activate();
            // Taking the focus can be waited for, but its absence has no event to wait for, so
            // that case is read once after the window is active.
            if (autofocuses)
                EXPECT_TRUE(TestSupport::runUntil(
                        [field] { return field->property("isFocused").toBool(); }));
            else
                EXPECT_FALSE(field->property("isFocused").toBool());
        }
    }
}

TEST_F(TextFieldTest, aSecureFieldStartsHiddenAndKeepsItsTextAcrossRevealClicks)
{
    QQuickItem *field = m_view.load(u"AppSecureField"_s,
                                    {{u"label"_s, u"Password"_s}, {u"width"_s, 320}}, {360, 100});
    ASSERT_TRUE(field);
    m_view.type(u"secure-field-input"_s, u"s3cret!"_s);
    QQuickItem *input = m_view.find(u"secure-field-input"_s);
    // Reads the property on each call, so the same lambda serves before and after every click.
    const auto echoMode = [input] {
        return input->property("echoMode").toInt();
    };
    // The property is read as an int, so the values of TextInput's echo modes are spelled out
    // here.
    constexpr int password = 2; // TextInput.Password
    constexpr int normal = 0;

    EXPECT_EQ(echoMode(), password);
    // A screen reader names the hidden input by its label, as a password, before and after the
    // characters showed.
    const auto expectHeardAsPassword = [&] {
        EXPECT_EQ(m_view.heardName(u"secure-field-input"_s), u"Password"_s);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(input)->state().passwordEdit);
    };
    expectHeardAsPassword();
    EXPECT_EQ(m_view.accessibleName(u"secure-field-reveal"_s), u"Show password"_s);
    screenshotAll(u"AppSecureField-hidden"_s);

    m_view.click(u"secure-field-reveal"_s);
    EXPECT_EQ(echoMode(), normal);
    EXPECT_EQ(m_view.accessibleName(u"secure-field-reveal"_s), u"Hide password"_s);
    // Clicking the button must not cost the field its focus.
    EXPECT_TRUE(field->property("isFocused").toBool());
    screenshotAll(u"AppSecureField-revealed"_s);

    m_view.click(u"secure-field-reveal"_s);
    EXPECT_EQ(echoMode(), password);
    EXPECT_EQ(field->property("text").toString(), u"s3cret!"_s);
    expectHeardAsPassword();

    // The keyboard reaches it too: Tab from the input, and Space shows the characters.
    m_view.press(Qt::Key_Tab);
    QQuickItem *reveal = m_view.find(u"secure-field-reveal"_s);
    // Fatal, because without the focus on the button the Space below would go to some other item.
    ASSERT_TRUE(reveal->hasActiveFocus());
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(echoMode(), normal);
}

// Any reader on the desktop's bus may ask an input for its text: a hidden password gives only its
// mask, as typed and as edited, while the reader still meets a named password field it can edit.
// What the person chose to show reads as shown.
TEST_F(TextFieldTest, aScreenReaderReadsOnlyTheMaskOfAHiddenPassword)
{
    ASSERT_TRUE(m_view.load(u"AppSecureField"_s, {{u"label"_s, u"Password"_s}, {u"width"_s, 320}},
                            {360, 100}));
    m_view.type(u"secure-field-input"_s, u"s3cret!"_s);
    QQuickItem *input = m_view.find(u"secure-field-input"_s);
    // This one interface is kept for the whole test, so it has to follow the echo mode each time
    // the password is shown or hidden.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(input);
    ASSERT_TRUE(accessible);
    m_view.expectNoneReadable(input, u"s3cret!"_s);
    // One mask character for each of the seven typed: the length can be read, the text cannot.
    EXPECT_EQ(accessible->text(QAccessible::Value).size(), 7);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().passwordEdit);
    EXPECT_TRUE(accessible->state().focused);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Password"_s);

    m_view.press(Qt::Key_Backspace);
    m_view.type(u"secure-field-input"_s, u"?"_s);
    accessible->textInterface()->setCursorPosition(0);
    // Backspace took the exclamation mark and the question mark was typed after it, so the field
    // holds s3cret? while the string checked here has both characters, the removed one included.
    m_view.expectNoneReadable(input, u"s3cret!?"_s);
    EXPECT_EQ(input->property("text").toString(), u"s3cret?"_s);
    // The cursor can still be moved and read through the interface while the text is masked.
    EXPECT_EQ(accessible->textInterface()->cursorPosition(), 0);
    // Writing through the interface still works on a hidden password: the input takes the new
    // text, but it cannot be read back.
    accessible->setText(QAccessible::Value, u"n3w pass"_s);
    EXPECT_EQ(input->property("text").toString(), u"n3w pass"_s);
    m_view.expectNoneReadable(input, u"n3w pass"_s);

    m_view.click(u"secure-field-reveal"_s);
    EXPECT_EQ(accessible->text(QAccessible::Value), u"n3w pass"_s);
    EXPECT_FALSE(accessible->state().passwordEdit);
    // While shown, the password may be read. The reader starts afresh before the click that hides
    // it, so the check below covers the hiding itself and what follows.
    m_view.screenReader().forget();
    m_view.click(u"secure-field-reveal"_s);
    m_view.expectNoneReadable(input, u"n3w pass"_s);
    EXPECT_TRUE(accessible->state().passwordEdit);
}

} // namespace
