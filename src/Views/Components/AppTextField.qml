import QtQuick
import QtQuick.Layouts
import Pelfin

// The single-line input of every form: an optional caption over a rounded box, and an error line
// under it. The outline shows the focus, and an error above all. Every text is shown as given;
// the caller looks it up first. Focus is Qt's own: a form moves it here with forceActiveFocus()
// and reads it from `isFocused`.
FocusScope {
    id: field

    // Optional texts: undefined or null is none. An empty error is still an error: it marks the
    // field and adds an empty error line.
    property var label
    property var error
    // Fixed text before the input, such as a currency sign.
    property var prefix
    // What assistive technology announces the input as; else the label, else the placeholder.
    property var accessibilityName
    property string placeholder
    property alias text: input.text
    // Of the typed text and the placeholder.
    property alias font: input.font
    property int textContentType: TextContentType.None
    // Kept with the field for the form's sake; a desktop keyboard acts on neither.
    property int keyboardType: UIKeyboardType.Default
    property textInputAutocapitalization autocapitalization
    // The kind of the return key (Qt.EnterKeyNext, Qt.EnterKeyGo, Qt.EnterKeySend, ...).
    property int submitLabel: Qt.EnterKeyDefault
    // Takes the keyboard focus when the field comes on screen.
    property bool autofocuses: false
    readonly property bool isFocused: input.activeFocus
    // The input's own font and alignment, for a field that reads as a code rather than prose.
    property alias inputFont: input.font
    property alias inputAlignment: input.horizontalAlignment

    // The user pressed return in the input.
    signal submitted()
    // The user changed the text; the caller writes it back to what it binds `text` to.
    signal textEdited()

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: field.width
        spacing: 6

        FieldCaption {
            objectName: "text-field-caption"
            visible: FieldRules.isGiven(field.label)
            text: visible ? field.label : ""
        }
        FieldBox {
            objectName: "text-field-box"
            Layout.fillWidth: true
            hasError: FieldRules.isGiven(field.error)
            hasFocus: input.activeFocus
            showsFocusRing: input.visualFocus

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 4

                Text {
                    objectName: "text-field-prefix"
                    visible: FieldRules.isGiven(field.prefix)
                    text: visible ? field.prefix : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.palette.secondaryText
                    Accessible.ignored: true
                }
                FieldInput {
                    id: input

                    objectName: "text-field-input"
                    Layout.fillWidth: true
                    contentType: field.textContentType
                    autofocuses: field.autofocuses
                    placeholderText: field.placeholder
                    EnterKey.type: field.submitLabel
                    Accessible.name: FieldRules.accessibleName(field.accessibilityName,
                                                               field.label, field.placeholder)
                    onAccepted: field.submitted()
                    onTextEdited: field.textEdited()
                }
            }
        }
        Text {
            objectName: "text-field-error"
            Layout.fillWidth: true
            visible: FieldRules.isGiven(field.error)
            text: visible ? field.error : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Theme.palette.danger
        }
    }
}
