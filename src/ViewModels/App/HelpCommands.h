// The Help menu: the help centre's entries, acting on the main window. An entry is usable as the
// help centre allows it there, which depends on whether that window is open and whether a sheet
// already covers it.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QVariantList>

#include <memory>

class HelpCenter;
class MacAppState;
class PresentedSheets;

class HelpCommands : public QObject
{
    Q_OBJECT
    // The entries in menu order, each a map of item (HelpItem::Value), name (its raw value, for
    // the row's identifier), title (in the application's language) and enabled. A new list
    // whenever any of these may have changed.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<HelpCenter> help;
        std::shared_ptr<MacAppState> appState;
        // The main window's record of sheets.
        PresentedSheets *mainSheets = nullptr;
    };

    explicit HelpCommands(Dependencies dependencies, QObject *parent = nullptr);

    // Over the shared help centre and window state.
    static std::shared_ptr<HelpCommands> shared();
    // Tests; none makes the default again on the next shared().
    static void setShared(std::shared_ptr<HelpCommands> commands);

    QVariantList entries() const;

    // Carries the entry (a HelpItem::Value) out on the main window.
    Q_INVOKABLE void perform(int item);

Q_SIGNALS:
    void entriesChanged();

private:
    const Dependencies m_dependencies;
};
