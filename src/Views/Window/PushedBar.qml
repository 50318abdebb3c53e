import QtQuick
import QtQuick.Layouts
import Pelfin

// The bar of a screen that may stand in the detail column, pushed onto a stack, in a detail
// pane or in the side panel: its title, a way back (Ctrl+[) and the screen's own items, shown
// by where the screen stands.
Item {
    id: bar

    property string title
    // The screen may offer a way back.
    property bool showsBack: true
    // The screen was pushed onto a stack or presented as a sheet.
    property bool isPresented: false
    property Component leading: null
    property Component trailing: null

    readonly property bool showsBackButton: WindowRules.showsBackButton(
                                                showsBack, isPresented, WindowLayout.isSidePanel)
    readonly property bool showsTitle: WindowRules.showsTitle(WindowLayout.isDetailPane,
                                                              showsBackButton)

    // Asks the screen's host to take the screen away.
    signal dismissed()

    implicitHeight: 38

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 0

        BarItem {
            objectName: "pushed-bar-back"
            visible: bar.showsBackButton
            Accessible.name: qsTr("Back")
            contentItem: Item {
                implicitWidth: 22
                implicitHeight: 22
                ToolbarIcon {
                    anchors.centerIn: parent
                    name: "chevron.left"
                }
            }
            ToolbarHelp {
                text: qsTr("Back")
            }
            onClicked: bar.dismissed()
        }
        Loader {
            objectName: "pushed-bar-leading"
            active: bar.leading !== null
            sourceComponent: bar.leading
            Layout.leftMargin: 6
            Layout.rightMargin: 6
        }
        Text {
            objectName: "pushed-bar-title"
            visible: bar.showsTitle
            text: bar.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Layout.fillWidth: true
            Layout.leftMargin: 6
        }
        Item {
            visible: !bar.showsTitle
            Layout.fillWidth: true
        }
        Loader {
            objectName: "pushed-bar-trailing"
            active: bar.trailing !== null
            sourceComponent: bar.trailing
            Layout.leftMargin: 6
            Layout.rightMargin: 6
        }
    }

    Shortcut {
        sequence: "Ctrl+["
        enabled: bar.showsBackButton && bar.visible
        onActivated: bar.dismissed()
    }
}
