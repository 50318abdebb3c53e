#include "Views/Components/InputTraits.h"
#include "Views/ViewHarness.h"

#include <QMetaEnum>
#include <QQuickItem>

#include <gmock/gmock.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A form states the kind of keyboard its field wants; a desktop keyboard has no kinds and
// capitalises nothing, so the field keeps the kind and takes what is typed exactly as typed,
// with the input hints of any other field.
TEST(InputTraitsTest, aFieldKeepsTheKindItsFormStatesAndTakesWhatIsTypedAsTyped)
{
    TestSupport::ViewHarness view;
    const QString typed = u"ana Bob-7, 12.50"_s;
    std::optional<int> defaultHints;
    for (const char *kind : {"Default", "EmailAddress", "DecimalPad", "NumberPad"}) {
        SCOPED_TRACE(kind);
        QQuickItem *field = view.loadSource("import Pelfin\nAppTextField {\n    width: 300\n"
                                            "    keyboardType: UIKeyboardType."
                                            + QByteArray(kind) + "\n}\n");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->property("keyboardType").toInt(),
                  QMetaEnum::fromType<UIKeyboardType::Value>().keyToValue(kind));
        EXPECT_EQ(field->property("autocapitalization").value<TextInputAutocapitalization>(),
                  TextInputAutocapitalization());

        view.type(u"text-field-input"_s, typed);
        EXPECT_EQ(field->property("text").toString(), typed);
        const int hints = view.find(u"text-field-input"_s)->property("inputMethodHints").toInt();
        EXPECT_EQ(hints, defaultHints.value_or(hints));
        if (!defaultHints)
            defaultHints = hints;
    }
}

} // namespace
