// Collects the warnings logged, from any thread, while it exists.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <string>

namespace TestSupport {

class WarningCapture
{
public:
    WarningCapture()
        : m_previous(qInstallMessageHandler(&WarningCapture::handle))
    {
        const std::lock_guard guard(s_mutex);
        s_messages = &m_messages;
    }
    ~WarningCapture()
    {
        // The old handler goes back before the pointer is cleared, and the clearing takes the
        // mutex, so a handle() call still running on another thread either appends while
        // m_messages is alive or finds null and drops its text.
        qInstallMessageHandler(m_previous);
        const std::lock_guard guard(s_mutex);
        s_messages = nullptr;
    }
    WarningCapture(const WarningCapture &) = delete;
    WarningCapture &operator=(const WarningCapture &) = delete;

    QStringList messages() const
    {
        const std::lock_guard guard(s_mutex);
        return m_messages;
    }
    std::string all() const { return messages().join(u'\n').toStdString(); }

private:
    // Qt takes a plain function here, without an object, so the living capture is reached through
    // s_messages. Other message types are dropped too, and nothing is passed on to m_previous.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        const std::lock_guard guard(s_mutex);
        if (type == QtWarningMsg && s_messages)
            s_messages->append(message);
    }

    static inline std::mutex s_mutex;
    static inline QStringList *s_messages = nullptr;
    QStringList m_messages;
    QtMessageHandler m_previous;
};

} // namespace TestSupport
