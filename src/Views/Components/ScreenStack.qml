import QtQuick
import QtQuick.Controls
import Pelfin

// The navigation stack of every screen that pushes others: Qt's StackView, left out of what a
// screen reader hears. The screens it holds are heard, each by its title; the stack itself has
// no name, and a reader said it as "layered pane" each time the keyboard came into it.
//
// A screen with a page to make (a list of transactions, a budget's figures) is pushed with
// `pushBuilt`: made in the background between frames, hidden, and pushed once whole, with the
// push's transition, keyboard and title as any push has them. Until then the screen it is pushed
// over stays as it is; asked again for it, the stack goes on making it, and asked for another,
// it makes that one instead. A change of the top (a screen going back, another pushed) or
// `cancelBuild` drops the screen being made, and `buildCancelled` names its component.
StackView {
    id: stack

    // A screen is being made to be pushed.
    readonly property bool isBuilding: building.isBuilding

    signal buildCancelled(Component component)

    // Pushes the screen `component` makes with `properties` once it is whole.
    function pushBuilt(component: Component, properties: var) {
        building.start(component, properties ?? {})
    }
    function cancelBuild() {
        building.cancel()
    }

    Accessible.ignored: true

    // The screen was asked for from the top as it stood then.
    onCurrentItemChanged: building.cancel()

    ScreenBuild {
        id: building
        stack: stack
        onBuilt: screen => stack.push(screen)
        onDropped: component => stack.buildCancelled(component)
    }
}
