import QtQuick
import QtQuick.Layouts
import Pelfin

// Asks whether the user enjoys the application. "Love it" ends the prompt; "Not really" records
// the decline first, then turns the sheet, grown to its large size, into the feedback form for
// good.
Item {
    id: prompt

    // The review-prompt store.
    required property ReviewPromptStore store
    property bool showsFeedback: false

    objectName: "review-prompt"
    // The question is sized to itself; the form takes the sheet's large size.
    Sheet.fittedHeight: showsFeedback ? -1 : question.implicitHeight + 48
    Sheet.cancelTitle: SheetClose.Close
    Sheet.cancelShown: !showsFeedback

    function decline() {
        store.recordDeclined()
        showsFeedback = true
    }

    AppBackground {
        anchors.fill: parent
        visible: !prompt.showsFeedback
        columns: ScreenColumns.Readable

        ColumnLayout {
            id: question
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 48)
            spacing: 24

            Symbol {
                name: "leaf.fill"
                size: 36
                color: Theme.palette.brand
                Accessible.ignored: true
                Layout.alignment: Qt.AlignHCenter
            }
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true

                Text {
                    objectName: "review-prompt-title"
                    text: qsTr("Enjoying Orvanta?")
                    Accessible.role: Accessible.Heading
                    Sheet.title: text
                    textFormat: Text.PlainText
                    font.pixelSize: 19
                    font.bold: true
                    color: Theme.palette.text
                    Layout.alignment: Qt.AlignHCenter
                }
                Text {
                    text: qsTr("Your answer helps us decide what to work on next.")
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.palette.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
            ColumnLayout {
                spacing: 10
                Layout.fillWidth: true

                PrimaryActionButton {
                    objectName: "review-prompt-love"
                    text: qsTr("Love it")
                    tint: Theme.palette.brand
                    Layout.fillWidth: true
                    onClicked: prompt.store.recordLoved()
                }
                BorderedButton {
                    objectName: "review-prompt-decline"
                    text: qsTr("Not really")
                    Layout.fillWidth: true
                    onClicked: prompt.decline()
                }
            }
        }
    }

    Loader {
        objectName: "review-prompt-feedback"
        anchors.fill: parent
        active: prompt.showsFeedback
        sourceComponent: FeedbackFormView {
            id: feedbackForm
            vm: HelpModels.makeFeedbackForm(HelpModels.ReviewPrompt, feedbackForm)
        }
    }
}
