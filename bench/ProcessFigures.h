// What the scale benchmarks read of their own process: the resident memory as the process holds
// it and the part of the heap in use, and the CPU time of each kind of thread. The main thread's
// passes of work are measured as the application measures them (Platform/MainThreadPasses.h).
#pragma once

#include "Platform/MainThreadPasses.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace Bench {

// Resident memory in MB as the process holds it: what a person sees of it in a process list, free
// heap pages kept for later included.
inline double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const double pages = fields.size() > 1 ? fields[1].toDouble() : 0;
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The heap's blocks in use in MB, in every arena and mapped apart: beside the resident memory it
// tells what the process holds from what the allocator keeps free for later.
inline double heapInUseMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

inline std::chrono::nanoseconds processCpuTime()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval &value) {
        return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

inline std::chrono::nanoseconds mainThreadCpuTime()
{
    return MainThreadPasses::threadCpuTime();
}

inline double milliseconds(std::chrono::nanoseconds duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The CPU time each thread of the process has run, by what it is: the main thread, the network
// threads (Qt's, with its HTTP connections, and the sessions' own, where their replies live), the
// worker threads (the decode, the month index, the search) and any other. Read from each thread's
// scheduler statistics, to the nanosecond; a thread that ends meanwhile takes its time with it.
class ThreadCpuTimes
{
public:
    enum Group { main, network, workers, other, groupCount };
    static constexpr const char *groupNames[groupCount] = {"main", "network", "workers", "other"};

    static ThreadCpuTimes now()
    {
        ThreadCpuTimes times;
        const QString pid = QString::number(getpid());
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
            QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
            if (!schedstat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
                continue;
            const QByteArray name = comm.readAll().trimmed();
            const Group group = tid == pid                                          ? main
                    : name.startsWith("QNetworkAccess") || name == "HTTP transfers" ? network
                    : name == "Thread (pooled)"                                     ? workers
                                                                                    : other;
            times.m_byThread[tid] = {group, schedstat.readAll().split(' ').value(0).toLongLong()};
        }
        return times;
    }

    // Seconds each group ran from `before` to this.
    std::array<double, groupCount> secondsSince(const ThreadCpuTimes &before) const
    {
        std::array<double, groupCount> seconds {};
        for (auto thread = m_byThread.cbegin(); thread != m_byThread.cend(); ++thread) {
            const qint64 earlier = before.m_byThread.value(thread.key()).nanoseconds;
            seconds[thread->group] += double(thread->nanoseconds - earlier) / 1e9;
        }
        return seconds;
    }

private:
    struct Thread
    {
        Group group = other;
        qint64 nanoseconds = 0;
    };
    QHash<QString, Thread> m_byThread;
};

} // namespace Bench
