import QtQuick
import QtQuick.Templates as T

// A choice to take or leave that its caller draws as it likes (a card's mark, a row), heard as a
// check box that says whether it is taken: Accessible.checked set on a plain button never
// reaches a reader, whose bridge takes the state from the button itself. The caller's state
// decides: `isChosen` is what the choice shows and says, and a click asks the caller, through
// `clicked`, to take or leave it; the click alone changes nothing.
T.CheckBox {
    property bool isChosen: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    checked: isChosen
    nextCheckState: () => checkState
}
