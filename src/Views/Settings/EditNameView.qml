import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Changes the first and last name of the account. What is typed is kept to 30 characters, and
// editing a field takes its refusal away; the screen closes once the service has saved the name.
Item {
    id: view

    // The screen's way out: the bar's back chevron, or a saved name.
    signal closeRequested()

    readonly property EditNameViewModel vm: screen.model

    objectName: "edit-name"
    implicitWidth: 460
    implicitHeight: 360

    EditNameScreen {
        id: screen
    }
    Connections {
        target: view.vm
        function onDidSaveChanged() {
            if (view.vm.didSave)
                view.closeRequested()
        }
    }

    // The button's Return, outside the fields, which answer it themselves.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !view.vm.isSaving && !firstField.isFocused && !lastField.isFocused
        onActivated: view.vm.submit()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Edit Name")
        onDismissed: view.closeRequested()
    }

    PinnedActionBar {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        capsWidth: true
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        bar: Component {
            PrimaryActionButton {
                objectName: "edit-name-save"
                text: qsTr("Save")
                tint: Theme.palette.brand
                busy: view.vm.isSaving
                enabled: view.vm.canSave
                onClicked: view.vm.submit()
            }
        }
        // qmllint enable unqualified

        AppBackground {
            anchors.fill: parent
            columns: ScreenColumns.Readable

            Flickable {
                id: scroller
                anchors.fill: parent
                contentWidth: width
                contentHeight: page.implicitHeight + 48
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: page
                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 28

                    FormRefusal {
                        objectName: "edit-name-error"
                        Layout.fillWidth: true
                        message: view.vm.error
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        AppTextField {
                            id: firstField
                            objectName: "edit-name-first"
                            Layout.fillWidth: true
                            label: qsTr("First Name")
                            placeholder: qsTr("First name")
                            error: view.vm.firstNameError.length > 0 ? view.vm.firstNameError : undefined
                            text: view.vm.firstNameInput
                            textContentType: TextContentType.GivenName
                            submitLabel: Qt.EnterKeyNext
                            autofocuses: true
                            onTextEdited: {
                                view.vm.typeFirstName(text)
                                // The field shows what the form kept.
                                text = Qt.binding(() => view.vm.firstNameInput)
                            }
                        }
                        AppTextField {
                            id: lastField
                            objectName: "edit-name-last"
                            Layout.fillWidth: true
                            label: qsTr("Last Name")
                            placeholder: qsTr("Last name")
                            error: view.vm.lastNameError.length > 0 ? view.vm.lastNameError : undefined
                            text: view.vm.lastNameInput
                            textContentType: TextContentType.FamilyName
                            submitLabel: Qt.EnterKeyDone
                            onTextEdited: {
                                view.vm.typeLastName(text)
                                text = Qt.binding(() => view.vm.lastNameInput)
                            }
                            onSubmitted: view.vm.submit()
                        }
                    }
                }
            }
        }
    }
}
