// What the connect-bank screen decides: which region control it offers, when its controls are
// usable, what its buttons start, and when it closes itself. The connection flow itself belongs
// to the BankConnectViewModel it owns; the region list to its BankRegionStore.
//
// One screen serves two uses: the onboarding bank step (the step ends by itself once a bank is
// live, or when the user skips it) and the sheet that adds or reconnects a bank (it closes itself
// through dismissRequested).
//
// Main thread only. Everything it starts is bound to it and stops when it goes away.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/BankConnect/BankConnectViewModel.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AuthLinkServicing;
class BankRegionServicing;
class BankRegionStore;
class BankingService;
class UserDefaults;
// The store the views reach through regionStore.
Q_MOC_INCLUDE("Services/BankRegionStore.h")

// A region of the picker, keyed by its code.
struct BankRegionRow
{
    QString code;
    QString name;
    QString flag;
    bool isSuggested = false;

    static std::array<ListRole<BankRegionRow>, 4> roles();
};

class ConnectBankModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOnboardingStep READ isOnboardingStep CONSTANT)
    Q_PROPERTY(bool isAdditional READ isAdditional CONSTANT)
    Q_PROPERTY(BankConnectViewModel *flow READ flow CONSTANT)
    Q_PROPERTY(BankRegionStore *regionStore READ regionStore CONSTANT)
    // The regions of a loaded list in picker order, with the roles "code", "name", "flag" and
    // "isSuggested"; empty while no list is loaded.
    Q_PROPERTY(KeyedListModelBase *regions READ regions CONSTANT)
    Q_PROPERTY(RegionArea regionArea READ regionArea NOTIFY regionAreaChanged)
    // A connection is under way: "Not now" waits for it.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY flowStateChanged)
    // The syncing or connected overlay covers the screen.
    Q_PROPERTY(bool showsOverlay READ showsOverlay NOTIFY flowStateChanged)
    // Of the overlay's two forms, the one after the bank went live.
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY flowStateChanged)
    // The flow stopped with the flow's errorMessage; the single button then reads "Try Again".
    Q_PROPERTY(bool hasError READ hasError NOTIFY flowStateChanged)
    // The consent link is on its way: the region buttons wait, the single button is busy.
    Q_PROPERTY(bool isLoadingLink READ isLoadingLink NOTIFY flowStateChanged)

public:
    // How the screen is used.
    enum class Use {
        onboardingStep,
        additionalBank,
    };
    Q_ENUM(Use)

    // What stands where the regions go.
    enum class RegionArea {
        // The first list is on its way.
        Spinner,
        // No list could be had: one button connects with the device's region.
        ConnectButton,
        Picker,
        // The service connects banks in no region at the moment.
        NoRegions,
    };
    Q_ENUM(RegionArea)

    struct Dependencies
    {
        std::shared_ptr<AuthLinkServicing> authLinks;
        std::shared_ptr<BankRegionServicing> regions;
        // The callback, the polling and the check for a bank already connected.
        std::shared_ptr<BankingService> banking;
        // Must outlive the model.
        UserDefaults *defaults = nullptr;
        BankConnectClock clock;
        // The region of the device's locale; none when it names none (systemRegion()).
        std::function<std::optional<QString>()> deviceRegion;
        // Ends the onboarding bank step without a bank.
        std::function<void()> skipBankStep;
    };

    ConnectBankModel(Use use, Dependencies dependencies, QObject *parent = nullptr);
    ~ConnectBankModel() override;

    // The region of the session's locale.
    static std::optional<QString> systemRegion();

    bool isOnboardingStep() const { return m_use == Use::onboardingStep; }
    bool isAdditional() const { return m_use == Use::additionalBank; }
    BankConnectViewModel *flow() const { return m_flow.get(); }
    BankRegionStore *regionStore() const { return m_regionStore.get(); }
    KeyedListModel<BankRegionRow, &BankRegionRow::code> *regions() { return &m_regions; }
    RegionArea regionArea() const;
    bool isBusy() const;
    bool showsOverlay() const;
    bool isLoadingLink() const { return m_flow->phase() == BankConnectState::Phase::loadingLink; }
    bool isConnected() const { return m_flow->phase() == BankConnectState::Phase::connected; }
    bool hasError() const { return m_flow->phase() == BankConnectState::Phase::error; }

    // The screen came on screen: loads the regions, looks for a bank already connected (on the
    // onboarding step, which then ends) and reports the step's view.
    Q_INVOKABLE void shown();
    // A region button: connects in that region; after a failure the region list is loaded
    // again, since the failure may come from a region the service no longer serves.
    Q_INVOKABLE void chooseRegion(const QString &code);
    // The button offered without a region list. After an error it first tries the list again,
    // and stops there when the list now loads.
    Q_INVOKABLE void connectWithDeviceRegion();
    // "Not now".
    Q_INVOKABLE void notNow();
    // The consent page was closed, by the page or its sheet; only the first report counts.
    Q_INVOKABLE void consentDismissed();
    // "Got it" on the connected message of a bank still awaiting its first data.
    Q_INVOKABLE void acknowledgeConnected();

    // The tasks behind the invokables, for whoever needs to await them.
    QCoro::Task<> connectInRegion(QString code);
    QCoro::Task<> connectFromDevice();

Q_SIGNALS:
    // An added-bank screen is done and its sheet should close.
    void dismissRequested();
    void regionAreaChanged();
    void flowStateChanged();

private:
    QCoro::Task<> closeAfterConnecting();
    QCoro::Task<> endStepIfAlreadyConnected(Async::CancellationToken token);
    void updateRegions();

    const Use m_use;
    Dependencies m_dependencies;
    std::unique_ptr<BankConnectViewModel> m_flow;
    std::shared_ptr<BankRegionStore> m_regionStore;
    KeyedListModel<BankRegionRow, &BankRegionRow::code> m_regions;
    // Last: the screen's tasks stop before the flow and the store go.
    Async::CancellationScope m_lifetime;
};
