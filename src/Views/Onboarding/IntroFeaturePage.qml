import QtQuick
import Pelfin

// One feature page of the intro: the two-line heading, its text and the framed picture of the
// screen it pitches. A short window narrows the picture to keep the page whole; shorter still,
// the page scrolls as one. Fades in and out as the pages change.
Flickable {
    id: page

    property string heading
    property string body
    property string imageName
    property string imageDescription
    // The height the picture may take with everything else on the page in full view.
    readonly property real pictureRoom: height - column.topPadding - texts.height
                                        - 2 * column.spacing - bottomSpace.height
    // The intro sizes the picture by the room the page reports.
    required property real pictureWidth

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    PageFade on opacity {}

    Column {
        id: column

        width: page.width
        topPadding: 56
        spacing: 24

        Column {
            id: texts

            width: parent.width
            spacing: 12

            Text {
                objectName: "intro-heading"
                width: parent.width
                text: page.heading
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 26
                font.weight: Font.Black
                font.letterSpacing: -0.8
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "intro-body"
                width: parent.width
                leftPadding: 36
                rightPadding: 36
                text: page.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: 20
                font.pixelSize: 14
                color: Theme.palette.secondaryText
            }
        }
        IntroWindowFrame {
            anchors.horizontalCenter: parent.horizontalCenter
            width: page.pictureWidth
            imageName: page.imageName
            description: page.imageDescription
        }
        // Keeps the picture clear of the page dots over the page's foot.
        Item {
            id: bottomSpace

            width: 1
            height: 56
        }
    }
}
