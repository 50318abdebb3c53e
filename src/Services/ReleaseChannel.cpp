/*
 * Maps two build flags to a channel, and a channel to its text.
 */
#include "Services/ReleaseChannel.h"

#include "Platform/BuildInfo.h"

#include <QStringView>

#include <array>

namespace {

// In the order of ReleaseChannel::Value.
constexpr std::array<QStringView, 3> channelNames {u"debug", u"testflight", u"production"};

} // namespace

ReleaseChannel ReleaseChannel::forBuild(bool isReleaseBuild, bool isBetaBuild)
{
    if (!isReleaseBuild)
        return debug;
    return isBetaBuild ? testflight : production;
}

ReleaseChannel ReleaseChannel::current()
{
    return forBuild(BuildInfo::isReleaseBuild, BuildInfo::isBetaBuild);
}

QString ReleaseChannel::name() const
{
    // The enum value is the index, debug being 0, so a new value needs its name at the same
    // position.
    return channelNames[m_value].toString();
}
