#include "ViewModels/Components/LanguageReask.h"

#include "Shared/AppTranslator.h"

#include <utility>

LanguageReask::LanguageReask(std::function<void()> reask, QObject *parent)
    : QObject(parent)
    , m_reask(std::move(reask))
{
    // A new catalogue is a new language; a revision of the listed names alone is not, and the
    // service's words stay as they are.
    connect(AppTranslator::shared().get(), &AppTranslator::translationsInstalled, this,
            &LanguageReask::switchLanguage);
}

Async::CancellationToken LanguageReask::token()
{
    m_hasAsked = true;
    return m_reads.token();
}

void LanguageReask::cancel()
{
    // Cancelled before the fresh tokens are made, so that a read the cancelled ones start on their
    // way out (a pass queued behind one) is cancelled with them; and only then forgotten, so that
    // such a read asks nothing again at a switch either.
    m_loops.cancel();
    m_reads.cancel();
    m_loops.renew();
    m_reads.renew();
    m_hasAsked = false;
    m_readingThrough = 0;
}

QCoro::Task<bool>
LanguageReask::readThrough(std::function<QCoro::Task<>(Async::CancellationToken)> read)
{
    const Async::CancellationToken loop = m_loops.token();
    ++m_readingThrough;
    for (;;) {
        const Async::CancellationToken reads = token();
        auto reading = read(reads);
        co_await reading;
        if (loop.isCancelled())
            co_return false;
        if (!reads.isCancelled())
            break;
    }
    --m_readingThrough;
    co_return true;
}

void LanguageReask::switchLanguage()
{
    if (!m_hasAsked)
        return;
    // The fresh token is in place before the cancelled reads resume, so that whatever they start
    // on their way out is not cancelled with them.
    m_reads.renew();
    if (m_readingThrough == 0)
        m_reask();
}
