import QtQuick
import QtQuick.Layouts
import Pelfin

// An account's balance in its own currency, in place of a balance the service could not
// convert, with a note why under it; "Balance unavailable" when even that is missing. The
// caller chooses the fonts, the figure's colour and how the two lines align against each other.
ColumnLayout {
    id: balance

    // A BankAccount.
    property var account: null
    property color figureColor: Theme.palette.text
    property font figureFont: Qt.font({ pixelSize: 17, weight: Font.DemiBold })
    property font noteFont: Qt.font({ pixelSize: 10 })
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    property int alignment: Qt.AlignLeft
    // Both lines as one label, for a card that says all it shows.
    readonly property string spoken: SpokenText.list([texts.figure, texts.note])

    spacing: 2

    UnconvertedBalanceText {
        id: texts
        account: balance.account
    }
    // Never wraps: shrinks to 0.7 of its size, then is cut short.
    Text {
        objectName: "unconverted-figure"
        Layout.alignment: balance.alignment
        Layout.maximumWidth: balance.width
        text: texts.figure
        textFormat: Text.PlainText
        font: balance.figureFont
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(balance.figureFont.pixelSize * 0.7)
        elide: Text.ElideRight
        maximumLineCount: 1
        color: balance.figureColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    // Its own lines are centred under a centred figure and otherwise start at the leading edge,
    // also under a trailing figure.
    Text {
        objectName: "unconverted-note"
        visible: texts.note.length > 0
        Layout.alignment: balance.alignment
        Layout.maximumWidth: balance.width
        text: texts.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: balance.alignment === Qt.AlignHCenter ? Text.AlignHCenter
                                                                   : Text.AlignLeft
        font: balance.noteFont
        color: Theme.palette.secondaryText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
