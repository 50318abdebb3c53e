// Lets any code ask for the settings window on a tab, with no view at hand: the router holds the
// wanted tab and at most one pending request to open the window. The main window's content serves
// the request: it takes it when isOpenRequestedChanged is emitted, and once when it first shows,
// so a request raised before the main window is on screen waits here and is served then. The
// settings window binds its tab selection to `selection`, so the tab the user picked stays
// selected for the next request that names none. Lives for the whole run on the main thread; the
// selection is not stored between runs, and a sign-out puts it back where a first launch has it.
#pragma once

#include "ViewModels/App/SettingsTab.h"

#include <QObject>

#include <memory>
#include <optional>

class SettingsRouter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SettingsTab selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool isOpenRequested READ isOpenRequested NOTIFY isOpenRequestedChanged)

public:
    explicit SettingsRouter(QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<SettingsRouter> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<SettingsRouter> router);
    // The sign-out walk's member: the first launch's tab, and no request to open. Main thread.
    static void clearForSignOut();

    SettingsTab selection() const { return m_selection; }
    void setSelection(SettingsTab tab);
    bool isOpenRequested() const { return m_isOpenRequested; }

    // Selects the tab when one is given, then raises the request; raising it again before it is
    // served changes nothing.
    void requestOpen(std::optional<SettingsTab> tab = std::nullopt);
    // requestOpen() on the tab selected last: the menu's Settings item.
    Q_INVOKABLE void open() { requestOpen(); }
    // Serves the request: lowers it and answers whether it was raised. The caller then opens
    // the settings window.
    bool takeOpenRequest();

Q_SIGNALS:
    void selectionChanged();
    void isOpenRequestedChanged();

private:
    void setOpenRequested(bool requested);

    SettingsTab m_selection = SettingsTab::general;
    bool m_isOpenRequested = false;
};
