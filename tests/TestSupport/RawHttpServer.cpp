/*
 * Answers HTTP over plain TCP sockets, so that a test decides the bytes and the timing of each
 * answer, malformed ones included. A connection gathers bytes until one request is complete; the
 * request is recorded and given to the handler, whose answer is written at once or held until
 * releaseHeld. Everything runs from socket and timer signals, so the thread that owns the server
 * must run an event loop.
 */
#include "TestSupport/RawHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace TestSupport {

namespace {

// What one connection has received, until its request is complete.
struct Reception
{
    QByteArray received;
    bool complete = false;
};

// The request once its head and its declared body have arrived.
std::optional<RawRequest> completeRequest(const QByteArray &received)
{
    // Without the blank line the head is still arriving, and the caller tries again on the next
    // read.
    const auto headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line, which trimming removes.
    const auto lines = received.first(headEnd).split('\n');
    const auto requestLine = lines.first().trimmed().split(' ');

    RawRequest request;
    request.method = requestLine.value(0);
    const auto target = requestLine.value(1);
    const auto query = target.indexOf('?');
    // The path is kept without its query: "/items?page=2" becomes "/items".
    request.path = query < 0 ? target : target.first(query);
    for (const auto &line : lines.mid(1)) {
        const auto colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.first(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // No length, or one that is not a number, counts as 0, so the request is complete at the end
    // of its head.
    const auto bodyLength = request.header("Content-Length").value_or("0").toLongLong();
    const auto bodyStart = headEnd + 4;
    // With headEnd at 40 and a declared length of 10, the body starts at 44 and 54 bytes must have
    // come.
    if (received.size() - bodyStart < bodyLength)
        return std::nullopt;
    request.body = received.mid(bodyStart, bodyLength);
    return request;
}

} // namespace

// Names compare without regard to case, and the first of repeated headers wins.
std::optional<QByteArray> RawRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

RawHttpServer::RawHttpServer(Handler handler, const QHostAddress &address)
    : m_server(std::make_unique<QTcpServer>())
    , m_handler(std::move(handler))
{
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(),
                     [this] { accept(); });
    // No port is given, so the system picks a free one, which baseUrl reads back.
    if (!m_server->listen(address))
        throw std::runtime_error("RawHttpServer: cannot listen on "
                                 + address.toString().toStdString());
}

// The sockets are children of the server and close with it.
RawHttpServer::~RawHttpServer() = default;

QUrl RawHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://%1:%2/")
                        .arg(m_server->serverAddress().toString())
                        .arg(m_server->serverPort()));
}

void RawHttpServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

int RawHttpServer::requestCount(QByteArrayView path) const
{
    int count = 0;
    for (const auto &request : m_requests)
        count += request.path == path;
    return count;
}

void RawHttpServer::releaseHeld()
{
    // The list is emptied before anything is written, so each held answer goes out once.
    for (auto &[socket, answer] : std::exchange(m_held, {})) {
        // A client that gave up while it waited has closed the connection already.
        if (socket)
            write(socket, answer);
    }
}

void RawHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Shared with the lambda, so the bytes last across reads and go with the connection.
        auto reception = std::make_shared<Reception>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, reception] {
            reception->received.append(socket->readAll());
            // One request is served per connection; later bytes are read and dropped.
            if (reception->complete)
                return;
            if (const auto request = completeRequest(reception->received)) {
                reception->complete = true;
                serve(socket, *request);
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void RawHttpServer::serve(QTcpSocket *socket, const RawRequest &request)
{
    // Recorded before the handler runs, so a requestCount made inside it already includes this
    // request.
    m_requests.append(request);
    const RawAnswer answer = m_handler(request);
    if (answer.held)
        m_held.append({socket, answer});
    else
        write(socket, answer);
}

void RawHttpServer::write(QTcpSocket *socket, const RawAnswer &answer)
{
    // An answer without a status sends no bytes: the connection just closes, or stays open when
    // stalled.
    if (answer.status) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(*answer.status) + " Scripted\r\n";
        if (answer.contentType)
            head += "Content-Type: " + *answer.contentType + "\r\n";
        for (const auto &[name, value] : answer.headers)
            head += name + ": " + value + "\r\n";
        // Chunked coding goes before a claimed length, and that before the true one; with none of
        // them, only the close marks the body's end.
        if (answer.chunkSize)
            head += "Transfer-Encoding: chunked\r\n";
        else if (answer.claimedLength)
            head += "Content-Length: " + QByteArray::number(*answer.claimedLength) + "\r\n";
        else if (answer.declaresLength)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // The head is already settled, so a cut shows as a short body: 100 bytes with
        // bodyBytesSent at 40 declare 100 and send 40. The count must not exceed the body's size.
        const QByteArray body
                = answer.body.first(answer.bodyBytesSent.value_or(answer.body.size()));
        if (answer.trickle)
            return trickle(socket, body, *answer.trickle, answer.stall);
        // A stalled chunked answer leaves out the last chunk, so the client keeps waiting for
        // more.
        socket->write(answer.chunkSize ? chunked(body, *answer.chunkSize, !answer.stall) : body);
    }
    socket->flush();
    // Bytes still queued are sent before the socket closes.
    if (!answer.stall)
        socket->disconnectFromHost();
}

// Sizes are written in hexadecimal: 30 bytes in chunks of 26 go as "1a" and "4". The chunk size
// must be above zero, or the loop would not advance.
QByteArray RawHttpServer::chunked(const QByteArray &body, qsizetype chunkSize, bool last)
{
    QByteArray coded;
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.sliced(at, std::min(chunkSize, body.size() - at));
        coded += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    if (last)
        coded += "0\r\n\r\n";
    return coded;
}

void RawHttpServer::trickle(QTcpSocket *socket, const QByteArray &body,
                            std::chrono::milliseconds interval, bool stall)
{
    // Sends the head now, ahead of the first body byte one interval later.
    socket->flush();
    // Goes with the socket when the client closes the connection.
    auto *timer = new QTimer(socket);
    // One byte goes per tick and the close takes a tick of its own: 3 bytes at 10 ms leave at
    // about 10, 20 and 30 ms, and the connection closes at 40.
    QObject::connect(timer, &QTimer::timeout, socket,
                     [socket, timer, body, stall, sent = qsizetype(0)]() mutable {
                         if (sent < body.size()) {
                             socket->write(body.sliced(sent++, 1));
                             socket->flush();
                             return;
                         }
                         timer->stop();
                         if (!stall)
                             socket->disconnectFromHost();
                     });
    timer->start(interval);
}

} // namespace TestSupport
