/*
 * Holds each push switch's position in memory, in the cache and in a list model, and brings them
 * in line with the service's rows. load() fetches the rows and hands them to apply(), which
 * overwrites the switches except those being saved or saved since that load began. setEnabled()
 * sends one flip through saveRow(), which turns to createRow() where there is no row to update,
 * and then stores the position the service answered with.
 */
#include "ViewModels/Settings/NotificationPrefsViewModel.h"

#include "Networking/APIError.h"
#include "Platform/UserDefaults.h"
#include "Services/NotificationPreferenceCache.h"
#include "Services/NotificationPreferenceService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString pushChannel = u"push"_s;

// The service's own words when it gave some, else the fallback.
LocalizedText message(const std::exception &failure, const LocalizedText &fallback)
{
    const auto *error = dynamic_cast<const APIError *>(&failure);
    if (!error)
        return fallback;
    // An absent or empty message falls through to the fallback, so the user is not shown a blank
    // error.
    if (error->kind() == APIError::Kind::serverError && error->message()
        && !error->message()->isEmpty())
        return LocalizedText::fixed(*error->message());
    if (error->kind() == APIError::Kind::invalidFields && !error->fieldMessages().isEmpty()) {
        const QString description = error->errorDescription();
        if (!description.isEmpty())
            return LocalizedText::fixed(description);
    }
    return fallback;
}

// A create refused like this means the row exists already.
bool isRefusedAsExisting(const APIError &error)
{
    // Any other refusal, such as a server error with status 500, says nothing about an existing
    // row, and createRow() passes it on.
    return (error.kind() == APIError::Kind::serverError && error.statusCode() == 400)
            || error.kind() == APIError::Kind::invalidFields;
}

} // namespace

std::array<ListRole<PushSwitchRow>, 5> PushSwitchRow::roles()
{
    return {listRole<&PushSwitchRow::id>("kind"), listRole<&PushSwitchRow::title>("title"),
            listRole<&PushSwitchRow::detail>("detail"), listRole<&PushSwitchRow::isOn>("isOn"),
            listRole<&PushSwitchRow::isSaving>("isSaving")};
}

NotificationPrefsViewModel::NotificationPrefsViewModel(
        std::shared_ptr<NotificationPreferenceServicing> service, UserDefaults &defaults)
    : m_service(std::move(service))
    , m_defaults(defaults)
{
    NotificationPreferenceCache::removeLegacyKeys(m_defaults);
    for (const PushSwitch kind : PushSwitch::allCases())
        m_isEnabled.insert(
                kind, NotificationPreferenceCache::storedValue(kind, m_defaults).value_or(true));
    updateSwitches();
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &NotificationPrefsViewModel::updateSwitches);
}

std::shared_ptr<NotificationPrefsViewModel>
NotificationPrefsViewModel::create(std::shared_ptr<NotificationPreferenceServicing> service,
                                   UserDefaults &defaults)
{
    // The constructor is private, out of reach of std::make_shared. The model has to be held by a
    // shared_ptr, because setEnabled() calls shared_from_this().
    return std::shared_ptr<NotificationPrefsViewModel>(
            new NotificationPrefsViewModel(std::move(service), defaults));
}

QCoro::Task<> NotificationPrefsViewModel::load()
{
    // Stops the load before this one. The token is copied into the coroutine, so it can still be
    // asked after m_loads has been renewed again or destroyed.
    m_loads.renew();
    const Async::CancellationToken token = m_loads.token();
    m_writtenDuringLoad.clear();
    setLoading(true);
    setLoadError(std::nullopt);
    QList<NotificationPreference> rows;
    std::optional<LocalizedText> failure;
    try {
        auto loading = m_service->loadAll(pushChannel, std::nullopt, token);
        rows = co_await loading;
    } catch (const std::exception &error) {
        // The load that stopped this one, or the model's end, owns every field now.
        if (token.isCancelled())
            co_return;
        failure = message(error, LocalizedText([] {
                              return AppLanguage::localized(
                                      "Couldn't load your notification settings. Showing what "
                                      "this computer last saw.");
                          }));
    }
    setLoading(false);
    // A failed load leaves the positions and hasLoaded alone: flips stay ignored if no load has
    // succeeded yet, and are still accepted after an earlier success.
    if (failure) {
        setLoadError(failure);
        co_return;
    }
    // The rows go in before hasLoaded opens the switches to flips, so the first flip already finds
    // the row it has to update.
    apply(rows);
    setHasLoaded(true);
}

void NotificationPrefsViewModel::apply(const QList<NotificationPreference> &rows)
{
    // Rows of unknown types are skipped, and if two rows name the same switch the later one wins.
    QHash<PushSwitch, NotificationPreference> byKind;
    for (const NotificationPreference &row : rows) {
        if (const auto kind = PushSwitch::fromRawValue(row.notificationType))
            byKind.insert(*kind, row);
    }
    for (const PushSwitch kind : PushSwitch::allCases()) {
        // The answer may be older than the flip. If a switch is saved as off while the load runs
        // and the answer still says on, skipping it keeps it off.
        if (m_saving.contains(kind) || m_writtenDuringLoad.contains(kind))
            continue;
        const auto row = byKind.constFind(kind);
        // A switch without a row counts as on. Forgetting its old row makes the next flip create
        // one instead of updating an id the service no longer lists.
        if (row == byKind.cend()) {
            m_rows.remove(kind);
            storeEnabled(true, kind);
        } else {
            m_rows.insert(kind, *row);
            storeEnabled(row->isEnabled, kind);
        }
    }
}

