pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The consent line under a sign-in screen's main action (TermsConsent): the sentence in small
// secondary text, its two pages as links. Tab reaches each link in turn with the focus ring
// around it, and Space opens it as a click does. Name the line; its links are then
// "<name>-link-<n>", in the order they stand. A screen reader hears the line in its order, each
// word once: the words before a link ("<name>-words-<n>"), the link as the stop Tab reaches, and
// the words after the last ("<name>-words"). Qt Quick would hear the text's own links too, and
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

    // The words between the links, one more than the links; until the links are found, the
    // whole sentence is words.
    readonly property var spokenWords: TermsConsent.spokenWords(action)
    readonly property bool linksFound: linkBoxes.length === spokenWords.length - 1

    component Words: Item {
        property string words

        width: line.width
        height: line.height
        Accessible.role: Accessible.StaticText
        Accessible.name: words
        Accessible.ignored: words.length === 0
    }

    Repeater {
        model: line.linksFound ? line.linkBoxes : []

        // Placed before the words that follow the last link, in the order a reader walks.
        Item {
            id: piece

            required property var modelData
            required property int index

            width: line.width
            height: line.height

            Words {
                objectName: line.objectName + "-words-" + piece.index
                words: line.spokenWords[piece.index]
            }
            LinkStop {
                objectName: line.objectName + "-link-" + piece.index
                x: piece.modelData.left - 1
                y: piece.modelData.top
                width: piece.modelData.right - piece.modelData.left + 3
                height: piece.modelData.height
                name: TermsConsent.pageTitle(piece.modelData.link)
                onActivated: TermsConsent.openPage(piece.modelData.link)
            }
        }
    }
    Words {
        objectName: line.objectName + "-words"
        words: line.linksFound ? line.spokenWords[line.spokenWords.length - 1]
                               : TermsConsent.plainSentence(line.action)
    }
}
