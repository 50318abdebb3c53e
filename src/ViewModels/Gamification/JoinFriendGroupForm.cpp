/*
 * Turns a code, typed or handed over by the friend-group model, into a preview and, on request, a
 * join. Both sources go through setCode, which keeps the normalised form and asks for a preview
 * once the code is full-length. The join outcome comes back either as the joined signal or as the
 * model's error copied into the failure.
 */
#include "ViewModels/Gamification/JoinFriendGroupForm.h"

#include "Services/GamificationService.h"
#include "ViewModels/Gamification/FriendGroupRules.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"

#include <exception>

JoinFriendGroupForm::JoinFriendGroupForm(QObject *parent)
    : QObject(parent)
{ }

void JoinFriendGroupForm::setGroups(FriendGroupsViewModel *groups)
{
    if (m_groups == groups)
        return;
    // Without this, a code arriving at the former model would still call takePendingCode on this
    // form.
    if (m_groups)
        disconnect(m_groups, nullptr, this, nullptr);
    m_groups = groups;
    if (m_groups)
        connect(m_groups, &FriendGroupsViewModel::joinCodeChanged, this,
                &JoinFriendGroupForm::takePendingCode);
    Q_EMIT groupsChanged();
    // A code set before the connection was made sends no further signal, so it is picked up here.
    takePendingCode();
}

void JoinFriendGroupForm::takePendingCode()
{
    if (!m_groups || m_groups->joinCode().isEmpty())
        return;
    const QString code = m_groups->joinCode();
    // Emptied before the code is used: if clearing it signals a change, the nested call finds
    // nothing pending and returns.
    m_groups->setJoinCode(QString());
    setCode(code);
}

void JoinFriendGroupForm::setCode(const QString &typed)
{
    const QString code = FriendGroupRules::joinCode(typed);
    // A rewrite of what was typed is a change the field must show, even when the kept code is
    // the same as before.
    if (code == m_code) {
        if (typed != code)
            Q_EMIT codeChanged();
        return;
    }
    // Read before m_code changes, to compare afterwards. Replacing one full code by another stays
    // true and signals nothing; deleting a character from a full code goes from true to false and
    // signals.
    const bool couldJoin = canJoin();
    m_code = code;
    Q_EMIT codeChanged();
    if (couldJoin != canJoin())
        Q_EMIT canJoinChanged();
    if (FriendGroupRules::isFullCode(m_code)) {
        m_failure.clear();
        askPreview(m_code);
    } else {
        // A preview request still running is not stopped here; its answer is dropped because its
        // code no longer equals m_code.
        setPreview(std::nullopt);
    }
}

bool JoinFriendGroupForm::canJoin() const
{
    return FriendGroupRules::isFullCode(m_code) && !m_isWorking;
}

QCoro::Task<> JoinFriendGroupForm::askPreview(QString code)
{
    if (!m_groups)
        co_return;
    m_previewRequest.renew();
    const Async::CancellationToken token = m_previewRequest.token();
    // Taken before the wait, so that nothing afterwards needs the model, which may be gone by
    // then.
    const auto service = m_groups->service();
    std::optional<FriendGroupInvitePreview> preview;
    try {
        preview = co_await service->previewFriendGroupInvite(code, token);
    } catch (const std::exception &) {
        // A code that leads nowhere just shows no group.
    }
    // A cancelled token means a newer code or a form that is gone: nothing of this may land.
    if (!token.isCancelled() && m_code == code)
        setPreview(std::move(preview));
}

void JoinFriendGroupForm::join()
{
    if (canJoin() && m_groups)
        joinWith(m_code);
}

QCoro::Task<> JoinFriendGroupForm::joinWith(QString code)
{
    // Both guards live in the coroutine, so they can still be read after the wait, when the form
    // or the model may have been destroyed.
    const QPointer<JoinFriendGroupForm> form(this);
    const QPointer<FriendGroupsViewModel> groups(m_groups);
    // Raised before the wait: canJoin turns false, so a second join() does nothing meanwhile.
    setWorking(true);
    const bool joined = co_await groups->join(code);
    if (!form)
        co_return;
    if (joined)
        Q_EMIT form->joined();
    else if (groups)
        form->m_failure.set(groups->errorCause());
    form->setWorking(false);
}

void JoinFriendGroupForm::setPreview(std::optional<FriendGroupInvitePreview> preview)
{
    if (!preview && !m_preview)
        return;
    m_preview = std::move(preview);
    Q_EMIT previewChanged();
}

void JoinFriendGroupForm::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
    Q_EMIT canJoinChanged();
}
