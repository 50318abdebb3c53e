#include "ConnectionServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Fake {

namespace {

thread_local ConnectionServer::Connection *servedConnection = nullptr;

int milliseconds(time_t seconds, time_t microseconds)
{
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

bool waitForSocket(int socket, short events, int timeoutMilliseconds)
{
    pollfd entry {.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMilliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

template<typename Call> ssize_t retryingOnInterrupt(Call call)
{
    ssize_t result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

using AddressQuery = int (*)(int, sockaddr *, socklen_t *);

void describeAddress(int socket, AddressQuery query, std::string &ip, int &port)
{
    sockaddr_in address {};
    socklen_t length = sizeof address;
    if (query(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0
        || address.sin_family != AF_INET)
        return;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(address.sin_port);
}

// httplib's socket stream is not part of its interface; this is the same, without read-ahead.
class SocketStream final : public httplib::Stream
{
public:
    SocketStream(int socket, int readTimeoutMilliseconds, int writeTimeoutMilliseconds)
        : m_socket(socket)
        , m_readTimeout(readTimeoutMilliseconds)
        , m_writeTimeout(writeTimeoutMilliseconds)
    { }

    using httplib::Stream::write;

    bool is_readable() const override { return waitForSocket(m_socket, POLLIN, m_readTimeout); }
    bool is_writable() const override { return waitForSocket(m_socket, POLLOUT, m_writeTimeout); }

    ssize_t read(char *data, size_t size) override
    {
        if (!is_readable())
            return -1;
        return retryingOnInterrupt([&] { return ::recv(m_socket, data, size, 0); });
    }

    ssize_t write(const char *data, size_t size) override
    {
        if (!is_writable())
            return -1;
        return retryingOnInterrupt([&] { return ::send(m_socket, data, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        describeAddress(m_socket, ::getpeername, ip, port);
    }

    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        describeAddress(m_socket, ::getsockname, ip, port);
    }

    socket_t socket() const override { return m_socket; }

private:
    int m_socket;
    int m_readTimeout;
    int m_writeTimeout;
};

// Connections hold their thread for as long as they last, and a test may hold many answers at
// once: a thread is added whenever none is free, rather than a fixed number made up front (a
// cost every test would pay on start).
class OnDemandThreadPool final : public httplib::TaskQueue
{
public:
    OnDemandThreadPool() = default;
    OnDemandThreadPool(const OnDemandThreadPool &) = delete;
    OnDemandThreadPool &operator=(const OnDemandThreadPool &) = delete;
    ~OnDemandThreadPool() override = default;

    void enqueue(std::function<void()> task) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            if (m_idleThreads < m_tasks.size())
                m_threads.emplace_back([this] { work(); });
        }
        m_taskAdded.notify_one();
    }

    void shutdown() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_shuttingDown = true;
        }
        m_taskAdded.notify_all();
        for (auto &thread : m_threads)
            thread.join();
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idleThreads;
            m_taskAdded.wait(lock, [this] { return !m_tasks.empty() || m_shuttingDown; });
            --m_idleThreads;
            if (m_tasks.empty())
                return;
            auto task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_taskAdded;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads;
    std::size_t m_idleThreads = 0;
    bool m_shuttingDown = false;
};

class ServedConnectionScope
{
public:
    explicit ServedConnectionScope(ConnectionServer::Connection &connection)
    {
        servedConnection = &connection;
    }
    ~ServedConnectionScope() { servedConnection = nullptr; }
    ServedConnectionScope(const ServedConnectionScope &) = delete;
    ServedConnectionScope &operator=(const ServedConnectionScope &) = delete;
};

} // namespace

ConnectionServer::Connection::Connection(int socket)
    : m_socket(socket)
{ }

bool ConnectionServer::Connection::closedByPeer() const
{
    char byte = 0;
    const auto received = ::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (received < 0)
        return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    return received == 0;
}

void ConnectionServer::Connection::drop()
{
    ::shutdown(m_socket, SHUT_RDWR);
}

void ConnectionServer::Connection::answerAndClose(std::string_view rawAnswer)
{
    while (!rawAnswer.empty()) {
        const auto sent = retryingOnInterrupt(
                [&] { return ::send(m_socket, rawAnswer.data(), rawAnswer.size(), MSG_NOSIGNAL); });
        if (sent <= 0)
            break;
        rawAnswer.remove_prefix(static_cast<std::size_t>(sent));
    }
    // Only the sending side: the client still reads the whole answer before the end of stream.
    ::shutdown(m_socket, SHUT_WR);
}

ConnectionServer::ConnectionServer()
{
    new_task_queue = [] {
        return new OnDemandThreadPool;
    };
    // httplib's default options add SO_REUSEPORT, with which a second service on a taken port
    // would bind silently and share the first one's clients.
    set_socket_options([](socket_t socket) {
        const int enabled = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
    });
}

ConnectionServer::~ConnectionServer()
{
    stopServing();
}

int ConnectionServer::start(const std::string &host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound < 0)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // httplib listens with a backlog of 5: more clients connecting at once would wait a second
    // for their connection to be retried. Listening again only enlarges the backlog.
    ::listen(svr_sock_, SOMAXCONN);

    m_listener = std::thread([this] {
        listen_after_bind();
        m_listenerEnded = true;
    });
    // httplib's stop() has no effect until the listener runs: without this wait, stopping right
    // after starting would leave the listener running for ever.
    while (!is_running() && !m_listenerEnded)
        std::this_thread::yield();
    return bound;
}

void ConnectionServer::stopServing()
{
    if (!m_listener.joinable())
        return;
    stop();
    closeConnections();
    m_listener.join();
}

ConnectionServer::Connection &ConnectionServer::currentConnection()
{
    if (servedConnection == nullptr)
        throw std::logic_error("no connection is served on this thread");
    return *servedConnection;
}

bool ConnectionServer::process_and_close_socket(socket_t socket)
{
    bool served = false;
    if (track(socket)) {
        // Answers go out in several writes; without this, each waits for the client's
        // delayed acknowledgement.
        const int enabled = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
        SocketStream stream(socket, milliseconds(read_timeout_sec_, read_timeout_usec_),
                            milliseconds(write_timeout_sec_, write_timeout_usec_));
        Connection connection(socket);
        const ServedConnectionScope scope(connection);
        // As httplib's own loop: a bounded number of requests, each awaited for the keep-alive
        // timeout.
        for (auto remaining = keep_alive_max_count_; remaining > 0
             && waitForSocket(socket, POLLIN, milliseconds(keep_alive_timeout_sec_, 0));
             --remaining) {
            bool answeredWithClose = false;
            served = process_request(stream, remaining == 1, answeredWithClose, nullptr);
            if (!served || answeredWithClose)
                break;
        }
    }
    untrack(socket);
    ::close(socket);
    return served;
}

bool ConnectionServer::track(int socket)
{
    const std::lock_guard lock(m_mutex);
    if (m_closing)
        return false;
    m_sockets.insert(socket);
    return true;
}

void ConnectionServer::untrack(int socket)
{
    const std::lock_guard lock(m_mutex);
    m_sockets.erase(socket);
}

void ConnectionServer::closeConnections()
{
    const std::lock_guard lock(m_mutex);
    m_closing = true;
    // Wakes every thread that waits on a connection; each closes its own socket.
    for (const int socket : m_sockets)
        ::shutdown(socket, SHUT_RDWR);
}

} // namespace Fake
