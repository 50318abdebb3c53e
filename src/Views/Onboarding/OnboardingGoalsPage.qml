pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The intro's last page: what the user wants help with. The choices come from the service and
// any number may be picked; the main button stores the picks and ends the intro, or skips with
// nothing picked. A failed load offers "Try again" and never blocks the way on.
Item {
    id: page

    required property IntroScreen screen
    readonly property OnboardingGoalsModel goals: screen.goals
    // The host's pager shows this page. Each time it comes into view it asks for its choices,
    // which sends nothing once they are loaded.
    property bool shown: true
    // What the page asks, as its dot tells a screen reader.
    readonly property string heading: goalsTitle.text

    objectName: "onboarding-goals"

    PageFade on opacity {}

    onShownChanged: if (shown) screen.loadGoals()
    Component.onCompleted: if (shown) screen.loadGoals()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillHeight: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 28
            spacing: 16

            Text {
                id: goalsTitle

                objectName: "onboarding-goals-title"
                Layout.fillWidth: true
                text: qsTr("What do you\nwant help with?")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 29
                font.weight: Font.Black
                font.letterSpacing: -0.8
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 36
                Layout.rightMargin: 36
                text: qsTr("Pick as many as you like. It shapes what we show you first.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: 20
                font.pixelSize: 14
                color: Theme.palette.secondaryText
            }
        }
        GridLayout {
            objectName: "onboarding-goals-grid"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            columns: 2
            columnSpacing: 10
            rowSpacing: 10

            Repeater {
                model: page.goals

                delegate: OnboardingGoalCard {
                    required property var model

                    objectName: "onboarding-goal-" + model.id
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    // Equal columns, whatever the texts.
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: 10
                    title: model.title
                    subtitle: model.subtitle
                    isChosen: model.picked
                    onClicked: page.goals.toggle(model.id)
                }
            }
        }
        Column {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            visible: page.goals.loadFailed
            spacing: 12

            Text {
                objectName: "onboarding-goals-failure"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("We could not load the options.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
            TextLink {
                objectName: "onboarding-goals-retry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Try again")
                font.weight: Font.DemiBold
                onClicked: page.screen.loadGoals()
            }
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryActionButton {
            objectName: "onboarding-goals-continue"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 56
            text: page.goals.continueTitle
            tint: Theme.palette.brand
            busy: page.goals.isSaving
            onClicked: page.screen.continueFromGoals()
        }
    }
}
