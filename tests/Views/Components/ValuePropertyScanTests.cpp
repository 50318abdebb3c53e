// Qt Quick's accessibility takes a property named `value` on any item it makes accessible for the
// item's value, and reports each change of it to a screen reader, which can read a value only from
// a slider, a spin box, a dial or a scroll bar. Those controls have the property of their own, so
// no view declares one: a figure, a detail or a choice's key goes by its own name.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The lines of `source` that declare a property named `value`; comments are no declarations.
QList<int> valueDeclarationsIn(const QString &source)
{
    static const QRegularExpression declaration(
            uR"(^\s*(?:(?:required|readonly|default)\s+)*property\s+[\w.<>]+\s+value\b)"_s,
            QRegularExpression::MultilineOption);
    QList<int> lines;
    for (const auto &match : declaration.globalMatch(source))
        lines.append(int(source.left(match.capturedStart()).count(u'\n')) + 1);
    return lines;
}

TEST(ValuePropertyScan, findsEachDeclarationOfAValueProperty)
{
    const QString source = uR"(Item {
    property string value
    required property var value
    readonly property real value: 2
    property string valueText
    property string figure
    // property string value, as it once was
    Slider { value: 3 }
    Binding { property: "value"; value: 4 }
})"_s;
    EXPECT_EQ(valueDeclarationsIn(source), (QList<int> {2, 3, 4}));
}

// The views' own sources, read from the module's resources.
TEST(ValuePropertyScan, noViewDeclaresAPropertyNamedValue)
{
    int files = 0;
    QDirIterator sources(u":/qt/qml/Pelfin"_s, {u"*.qml"_s}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        ++files;
        for (const int line : valueDeclarationsIn(QString::fromUtf8(file.readAll())))
            ADD_FAILURE() << path.toStdString() << ":" << line
                          << ": a property named value, heard as the item's value";
    }
    EXPECT_GT(files, 100) << "the scan read the views at all";
}

} // namespace
