import QtQuick
import Pelfin

// The stored language choice as the language row's value; "System default" for a stored text
// that names no language.
Text {
    objectName: "language-row-value"
    text: language.choiceText
    textFormat: Text.PlainText
    font.pixelSize: 12
    color: Theme.palette.secondaryText

    LanguagePickerModel {
        id: language
    }
}
