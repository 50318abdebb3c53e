/*
 * Draws widget faces to images and looks at the pixels. A summary or another state becomes an
 * entry, the widget's descriptor turns that into a map of values for its face, and the renderer
 * draws the map through a QML engine shared by the test. Other tests enter through the render
 * command instead, parsing its arguments and running it to write a file, once with the descriptors
 * of the widget plug-in. The checks ask whether something was drawn and at what size, not whether
 * it matches a stored picture.
 */
#include "Widgets/Host/WidgetRenderCommand.h"
#include "Widgets/Host/WidgetRenderer.h"

#include "TestSupport/BuildPaths.h"
#include "TestSupport/QmlWarningGate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "WidgetTestBench.h"
#include "Widgets/PelfinWidgetsBundle.h"
#include "Widgets/WidgetBundle.h"
#include "Widgets/WidgetSample.h"

#include <QDir>
#include <QImage>
#include <QPluginLoader>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WidgetTestBench;

namespace WidgetRenderTestsFile {

class WidgetRenderTests : public WidgetBench
{
protected:
    // Written for a person to look at when PELFIN_SCREENSHOTS names a folder.
    static void keep(const QImage &image, const QString &name)
    {
        // Does nothing when the variable is unset or the folder cannot be made, so ordinary runs
        // write no screenshots.
        const QString folder = qEnvironmentVariable("PELFIN_SCREENSHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            image.save(QDir(folder).filePath(u"widget-"_s + name + u".png"_s));
    }

    // Looks for a pixel that differs from the background, testing every third one inside a 20
    // pixel border and stopping at the first hit. An image 40 pixels or less in either direction
    // has no point to test and counts as blank.
    static bool drawsSomething(const QImage &image)
    {
        // Taken near the middle of the top edge, because the rounded corners are transparent and
        // would differ from any filled face.
        const QRgb corner = image.pixel(image.width() / 2, 4);
        for (int y = 20; y < image.height() - 20; y += 3) {
            for (int x = 20; x < image.width() - 20; x += 3) {
                if (image.pixel(x, y) != corner)
                    return true;
            }
        }
        return false;
    }

    // Made before the engine and gone after it, to hear the engine's last words too.
    TestSupport::QmlWarningGate qmlWarnings;
    QQmlEngine engine;
};

TEST_F(WidgetRenderTests, DrawsEveryWidgetInEverySizeStateSchemeAndLanguage)
{
    // Two languages, six states and two schemes make 24 images for each size a widget offers.
    for (const QString &language : {u"en"_s, u"es"_s}) {
        storeChoice(language);
        // The sample in the language drawn, as the gallery builds it.
        const WidgetSummary demo = WidgetSample::summary(QLocale(u"en_AU"_s), zone, clock);
        WidgetSummary empty = benchSummary();
        empty.safeToSpend.available = false;
        struct State
        {
            QString name;
            WidgetContent content;
            bool showsAmounts;
            bool redacted;
        };
        // Six minutes before the entry's time, so the loaded faces show data that is not brand
        // new.
        const QDateTime fetched = clock.addSecs(-360);
        // The last two values are showsAmounts and redacted. Loaded, placeholder and hidden all
        // use the demo summary, so hidden differs from loaded only in its amounts being turned
        // off, and placeholder in its redaction and fetch time.
        const QList<State> states {
                {u"loaded"_s, {WidgetContent::Summary {demo, fetched, false}}, true, false},
                {u"placeholder"_s, {WidgetContent::Summary {demo, clock, false}}, true, true},
                {u"empty"_s, {WidgetContent::Summary {empty, fetched, false}}, true, false},
                {u"hidden"_s, {WidgetContent::Summary {demo, fetched, false}}, false, false},
                {u"signed-out"_s, {WidgetContent::SignedOut {}}, true, false},
                {u"failed"_s, {WidgetContent::Unavailable {}}, true, false},
        };
        for (const WidgetDescriptor &widget : PelfinWidgetsBundle().widgets(environment())) {
            for (const WidgetFamily family : widget.families) {
                for (const State &state : states) {
                    for (const auto scheme :
                         {Palette::ColorScheme::light, Palette::ColorScheme::dark}) {
                        const PelfinEntry entry {clock, state.content, state.showsAmounts,
                                                 BudgetSelection::mostAtRisk(), state.redacted};
                        const QVariantMap face = widget.face(entry, {family, clock, scheme, zone});
                        QString error;
                        const QImage image = WidgetRenderer::render(engine, widget, face, family,
                                                                    scheme, state.redacted, &error);
                        const QString name = widget.kind + u"-"_s + WidgetFamilies::name(family)
                                + u"-"_s + state.name + u"-"_s
                                + (scheme == Palette::ColorScheme::dark ? u"dark"_s : u"light"_s)
                                + u"-"_s + language;
                        // Fatal, because the checks below read pixels and need a real image.
                        ASSERT_FALSE(image.isNull())
                                << name.toStdString() << ": " << error.toStdString();
                        // The image is measured in device pixels and the family's size in logical
                        // ones, so the ratio is divided out first.
                        EXPECT_EQ(image.size() / image.devicePixelRatio(),
                                  WidgetFamilies::size(family));
                        EXPECT_TRUE(drawsSomething(image)) << name.toStdString();
                        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0)
                                << name.toStdString() << ": the round corner leaves it clear";
                        keep(image, name);
                    }
                }
            }
        }
    }
}

TEST(WidgetRenderCommandLine, RefusesArgumentsItCannotDrawWithAClearMessage)
{
    struct Case
    {
        QStringList arguments;
        QString error;
    };
    // Each case has a single fault, so the message can be tied to it: an unknown family, no --out,
    // an unknown scheme, and a time that is not ISO 8601.
    const Case cases[] = {
            {{u"--render"_s, u"BillsWidget"_s, u"--family"_s, u"huge"_s, u"--out"_s, u"a.png"_s},
             u"--family must be small, medium or large."_s},
            {{u"--render"_s, u"BillsWidget"_s, u"--family"_s, u"small"_s},
             u"--render needs a widget kind and --out a file."_s},
            {{u"--render"_s, u"BillsWidget"_s, u"--family"_s, u"small"_s, u"--out"_s, u"a.png"_s,
              u"--scheme"_s, u"sepia"_s},
             u"--scheme must be light or dark."_s},
            {{u"--render"_s, u"BillsWidget"_s, u"--family"_s, u"small"_s, u"--out"_s, u"a.png"_s,
              u"--now"_s, u"yesterday"_s},
             u"--now must be a date and time in ISO 8601."_s},
    };
    for (const Case &each : cases) {
        QString error;
        // "host" stands where a command line carries the program's name, ahead of the real
        // arguments.
        EXPECT_FALSE(WidgetRenderCommand::parse(QStringList {u"host"_s} + each.arguments, &error));
        EXPECT_EQ(error, each.error);
    }
}

TEST_F(WidgetRenderTests, TheCommandDrawsTheChosenBudgetOfATimelineToAFile)
{
    // Three budgets, with the one asked for in the middle, so --config B is neither the first nor
    // the last on offer.
    answers = {{benchSummary({benchBudget(u"A"_s), benchBudget(u"B"_s), benchBudget(u"C"_s)})}};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const auto command = WidgetRenderCommand::parse(
            {u"host"_s, u"--render"_s, u"BudgetsWidget"_s, u"--family"_s, u"small"_s, u"--config"_s,
             u"B"_s, u"--out"_s, folder.filePath(u"b.png"_s), u"--scheme"_s, u"dark"_s, u"--now"_s,
             u"2026-03-02T15:00:00+11:00"_s},
            &error);
    ASSERT_TRUE(command) << error.toStdString();
    EXPECT_EQ(command->budgetId, u"B"_s);
    EXPECT_EQ(command->scheme, Palette::ColorScheme::dark);
    // The comparison is by instant: 15:00 at +11:00 is 04:00 UTC, and the clock need not carry the
    // same offset.
    EXPECT_EQ(command->now, clock);

    const QList<WidgetDescriptor> widgets = PelfinWidgetsBundle().widgets(environment());
    // The result is an exit code, 0 once the file is written.
    EXPECT_EQ(TestSupport::runTask(command->run(widgets, engine, &error)), 0)
            << error.toStdString();
    EXPECT_EQ(QImage(folder.filePath(u"b.png"_s)).size(), QSize(170, 170));

    // The kind is looked up when the command runs, since parse() is given no list of widgets. A
    // copy with another kind therefore gets as far as run(), which returns 1 and names the kind.
    WidgetRenderCommand unknown = *command;
    unknown.kind = u"ClockWidget"_s;
    EXPECT_EQ(TestSupport::runTask(unknown.run(widgets, engine, &error)), 1);
    EXPECT_EQ(error, u"No widget is called ClockWidget."_s);
}

// A large face listing fewer budgets than it holds closes with their total at its foot, rather
// than leaving its lower half blank; a full one has no room to spare and draws its rows whole.
TEST_F(WidgetRenderTests, TheLargeBudgetsWidgetFillsItsFootWhenItsListIsShort)
{
    // Points into the list below, which is const and stays in scope for the whole test, so the
    // pointer remains valid.
    const WidgetDescriptor *budgets = nullptr;
    const QList<WidgetDescriptor> widgets = PelfinWidgetsBundle().widgets(environment());
    for (const WidgetDescriptor &widget : widgets) {
        if (widget.kind == u"BudgetsWidget"_s)
            budgets = &widget;
    }
    ASSERT_TRUE(budgets);
    const WidgetFamily large = WidgetFamily::systemLarge;
    // Renders the large face with the given number of budgets and tells whether its foot holds
    // anything but plain background.
    const auto drawnFoot = [&](int budgetCount, const char *name) {
        QList<WidgetBudget> listed;
        for (int index = 0; index < budgetCount; ++index)
            listed.append(benchBudget(u"budget-"_s + QString::number(index)));
        const PelfinEntry entry {clock,
                                 {WidgetContent::Summary {benchSummary(listed), clock, false}},
                                 true,
                                 BudgetSelection::mostAtRisk(),
                                 false};
        const QVariantMap face
                = budgets->face(entry, {large, clock, Palette::ColorScheme::light, zone});
        QString error;
        const QImage image = WidgetRenderer::render(engine, *budgets, face, large,
                                                    Palette::ColorScheme::light, false, &error);
        EXPECT_FALSE(image.isNull()) << error.toStdString();
        keep(image, QString::fromLatin1(name));
        // The lowest fifth of the face, inside its margins.
        const qreal scale = image.devicePixelRatio();
        // The margins are 20 logical pixels, scaled to the image. For a height h at scale 1 the
        // cut starts at 0.8h and is 0.2h - 20 high, so it ends at h - 20, clear of the rounded
        // corners.
        const QImage foot = image.copy(QRect(int(20 * scale), int(image.height() * 0.8),
                                             int(image.width() - 40 * scale),
                                             int(image.height() * 0.2 - 20 * scale)));
        // The cut's own top left pixel serves as background, and one differing pixel is enough.
        // Unlike drawsSomething(), this loop visits every pixel, so a thin line is not stepped
        // over.
        const QRgb ground = foot.pixel(0, 0);
        for (int y = 0; y < foot.height(); ++y) {
            for (int x = 0; x < foot.width(); ++x) {
                if (foot.pixel(x, y) != ground)
                    return true;
            }
        }
        return false;
    };
    // With three budgets the foot is filled by the total, with six by the rows themselves.
    EXPECT_TRUE(drawnFoot(3, "budgets-large-short-list"));
    EXPECT_TRUE(drawnFoot(6, "budgets-large-full-list"));
}

// The plug-in carries its own copy of the shared sources, whose shared instances the host's
// composition never reaches: loaded as the host loads it, it must still draw a budget's name.
TEST_F(WidgetRenderTests, ThePlugInLoadedAsTheHostLoadsItDrawsATimelinesBudgets)
{
    QPluginLoader plugIn(TestSupport::widgetPlugIn());
    const auto *bundle = qobject_cast<WidgetBundle *>(plugIn.instance());
    // A library that fails to load gives a null instance, and the cast gives null for a root
    // object of another type. Stopping here reports the loader's reason before the bundle is used.
    ASSERT_NE(bundle, nullptr) << plugIn.errorString().toStdString();
    answers = {{benchSummary({benchBudget(u"A"_s), benchBudget(u"B"_s)})}};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    // Scheme, time and configuration are left out, so this also relies on parse() accepting a
    // command without them.
    const auto command = WidgetRenderCommand::parse({u"host"_s, u"--render"_s, u"BudgetsWidget"_s,
                                                     u"--family"_s, u"medium"_s, u"--out"_s,
                                                     folder.filePath(u"budgets.png"_s)},
                                                    &error);
    ASSERT_TRUE(command) << error.toStdString();

    EXPECT_EQ(TestSupport::runTask(command->run(bundle->widgets(environment()), engine, &error)), 0)
            << error.toStdString();
    // Reads the written file back, because an exit code of 0 alone would not tell a blank face
    // from a drawn one.
    EXPECT_TRUE(drawsSomething(QImage(folder.filePath(u"budgets.png"_s))));
}

} // namespace WidgetRenderTestsFile
