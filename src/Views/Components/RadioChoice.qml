import QtQuick
import QtQuick.Templates as T

// One of several choices that its caller draws as it likes (a card, a row, a chip), heard as a
// radio button that says whether it is the one chosen: Accessible.checked set on a plain button
// never reaches a reader, whose bridge takes the state from the button itself. The caller's
// state decides: `isChosen` is what the choice shows and says, and a click asks the caller,
// through `clicked`, to choose it. Choices standing side by side exclude one another, so a click
// checks one and clears the others at once, as the caller's state then does.
//
// Those choices are one group for the keyboard, as a desktop's radio buttons are: one Tab stop,
// the chosen one (the first while none is), and the arrows choose the one before or after it,
// which takes the keyboard, as a click would choose it.
T.RadioButton {
    id: choice

    property bool isChosen: false
    // The choices of the group, in the order they stand: an array, which Qt 6.4's lists of
    // items are not.
    readonly property var group: parent
                                        ? Array.from(parent.children).filter(
                                              item => item instanceof RadioChoice && item.visible)
                                        : []
    readonly property bool isFirstWithoutChoice: group.length > 0 && group[0] === choice
                                                 && !group.some(item => item.isChosen)

    // Chooses the choice `by` places from this one, where there is one, and gives it the keyboard.
    function step(by: int) {
        const next = group[group.indexOf(choice) + by]
        if (!next)
            return
        next.forceActiveFocus(Qt.TabFocusReason)
        next.clicked()
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    checked: isChosen
    // The one with the keyboard stays a stop until the keyboard leaves it.
    focusPolicy: isChosen || activeFocus || isFirstWithoutChoice ? Qt.TabFocus : Qt.NoFocus
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onLeftPressed: step(LayoutMirroring.enabled ? 1 : -1)
    Keys.onRightPressed: step(LayoutMirroring.enabled ? -1 : 1)
}
