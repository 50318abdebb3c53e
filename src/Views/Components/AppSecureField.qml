import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The password input of every form: a caption over a rounded box, with a button that shows or
// hides the characters. The password is hidden whenever the field is made, and showing or hiding
// it never touches the text or takes the focus from the input. Texts are shown as given, except
// the button's own names. Focus is Qt's own, as for AppTextField.
FocusScope {
    id: field

    property string label
    property string placeholder
    property alias text: input.text
    property int textContentType: TextContentType.Password
    property int submitLabel: Qt.EnterKeyDefault
    property bool autofocuses: false
    readonly property bool isFocused: input.activeFocus
    // The field's own state: whether the password shows as plain text.
    property bool isRevealed: false

    signal submitted()
    signal textEdited()

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: field.width
        spacing: 6

        FieldCaption {
            objectName: "secure-field-caption"
            text: field.label
        }
        FieldBox {
            objectName: "secure-field-box"
            Layout.fillWidth: true
            hasFocus: input.activeFocus
            showsFocusRing: input.visualFocus

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                spacing: 0

                FieldInput {
                    id: input

                    objectName: "secure-field-input"
                    Layout.fillWidth: true
                    contentType: field.textContentType
                    autofocuses: field.autofocuses
                    echoMode: field.isRevealed ? TextInput.Normal : TextInput.Password
                    placeholderText: field.placeholder
                    EnterKey.type: field.submitLabel
                    Accessible.name: field.label
                    onAccepted: field.submitted()
                    onTextEdited: field.textEdited()
                }
                AbstractButton {
                    id: reveal
                    objectName: "secure-field-reveal"
                    Layout.fillHeight: true
                    rightPadding: 16
                    // A stop for Tab after the input; a click leaves the keyboard in the input.
                    focusPolicy: Qt.TabFocus
                    Accessible.name: field.isRevealed ? qsTr("Hide password")
                                                      : qsTr("Show password")
                    contentItem: Symbol {
                        name: field.isRevealed ? "eye.slash" : "eye"
                        size: 16
                        color: Theme.palette.secondaryText
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: field.isRevealed = !field.isRevealed

                    // Round the eye alone, inside the field's box.
                    FocusRing {
                        anchors.centerIn: reveal.contentItem
                        width: 28
                        height: 28
                        outset: 0
                        cornerRadius: 14
                        shown: reveal.visualFocus
                    }
                }
            }
        }
    }
}
