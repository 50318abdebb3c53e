pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The tabs of a window, as a desktop preferences window has them: one per row of `tabs`, each a
// symbol over its title, all as wide, across the bar. The owner of the selection decides: a
// click, or Left and Right (Home and End) on the tab the keyboard is on, asks it with `chosen`,
// and a tab shows as selected once the owner has set `currentIndex`. Tab and Backtab stop at the
// selected tab only, and the arrow keys carry the keyboard along with the selection.
Item {
    id: bar

    // A list model whose rows have the roles "key", "title" and "symbol".
    property var tabs: null
    property int currentIndex: -1
    // The tabs' identifier; each tab is then "<identifier>-<key>".
    property string identifier

    signal chosen(int index)

    // Asks for the tab at `index` and takes the keyboard there, as the arrow keys do.
    function step(index) {
        if (index < 0 || index >= tabItems.count || index === currentIndex)
            return
        chosen(index)
        tabItems.itemAt(index)?.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: row.implicitHeight + row.anchors.margins * 2 + 1
    Accessible.role: Accessible.PageTabList

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.surface

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.palette.fieldBorder
        }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 3
        anchors.bottomMargin: 4
        spacing: 0

        Repeater {
            id: tabItems

            model: bar.tabs

            // The style's tab, for the role a screen reader announces; it does not check itself,
            // as the owner's choice decides which tab shows as chosen.
            TabButton {
                id: tab

                required property int index
                required property string key
                required property string title
                required property string symbol
                readonly property bool isSelected: index === bar.currentIndex

                objectName: bar.identifier + "-" + key
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // The tab the keyboard is on stays a stop until the keyboard leaves it, even when
                // the owner chooses another tab meanwhile.
                focusPolicy: isSelected || activeFocus ? Qt.TabFocus : Qt.NoFocus
                topPadding: 3
                bottomPadding: 3
                horizontalPadding: 6
                text: title
                checkable: false
                checked: isSelected
                Accessible.name: title
                Accessible.selected: isSelected

                Keys.onLeftPressed: bar.step(index - 1)
                Keys.onRightPressed: bar.step(index + 1)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Home)
                        bar.step(0)
                    else if (event.key === Qt.Key_End)
                        bar.step(tabItems.count - 1)
                    else
                        return
                    event.accepted = true
                }
                onClicked: bar.chosen(index)

                background: Rectangle {
                    radius: 6
                    antialiasing: true
                    color: tab.isSelected ? Theme.palette.fieldFill
                                          : tab.hovered ? Qt.alpha(Theme.palette.fieldFill, 0.5)
                                                        : "transparent"

                    FocusRing {
                        shown: tab.visualFocus
                        cornerRadius: parent.radius
                        outset: 0
                    }
                }
                contentItem: Column {
                    spacing: 2

                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: tab.symbol
                        size: 18
                        color: tab.isSelected ? Theme.palette.brand : Theme.palette.secondaryText
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, tab.availableWidth)
                        text: tab.title
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: tab.isSelected ? Theme.palette.text : Theme.palette.secondaryText
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
