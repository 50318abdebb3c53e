import QtQuick
import QtQuick.Controls

// A text area for free text: Tab and Shift+Tab move the keyboard on, as from every other field,
// rather than type a tab character (a message or a question has no use for one).
TextArea {
    id: area

    // What a person writes is shown as written, never read as markup.
    textFormat: TextEdit.PlainText

    Keys.onTabPressed: event => area.moveKeyboard(event, true)
    Keys.onBacktabPressed: event => area.moveKeyboard(event, false)

    function moveKeyboard(event: KeyEvent, forward: bool) {
        const next = area.nextItemInFocusChain(forward)
        if (next && next !== area)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }
}