QCoro::Task<> NotificationPrefsViewModel::setEnabled(PushSwitch kind, bool isEnabled)
{
    // Before a load m_rows is empty, and each flip would try to create a row that may exist. The
    // call needs this-> because the parameter hides the method of the same name.
    if (!m_hasLoaded || m_saving.contains(kind) || this->isEnabled(kind) == isEnabled)
        co_return;
    // Keeps the model alive across the wait, since the steps after it write to its members.
    const auto self = shared_from_this();
    setSaving(kind, true);
    std::optional<NotificationPreference> saved;
    try {
        auto saving = saveRow(kind, isEnabled);
        saved = co_await saving;
    } catch (const std::exception &error) {
        setError(message(error, LocalizedText([] {
                             return AppLanguage::localized("Couldn't save that change. Try again.");
                         })));
    }
    // After a failure saved is empty, so the row, the position and the cache stay as they were and
    // only the error changes.
    if (saved) {
        m_rows.insert(kind, *saved);
        // Recorded whether or not a load is running; the next load() clears the set as it starts.
        m_writtenDuringLoad.insert(kind);
        storeEnabled(saved->isEnabled, kind);
        setError(std::nullopt);
    }
    // Runs after a failure too, or the switch would refuse further flips. It comes after the new
    // position is stored, so the switch is not freed while still showing the old one.
    setSaving(kind, false);
}

// Updates the known row, or creates one when none is known or the service answers notFound. Other
// errors pass through to setEnabled(), which words them for the user.
QCoro::Task<NotificationPreference> NotificationPrefsViewModel::saveRow(PushSwitch kind,
                                                                        bool isEnabled)
{
    if (const auto row = m_rows.constFind(kind); row != m_rows.cend()) {
        try {
            auto updating = m_service->updatePreference(row->id, isEnabled,
                                                        Async::CancellationToken::never());
            co_return co_await updating;
        } catch (const APIError &error) {
            // The service has forgotten the row: it is made again below.
            if (error.kind() != APIError::Kind::notFound)
                throw;
        }
    }
    auto creating = createRow(kind, isEnabled);
    co_return co_await creating;
}

QCoro::Task<NotificationPreference> NotificationPrefsViewModel::createRow(PushSwitch kind,
                                                                          bool isEnabled)
{
    // A co_await is not allowed inside a catch block, so the refusal is kept here and the lookup
    // is made after it.
    std::exception_ptr refusal;
    try {
        auto creating = m_service->createPreference(kind.rawValue(), pushChannel, isEnabled,
                                                    Async::CancellationToken::never());
        co_return co_await creating;
    } catch (const APIError &error) {
        if (!isRefusedAsExisting(error))
            throw;
        refusal = std::current_exception();
    }
    auto lookingUp
            = m_service->loadAll(pushChannel, kind.rawValue(), Async::CancellationToken::never());
    const QList<NotificationPreference> existing = co_await lookingUp;
    // No row was found after all, so the original refusal is reported rather than a failure of the
    // lookup.
    if (existing.isEmpty())
        std::rethrow_exception(refusal);
    // The existing row may hold the opposite position, so finding it is not enough: it still has
    // to be given the wanted value.
    auto updating = m_service->updatePreference(existing.first().id, isEnabled,
                                                Async::CancellationToken::never());
    co_return co_await updating;
}

// The one place where a position changes after construction, so that memory, cache and list stay
// equal.
void NotificationPrefsViewModel::storeEnabled(bool isEnabled, PushSwitch kind)
{
    m_isEnabled.insert(kind, isEnabled);
    NotificationPreferenceCache::store(isEnabled, kind, m_defaults);
    updateSwitches();
}

void NotificationPrefsViewModel::setSaving(PushSwitch kind, bool saving)
{
    if (saving)
        m_saving.insert(kind);
    else
        m_saving.remove(kind);
    updateSwitches();
}

// Rebuilds the whole list, since the titles change with the language as well as the positions and
// saving marks with each flip.
void NotificationPrefsViewModel::updateSwitches()
{
    QList<PushSwitchRow> rows;
    for (const PushSwitch kind : PushSwitch::allCases())
        rows.append(
                {kind.rawValue(), kind.title(), kind.detail(), isEnabled(kind), isSaving(kind)});
    m_switches.replace(std::move(rows));
}

void NotificationPrefsViewModel::setHasLoaded(bool loaded)
{
    if (m_hasLoaded == loaded)
        return;
    m_hasLoaded = loaded;
    Q_EMIT hasLoadedChanged();
}

void NotificationPrefsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void NotificationPrefsViewModel::setLoadError(const std::optional<LocalizedText> &error)
{
    m_loadError.set(error);
}

void NotificationPrefsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
