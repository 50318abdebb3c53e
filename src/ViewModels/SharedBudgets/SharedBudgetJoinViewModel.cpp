/*
 * Turns typed or pasted text into an invitation code, previews the budget behind it and joins that
 * budget. Setting the code restarts the preview; join() sends the code and, when refused for
 * consent, leads through loadConsent(), setConsent() and joinAfterConsent() back to join().
 * Requests have three lifetimes: a preview lasts until the next code, consent calls last as long
 * as the model, and a join is never cancelled and keeps the model alive.
 */
#include "ViewModels/SharedBudgets/SharedBudgetJoinViewModel.h"

#include "Models/SharedBudgetMessage.h"
#include "Models/TransactionChanges.h"
#include "Services/SharedBudgetServicing.h"
#include "Shared/GraphemePrefix.h"
#include "ViewModels/SharedBudgets/SharedBudgetText.h"

#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

std::shared_ptr<SharedBudgetJoinViewModel>
SharedBudgetJoinViewModel::create(QString code, std::shared_ptr<SharedBudgetServicing> service,
                                  std::shared_ptr<TransactionChanges> changes)
{
    // The constructor is private, which rules out std::make_shared. Ownership by a shared_ptr is
    // required, since join() calls shared_from_this().
    std::shared_ptr<SharedBudgetJoinViewModel> model(
            new SharedBudgetJoinViewModel(std::move(service), std::move(changes)));
    model->setCode(code);
    return model;
}

SharedBudgetJoinViewModel::SharedBudgetJoinViewModel(std::shared_ptr<SharedBudgetServicing> service,
                                                     std::shared_ptr<TransactionChanges> changes)
    : m_service(std::move(service))
    , m_changes(std::move(changes))
{
    connect(this, &SharedBudgetJoinViewModel::codeChanged, this,
            &SharedBudgetJoinViewModel::canJoinChanged);
    connect(this, &SharedBudgetJoinViewModel::isJoiningChanged, this,
            &SharedBudgetJoinViewModel::canJoinChanged);
    connect(this, &SharedBudgetJoinViewModel::joinedChanged, this,
            &SharedBudgetJoinViewModel::canJoinChanged);
}

QString SharedBudgetJoinViewModel::normalizedCode(const QString &text)
{
    // Upper-casing comes before the cut because it can lengthen text (ß becomes SS). Punctuation
    // is kept and counts: "ab cd-efgh" gives "ABCD-EFG".
    QString code;
    code.reserve(text.size());
    for (const QChar character : text.toUpper()) {
        if (!character.isSpace())
            code.append(character);
    }
    return graphemePrefix(code, codeLength);
}

QString SharedBudgetJoinViewModel::codeFromLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    // A path of /join/abcd1234/ yields ABCD1234: empty parts are skipped, so the trailing slash
    // does not matter, and a query is not part of path(). Text without a scheme, or a link without
    // a path, is normalised as it stands.
    if (url.isValid() && !url.scheme().isEmpty()) {
        const QStringList parts = url.path().split(u'/', Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            return normalizedCode(parts.last());
    }
    return normalizedCode(trimmed);
}

void SharedBudgetJoinViewModel::setCode(const QString &code)
{
    if (code == m_code)
        return;
    // Canonical forms settle within a step or two; the bound only guards the loop.
    QString canonical = code;
    // With " ab12 " the first pass gives "AB12" and the second, finding no change, ends the loop.
    for (int step = 0; step < 4; ++step) {
        const QString next
                = canonical.contains(u'/') ? codeFromLink(canonical) : normalizedCode(canonical);
        if (next == canonical)
            break;
        canonical = next;
    }
    m_code = canonical;
    // Also when the canonical code is the one shown, so that the field drops what was typed.
    Q_EMIT codeChanged();
    startLookup();
}

bool SharedBudgetJoinViewModel::canJoin() const
{
    return graphemeCount(m_code) == codeLength && !m_isJoining && !m_joined;
}

void SharedBudgetJoinViewModel::startLookup()
{
    // Replacing the scope cancels the previous lookup and its request.
    m_lookup = std::make_unique<Async::CancellationScope>();
    // Cleared before the new lookup, so that the old code's name or failure is not shown for the
    // new code, even one too short to look up.
    setPreview(std::nullopt);
    setPreviewFailure(std::nullopt);
    lookUpPreview();
}

