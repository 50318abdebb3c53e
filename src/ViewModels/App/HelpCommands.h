// The Help menu: the help centre's entries, acting on the main window. An entry is usable as the
// help centre allows it there, which depends on whether that window is open and whether a sheet
// already covers it.
//
// Main thread only.
#pragma once

#include "ViewModels/Help/HelpEntryRow.h"
#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <memory>

class HelpCenter;
class MacAppState;
class PresentedSheets;

class HelpCommands : public QObject
{
    Q_OBJECT
    // The entries in menu order, with HelpEntryRow's roles.
    Q_PROPERTY(KeyedListModelBase *entries READ entriesModel CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<HelpCenter> help;
        std::shared_ptr<MacAppState> appState;
        // The main window's record of sheets.
        PresentedSheets *mainSheets = nullptr;
    };

    explicit HelpCommands(Dependencies dependencies, QObject *parent = nullptr);

    // Installed by the composition over the shared help centre and window state.
    static std::shared_ptr<HelpCommands> shared();
    // The composition and tests; none uninstalls them.
    static void setShared(std::shared_ptr<HelpCommands> commands);

    const QList<HelpEntryRow> &entries() const { return m_entries.rows(); }
    KeyedListModel<HelpEntryRow> *entriesModel() { return &m_entries; }

    // Carries the entry (its raw value) out on the main window.
    Q_INVOKABLE void perform(const QString &item);

private:
    void updateEntries();

    const Dependencies m_dependencies;
    KeyedListModel<HelpEntryRow> m_entries;
};
