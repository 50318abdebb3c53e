// Joining someone else's shared budget with an invitation code. The code is kept canonical (eight
// characters, upper case, no white space, or the last part of a pasted link); each change looks
// the new code up at once and drops the previous lookup's request. A join refused until the user
// consents to sharing asks for consent instead of showing an error (consentRequired), and joins
// once more after a yes. A join outlives the sheet that started it and still announces itself.
//
// Main thread only. Every property notifies only on a real change, except consent.
#pragma once

#include "Models/FriendGroupConsentState.h"
#include "Models/SharedBudgetDetail.h"
#include "Models/SharedBudgetInvitePreview.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class SharedBudgetServicing;
class TransactionChanges;

class SharedBudgetJoinViewModel
    : public QObject
    , public std::enable_shared_from_this<SharedBudgetJoinViewModel>
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    // Empty until the current code's invitation was found.
    Q_PROPERTY(QString previewName READ previewName NOTIFY previewChanged)
    Q_PROPERTY(QString previewFailure READ previewFailureText NOTIFY previewFailureChanged)
    Q_PROPERTY(bool isJoining READ isJoining NOTIFY isJoiningChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasJoined READ hasJoined NOTIFY joinedChanged)
    Q_PROPERTY(bool canJoin READ canJoin NOTIFY canJoinChanged)

public:
    static constexpr int codeLength = 8;

    // A complete code starts its lookup at once.
    static std::shared_ptr<SharedBudgetJoinViewModel>
    create(QString code, std::shared_ptr<SharedBudgetServicing> service,
           std::shared_ptr<TransactionChanges> changes);

    const QString &code() const { return m_code; }
    // Keeps the canonical form of what is written, and looks it up when it changed.
    void setCode(const QString &code);
    const std::optional<SharedBudgetInvitePreview> &preview() const { return m_preview; }
    QString previewName() const { return m_preview ? m_preview->name : QString(); }
    std::optional<QString> previewFailure() const { return m_previewFailure.text(); }
    QString previewFailureText() const { return m_previewFailure.textOrEmpty(); }
    const std::optional<FriendGroupConsentState> &consent() const { return m_consent; }
    bool isJoining() const { return m_isJoining; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // Set once; the sheet then closes.
    const std::optional<SharedBudgetDetail> &joined() const { return m_joined; }
    bool hasJoined() const { return m_joined.has_value(); }
    // Does not wait for the lookup: a code that did not look up may still be sent.
    bool canJoin() const;

    // Never throw: lookups fail into previewFailure, the rest into error.
    QCoro::Task<> lookUpPreview();
    QCoro::Task<> join();
    // Only when consent is not known yet.
    QCoro::Task<> loadConsent();
    QCoro::Task<> setConsent(bool granted);
    // Joins once when the last consent answer was yes; never after a no.
    QCoro::Task<> joinAfterConsent();

    // Upper case, without white space anywhere, at most the first eight characters.
    static QString normalizedCode(const QString &text);
    // The last path part of a link, else the text itself, made canonical.
    static QString codeFromLink(const QString &text);

Q_SIGNALS:
    void codeChanged();
    void previewChanged();
    void previewFailureChanged();
    void consentChanged();
    void isJoiningChanged();
    void errorChanged();
    void joinedChanged();
    // The join was refused for want of consent, which is to be asked for.
    void consentRequired();
    void canJoinChanged();

private:
    SharedBudgetJoinViewModel(std::shared_ptr<SharedBudgetServicing> service,
                              std::shared_ptr<TransactionChanges> changes);

    void startLookup();
    void setPreview(const std::optional<SharedBudgetInvitePreview> &preview);
    void setPreviewFailure(const std::optional<LocalizedText> &failure);
    void setJoining(bool joining);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<SharedBudgetServicing> m_service;
    const std::shared_ptr<TransactionChanges> m_changes;
    QString m_code;
    std::optional<SharedBudgetInvitePreview> m_preview;
    LocalizedMessage m_previewFailure {this, &SharedBudgetJoinViewModel::previewFailureChanged};
    std::optional<FriendGroupConsentState> m_consent;
    bool m_isJoining = false;
    LocalizedMessage m_error {this, &SharedBudgetJoinViewModel::errorChanged};
    std::optional<SharedBudgetDetail> m_joined;
    bool m_consentWasGranted = false;
    // The current code's lookup; replaced (and so cancelled) by the next code's.
    std::unique_ptr<Async::CancellationScope> m_lookup;
    // Last: destroying the model stops its requests while every other member still stands.
    Async::CancellationScope m_work;
};
