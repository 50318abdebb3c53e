// The application's knowledge of updates: a required update covers the application with the
// update-required screen; a recommended one is offered by a banner until the user accepts it (for
// this run) or dismisses it (for that version, across launches). The service's verdict comes from
// the version check at launch, or at any moment from a refusal of any request. Lives on the main
// thread; the verdicts are kept in memory only.
#pragma once

#include "Services/DismissedUpdateStore.h"
#include "Shared/AppVersionVerdict.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppUpdateStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool updateRequired READ isUpdateRequired NOTIFY requiredChanged)
    Q_PROPERTY(bool updateRecommended READ isUpdateRecommended NOTIFY recommendedChanged)

public:
    // Asks the service for its verdict on the running version; throws when there is none.
    using Check = std::function<QCoro::Task<AppVersionVerdict>()>;

    AppUpdateStore(Check check, DismissedUpdateStore dismissals, QObject *parent = nullptr);
    // Checks through the shared client's unauthenticated session (GET "app-version/") and keeps
    // dismissals in the standard defaults.
    explicit AppUpdateStore(QObject *parent = nullptr);

    // The one installed; none stops the program.
    static std::shared_ptr<AppUpdateStore> shared();
    static void setShared(std::shared_ptr<AppUpdateStore> store);

    const std::optional<AppVersionVerdict> &required() const { return m_required; }
    const std::optional<AppVersionVerdict> &recommended() const { return m_recommended; }
    bool isUpdateRequired() const { return m_required.has_value(); }
    bool isUpdateRecommended() const { return m_recommended.has_value(); }
    // The recommended version the user chose to install in this run; never stored.
    const std::optional<QString> &acceptedThisLaunch() const { return m_acceptedThisLaunch; }

    // Runs the check and applies its verdict. A failed check is silent and changes nothing, so a
    // required update already held stays in place. Never throws.
    QCoro::Task<> refresh();

    // A fresh verdict: required is held through applyRequired; recommended drops any required
    // update and is held unless its version is the dismissed one or the one accepted in this run
    // (compared as exact text; a recommendation without a version is always held); up to date or
    // unknown drops both.
    void apply(const AppVersionVerdict &verdict);
    // Makes the verdict the required update, keeping the error text of the one already held when
    // the new verdict brings none, and drops any recommended update.
    void applyRequired(const AppVersionVerdict &verdict);
    // Hands the verdict to the shared store and returns at once: the store changes afterwards, on
    // the main thread. The application's client calls it from any thread.
    static void applyRequiredToShared(const AppVersionVerdict &verdict);

    // The banner's "Not now": remembers the held recommendation's version, when it has one, as
    // the dismissed one, and drops the banner.
    Q_INVOKABLE void dismissRecommended();
    // The banner's update button: remembers the held recommendation's version for this run and
    // drops the banner. Gives the verdict to start the update with; none when no banner was held.
    std::optional<AppVersionVerdict> acceptRecommended();

Q_SIGNALS:
    void requiredChanged();
    void recommendedChanged();
    void acceptedThisLaunchChanged();

private:
    void setRequired(const std::optional<AppVersionVerdict> &verdict);
    void setRecommended(const std::optional<AppVersionVerdict> &verdict);
    void setAcceptedThisLaunch(const std::optional<QString> &version);

    const Check m_check;
    const DismissedUpdateStore m_dismissals;
    std::optional<AppVersionVerdict> m_required;
    std::optional<AppVersionVerdict> m_recommended;
    std::optional<QString> m_acceptedThisLaunch;
};
