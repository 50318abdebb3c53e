pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The consent line under a sign-in screen's main action (TermsConsent): the sentence in small
// secondary text, its two pages as links. Tab reaches each link in turn with the focus ring
// around it, and Space opens it as a click does. Name the line; its links are then
// "<name>-link-<n>", in the order they stand. A screen reader hears the sentence as words and
// each link once, as the stop Tab reaches: Qt Quick would hear the text's own links too, and
// keep them showing after the line has gone, so the text itself stays out of its reach.
Text {
    id: line

    // The name of the button the sentence speaks of, already looked up.
    property string action
    // Where each link is drawn, once per link: found in the laid-out text, so they follow the
    // width and the language.
    property var linkBoxes: []

    function findLinks() {
        const boxes = []
        const seen = new Set()
        const lineHeight = lineCount > 0 ? contentHeight / lineCount : 0
        // linkAt() reads the item's coordinates, where each line stands centred on its own.
        for (let row = 0; row < lineCount; ++row) {
            const middle = (row + 0.5) * lineHeight
            let open = null
            for (let x = 0; x <= width; ++x) {
                const link = linkAt(x, middle)
                if (open && link === open.link) {
                    open.right = x
                    continue
                }
                if (open && !seen.has(open.link)) {
                    seen.add(open.link)
                    boxes.push(open)
                }
                open = link.length > 0 ? { link: link, left: x, right: x,
                                           top: row * lineHeight, height: lineHeight } : null
            }
            if (open && !seen.has(open.link)) {
                seen.add(open.link)
                boxes.push(open)
            }
        }
        linkBoxes = boxes
    }

    text: TermsConsent.sentence(action)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 10
    color: Theme.palette.secondaryText
    linkColor: Theme.palette.secondaryText
    onLinkActivated: link => TermsConsent.openPage(link)
    // Once the text has been laid out again, on the next turn of the event loop.
    onTextChanged: Qt.callLater(line.findLinks) // qmllint disable type
    onWidthChanged: Qt.callLater(line.findLinks) // qmllint disable type
    onLineCountChanged: Qt.callLater(line.findLinks) // qmllint disable type

    Accessible.ignored: true

    HoverHandler {
        cursorShape: line.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    Item {
        objectName: line.objectName + "-words"
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: TermsConsent.plainSentence(line.action)
    }

    Repeater {
        model: line.linkBoxes

        AbstractButton {
            id: stop

            required property var modelData
            required property int index

            objectName: line.objectName + "-link-" + index
            x: modelData.left - 1
            y: modelData.top
            width: modelData.right - modelData.left + 3
            height: modelData.height
            Accessible.role: Accessible.Link
            Accessible.name: TermsConsent.pageTitle(modelData.link)
            onClicked: TermsConsent.openPage(modelData.link)
            background: FocusRing {
                shown: stop.visualFocus
                cornerRadius: 3
                outset: 2
            }
        }
    }
}
