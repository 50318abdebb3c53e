pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The first-run intro: four feature pages, then the question of what the user wants help with.
// The user pages by a horizontal swipe, the arrow keys or the dots; "Skip" ends it early. The
// intro ends only through the router, and its host moves on by itself. It keeps nothing: a new
// intro starts at its first page.
AppBackground {
    id: introView

    readonly property IntroScreen screen: IntroScreen {}
    readonly property IntroViewModel pages: screen.pages
    // Whether the intro has given the keyboard to its dots as it came.
    property bool hasTakenKeyboard: false

    objectName: "intro"
    columns: ScreenColumns.Readable
    // A screen reader names the screen the keyboard is in: this one is the app's introduction.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Introduction")

    // The keyboard lands on the current page's dot as the intro comes (from sign-in, say), so
    // that a screen reader says where the user is and what the page says; unless it is on
    // something of its own by then. The screen the intro replaces may still hold it while the
    // intro is made, and the splash may keep the intro from it a moment longer: the intro takes
    // it once both have let it go.
    function takeKeyboard() {
        if (hasTakenKeyboard || !introView.enabled)
            return
        // On nothing, or on no control: the window, what shows the screen, the intro itself.
        const focused = introView.Window.activeFocusItem
        if (focused?.activeFocusOnTab && focused.visible)
            return
        hasTakenKeyboard = true
        dots.takeKeyboard()
    }
    onEnabledChanged: Qt.callLater(introView.takeKeyboard) // qmllint disable type
    Connections {
        target: introView.Window.window
        enabled: !introView.hasTakenKeyboard
        function onActiveFocusItemChanged() {
            Qt.callLater(introView.takeKeyboard) // qmllint disable type
        }
    }

    Item {
        anchors.fill: parent

        IntroSwipeArea {
            anchors.fill: parent
            onStepped: step => introView.pages.step(step)
        }

        PagedTabView {
            id: pager

            objectName: "intro-pages"
            anchors.fill: parent
            selection: introView.pages.page

            Repeater {
                model: introView.pages.features

                delegate: IntroFeaturePage {
                    id: featurePage

                    required property var model
                    readonly property int tag: model.page

                    objectName: "intro-page-" + tag
                    width: pager.width
                    height: pager.height
                    pictureWidth: introView.pages.pictureWidth(width, featurePage.pictureRoom)
                    heading: model.heading
                    body: model.body
                    imageName: model.macImageName
                    imageDescription: model.imageDescription
                }
            }
            OnboardingGoalsPage {
                readonly property int tag: introView.pages.goalsIndex

                width: pager.width
                height: pager.height
                screen: introView.screen
                shown: introView.pages.page === tag
            }
        }

        TextLink {
            objectName: "intro-skip"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 24
            anchors.rightMargin: 24
            visible: introView.pages.showsSkip
            text: qsTr("Skip")
            color: Theme.palette.secondaryText
            onClicked: introView.pages.skip()
        }

        PageDots {
            id: dots

            objectName: "intro-dots"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            count: introView.pages.pageCount
            selection: introView.pages.page
            dotSize: 8
            spacing: 8
            inactiveColor: Theme.palette.fieldBorder
            // Each page tells its heading; the tools cannot see it on the pager's Item.
            currentDescription: pager.selectedPage?.["heading"] ?? ""
            onPicked: index => introView.pages.selectPage(index)
        }
    }

    Component.onCompleted: {
        pages.shown()
        Qt.callLater(introView.takeKeyboard) // qmllint disable type
    }
}
