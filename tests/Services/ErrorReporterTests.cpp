#include "Services/ErrorReporter.h"

#include "TestSupport/RecordingErrorReporter.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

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

    recordRefreshUnavailable(502);

    ASSERT_EQ(recording.reporter().breadcrumbs.size(), 1);
    const ReportBreadcrumb &breadcrumb = recording.reporter().breadcrumbs.constFirst();
    EXPECT_EQ(breadcrumb.category, u"auth.refresh"_s);
    EXPECT_EQ(breadcrumb.level, ReportLevel::warning);
    EXPECT_EQ(breadcrumb.message, u"Session refresh unavailable"_s);
    ASSERT_EQ(breadcrumb.data.keys(), QList<QString> {u"status"_s});
    EXPECT_EQ(breadcrumb.data.value(u"status"_s).typeId(), QMetaType::Int);
    EXPECT_EQ(breadcrumb.data.value(u"status"_s).toInt(), 502);
    EXPECT_TRUE(recording.reporter().captures.isEmpty());
}

TEST(ErrorReporterTest, replacingTheReporterLetsHoldersOfTheOldOneKeepIt)
{
    std::shared_ptr<ErrorReporter> held;
    {
        const RecordingErrorReporter::Installation recording;
        held = ErrorReporter::shared();
        EXPECT_EQ(held.get(), &recording.reporter());
    }
    // The default reporter drops what it is given; the one still held keeps working.
    EXPECT_NE(ErrorReporter::shared(), held);
    recordRefreshUnavailable(500);
    held->addBreadcrumb({u"auth.refresh"_s, ReportLevel::warning, u"Held"_s, {}});
    EXPECT_EQ(static_cast<RecordingErrorReporter &>(*held).breadcrumbs.size(), 1);
}

} // namespace
