/*
 * Runs one save at a time as a coroutine: save() takes the source path and the window's name,
 * saveCopy() asks the chooser and then copies on a worker. Each step ends in setState(), and
 * busy(), failed() and message() are all derived from that one state, so a single signal refreshes
 * them together. The saved path is the only other result kept. Cancellation leaves the coroutine
 * without touching the state, because the object may be going away.
 */
#include "Views/Components/FileSaveHandover.h"

#include "Platform/Logging.h"
#include "Platform/PortalFileChooser.h"
#include "Platform/PrivateFiles.h"
#include "Platform/WorkerPool.h"
#include "Shared/AnswerLimits.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// The files saved here are exports, which the client never reads past this bound; anything
// larger is refused rather than read into memory.
constexpr qint64 copyLimit = AnswerLimits().data;

// A function-local static is made on first use, so it does not depend on the order in which files
// initialise their globals. It stays null until setChooser() fills it.
std::shared_ptr<FileChooser> &replacedChooser()
{
    static std::shared_ptr<FileChooser> chooser;
    return chooser;
}

// The portal stands its dialog over an X11 window named by its id. A Wayland window is named by
// a handle exported through xdg-foreign, which Qt 6.4 does not offer: there the dialog stands
// on its own.
QString portalParentWindow(const QWindow *window)
{
    if (!window || QGuiApplication::platformName() != u"xcb"_s)
        return {};
    // The portal expects the window id in hexadecimal, hence base 16: id 255 becomes "x11:ff".
    return u"x11:"_s + QString::number(window->winId(), 16);
}

} // namespace

FileSaveHandover::FileSaveHandover(QObject *parent)
    : QObject(parent)
{
    // message() is translated each time it is read, so a change of language must announce it again
    // although the state stays the same.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &FileSaveHandover::outcomeChanged);
}

FileSaveHandover::~FileSaveHandover() = default;

std::shared_ptr<FileChooser> FileSaveHandover::chooser()
{
    // The replacement is looked up on every call, so setChooser() takes effect from the next save,
    // and a null one falls back to the portal.
    if (const auto &replaced = replacedChooser())
        return replaced;
    static const auto portal = std::make_shared<PortalFileChooser>();
    return portal;
}

void FileSaveHandover::setChooser(std::shared_ptr<FileChooser> chooser)
{
    replacedChooser() = std::move(chooser);
}

bool FileSaveHandover::busy() const
{
    return m_state == State::choosing || m_state == State::copying;
}

bool FileSaveHandover::failed() const
{
    // There is no default case, so the compiler can warn when a new state is not sorted into
    // failed or not.
    switch (m_state) {
    case State::idle:
    case State::choosing:
    case State::copying:
    case State::saved:
        return false;
    case State::chooserUnavailable:
    case State::chooserFailed:
    case State::sourceUnreadable:
    case State::targetUnwritable:
        return true;
    }
    Q_UNREACHABLE();
}

QString FileSaveHandover::message() const
{
    switch (m_state) {
    case State::idle:
    case State::choosing:
    case State::copying:
        return {};
    case State::saved:
        // The path is read from m_savedPath, which holds the copy's place only once the state is
        // saved.
        return AppLanguage::localized("Saved to %1").arg(QDir::toNativeSeparators(m_savedPath));
    case State::chooserUnavailable:
        return AppLanguage::localized("No file chooser answered, so nothing was saved. Saving "
                                      "needs the desktop portal (xdg-desktop-portal).");
    case State::chooserFailed:
        return AppLanguage::localized("The file chooser could not open. Please try again.");
    case State::sourceUnreadable:
        return AppLanguage::localized(
                "The exported file could not be read. Export again, then save it.");
    case State::targetUnwritable:
        return AppLanguage::localized(
                "The file could not be saved there. Choose another folder and try again.");
    }
    Q_UNREACHABLE();
}

void FileSaveHandover::save(const QUrl &file, const QString &title, QWindow *window)
{
    // Two saves at once would share one state and one saved path, and the later end would
    // overwrite the earlier.
    if (busy())
        return;
    const QString source = file.toLocalFile();
    // Set before the coroutine starts, so that busy() already holds while the chooser is being
    // asked.
    setState(State::choosing);
    // The returned task is not awaited: a QCoro task starts at once and runs on by itself after
    // its handle is dropped.
    saveCopy(source,
             {.title = title,
              .suggestedName = QFileInfo(source).fileName(),
              .parentWindow = portalParentWindow(window)});
}

// The parameters are taken by value because the coroutine outlives the call in save(), whose
// locals are gone by the time it resumes.
QCoro::Task<> FileSaveHandover::saveCopy(QString source, FileChooser::SaveRequest request)
{
    // The token is a local copy, so it can still be asked after the object that owns m_work is
    // destroyed.
    const Async::CancellationToken token = m_work.token();
    // Kept for the whole question, should a test replace the chooser meanwhile.
    const std::shared_ptr<FileChooser> asked = chooser();
    auto choosing = asked->chooseSaveFile(std::move(request), token);
    const FileChooser::Choice choice = co_await choosing;
    // Must come before any use of a member: a cancelled token can mean that this object no longer
    // exists.
    if (token.isCancelled())
        co_return;
    switch (choice.outcome) {
    case FileChooser::Choice::Outcome::chosen:
        break;
    case FileChooser::Choice::Outcome::cancelled:
        // Closing the chooser is no failure, so the state returns to idle and no message shows.
        setState(State::idle);
        co_return;
    case FileChooser::Choice::Outcome::failed:
        setState(State::chooserFailed);
        co_return;
    case FileChooser::Choice::Outcome::unavailable:
        setState(State::chooserUnavailable);
        co_return;
    }

    setState(State::copying);
    std::optional<PrivateFiles::CopyFailure> failure;
    try {
        // The lambda owns copies of both paths and never captures this, since it runs on another
        // thread and may outlast the object.
        auto copying = Async::runBlocking(
                [source, target = choice.path] {
                    return PrivateFiles::copyPrivateFile(source, target, copyLimit);
                },
                token);
        failure = co_await copying;
    } catch (const Async::Cancelled &) {
        // Leaves without setState() for the same reason as after the chooser.
        co_return;
    }
    if (failure) {
        // The failed step decides the advice: a source that cannot be read needs a new export, a
        // target that cannot be written needs another folder.
        const bool reading = failure->step == PrivateFiles::CopyFailure::Step::reading;
        qCWarning(lcUi).noquote() << "Saving a copy of a file failed while"
                                  << (reading ? "reading the file:" : "writing the copy:")
                                  << failure->reason;
        setState(reading ? State::sourceUnreadable : State::targetUnwritable);
        co_return;
    }
    // Stored before the state changes, because setState() emits at once and a binding then reads
    // the path through message().
    m_savedPath = choice.path;
    setState(State::saved);
}

void FileSaveHandover::setState(State state)
{
    // Saving twice in a row still notifies, as the state passes through choosing and copying in
    // between.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT outcomeChanged();
}
