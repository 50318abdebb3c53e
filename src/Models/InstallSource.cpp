/*
 * Gathers the attribution token and the storefront's country within a time limit, and adds what is
 * known to a request body. InstallSource::current runs gather under a cancellation scope that a
 * timer cancels. Inside gather the token is read first, then the storefront is asked for its code,
 * which regionCode shortens to two letters through a table built from ICU. A time-out gives an
 * empty result, even when the token had already been read.
 */
#include "Models/InstallSource.h"

#include "Platform/Async.h"
#include "Platform/JsonBody.h"
#include "Platform/WorkerPool.h"
#include "Services/AttributionTokenStore.h"

#include <QHash>
#include <QTimer>

#include <unicode/uloc.h>

#include <memory>

namespace {

// ISO 3166 alpha-3 to alpha-2, from the regions ICU knows.
const QHash<QString, QString> &alpha2ByAlpha3()
{
    // Built once, on the first call; the language guards the initialisation of a local static
    // against concurrent first calls.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> regions;
        for (const char *const *code = uloc_getISOCountries(); *code; ++code) {
            // ICU wants a locale here, not a bare region: "AU" becomes "und_AU", whose
            // three-letter code is "AUS".
            const QByteArray locale = QByteArrayLiteral("und_") + *code;
            const QString alpha3 = QString::fromLatin1(uloc_getISO3Country(locale.constData()));
            // ICU gives an empty text where it knows no three-letter code; such a region gets no
            // entry.
            if (alpha3.size() == 3)
                regions.insert(alpha3, QString::fromLatin1(*code));
        }
        return regions;
    }();
    return table;
}

QCoro::Task<InstallSource> gather(const AttributionTokenStore &tokens,
                                  InstallSource::StorefrontCode storefrontCode)
{
    // The token source may block, as an attribution framework's call does: it is read on a worker,
    // so that the time-out can end the wait while it runs.
    auto reading = Async::runBlocking([&tokens] { return tokens.currentToken(); });
    const std::optional<QString> token = co_await reading;
    auto asking = storefrontCode();
    const auto code = co_await asking;
    co_return InstallSource {token, code ? InstallSource::regionCode(*code) : std::nullopt};
}

} // namespace

QCoro::Task<InstallSource> InstallSource::current(const AttributionTokenStore &tokens,
                                                  StorefrontCode storefrontCode,
                                                  std::chrono::milliseconds timeout)
{
    // Shared with the timer, which is not stopped and may fire after this coroutine has finished.
    auto deadline = std::make_shared<Async::CancellationScope>();
    QTimer::singleShot(timeout, [deadline] { deadline->cancel(); });
    auto gathering = gather(tokens, std::move(storefrontCode));
    auto waiting = Async::withCancellation(std::move(gathering), deadline->token());
    try {
        co_return co_await waiting;
    } catch (const Async::Cancelled &) {
        // Only the cancellation becomes an empty result; any other exception reaches the caller.
        co_return InstallSource {};
    }
}

QCoro::Task<std::optional<QString>> InstallSource::storefrontCountryCode()
{
    co_return std::nullopt;
}

std::optional<QString> InstallSource::regionCode(QStringView storefrontCode)
{
    if (storefrontCode.size() != 3)
        return std::nullopt;
    // The keys are upper case, so "aus" is raised to "AUS" and finds "AU".
    const auto found = alpha2ByAlpha3().constFind(storefrontCode.toString().toUpper());
    if (found == alpha2ByAlpha3().constEnd())
        return std::nullopt;
    return *found;
}

void InstallSource::addBodyEntries(JsonBody &body) const
{
    body.setIfPresent("attributionToken", attributionToken)
            .setIfPresent("storefrontCountry", storefrontCountry);
}
