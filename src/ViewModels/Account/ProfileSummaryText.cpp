/*
 * Builds the avatar's initials and the version line from the values passed in, with this build's
 * own constants as the default source. The helpers turn those constants into optionals, and
 * versionText decides for each absent part whether a dash stands in for it or the part is dropped
 * together with its separator.
 */
#include "ViewModels/Account/ProfileSummaryText.h"

#include "Platform/BuildInfo.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

QString firstGrapheme(const QString &text)
{
    if (text.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // toNextBoundary() returns -1 when it finds no boundary, and the whole text is used then. An
    // "e" followed by a combining accent ends at 2, so both code units are kept.
    return text.left(end > 0 ? end : text.size());
}

std::optional<QString> textOf(std::string_view value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

std::optional<QString> textOf(std::optional<std::string_view> value)
{
    if (!value)
        return std::nullopt;
    return textOf(*value);
}

std::optional<QString> nonEmptyTextOf(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    return textOf(value);
}

const QString separator = u" \u00B7 "_s;
const QString missing = u"\u2014"_s;

} // namespace

namespace ProfileSummaryText {

QString initials(const std::optional<UserProfile> &user)
{
    if (!user)
        return u"?"_s;
    return firstGrapheme(user->firstName) + firstGrapheme(user->lastName);
}

VersionSources VersionSources::ofThisBuild()
{
    return {.shortVersion = nonEmptyTextOf(BuildInfo::shortVersion),
            .buildVersion = nonEmptyTextOf(BuildInfo::buildNumber),
            .gitCommit = textOf(BuildInfo::gitCommit),
            .backendVersion = textOf(BuildInfo::backendVersion)};
}

QString versionText(const std::optional<BackendVersionInfo> &server, const VersionSources &sources)
{
    // Without a short version and with build 34, the number part reads "v— (34)".
    QString text = u"Orvanta v"_s + sources.shortVersion.value_or(missing) + u" ("_s
            + sources.buildVersion.value_or(missing) + u')';
    if (sources.gitCommit && !sources.gitCommit->isEmpty())
        text += separator + *sources.gitCommit;
    if (server) {
        // A server answer without a commit shows its version alone; the build's backendVersion is
        // not consulted.
        text += separator + u"API v"_s + server->version;
        if (server->commit)
            text += separator + *server->commit;
    } else if (sources.backendVersion) {
        text += separator + u"API v"_s + *sources.backendVersion;
    }
    return text;
}

} // namespace ProfileSummaryText
