// Which kind of copy is running, so that crash reports from development and beta copies stay apart
// from those of the released application.
#pragma once

#include <QString>

class ReleaseChannel
{
public:
    enum Value { debug, testflight, production };

    constexpr ReleaseChannel(Value value)
        : m_value(value)
    { }

    // A development build is debug whatever else it is configured as; a release build is
    // testflight when configured for beta testers, else production.
    static ReleaseChannel forBuild(bool isReleaseBuild, bool isBetaBuild);
    // The channel of this build, fixed when it was configured.
    static ReleaseChannel current();

    constexpr Value value() const { return m_value; }
    // The environment name crash reports carry: "debug", "testflight" or "production".
    QString name() const;

    friend constexpr bool operator==(ReleaseChannel, ReleaseChannel) = default;

private:
    Value m_value;
};
