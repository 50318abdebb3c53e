import QtQuick
import Pelfin

// One feature page of the intro: the two-line heading, its text and the framed picture of the
// screen it pitches, scrolling as one when the window is short. Fades in and out as the pages
// change.
Flickable {
    id: page

    property string heading
    property string body
    property string imageName
    property string imageDescription

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Behavior on opacity {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutQuad
        }
    }

    Column {
        id: column

        width: page.width
        topPadding: 56
        spacing: 24

        Column {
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
            // Never wider than the column it stands in.
            width: Math.min(640, page.width)
            imageName: page.imageName
            description: page.imageDescription
        }
        Item {
            width: 1
            height: 56
        }
    }
}
