// An httplib server on a thread of its own that keeps hold of its client connections: a handler
// can watch or drop the connection it serves, and stopping never waits for an idle client.
#pragma once

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace Fake {

class ConnectionServer : public httplib::Server
{
public:
    // The client connection of the request that a handler serves.
    class Connection
    {
    public:
        explicit Connection(int socket);

        // Tells without blocking whether the client has closed its end.
        bool closedByPeer() const;
        // Closes the connection without answering.
        void drop();
        // Sends a complete HTTP answer written by the caller, then ends the connection.
        void answerAndClose(std::string_view rawAnswer);

    private:
        int m_socket;
    };

    ConnectionServer();
    ~ConnectionServer() override;

    // Binds host:port (port 0: any free port), starts serving and gives the port.
    // Throws std::runtime_error when the port cannot be bound.
    int start(const std::string &host, int port);
    // Returns once every connection is closed and every thread has ended.
    void stopServing();

    // The connection of the request that the calling handler serves.
    static Connection &currentConnection();

private:
    // Runs in place of httplib's own connection loop, so that the socket is known.
    bool process_and_close_socket(socket_t socket) override;
    bool track(int socket);
    void untrack(int socket);
    void closeConnections();

    std::thread m_listener;
    std::atomic<bool> m_listenerEnded = false;
    std::mutex m_mutex;
    std::set<int> m_sockets;
    bool m_closing = false;
};

} // namespace Fake
