// The regions of the connect-bank screen's picker: the last list the service gave, remembered so
// that the picker shows it at once the next time, and refreshed each time the screen asks.
//
// Main thread only. The screen makes one over the banking service and the standard preferences.
#pragma once

#include "Models/BankRegionList.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

class BankRegionServicing;
class UserDefaults;

class BankRegionStore
    : public QObject
    , public std::enable_shared_from_this<BankRegionStore>
{
    Q_OBJECT
    Q_PROPERTY(PhaseKind phaseKind READ phaseKind NOTIFY phaseChanged)

public:
    enum class PhaseKind {
        // A list to show, which may have no regions.
        loaded,
        // Waiting for the first list.
        loading,
        // The service failed before any list was known.
        unavailable,
    };
    Q_ENUM(PhaseKind)

    class Phase
    {
    public:
        static Phase loaded(BankRegionList list)
        {
            return Phase(PhaseKind::loaded, std::move(list));
        }
        static Phase loading() { return Phase(PhaseKind::loading, std::nullopt); }
        static Phase unavailable() { return Phase(PhaseKind::unavailable, std::nullopt); }

        PhaseKind kind() const { return m_kind; }
        // The list of a loaded phase; none in the others.
        const std::optional<BankRegionList> &list() const { return m_list; }

        friend bool operator==(const Phase &, const Phase &) = default;

    private:
        Phase(PhaseKind kind, std::optional<BankRegionList> list)
            : m_kind(kind)
            , m_list(std::move(list))
        { }

        PhaseKind m_kind;
        std::optional<BankRegionList> m_list;
    };

    // Loaded with the list remembered under "bankRegionList" when it decodes, else loading. The
    // preferences must outlive the store.
    static std::shared_ptr<BankRegionStore> create(std::shared_ptr<BankRegionServicing> service,
                                                   UserDefaults *defaults);

    const Phase &phase() const { return m_phase; }
    PhaseKind phaseKind() const { return m_phase.kind(); }

    // Asks the service for the list. A new list is shown and remembered. A failure makes a store
    // that never had a list unavailable and leaves a shown list in place; a load whose token was
    // cancelled, or that a sign-out overtook, changes nothing. Never throws.
    QCoro::Task<> load(Async::CancellationToken token);

    // Forgets the remembered list in the standard preferences; loads on their way are dropped.
    static void clearForSignOut();

Q_SIGNALS:
    void phaseChanged();

private:
    BankRegionStore(std::shared_ptr<BankRegionServicing> service, UserDefaults *defaults);

    void setPhase(const Phase &phase);

    const std::shared_ptr<BankRegionServicing> m_service;
    UserDefaults *const m_defaults;
    Phase m_phase;
};
