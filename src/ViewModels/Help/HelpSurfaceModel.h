// The help centre as one window sees it: the entries of its help section with whether each can
// be used now, the sheet asked for on it, the idea-board error raised from it, the availability
// check when its content shows, and, for the settings window, how a what's-new link leaves the
// sheet for the main window.
//
// Main thread only. A check still running when the model goes is stopped and does not count.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Help/HelpEntryRow.h"
#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class HelpCenter;
class PresentedSheets;

class HelpSurfaceModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Surface surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    // The entries in the order they are listed, with HelpEntryRow's roles.
    Q_PROPERTY(KeyedListModelBase *entries READ entries CONSTANT)
    // "whatsNew" or "feedback" while one is asked for on this surface, else empty.
    Q_PROPERTY(QString sheet READ sheet NOTIFY sheetChanged)
    // The idea board's error while it was raised from this surface, else empty.
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)

public:
    enum class Surface { MainWindow, SettingsWindow };
    Q_ENUM(Surface)

    // Over the shared help centre.
    explicit HelpSurfaceModel(QObject *parent = nullptr);
    HelpSurfaceModel(std::shared_ptr<HelpCenter> help, QObject *parent);
    ~HelpSurfaceModel() override;

    Surface surface() const { return m_surface; }
    void setSurface(Surface surface);
    KeyedListModel<HelpEntryRow> *entries() { return &m_entries; }
    QString sheet() const;
    QString alertMessage() const;

    // The window's content shows: checks the idea board, every time on the main window, once
    // per session on the settings window.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void perform(const QString &item);
    Q_INVOKABLE void sheetDismissed();
    Q_INVOKABLE void clearAlert();
    // The settings window's what's-new link: its sheet closes, the main window comes back and
    // the link is routed there.
    Q_INVOKABLE void followLinkInMainWindow(const QUrl &link);

Q_SIGNALS:
    void surfaceChanged();
    void sheetChanged();
    void alertChanged();

private:
    PresentedSheets *windowSheets() const;
    void watchWindowSheets();
    void updateEntries();

    const std::shared_ptr<HelpCenter> m_help;
    Surface m_surface = Surface::MainWindow;
    KeyedListModel<HelpEntryRow> m_entries;
    QMetaObject::Connection m_depthConnection;
    Async::CancellationScope m_lifetime;
};
