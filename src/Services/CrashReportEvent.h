// One report as the collector receives it: a JSON object with the report's id, time, platform,
// level, release, environment, user, breadcrumbs, named contexts and tags, and either a message or
// an exception (type, value, mechanism and, for a crash, the frames).
//
// The home directory is written "~" in every text of a report. Nothing else that names the
// computer or its user goes in: no host name, user name or address, and no command line.
#pragma once

#include "Platform/ErrorReporter.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

class CrashReportEvent
{
public:
    // `common` holds what every report of the moment carries: "release", "environment", "user",
    // "breadcrumbs" and the system's "contexts". The scope's contexts join those; its level
    // replaces the capture's own (info for a message, error for an error).
    static CrashReportEvent message(const QJsonObject &common, const QString &message,
                                    const ReportScope &scope);
    static CrashReportEvent error(const QJsonObject &common, const ReportError &error,
                                  const ReportScope &scope);
    // The crash a record of CrashCapture tells, at fatal level, with the common part its context
    // held; none when the record holds no crash (the empty record of a run that ended well).
    static std::optional<CrashReportEvent> fromCrashRecord(const QByteArray &record);

    // A breadcrumb as the common part lists it.
    static QJsonObject breadcrumb(const ReportBreadcrumb &breadcrumb, const QDateTime &time);

    QByteArray toJson() const;

private:
    explicit CrashReportEvent(QJsonObject json);

    QJsonObject m_json;
};