QCoro::Task<> SharedBudgetJoinViewModel::lookUpPreview()
{
    if (graphemeCount(m_code) != codeLength)
        co_return;
    if (!m_lookup)
        m_lookup = std::make_unique<Async::CancellationScope>();
    const Async::CancellationToken token = m_lookup->token();
    const QString code = m_code;
    try {
        auto looking = m_service->previewInvite(code, token);
        const SharedBudgetInvitePreview preview = co_await looking;
        // The code may have changed, or the model gone, during the wait. The token is tested first
        // because m_code may no longer be read once the model is destroyed.
        if (token.isCancelled() || code != m_code)
            co_return;
        setPreview(preview);
        setPreviewFailure(std::nullopt);
    } catch (...) {
        if (token.isCancelled() || code != m_code)
            co_return;
        setPreview(std::nullopt);
        setPreviewFailure(LocalizedText(
                [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
    }
}

QCoro::Task<> SharedBudgetJoinViewModel::join()
{
    if (!canJoin())
        co_return;
    // A join goes on when the sheet closes, so that the budget joined is announced.
    const std::shared_ptr<SharedBudgetJoinViewModel> self = shared_from_this();
    setJoining(true);
    setError(std::nullopt);
    try {
        auto joining = m_service->join(m_code, Async::CancellationToken::never());
        SharedBudgetDetail joined = co_await joining;
        // Stored before the signal, whose listeners read joined(), and before setJoining(false),
        // so that canJoin() does not turn true in between.
        m_joined = std::move(joined);
        Q_EMIT joinedChanged();
        m_changes->setSharedBudgetsStaleCount(m_changes->sharedBudgetsStaleCount() + 1);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // A refusal for want of consent leaves the error empty. Both branches still reach
        // setJoining(false), without which no later join could start.
        if (isSharedBudgetConsentRequired(failure))
            Q_EMIT consentRequired();
        else
            setError(LocalizedText([failure] { return sharedBudgetMessage(failure); }));
    }
    setJoining(false);
}

QCoro::Task<> SharedBudgetJoinViewModel::loadConsent()
{
    if (m_consent)
        co_return;
    const Async::CancellationToken token = m_work.token();
    try {
        auto asking = m_service->consent(token);
        m_consent = co_await asking;
        Q_EMIT consentChanged();
    } catch (...) {
        // m_work is cancelled only by the model's destruction, after which m_error must not be
        // touched.
        if (!token.isCancelled())
            setError(LocalizedText(
                    [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
    }
}

QCoro::Task<> SharedBudgetJoinViewModel::setConsent(bool granted)
{
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    try {
        auto recording = m_service->setConsent(granted, token);
        co_await recording;
    } catch (...) {
        if (!token.isCancelled())
            setError(LocalizedText(
                    [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
        // A failed answer leaves the consent and the grant flag as they were, so the question can
        // be answered again.
        co_return;
    }
    // Recorded before the announcement: the consent sheet closes on it, and its closing runs the
    // join that waits for this answer.
    m_consentWasGranted = granted;
    m_consent.reset();
    Q_EMIT consentChanged();
}

QCoro::Task<> SharedBudgetJoinViewModel::joinAfterConsent()
{
    if (!m_consentWasGranted)
        co_return;
    // Used up before joining, so one yes starts one join at most, even if that join is refused for
    // consent again.
    m_consentWasGranted = false;
    auto joining = join();
    co_await joining;
}

void SharedBudgetJoinViewModel::setPreview(const std::optional<SharedBudgetInvitePreview> &preview)
{
    // Each keystroke of a short code clears an already empty preview; the comparison keeps that
    // silent.
    if (m_preview == preview)
        return;
    m_preview = preview;
    Q_EMIT previewChanged();
}

void SharedBudgetJoinViewModel::setPreviewFailure(const std::optional<LocalizedText> &failure)
{
    m_previewFailure.set(failure);
}

void SharedBudgetJoinViewModel::setJoining(bool joining)
{
    if (m_isJoining == joining)
        return;
    m_isJoining = joining;
    Q_EMIT isJoiningChanged();
}

void SharedBudgetJoinViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
