import QtQuick
import QtQuick.Controls
import Pelfin
import PelfinControls

// A title of the menu bar. A press opens its menu, or closes it when it is open; while another
// menu of the bar is open, pointing at the title moves there. The title does this itself: the
// bar's own handling takes a menu closed with the pointer on its title (by Escape or by a row
// chosen with the keyboard) for one still open, after which pointing at another title opens its
// menu and the click that follows closes it again.
MenuBarItem {
    id: title

    function openMenu() {
        const bar = title.menuBar
        for (let index = 0; index < bar.count; ++index) {
            const other = bar.menuAt(index)
            if (other && other !== title.menu)
                other.dismiss()
        }
        title.menu.open()
    }

    // Opens the menu from the keyboard with its first entry chosen, so that Up, Down and Return
    // work at once.
    function openFromKeyboard() {
        openMenu()
        title.menu.currentIndex = 0
        const appMenu = title.menu as AppMenu
        if (appMenu)
            appMenu.showsLetters = true
    }

    // Opens from the keyboard the menu `step` titles along the bar, round from either end, as
    // Left and Right do in an open menu.
    function openBeside(step: int) {
        const bar = title.menuBar
        for (let index = 0; index < bar.count; ++index) {
            if (bar.itemAt(index) === title) {
                const beside = bar.itemAt((index + step + bar.count) % bar.count) as AppMenuTitle
                beside?.openFromKeyboard()
                return
            }
        }
    }
    function claimMenu() {
        const appMenu = title.menu as AppMenu
        if (appMenu)
            appMenu.inBar = true
    }
    Connections {
        target: title.menu as AppMenu
        function onStepped(step: int) {
            title.openBeside(step)
        }
    }
    onMenuChanged: claimMenu()
    Component.onCompleted: claimMenu()

    function otherMenuOpen(): bool {
        const bar = title.menuBar
        for (let index = 0; index < bar.count; ++index) {
            const other = bar.menuAt(index)
            if (other && other !== title.menu && other.visible)
                return true
        }
        return false
    }

    objectName: (menu?.objectName ?? "") + "-title"

    Accessible.name: MenuTitleText.shown(text)
    contentItem: ControlText {
        // Its letter underlined while Alt is held.
        text: MenuTitleText.underlined(MenuTitleText.shown(title.text),
                                       MnemonicCue.isShown ? MenuTitleText.markAt(title.text) : -1)
        textFormat: Text.StyledText
        font: title.font
        color: title.palette.buttonText
    }
    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        // Not the bar's own highlight: the bar keeps it on a title whose menu closed with
        // Escape until the pointer reaches another title.
        color: (title.menu?.visible ?? false) || title.hovered ? title.palette.mid
                                                               : "transparent"
    }

    // The bar destroys its titles while they still stand in its row, and a title leaving the
    // row in the middle of its destruction would count as shown again: a screen reader told so
    // asks the half-destroyed title for its state and brings the application down. Hidden
    // first, while whole, the title has nothing to show as it goes.
    Component.onDestruction: visible = false

    // Only the keys click the title (Alt and its marked letter, or a screen reader's press): the
    // pointer's presses are the area's below. Once every open menu has closed on the shortcut,
    // as menus do on any (ShortcutActivity).
    onClicked: Qt.callLater(title.openFromKeyboard) // qmllint disable type

    onHoveredChanged: {
        if (hovered && menu && !menu.visible && otherMenuOpen())
            openMenu()
    }

    // Takes every press before the button sees it, so the bar's own handling never runs.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: {
            if (!title.menu)
                return
            if (title.menu.visible)
                title.menu.dismiss()
            else
                title.openMenu()
        }
    }
}
