// The install attribution token of this installation, cached for 23 hours so that sign-up never
// waits for a fresh one. This system has no attribution framework: its default source gives no
// token, and the cache and refresh rules stand ready for one.
//
// Read from any thread: the launch prefetch and the sign-up's gathering read it on workers, so
// the fetch and the clock must allow that. It has no lock; the last write of the key wins.
#pragma once

#include "Platform/UserDefaults.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AttributionTokenStore
{
public:
    // A token and when it was fetched; kept as JSON {"token", "fetchedAt"} under
    // "attributionToken", the moment in seconds since 2001-01-01 UTC.
    struct Stored
    {
        QString token;
        QDateTime fetchedAt;

        friend bool operator==(const Stored &, const Stored &) = default;
    };

    // A fresh token, or none when none can be had.
    using Fetch = std::function<std::optional<QString>()>;
    using Clock = std::function<QDateTime()>;

    static constexpr std::chrono::seconds validity {82'800};

    // The store must outlive this object.
    explicit AttributionTokenStore(UserDefaults *defaults = UserDefaults::standard(),
                                   Fetch fetch = attributionTokenFromSystem,
                                   Clock now = &QDateTime::currentDateTimeUtc);

    // The one installed; none stops the program.
    static std::shared_ptr<AttributionTokenStore> shared();
    static void setShared(std::shared_ptr<AttributionTokenStore> store);

    // The cached token while it is younger than `validity` (one from the future counts as
    // fresh), else a fresh one; an expired token whose refresh fails gives none.
    std::optional<QString> currentToken() const;
    // None when the key is absent or its data does not read.
    std::optional<Stored> loadStored() const;
    // Fetches and caches a token; a failed fetch leaves the cache as it is.
    std::optional<QString> fetchAndStore() const;
    // At launch: fetches only when nothing is cached, even an expired token is left alone.
    void prefetch() const;

    // This system has no install attribution: always none.
    static std::optional<QString> attributionTokenFromSystem();

private:
    UserDefaults *m_defaults;
    Fetch m_fetch;
    Clock m_now;
};
