import QtQuick as Quick
import Pelfin

// The text item of every view: Qt Quick's own, heard by a screen reader as a static text named
// by what it shows. Qt Quick 6.4 leaves a text out of the accessibility tree unless it carries
// the Accessible properties, so without this a figure a sighted user reads is never heard. A
// control's content text is said by the control; an element that says all it shows as one label
// declares `speaksForContent: true`, and the texts inside it are not heard a second time.
Quick.Text {
    id: label

    textFormat: Quick.Text.PlainText
    Quick.Accessible.role: Quick.Accessible.StaticText
    Quick.Accessible.name: SpokenText.of(text, textFormat)
    Quick.Accessible.ignored: SpokenText.isSpokenFor(label, parent)
}
