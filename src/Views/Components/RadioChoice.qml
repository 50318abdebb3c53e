import QtQuick
import QtQuick.Templates as T

// One of several choices that its caller draws as it likes (a card, a row, a chip), heard as a
// radio button that says whether it is the one chosen: Accessible.checked set on a plain button
// never reaches a reader, whose bridge takes the state from the button itself. The caller's
// state decides: `isChosen` is what the choice shows and says, and a click asks the caller,
// through `clicked`, to choose it. Choices standing side by side exclude one another, so a click
// checks one and clears the others at once, as the caller's state then does.
T.RadioButton {
    property bool isChosen: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    checked: isChosen
}
