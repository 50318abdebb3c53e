/*
 * Turns captures into queued reports and wakes the sender for them. start() checks the options,
 * prepares the queue, takes in the crash a previous run recorded, then opens the crash record for
 * this run and begins sending. A capture copies the shared facts under m_mutex, builds its event
 * without the lock, and keep() queues it and posts a pass to the sender's thread. Breadcrumbs and
 * the user id change under the same mutex and are handed to CrashCapture at once, so that a crash
 * record can carry them too.
 */
#include "Services/CrashReporter.h"

#include "Platform/Logging.h"
#include "Platform/SecureTransport.h"
#include "Services/CrashCapture.h"
#include "Services/CrashReportEvent.h"
#include "Services/CrashReportSender.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// With 100 kept, the 101st breadcrumb pushes out the oldest.
constexpr std::size_t keptBreadcrumbs = 100;

// None when the text is not a valid URL, names no host, or is refused by SecureTransport for this
// kind of build.
std::optional<CrashReportSender::Collector> collectorFor(const CrashReporter::Options &options)
{
    QUrl address(options.dataSourceName, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty()
        || !SecureTransport::allows(address, options.isReleaseBuild)) {
        return std::nullopt;
    }
    // The key has to be read before the user info is cleared: a user part "k1" becomes the key k1,
    // and the address goes on without it.
    const QByteArray key = address.userName(QUrl::FullyDecoded).toUtf8();
    address.setUserInfo({});
    return CrashReportSender::Collector {address, key, options.sendTimeout};
}

QJsonObject systemContexts()
{
    return {{u"os"_s,
             QJsonObject {{u"name"_s, QSysInfo::prettyProductName()},
                          {u"kernel_version"_s, QSysInfo::kernelVersion()}}},
            {u"runtime"_s,
             QJsonObject {{u"name"_s, u"Qt"_s}, {u"version"_s, QString::fromLatin1(qVersion())}}}};
}

// The crash a previous run recorded joins the queue; the record goes once it is read, since the
// next record is written over it.
void queueRecordedCrash(CrashReportQueue &queue)
{
    QFile record(queue.crashRecordPath());
    if (!record.open(QIODevice::ReadOnly))
        return;
    const auto crash = CrashReportEvent::fromCrashRecord(record.readAll());
    record.close();
    if (crash)
        queue.add(crash->toJson());
    // Removed even when no crash could be read from it, so a damaged record is not tried again at
    // the next start.
    record.remove();
}

} // namespace

// The last holder of the reporter may let it go on any thread, but a QObject must be destroyed on
// its own; from elsewhere the deletion is left to the event loop of the sender's thread.
void CrashReporter::SenderDeleter::operator()(CrashReportSender *sender) const
{
    if (sender->thread() == QThread::currentThread())
        delete sender;
    else
        sender->deleteLater();
}

std::shared_ptr<CrashReporter> CrashReporter::start(const Options &options)
{
    if (options.sendDefaultPii || options.tracesSampleRate != 0) {
        qCWarning(lcPlatform) << "The crash reporter sends neither personal information nor "
                                 "performance traces; it is not started";
        return nullptr;
    }
    const auto collector = collectorFor(options);
    if (!collector) {
        qCWarning(lcPlatform) << "The crash reporter's data-source name is not an https address "
                                 "(or, in a development build, http to this computer); it is not "
                                 "started";
        return nullptr;
    }
    auto queue = std::make_shared<CrashReportQueue>(options.queueDirectory);
    if (!queue->prepare())
        return nullptr;
    // Must come before recordCrashesInto(), which truncates the same file.
    queueRecordedCrash(*queue);

    std::unique_ptr<CrashReportSender, SenderDeleter> sender(
            new CrashReportSender(*collector, queue, options.sleep));
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<CrashReporter> reporter(new CrashReporter(options, queue, std::move(sender)));
    if (options.capturesCrashes)
        reporter->recordCrashesInto(queue->crashRecordPath());
    // A direct call is right here: the sender was just created on this thread.
    reporter->m_sender->sendPending();
    return reporter;
}

