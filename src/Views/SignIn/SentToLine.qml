import QtQuick
import Pelfin

// A sentence of where something went, with the address in the brand colour. `sentence` keeps the
// address's place as its lowest-numbered placeholder, so that a translation may put it anywhere;
// the address is the service's or the user's text and is shown as it is. Without a sentence the
// line shows nothing.
Text {
    id: line

    property string sentence
    property string destination

    objectName: "sent-to-line"
    text: line.sentence.length > 0
          ? SentToMessage.markup(line.sentence, line.destination, Theme.palette.brand) : ""
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font.pixelSize: 14
    color: Theme.palette.secondaryText
    // The sentence without its markup.
    Accessible.name: line.sentence.length > 0 ? line.sentence.arg(line.destination) : ""
}
