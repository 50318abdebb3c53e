import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Pelfin

// The first screen of a signed-out user: the product, three short claims and every way in (a new
// account, the sign-in, Apple through the web, and a code from the assistant kept for after the
// sign-in). While the code entry is open on a short window the product and the claims step
// aside, so the entry and the actions sit together in the middle.
AppBackground {
    id: view

    // The flow's AuthViewModel; the landing screen only opens other screens.
    property QtObject authViewModel
    // The code entry is open.
    property bool isEnteringCode: false
    readonly property bool compact: isEnteringCode && height < 700

    objectName: "landing-view"
    columns: ScreenColumns.Readable

    component StatItem: ColumnLayout {
        property string value
        property string label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4

        // Filling their column lets the three claims share the row equally.
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: parent.value
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.palette.text
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: parent.label
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            font.letterSpacing: 1
            font.capitalization: Font.AllUppercase
            color: Theme.palette.secondaryText
        }
    }

    component ClaimDivider: Rectangle {
        implicitWidth: 1
        implicitHeight: 28
        color: Theme.palette.fieldBorder
    }

    Shape {
        objectName: "landing-glow"
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: view.width * 0.5
                centerY: view.height * 0.3
                centerRadius: 360
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0; color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                                          Theme.palette.brand.b, 0.15) }
                GradientStop { position: 1; color: "transparent" }
            }
            startX: 0
            startY: 0
            PathLine { x: view.width; y: 0 }
            PathLine { x: view.width; y: view.height }
            PathLine { x: 0; y: view.height }
            PathLine { x: 0; y: 0 }
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        Item {
            visible: !view.compact
            Layout.fillHeight: true
        }

        ColumnLayout {
            objectName: "landing-hero"
            visible: !view.compact
            Layout.alignment: Qt.AlignHCenter
            spacing: 16

            // The logo: rising bars on the brand colour.
            Rectangle {
                objectName: "landing-logo"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 8
                implicitWidth: 108
                implicitHeight: 108
                radius: 26
                color: Theme.palette.brand
                Accessible.ignored: true

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 22
                    spacing: 7

                    Repeater {
                        model: [22, 34, 50]
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: 12
                            height: modelData
                            radius: 4
                            color: "white"
                            opacity: 0.6 + index * 0.2
                        }
                    }
                }
            }
            Text {
                objectName: "landing-name"
                Layout.alignment: Qt.AlignHCenter
                text: "Orvanta"
                textFormat: Text.PlainText
                font.pixelSize: 49
                font.weight: Font.ExtraBold
                font.letterSpacing: -1.5
                color: Theme.palette.brand
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "landing-tagline"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Build wealth,\none day at a time.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: 17 * 1.2 + 4
                font.pixelSize: 17
                color: Theme.palette.secondaryText
            }
        }

        Item {
            visible: !view.compact
            Layout.fillHeight: true
        }

        RowLayout {
            objectName: "landing-claims"
            visible: !view.compact
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.rightMargin: 32
            Layout.bottomMargin: 24
            spacing: 0

            StatItem { value: qsTr("$0"); label: qsTr("Fees") }
            ClaimDivider {}
            StatItem { value: qsTr("Open"); label: qsTr("Banking") }
            ClaimDivider {}
            StatItem { value: qsTr("Read-only"); label: qsTr("Access") }
        }

        Item {
            visible: view.compact
            Layout.fillHeight: true
        }

        HandoffCodeEntry {
            objectName: "landing-handoff"
            // Closed, it is only its link, which cannot widen: centred then.
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 16
            isOpen: view.isEnteringCode
            onIsOpenChanged: view.isEnteringCode = isOpen
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 40
            spacing: 12

            PrimaryActionButton {
                objectName: "landing-get-started"
                Layout.fillWidth: true
                text: qsTr("Get Started")
                onClicked: SignInFlow.openSignUp()
            }
            BorderedButton {
                objectName: "landing-sign-in"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                text: qsTr("I already have an account")
                onClicked: SignInFlow.openLogin()
            }
            WebAppleSignInControl {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                forSignUp: true
            }
            Text {
                objectName: "landing-consent"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: TermsConsent.sentence(qsTr("Sign in with Apple"))
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                opacity: 0.7
                linkColor: Theme.palette.secondaryText
                onLinkActivated: link => Qt.openUrlExternally(link)

                HoverHandler {
                    cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor
                                                               : Qt.ArrowCursor
                }
            }
        }

        Item {
            visible: view.compact
            Layout.fillHeight: true
        }
    }
}
