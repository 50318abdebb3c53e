import QtQuick

// How a page of a pager (PagedTabView) fades in and out as the pages change; the pager starts a
// page's fade-in only once the page going out has gone. A hidden page takes its opacity at once,
// so that the pages the pager hides from the start are ready to fade in whenever they are
// chosen. A page declares it on its opacity: `PageFade on opacity {}`.
Behavior {
    enabled: (targetProperty.object as Item)?.visible ?? true

    NumberAnimation {
        duration: 150
        easing.type: Easing.OutQuad
    }
}
