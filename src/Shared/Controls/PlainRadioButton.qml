import QtQuick
import QtQuick.Controls

// The style's radio button with its text shown as written.
RadioButton {
    id: control

    // The style keeps a palette of its own for check boxes, radio buttons and switches, which
    // does not follow the application's: these take the application's colours, and a caller
    // still tints one with its own palette.highlight.
    SystemPalette {
        id: application
    }
    palette.base: application.base
    palette.button: application.button
    palette.mid: application.mid
    palette.highlight: application.highlight
    palette.highlightedText: application.highlightedText
    palette.windowText: application.windowText
    palette.text: application.text
    palette.light: application.light
    palette.midlight: application.midlight

    contentItem: IndicatedText {
        button: control
    }
}
