// The recommended version the user declined with the update banner's "Not now". One record for
// the computer, kept across launches and sign-outs, so the banner stays away for that version and
// comes back for the next one.
#pragma once

#include <QString>

#include <optional>

class UserDefaults;

class DismissedUpdateStore
{
public:
    // The defaults must outlive the store.
    explicit DismissedUpdateStore(UserDefaults *defaults);
    // Over the standard defaults.
    DismissedUpdateStore();

    // The text stored under "dismissedRecommendedVersion"; none when absent or not text.
    std::optional<QString> dismissedVersion() const;
    // Replaces any earlier one.
    void dismiss(const QString &version) const;

private:
    UserDefaults *m_defaults;
};
