import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The settings window: four tabs whose content depends on how far the user has got into the
// application, sized to the selected tab, covered by the lock screen or the privacy veil while
// the lock calls for it, with sheets of its own. A sign-out ends its sheets and closes it; the
// application then lets it go, so the next user's settings are made afresh. Like a desktop's
// preferences window it has no menu bar: Escape and Ctrl+W close it, Ctrl+Q quits, and Ctrl+0
// brings back the main window once that was closed.
ApplicationWindow {
    id: window

    // Where the settings screens present their sheets.
    readonly property alias sheetHost: sheetHost
    readonly property bool covered: settings.access === SettingsWindowModel.Locked
    readonly property bool veiled: !covered && settings.isLockEnabled && !MacAppState.isActive
    readonly property size frameSize: Qt.size(settings.contentSize.width,
                                              settings.contentSize.height + tabBar.height)

    objectName: "settings"
    title: qsTr("Settings")
    width: frameSize.width
    height: frameSize.height
    // The window takes the size of the selected tab; the user does not resize it.
    minimumWidth: frameSize.width
    maximumWidth: frameSize.width
    minimumHeight: frameSize.height
    maximumHeight: frameSize.height
    color: Theme.palette.surface

    Shortcut {
        sequence: "Ctrl+W"
        onActivated: window.close()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }
    Shortcut {
        sequence: "Ctrl+0"
        enabled: MainCommands.offersMainWindow
        onActivated: MainCommands.reopenMainWindow()
    }

    SettingsWindowModel {
        id: settings
        // The sign-out's walk has ended its sheets already, unless it ran without one; the
        // application lets the window go once it is closed.
        onSignedOut: {
            sheetHost.endAll()
            window.close()
        }
    }

    Item {
        id: frame

        anchors.fill: parent
        WindowLayout.presentedSheets: settings.presentedSheets
        WindowLayout.sheetLimit: settings.sheetLimit
        // Escape closes the window, as a desktop's preferences window does, once nothing in it
        // (a sheet, a menu, a screen's way back) took the key before it came out this far.
        focus: true
        Keys.onEscapePressed: window.close()

        // What the lock covers also leaves the pointer, the keyboard and the accessibility tree;
        // what a sheet covers leaves the pointer.
        WindowLayer {
            anchors.fill: parent
            visible: !window.covered && !window.veiled

            ColumnLayout {
                objectName: "settings-tabs"
                anchors.fill: parent
                spacing: 0

                SymbolTabBar {
                    id: tabBar

                    objectName: "settings-tab-bar"
                    identifier: "settings-tab"
                    Accessible.name: qsTr("Settings")
                    Layout.fillWidth: true
                    tabs: settings.tabs
                    currentIndex: settings.selectedTab
                    onChosen: index => settings.selectedTab = index
                }

                // Each tab shows itself while it is the one chosen: Qt 6.4's StackLayout over a
                // Repeater built in the background, as the application builds this window, shows
                // the page after the chosen one.
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Repeater {
                        model: settings.tabs

                        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader
                        // refuses bound components, so the file cannot declare
                        // ComponentBehavior: Bound.
                        // qmllint disable unqualified
                        Item {
                            id: tab

                            required property int index
                            required property string key
                            required property string title
                            readonly property bool hasContent: settings.showsContent(index,
                                                                                     settings.access)

                            objectName: "settings-tab-content-" + index
                            anchors.fill: parent
                            visible: index === settings.selectedTab

                            Loader {
                                anchors.fill: parent
                                active: tab.hasContent && tab.key === "general"
                                sourceComponent: GeneralSettings {
                                    showsCurrency: settings.access === SettingsWindowModel.Full
                                    profile: settings.profile
                                }
                            }
                            Loader {
                                anchors.fill: parent
                                active: tab.hasContent && tab.key === "account"
                                sourceComponent: AccountSettings {
                                    sheetHost: window.sheetHost
                                }
                            }
                            Loader {
                                anchors.fill: parent
                                active: tab.hasContent && tab.key === "banks"
                                sourceComponent: BankSettings {
                                    profile: settings.profile
                                    sheetHost: window.sheetHost
                                }
                            }
                            Loader {
                                anchors.fill: parent
                                active: tab.hasContent && tab.key === "notifications"
                                sourceComponent: NotificationSettings {}
                            }
                            ContentUnavailableView {
                                objectName: "settings-unavailable"
                                anchors.fill: parent
                                visible: !tab.hasContent
                                symbol: settings.accessSymbol
                                title: settings.accessTitle
                                description: settings.accessMessage
                            }
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }

        Loader {
            anchors.fill: parent
            active: window.veiled
            sourceComponent: PrivacyVeil {}
        }
        Loader {
            anchors.fill: parent
            active: window.covered
            sourceComponent: LockView {}
        }

        HelpPresenter {
            sheetHost: sheetHost
            // The QML tools of Qt 6.4 take the enumerator for the window type of the same name.
            surface: HelpSurfaceModel.SettingsWindow // qmllint disable type
        }
        SheetHost {
            id: sheetHost
        }
        FocusRingFollower {
            z: 2000
        }
    }
}
