/*
 * Keeps the account's passkeys and the rows drawn from them in step. load() replaces the list with
 * the service's answer, while rename() and remove() change it only after the service has agreed.
 * Changes to the list go through setPasskeys(), which rebuilds the rows and then signals. Failures
 * are stored as closures that word them, and an account found empty has the device mark forgotten.
 */
#include "ViewModels/Passkeys/PasskeysViewModel.h"

#include "Models/PasskeyList.h"
#include "Models/PasskeyRefusal.h"
#include "Services/PasskeyManaging.h"
#include "Services/PasskeyPromptHistoryStore.h"
#include "Services/UserService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

bool isTrimmedAway(char32_t character)
{
    return QChar::isSpace(character) || character == U'\u0085' || character == U'\u2028'
            || character == U'\u2029';
}

QString trimmedWhitespaceAndNewlines(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    qsizetype start = 0;
    qsizetype end = characters.size();
    // For two spaces, "My key" and a line break, start stops at 2 and end at 8 of 9, keeping 6
    // characters. Text of nothing but whitespace leaves start equal to end, and the slice is
    // empty.
    while (start < end && isTrimmedAway(characters.at(start)))
        ++start;
    while (end > start && isTrimmedAway(characters.at(end - 1)))
        --end;
    const QList<uint> kept = characters.sliced(start, end - start);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

int graphemeClusters(const QString &text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Each step lands on the end of one cluster, so a letter followed by a combining accent counts
    // once.
    while (boundaries.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

std::optional<QString> cleanedPasskeyName(const QString &typed)
{
    QString name = trimmedWhitespaceAndNewlines(typed);
    // Measured after trimming: 80 characters typed with two trailing spaces pass, 81 without any
    // do not.
    if (name.isEmpty() || graphemeClusters(name) > maximumPasskeyNameLength)
        return std::nullopt;
    return name;
}

PasskeysViewModel::PasskeysViewModel(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
    // Rows hold finished text, so a new language needs them built again even though the passkeys
    // are unchanged.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &PasskeysViewModel::rebuildRows);
}

std::shared_ptr<PasskeysViewModel> PasskeysViewModel::create(Dependencies dependencies)
{
    return std::shared_ptr<PasskeysViewModel>(new PasskeysViewModel(std::move(dependencies)));
}

QCoro::Task<> PasskeysViewModel::forgetDevicePasskeyOfSignedInUser()
{
    UserService users;
    auto asking = users.currentUserID(Async::CancellationToken::never());
    const std::optional<QString> userID = co_await asking;
    if (userID)
        PasskeyPromptHistoryStore().forgetDevicePasskey(*userID);
}

QCoro::Task<> PasskeysViewModel::load(Async::CancellationToken token)
{
    // Holds the model across the co_await. It works only on a model owned by a shared_ptr, which
    // create() ensures.
    const auto self = shared_from_this();
    PasskeyList list;
    try {
        auto fetching = m_dependencies.service->fetchPasskeys(token);
        list = co_await fetching;
    } catch (const std::exception &) {
        // A load stopped with its screen has nobody to tell.
        if (token.isCancelled())
            co_return;
        // Whatever is listed stays on screen under the message.
        if (m_passkeys.isEmpty())
            setPhase(Phase::Failed);
        // Kept beside the shown error, so that a later successful load can tell its own message
        // from that of a rename or removal.
        m_loadFailure = LocalizedText([failure = std::current_exception()] {
            return PasskeyRefusal::messageFor(failure);
        });
        setError(m_loadFailure);
        co_return;
    }
    // A list that came takes back the failure of the load before, and only that: a rename's or a
    // removal's refusal stays.
    if (m_error.cause() == m_loadFailure)
        setError(std::nullopt);
    // The list goes in before the phase, so the rows are there when Loaded is announced.
    setPasskeys(list.passkeys);
    m_proofKind = list.proofKind;
    setPhase(list.enabled ? Phase::Loaded : Phase::Unavailable);
    // Looks at the service's answer, not at m_passkeys, and applies to an unavailable account with
    // no passkeys too.
    if (list.passkeys.isEmpty()) {
        auto forgetting = m_dependencies.forgetDevicePasskey();
        co_await forgetting;
    }
}

QCoro::Task<bool> PasskeysViewModel::rename(Passkey passkey, QString typed)
{
    const std::optional<QString> name = cleanedPasskeyName(typed);
    if (!name) {
        setError(LocalizedText([] {
            return AppLanguage::localizedPlural("Give the passkey a name of up to %n characters.",
                                                maximumPasskeyNameLength);
        }));
        co_return false;
    }
    // Compared after cleaning, so "Laptop " typed for "Laptop" succeeds without a request. The
    // comparison is with the passkey handed in, not with the list.
    if (*name == passkey.name)
        co_return true;
    const auto self = shared_from_this();
    setError(std::nullopt);
    try {
        auto renaming = m_dependencies.service->rename(passkey.id, *name,
                                                       Async::CancellationToken::never());
        co_await renaming;
    } catch (const std::exception &) {
        setError(LocalizedText([failure = std::current_exception()] {
            return PasskeyRefusal::messageFor(failure);
        }));
        co_return false;
    }
    // Read after the await, so passkeys added or removed during the request are respected. Only
    // the name of the matching entry changes; its place stays.
    QList<Passkey> renamed = m_passkeys;
    const auto found = std::find_if(renamed.begin(), renamed.end(),
                                    [&](const Passkey &listed) { return listed.id == passkey.id; });
    // Removed meanwhile: nothing left to rename.
    if (found != renamed.end()) {
        found->name = *name;
        setPasskeys(renamed);
    }
    co_return true;
}

QCoro::Task<> PasskeysViewModel::remove(Passkey passkey)
{
    const auto self = shared_from_this();
    setError(std::nullopt);
    try {
        auto deleting
                = m_dependencies.service->delete_(passkey.id, Async::CancellationToken::never());
        co_await deleting;
    } catch (const std::exception &) {
        setError(LocalizedText([failure = std::current_exception()] {
            return PasskeyRefusal::messageFor(failure);
        }));
        co_return;
    }
    // Also taken from the list as it is now. An id that a load has already dropped removes
    // nothing.
    QList<Passkey> left = m_passkeys;
    left.removeIf([&](const Passkey &listed) { return listed.id == passkey.id; });
    setPasskeys(left);
    // Checked after the update: removing one of two passkeys keeps the device mark, removing the
    // last one forgets it.
    if (m_passkeys.isEmpty()) {
        auto forgetting = m_dependencies.forgetDevicePasskey();
        co_await forgetting;
    }
}

void PasskeysViewModel::added(const Passkey &passkey)
{
    QList<Passkey> listed = m_passkeys;
    // Removing first keeps ids unique, even if a load has already brought in the new passkey.
    listed.removeIf([&](const Passkey &other) { return other.id == passkey.id; });
    listed.append(passkey);
    setPasskeys(listed);
}

// Returns a copy, which stays valid when the list is replaced while an operation on it is waiting.
std::optional<Passkey> PasskeysViewModel::passkey(const QString &id) const
{
    const auto found = std::find_if(m_passkeys.cbegin(), m_passkeys.cend(),
                                    [&](const Passkey &listed) { return listed.id == id; });
    if (found == m_passkeys.cend())
        return std::nullopt;
    return *found;
}

void PasskeysViewModel::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void PasskeysViewModel::setPasskeys(const QList<Passkey> &passkeys)
{
    if (m_passkeys == passkeys)
        return;
    m_passkeys = passkeys;
    // Precedes the signal, so a listener on passkeysChanged never meets rows of the previous list.
    rebuildRows();
    Q_EMIT passkeysChanged();
}

void PasskeysViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void PasskeysViewModel::rebuildRows()
{
    // Read at each rebuild, so the dates follow the language in force now.
    const QLocale locale = AppLanguage::currentLocale();
    QList<PasskeyListRow> rows;
    rows.reserve(m_passkeys.size());
    for (const Passkey &passkey : std::as_const(m_passkeys))
        rows.append(PasskeyListRow::make(passkey, locale));
    m_rows.replace(std::move(rows));
}
