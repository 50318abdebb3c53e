// An error reporter that keeps what it is given, installed as the shared reporter for the
// lifetime of a RecordingErrorReporter::Installation. For tests that report from their own thread.
#pragma once

#include "Platform/ErrorReporter.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace TestSupport {

class RecordingErrorReporter final : public ErrorReporter
{
public:
    struct Capture
    {
        QString message;
        ReportScope scope;
    };
    struct ErrorCapture
    {
        ReportError error;
        ReportScope scope;
    };

    // Makes a new recording reporter the shared one, and installs a dropping one when it ends, as
    // the test programs start with.
    class Installation
    {
    public:
        Installation()
            : m_reporter(std::make_shared<RecordingErrorReporter>())
        {
            ErrorReporter::setShared(m_reporter);
        }
        ~Installation() { ErrorReporter::setShared(ErrorReporter::makeDropping()); }
        Installation(const Installation &) = delete;
        Installation &operator=(const Installation &) = delete;

        RecordingErrorReporter &reporter() const { return *m_reporter; }

    private:
        std::shared_ptr<RecordingErrorReporter> m_reporter;
    };

    void captureMessage(const QString &message, const ReportScope &scope) override
    {
        captures.append({message, scope});
    }
    void captureError(const ReportError &error, const ReportScope &scope) override
    {
        errors.append({error, scope});
    }
    void addBreadcrumb(const ReportBreadcrumb &breadcrumb) override
    {
        breadcrumbs.append(breadcrumb);
    }
    void setUser(const std::optional<QString> &id) override { userId = id; }

    QList<Capture> captures;
    QList<ErrorCapture> errors;
    QList<ReportBreadcrumb> breadcrumbs;
    std::optional<QString> userId;
};

} // namespace TestSupport
