// The widget host's one network request: the widget summary, sent with the widget credential the
// application leaves in the shared keychain item. Overlapping loads share one request.
#pragma once

#include "Platform/CancellationToken.h"
#include "Platform/SharedTask.h"
#include "Shared/AnswerLimits.h"
#include "Shared/WidgetCredential.h"
#include "Shared/WidgetFetchOutcome.h"

#include <QCoroTask>
#include <QNetworkRequest>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QNetworkAccessManager;

class SharedWidgetFetch
{
public:
    using Operation = std::function<QCoro::Task<WidgetFetchOutcome>()>;

    static constexpr int timeoutMilliseconds = 60'000;

    // The one of the process, installed by its composition: asking before one was installed
    // stops the program.
    static std::shared_ptr<SharedWidgetFetch> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<SharedWidgetFetch> fetch);

    SharedWidgetFetch() = default;
    SharedWidgetFetch(const SharedWidgetFetch &) = delete;
    SharedWidgetFetch &operator=(const SharedWidgetFetch &) = delete;

    // The outcome of the flight in the air for the same token, or of this operation when none
    // is. A flight made with another token is never joined: its answer belongs to whoever held
    // that token. A caller whose cancellation fires stops waiting (Async::Cancelled) while the
    // flight goes on for the others.
    QCoro::Task<WidgetFetchOutcome> run(const QString &token, Operation operation,
                                        Async::CancellationToken cancellation = {});

    // Sends the summary request on the network manager and classifies the answer; every
    // transport failure, an answer past `answerLimit` bytes (stopped as it passes; the client's
    // bound for JSON answers unless a test gives another), and a base URL the token may not go
    // to, is `failed`.
    static QCoro::Task<WidgetFetchOutcome> fetchSummary(WidgetCredential credential,
                                                        QNetworkAccessManager &network,
                                                        std::optional<QString> appVersion,
                                                        bool isReleaseBuild,
                                                        qint64 answerLimit = AnswerLimits {}.json);
    // None when the credential's base URL is not one the token may be sent to: https on the
    // build's service hosts, or this computer in a development build.
    static std::optional<QNetworkRequest> requestSummary(const WidgetCredential &credential,
                                                         const std::optional<QString> &appVersion,
                                                         bool isReleaseBuild);
    static bool mayCarryToken(const QUrl &baseURL, bool isReleaseBuild);

    // One per process, without a cache.
    static QNetworkAccessManager &network();

private:
    std::map<QString, std::unique_ptr<Async::SingleFlight<WidgetFetchOutcome>>> m_flights;
};
