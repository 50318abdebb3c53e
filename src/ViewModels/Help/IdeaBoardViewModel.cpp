/*
 * Asks the service whether the idea board is offered and fetches its link, turning the outcomes
 * into properties that notify on change. openBoard() depends on the last availability stored by
 * checkAvailability(), and takeBoardLink() wraps openBoard() to hand the link over once. Service
 * failures end here: a failed check reads as not offered, a failed fetch becomes an error text.
 */
#include "ViewModels/Help/IdeaBoardViewModel.h"

#include "Models/IdeaBoardLink.h"
#include "Networking/APIError.h"
#include "Services/IdeaBoardProviding.h"
#include "Shared/AppLanguage.h"

#include <exception>
#include <utility>

namespace {

// The service's own words when it gave some; never a status code.
QString openFailureText(const std::exception &failure)
{
    if (const auto *error = dynamic_cast<const APIError *>(&failure)) {
        if (error->kind() == APIError::Kind::custom && !error->customText().isEmpty())
            return error->customText();
        // An empty or absent message falls through to the general sentence, as do the other kinds
        // of error.
        if (error->kind() == APIError::Kind::serverError && error->message()
            && !error->message()->isEmpty())
            return *error->message();
    }
    return AppLanguage::localized("Couldn't open the idea board. Please try again.");
}

} // namespace

IdeaBoardViewModel::IdeaBoardViewModel(std::shared_ptr<IdeaBoardProviding> service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

void IdeaBoardViewModel::setLink(const std::optional<QUrl> &link)
{
    if (m_link == link)
        return;
    m_link = link;
    Q_EMIT linkChanged();
}

void IdeaBoardViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

QCoro::Task<> IdeaBoardViewModel::checkAvailability(Async::CancellationToken token)
{
    // Stays false when the fetch throws, so a failure withdraws a board that was offered before.
    bool available = false;
    try {
        auto asking = m_service->fetchAvailability(token);
        available = co_await asking;
    } catch (const std::exception &) {
        // Not offered, as far as anyone can tell; nothing to show for it.
    }
    // Tested after the wait, because the token may be cancelled while the answer is on its way.
    if (!token.isCancelled())
        setAvailable(available);
}

QCoro::Task<> IdeaBoardViewModel::openBoard(Async::CancellationToken token)
{
    if (!m_isAvailable || m_isOpening)
        co_return;
    // Set before the fetch is awaited, so a second call made meanwhile returns at the guard above.
    setOpening(true);
    setError(std::nullopt);
    try {
        auto fetching = m_service->fetchLink(token);
        const IdeaBoardLink board = co_await fetching;
        setLink(board.url);
    } catch (const std::exception &error) {
        // A fetch stopped by its token has nothing to tell.
        if (!token.isCancelled())
            setError(LocalizedText::describing(std::current_exception(), &openFailureText));
    }
    // Reached after a caught failure as well as after success; otherwise the guard would refuse
    // each later call.
    setOpening(false);
}

QCoro::Task<std::optional<QUrl>> IdeaBoardViewModel::takeBoardLink(Async::CancellationToken token)
{
    auto opening = openBoard(std::move(token));
    co_await opening;
    // openBoard() leaves its result in m_link, so the link is copied before the next line clears
    // it. If openBoard() returned at its guard with no link stored, this is none.
    const std::optional<QUrl> link = m_link;
    setLink(std::nullopt);
    co_return link;
}

void IdeaBoardViewModel::setAvailable(bool available)
{
    if (m_isAvailable == available)
        return;
    m_isAvailable = available;
    Q_EMIT isAvailableChanged();
}

void IdeaBoardViewModel::setOpening(bool opening)
{
    if (m_isOpening == opening)
        return;
    m_isOpening = opening;
    Q_EMIT isOpeningChanged();
}
