// The application's knowledge of updates: a required update covers the application with the
// update-required screen; a recommended one is offered. Lives on the main thread.
#pragma once

#include "Shared/AppVersionVerdict.h"

#include <QObject>

#include <memory>
#include <optional>

class AppUpdateStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool updateRequired READ isUpdateRequired NOTIFY requiredChanged)

public:
    explicit AppUpdateStore(QObject *parent = nullptr);

    static AppUpdateStore &shared();
    static void setShared(std::unique_ptr<AppUpdateStore> store);

    const std::optional<AppVersionVerdict> &required() const { return m_required; }
    const std::optional<AppVersionVerdict> &recommended() const { return m_recommended; }
    bool isUpdateRequired() const { return m_required.has_value(); }

    // Makes the verdict the required update, keeping the error text of the one already held when
    // the new verdict brings none, and drops any recommended update.
    void applyRequired(const AppVersionVerdict &verdict);

Q_SIGNALS:
    void requiredChanged();
    void recommendedChanged();

private:
    std::optional<AppVersionVerdict> m_required;
    std::optional<AppVersionVerdict> m_recommended;
};
