/*
 * Checks what the free reporting functions pass to the shared ErrorReporter, and who keeps a
 * reporter alive when it is replaced. An Installation puts a recording reporter in place for as
 * long as it is in scope; the test calls the functions and then reads the captures, errors and
 * breadcrumbs it kept. Where a test needs to see one reporter follow another, the first
 * Installation sits in an inner block.
 */
#include "Platform/ErrorReporter.h"

#include "TestSupport/RecordingErrorReporter.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::RecordingErrorReporter;

namespace {

TEST(ErrorReporterTest, aMessageCarriesEachFactAsAContextOfItsOwnAndNothingElse)
{
    const RecordingErrorReporter::Installation recording;

    captureReporterMessage(u"Passkey failed"_s,
                           {{u"passkey"_s, u"domain=pelfin.example code=1 reason=none"_s},
                            {u"subsystem"_s, u"apns"_s}});
    captureReporterMessage(u"No facts"_s, {});

    const auto &captures = recording.reporter().captures;
    ASSERT_EQ(captures.size(), 2);
    // Each fact becomes a context named after its key, with its text under "value": subsystem and
    // apns give the context subsystem holding value = apns. The long passkey text is kept whole,
    // not split at its equals signs.
    const QMap<QString, QVariantMap> expected {
            {u"passkey"_s, {{u"value"_s, u"domain=pelfin.example code=1 reason=none"_s}}},
            {u"subsystem"_s, {{u"value"_s, u"apns"_s}}},
    };
    EXPECT_EQ(captures[0].message, u"Passkey failed"_s);
    EXPECT_EQ(captures[0].scope.contexts, expected);
    EXPECT_EQ(captures[0].scope.level, std::nullopt);
    EXPECT_TRUE(captures[0].scope.tags.isEmpty());
    EXPECT_TRUE(captures[1].scope.contexts.isEmpty());
    EXPECT_TRUE(recording.reporter().breadcrumbs.isEmpty());
}

TEST(ErrorReporterTest, anUnavailableRefreshLeavesAWarningBreadcrumbWithTheStatusAsANumber)
{
    const RecordingErrorReporter::Installation recording;

    addSessionRefreshBreadcrumb(502);

    ASSERT_EQ(recording.reporter().breadcrumbs.size(), 1);
    const ReportBreadcrumb &breadcrumb = recording.reporter().breadcrumbs.constFirst();
    EXPECT_EQ(breadcrumb.category, u"auth.refresh"_s);
    EXPECT_EQ(breadcrumb.level, ReportLevel::warning);
    EXPECT_EQ(breadcrumb.message, u"Session refresh unavailable"_s);
    ASSERT_EQ(breadcrumb.data.keys(), QList<QString> {u"status"_s});
    // The type is checked apart from the number because toInt() would also turn the text "502"
    // into 502.
    EXPECT_EQ(breadcrumb.data.value(u"status"_s).typeId(), QMetaType::Int);
    EXPECT_EQ(breadcrumb.data.value(u"status"_s).toInt(), 502);
    EXPECT_TRUE(recording.reporter().captures.isEmpty());
}

TEST(ErrorReporterTest, anErrorCarriesItsTypeItsTextAndEachContextEntry)
{
    const RecordingErrorReporter::Installation recording;

    captureError(std::invalid_argument("no such table: rows"),
                 {{u"subsystem"_s, u"local_cache_rebuilt"_s}});

    const auto &errors = recording.reporter().errors;
    ASSERT_EQ(errors.size(), 1);
    // The readable, qualified name is expected, not the mangled one that typeid gives with GCC and
    // Clang.
    EXPECT_EQ(errors[0].error.type, u"std::invalid_argument"_s);
    EXPECT_EQ(errors[0].error.description, u"no such table: rows"_s);
    EXPECT_EQ(errors[0].scope.contexts,
              (QMap<QString, QVariantMap> {
                      {u"subsystem"_s, {{u"value"_s, u"local_cache_rebuilt"_s}}}}));
    EXPECT_EQ(errors[0].scope.level, std::nullopt);
}

TEST(ErrorReporterTest, aMissingBudgetPeriodIsReportedOncePerPeriodTypeToEachReporter)
{
    {
        const RecordingErrorReporter::Installation recording;
        std::vector<std::thread> loads;
        // Eight threads report the same period type at once, so the check for a repeat and the
        // note that it was reported must act as one step; otherwise two threads could both get
        // through.
        for (int load = 0; load < 8; ++load)
            loads.emplace_back([] { reportBudgetSuggestionMissingPeriod(u"weekly"_s); });
        // Joining first means that no thread is still adding captures when they are read, and that
        // weekly is certain to come before monthly.
        for (auto &load : loads)
            load.join();
        reportBudgetSuggestionMissingPeriod(u"monthly"_s);
        reportBudgetSuggestionMissingPeriod(u"weekly"_s);

        const auto &captures = recording.reporter().captures;
        // Ten calls leave two captures: one for the eight weekly threads, one for monthly, and
        // none for the last weekly.
        ASSERT_EQ(captures.size(), 2);
        for (const auto &[capture, periodType] :
             {std::pair {captures[0], u"weekly"_s}, std::pair {captures[1], u"monthly"_s}}) {
            EXPECT_EQ(capture.message, u"Budget suggestion missing a period"_s);
            EXPECT_EQ(capture.scope.level, ReportLevel::warning);
            EXPECT_EQ(capture.scope.tags,
                      (QMap<QString, QString> {{u"period_type"_s, periodType}}));
            EXPECT_TRUE(capture.scope.contexts.isEmpty());
        }
    }

    // A reporter installed later has heard of none of them.
    const RecordingErrorReporter::Installation next;
    // The same period type is reported again here, so the record of what was sent must go with the
    // reporter and not last for the whole process.
    reportBudgetSuggestionMissingPeriod(u"weekly"_s);
    ASSERT_EQ(next.reporter().captures.size(), 1);
    EXPECT_EQ(next.reporter().captures[0].scope.tags.value(u"period_type"_s), u"weekly"_s);
}

TEST(ErrorReporterTest, replacingTheReporterLetsHoldersOfTheOldOneKeepIt)
{
    std::shared_ptr<ErrorReporter> held;
    {
        const RecordingErrorReporter::Installation recording;
        // Shares ownership, so the recorder outlives the Installation that made it.
        held = ErrorReporter::shared();
        EXPECT_EQ(held.get(), &recording.reporter());
    }
    // The dropping reporter installed after it drops what it is given; the one still held keeps
    // working.
    EXPECT_NE(ErrorReporter::shared(), held);
    // Goes to whichever reporter is shared now, so it must not show up in the held one: the count
    // below is 1, not 2.
    addSessionRefreshBreadcrumb(500);
    held->addBreadcrumb({u"auth.refresh"_s, ReportLevel::warning, u"Held"_s, {}});
    // The cast is valid because held was found above to be the recorder itself.
    EXPECT_EQ(static_cast<RecordingErrorReporter &>(*held).breadcrumbs.size(), 1);
}

} // namespace
