import QtQuick
import Pelfin

// A pager: its pages lie on top of each other, centred, and only the selected one shows. A page
// is any child item; the pager compares its `tag` property with `selection`. Switching pages
// changes opacity alone, at once or as a fade when a page animates its opacity (PageFade), and
// never destroys a page, so a page keeps its state while hidden. A page fading in waits until
// every other page has faded out, so two pages never show through each other. The pager owns
// each page's opacity, visibility and enabled state.
Item {
    id: pager

    // The tag of the page to show.
    property var selection
    // The first page whose tag equals `selection`, else the first page; null without pages.
    readonly property Item selectedPage: {
        const index = PagedTabSelection.selectedIndex(pages.map(page => page.tag), selection)
        return index < 0 ? null : pages[index]
    }

    default property alias content: stack.data

    // A Repeater among the children makes pages of its own; it is none itself.
    readonly property var pages: Array.from(stack.children)
                                      .filter(child => !(child instanceof Repeater))

    implicitWidth: pages.reduce((widest, page) => Math.max(widest, page.implicitWidth), 0)
    implicitHeight: pages.reduce((tallest, page) => Math.max(tallest, page.implicitHeight), 0)

    function attach(page: Item) {
        page.x = Qt.binding(() => (stack.width - page.width) / 2)
        page.y = Qt.binding(() => (stack.height - page.height) / 2)
        // A hidden page takes no clicks, and being invisible keeps it from assistive technology;
        // a page fading out stays visible until its fade ends. Bound before the opacity, so that
        // a page hidden from the start takes its opacity at once.
        page.enabled = Qt.binding(() => page === pager.selectedPage)
        page.visible = Qt.binding(() => page === pager.selectedPage
                                        || (pager.hasSwitched && page.opacity > 0))
        page.opacity = Qt.binding(() => page === pager.selectedPage && !showsOtherThan(page)
                                        ? 1 : 0)
    }

    // Whether a page other than `page` is still on screen, fading out.
    function showsOtherThan(page: Item): bool {
        return hasSwitched && pages.some(other => other !== page && other.visible
                                                  && other.opacity > 0)
    }

    // Pages are taken over after their creation has finished (a Repeater's pages come after
    // the pager's own): a page's Behavior on opacity may not be written to before. The pages
    // hidden then are hidden at once; only a later switch lets a page fade out.
    property bool completed: false
    property bool hasSwitched: false
    function attachAll() {
        pages.forEach(attach)
    }
    onSelectedPageChanged: {
        if (completed)
            hasSwitched = true
    }
    Component.onCompleted: {
        completed = true
        // Qt 6.4 describes Qt.callLater to the QML tools as a value, not as the method it is.
        Qt.callLater(attachAll) // qmllint disable type
    }
    onPagesChanged: {
        if (completed)
            Qt.callLater(attachAll) // qmllint disable type
    }

    Item {
        id: stack

        anchors.fill: parent
    }
}
