// What covers the whole main window: the update-required screen while the service refuses this
// version, the lock screen while a signed-in user is locked out, or nothing. A required update
// wins over the lock.
#pragma once

#include "Shared/AppVersionVerdict.h"

#include <QObject>

#include <optional>

class RootCover
{
    Q_GADGET

public:
    // Capitalised because QML reaches enumerators only by names that start with a capital.
    enum class Kind { None, UpdateRequired, Lock };
    Q_ENUM(Kind)

    static RootCover none() { return RootCover(Kind::None, std::nullopt); }
    static RootCover lock() { return RootCover(Kind::Lock, std::nullopt); }
    static RootCover updateRequired(const AppVersionVerdict &verdict)
    {
        return RootCover(Kind::UpdateRequired, verdict);
    }

    // The required verdict wins whether or not anyone is signed in; the lock needs a signed-in
    // user, since the lock may be engaged at launch before anyone signed in.
    static RootCover from(const std::optional<AppVersionVerdict> &required, bool isAuthenticated,
                          bool isLocked);

    // A recommended update is offered only over the bare window: never over the splash nor
    // under a cover, and as soon as they have gone.
    static bool showsUpdateAlert(const std::optional<AppVersionVerdict> &recommended,
                                 bool showSplash, const RootCover &cover);

    Kind kind() const { return m_kind; }
    // UpdateRequired only.
    const std::optional<AppVersionVerdict> &verdict() const { return m_verdict; }

    friend bool operator==(const RootCover &, const RootCover &) = default;

private:
    RootCover(Kind kind, std::optional<AppVersionVerdict> verdict)
        : m_kind(kind)
        , m_verdict(std::move(verdict))
    { }

    Kind m_kind;
    std::optional<AppVersionVerdict> m_verdict;
};
