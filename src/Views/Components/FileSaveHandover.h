// Saves a copy of a file where the user chooses, through the desktop's file chooser, and keeps
// how the last save ended for the view to say: where the copy went, or why there is none. The
// file itself is only read, so a save that fails loses nothing and may be tried again.
#pragma once

#include "Platform/CancellationToken.h"
#include "Platform/FileChooser.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QWindow;

class FileSaveHandover : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The chooser is open or the copy is being written: another save waits for the end.
    Q_PROPERTY(bool busy READ busy NOTIFY outcomeChanged)
    // The last save ended without a copy: no chooser could ask, or the copy was not written.
    Q_PROPERTY(bool failed READ failed NOTIFY outcomeChanged)
    // The sentence for the end of the last save, in the current language: where the copy went,
    // or why there is none. Empty before the first save, while one runs, and after the user
    // closed the chooser.
    Q_PROPERTY(QString message READ message NOTIFY outcomeChanged)

public:
    explicit FileSaveHandover(QObject *parent = nullptr);
    ~FileSaveHandover() override;

    // What every save asks: the desktop portal's file chooser, unless a test replaced it (none
    // puts the portal's back).
    static std::shared_ptr<FileChooser> chooser();
    static void setChooser(std::shared_ptr<FileChooser> chooser);

    bool busy() const;
    bool failed() const;
    QString message() const;

    // Asks where to save a copy of the local file, in a chooser titled `title` over `window`
    // (none: on its own), proposing the file's own name, and writes the copy there. Does
    // nothing while busy.
    Q_INVOKABLE void save(const QUrl &file, const QString &title, QWindow *window);

Q_SIGNALS:
    void outcomeChanged();

private:
    enum class State {
        idle,
        choosing,
        copying,
        saved,
        chooserUnavailable,
        chooserFailed,
        sourceUnreadable,
        targetUnwritable,
    };

    QCoro::Task<> saveCopy(QString source, FileChooser::SaveRequest request);
    void setState(State state);

    State m_state = State::idle;
    // Where the last copy went.
    QString m_savedPath;
    // Last: destroying the hand-over stops its save before anything else goes.
    Async::CancellationScope m_work;
};
