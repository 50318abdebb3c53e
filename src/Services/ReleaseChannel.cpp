#include "Services/ReleaseChannel.h"

#include "BuildInfo.h"

using namespace Qt::StringLiterals;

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
    switch (m_value) {
    case debug:
        return u"debug"_s;
    case testflight:
        return u"testflight"_s;
    case production:
        return u"production"_s;
    }
    Q_UNREACHABLE();
}
