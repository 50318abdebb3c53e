/*
 * Derives the cover and the update offer from their arguments alone and keeps no state, so a
 * caller must ask again whenever an input changes.
 */
#include "ViewModels/App/RootCover.h"

RootCover RootCover::from(const std::optional<AppVersionVerdict> &required, bool isAuthenticated,
                          bool isLocked)
{
    if (required)
        return updateRequired(*required);
    if (isAuthenticated && isLocked)
        return lock();
    return none();
}

bool RootCover::showsUpdateAlert(const std::optional<AppVersionVerdict> &recommended,
                                 bool showSplash, const RootCover &cover)
{
    return recommended.has_value() && !showSplash && cover.kind() == Kind::None;
}
