import QtQuick
import QtQuick.Controls

// The navigation stack of every screen that pushes others: Qt's StackView, left out of what a
// screen reader hears. The screens it holds are heard, each by its title; the stack itself has
// no name, and a reader said it as "layered pane" each time the keyboard came into it.
StackView {
    Accessible.ignored: true
}
