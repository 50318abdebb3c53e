// The passkeys of the signed-in account: the list, renaming and removing one, and taking in one
// the add flow has just created. When the account is left without a passkey it forgets, for the
// signed-in user, the mark that this computer holds one.
//
// Main thread only. Operations never throw and are not guarded against each other: each applies
// its own answer when it arrives, so the last to arrive wins. `error` is set by a failed load, a
// refused name and a failed rename or removal, and cleared only when a rename request or a
// removal starts. An operation that has started finishes even when the screen goes, keeping the
// model alive until then.
#pragma once

#include "Models/Passkey.h"
#include "Networking/Requests/PasskeyProofKind.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Passkeys/PasskeyListRow.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PasskeyManaging;

// The most user-perceived characters a passkey name holds.
inline constexpr int maximumPasskeyNameLength = 80;

// The name as it is sent: without whitespace and line breaks at either end, 1 to 80 grapheme
// clusters; none when nothing or too much remains. Inner spaces and line breaks stay.
std::optional<QString> cleanedPasskeyName(const QString &typed);

class PasskeysViewModel
    : public QObject
    , public std::enable_shared_from_this<PasskeysViewModel>
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // The passkeys in the service's order, then those added here, keyed by id, with
    // PasskeyListRow's roles in the language chosen.
    Q_PROPERTY(KeyedListModelBase *rows READ rowModel CONSTANT)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // Capitalised so that QML can read them (PasskeysViewModel.Loaded).
    enum class Phase {
        // No answer yet; never again after the first.
        Loading,
        Loaded,
        // The account may not have passkeys.
        Unavailable,
        // The list failed while nothing was listed.
        Failed,
    };
    Q_ENUM(Phase)

    struct Dependencies
    {
        std::shared_ptr<PasskeyManaging> service;
        // Removes the signed-in user's mark that this computer holds a passkey. Never fails.
        std::function<QCoro::Task<>()> forgetDevicePasskey;
    };

    static std::shared_ptr<PasskeysViewModel> create(Dependencies dependencies);

    // Forgets the device passkey of the signed-in user (asked of the shared client) in the
    // passkey offer's history, in the standard preferences; nothing when no user is known.
    static QCoro::Task<> forgetDevicePasskeyOfSignedInUser();

    Phase phase() const { return m_phase; }
    const QList<Passkey> &passkeys() const { return m_passkeys; }
    PasskeyProofKind proofKind() const { return m_proofKind; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const QList<PasskeyListRow> &rows() const { return m_rows.rows(); }
    KeyedListModel<PasskeyListRow> *rowModel() { return &m_rows; }

    // A load stopped through `token` (its screen went) writes nothing.
    QCoro::Task<> load(Async::CancellationToken token);
    // True when the passkey now carries the cleaned name: renamed, or named so already.
    QCoro::Task<bool> rename(Passkey passkey, QString typed);
    QCoro::Task<> remove(Passkey passkey);
    // A passkey the add flow created: it replaces one of the same id and goes last.
    void added(const Passkey &passkey);

    // The listed passkey with that id.
    std::optional<Passkey> passkey(const QString &id) const;

Q_SIGNALS:
    void phaseChanged();
    void passkeysChanged();
    void errorChanged();

private:
    explicit PasskeysViewModel(Dependencies dependencies);

    void setPhase(Phase phase);
    void setPasskeys(const QList<Passkey> &passkeys);
    void setError(const std::optional<LocalizedText> &error);
    void rebuildRows();

    const Dependencies m_dependencies;
    Phase m_phase = Phase::Loading;
    QList<Passkey> m_passkeys;
    PasskeyProofKind m_proofKind = PasskeyProofKind::password;
    LocalizedMessage m_error {this, &PasskeysViewModel::errorChanged};
    // What the last failed load said, so that the next list that comes takes back only that.
    std::optional<LocalizedText> m_loadFailure;
    KeyedListModel<PasskeyListRow> m_rows;
};