CrashReporter::CrashReporter(const Options &options, std::shared_ptr<CrashReportQueue> queue,
                             std::unique_ptr<CrashReportSender, SenderDeleter> sender)
    : m_release(options.release)
    , m_environment(options.environment)
    , m_systemContexts(systemContexts())
    , m_queue(std::move(queue))
    , m_sender(std::move(sender))
{ }

CrashReporter::~CrashReporter() = default;

void CrashReporter::captureMessage(const QString &message, const ReportScope &scope)
{
    QJsonObject shared;
    {
        // The mutex covers only the copy of the shared facts; building and queueing the report do
        // not hold up other threads' breadcrumbs.
        const QMutexLocker lock(&m_mutex);
        shared = common();
    }
    keep(CrashReportEvent::message(shared, message, scope));
}

void CrashReporter::captureError(const ReportError &error, const ReportScope &scope)
{
    QJsonObject shared;
    {
        const QMutexLocker lock(&m_mutex);
        shared = common();
    }
    keep(CrashReportEvent::error(shared, error, scope));
}

void CrashReporter::addBreadcrumb(const ReportBreadcrumb &breadcrumb)
{
    const QMutexLocker lock(&m_mutex);
    m_breadcrumbs.push_back(
            CrashReportEvent::breadcrumb(breadcrumb, QDateTime::currentDateTimeUtc()));
    while (m_breadcrumbs.size() > keptBreadcrumbs)
        m_breadcrumbs.pop_front();
    // Still under the mutex, so the crash contexts are set in the same order as the changes they
    // describe.
    updateCrashContext();
}

void CrashReporter::setUser(const std::optional<QString> &userId)
{
    const QMutexLocker lock(&m_mutex);
    m_userId = userId;
    updateCrashContext();
}

bool CrashReporter::flush(std::chrono::milliseconds timeout)
{
    // Unlike keep(), this calls the sender directly, so the caller must be on the thread that
    // called start().
    return m_sender->flush(timeout);
}

void CrashReporter::recordCrashesInto(const QString &recordPath)
{
    // Opened ahead of any crash and handed over as a descriptor. Only the file's owner may read
    // it, and programs started from this process do not inherit it.
    const int file = ::open(QFile::encodeName(recordPath).constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        qCWarning(lcPlatform) << "Cannot record crashes in" << recordPath;
        return;
    }
    if (!CrashCapture::install(file))
        qCWarning(lcPlatform) << "Cannot install the crash handlers";
    const QMutexLocker lock(&m_mutex);
    // From here on each change of breadcrumbs or user refreshes the crash context; the call below
    // passes on what was gathered before.
    m_capturesCrashes = true;
    updateCrashContext();
}

QJsonObject CrashReporter::common() const
{
    QJsonObject common {{u"release"_s, m_release},
                        {u"environment"_s, m_environment},
                        {u"contexts"_s, m_systemContexts}};
    if (m_userId)
        common.insert(u"user"_s, QJsonObject {{u"id"_s, *m_userId}});
    QJsonArray breadcrumbs;
    for (const QJsonObject &breadcrumb : m_breadcrumbs)
        breadcrumbs.append(breadcrumb);
    // Oldest first, and an empty array when there are none, whereas "user" is left out altogether
    // without an id.
    common.insert(u"breadcrumbs"_s, breadcrumbs);
    return common;
}

void CrashReporter::updateCrashContext() const
{
    if (!m_capturesCrashes)
        return;
    QJsonObject context = common();
    if (CrashCapture::setContext(QJsonDocument(context).toJson(QJsonDocument::Compact)))
        return;
    // Breadcrumbs with large data: a crash still tells where, and in which release, it happened.
    context.remove(u"breadcrumbs"_s);
    CrashCapture::setContext(QJsonDocument(context).toJson(QJsonDocument::Compact));
}

void CrashReporter::keep(const CrashReportEvent &event)
{
    // Captures come from any thread while a pass may start only on the sender's, hence the queued
    // call. A report the queue did not take starts no pass.
    if (m_queue->add(event.toJson()))
        QMetaObject::invokeMethod(m_sender.get(), &CrashReportSender::sendPending,
                                  Qt::QueuedConnection);
}
