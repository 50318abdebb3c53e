// "Check for Updates…" in the application menu. The package manager, or a fresh download, brings
// a newer version, so checking means opening the download page in the user's browser (an https
// address only); the item is always usable.
//
// Main thread only.
#pragma once

#include <QObject>

#include <memory>

class Updater;

class UpdateCommands : public QObject
{
    Q_OBJECT

public:
    explicit UpdateCommands(std::shared_ptr<const Updater> updater, QObject *parent = nullptr);

    // The one installed; none stops the program.
    static std::shared_ptr<UpdateCommands> shared();
    static void setShared(std::shared_ptr<UpdateCommands> commands);

    // False when the desktop could not open the page.
    Q_INVOKABLE bool checkForUpdates() const;

private:
    const std::shared_ptr<const Updater> m_updater;
};
