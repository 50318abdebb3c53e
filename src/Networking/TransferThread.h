// Makes an HTTP session's transfers on a thread of its own, where the session's
// QNetworkAccessManager lives: Qt's work for each request (making the reply, the queued signals
// and calls between the reply and its delegate on Qt's network thread, the silence time-out's
// timer, the body read as it comes, the reply's deferred deletion) wakes that thread, and the
// main thread hears of a transfer once, as it ends. Only values cross between the two: the request
// going out and what came back.
//
// Made, used and destroyed on the main thread. Destroying it ends every transfer still awaited
// without an answer and joins its thread.
#pragma once

#include "Networking/HTTPRequest.h"
#include "Networking/HTTPResponse.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>
#include <QThread>

#include <coroutine>
#include <memory>
#include <optional>
#include <unordered_map>

class TransferThread
{
public:
    TransferThread();
    ~TransferThread();
    TransferThread(const TransferThread &) = delete;
    TransferThread &operator=(const TransferThread &) = delete;

    // One try of the request as it stands, read to no more than its answer limit: the answer as
    // it came (its body still in its content codings, the request left out), or the error that
    // left none. Cancelling the token aborts the transfer and resumes the call at once without an
    // answer (QNetworkReply::OperationCanceledError); nothing of that transfer comes after.
    QCoro::Task<HTTPResponse> transfer(HTTPRequest request, Async::CancellationToken token);

    // Requests sent after this go without the cookies kept so far.
    void clearCookies();

private:
    class Transfers;
    class Awaiter;

    // A transfer the main thread awaits.
    struct Pending
    {
        std::coroutine_handle<> awaiting;
        std::optional<HTTPResponse> response;
        Async::CancellationRegistration registration;
    };

    void begin(std::shared_ptr<Pending> pending, HTTPRequest request,
               const Async::CancellationToken &token);
    // On the main thread, once each: the transfer's answer came, or its token was cancelled.
    void settle(quint64 id, HTTPResponse response);
    void abandon(quint64 id);
    // The transfer's entry, no longer awaited nor cancellable; none once settled or abandoned.
    std::shared_ptr<Pending> take(quint64 id);

    // Receives the ended transfers on the main thread; goes last, dropping any that come after.
    QObject m_receiver;
    QThread m_thread;
    // Lives on m_thread, which deletes it as it finishes.
    Transfers *m_transfers;
    std::unordered_map<quint64, std::shared_ptr<Pending>> m_pending;
    quint64 m_lastId = 0;
};
