// A local HTTP server that writes its answers byte by byte as a test scripts them, for the faults
// a server library will not make: a body cut off or stalled after its status and declared
// length, a request read and never answered, a connection closed without a word. It serves on
// the test's own thread, so it runs while the test drives the event loop (runTask, runUntil).
// Each connection carries one request: an answer closes it, unless the answer stalls.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;

namespace TestSupport {

struct RawRequest
{
    QByteArray method;
    // The path as it came, without the query: "/items/".
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    std::optional<QByteArray> header(QByteArrayView name) const;
};

// What the server writes for one request.
struct RawAnswer
{
    // None writes no answer at all: the connection closes, or stalls, without one.
    std::optional<int> status = 200;
    // None sends no Content-Type header.
    std::optional<QByteArray> contentType = QByteArrayLiteral("application/json");
    // Further headers; the Content-Type and Content-Length belong in the fields around.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The head declares the whole body's length; without it, the body ends where the connection
    // closes.
    bool declaresLength = true;
    // The head declares this length instead, whatever the body holds.
    std::optional<qint64> claimedLength;
    // Only this many bytes of the body are written.
    std::optional<qsizetype> bodyBytesSent;
    // The body goes out in the chunked transfer coding, in chunks this long, and the head
    // declares no length; an answer that stalls never writes the last chunk.
    std::optional<qsizetype> chunkSize;
    // The body goes out a byte at a time, this long apart, instead of at once.
    std::optional<std::chrono::milliseconds> trickle;
    // Once written, the connection stays open and silent until the client gives up, instead of
    // closing.
    bool stall = false;
    // Nothing is written until the test releases it (RawHttpServer::releaseHeld).
    bool held = false;
};

class RawHttpServer
{
public:
    using Handler = std::function<RawAnswer(const RawRequest &)>;

    // Listens on a free port of the address (127.0.0.1 unless given; any address of 127.0.0.0/8
    // is this computer under another name); every request is answered as the handler says.
    explicit RawHttpServer(Handler handler, const QHostAddress &address = QHostAddress::LocalHost);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer &) = delete;
    RawHttpServer &operator=(const RawHttpServer &) = delete;

    // "http://<address>:<port>/"
    QUrl baseUrl() const;
    void setHandler(Handler handler);

    // Every request read so far, in the order they arrived.
    const QList<RawRequest> &requests() const { return m_requests; }
    int requestCount(QByteArrayView path) const;

    int heldCount() const { return int(m_held.size()); }
    // Writes every held answer.
    void releaseHeld();

private:
    struct Held
    {
        // Null once the client has closed the connection.
        QPointer<QTcpSocket> socket;
        RawAnswer answer;
    };

    void accept();
    void serve(QTcpSocket *socket, const RawRequest &request);
    static void write(QTcpSocket *socket, const RawAnswer &answer);
    static QByteArray chunked(const QByteArray &body, qsizetype chunkSize, bool last);
    static void trickle(QTcpSocket *socket, const QByteArray &body,
                        std::chrono::milliseconds interval, bool stall);

    std::unique_ptr<QTcpServer> m_server;
    Handler m_handler;
    QList<RawRequest> m_requests;
    QList<Held> m_held;
};

} // namespace TestSupport
