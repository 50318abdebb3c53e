import QtQuick
import Pelfin

// What a screen shows for its state, in the whole area it is given: the loader while nothing has
// come, the failure's sentence with "Try again" when the attempt failed before any answer, else
// the screen's own items, which show the answer and, in the Empty phase, say there is nothing in
// it. The failure is found by the objectName followed by "-failure", its parts by
// "-failure-message" and "-failure-retry".
Item {
    id: switcher

    required property ScreenState screenState
    // The screen's items for an answer, empty or not.
    default property alias answer: answerArea.data
    readonly property bool answered: screenState.phase === ScreenState.Ready
                                     || screenState.phase === ScreenState.Empty

    Item {
        id: answerArea
        anchors.fill: parent
        visible: switcher.answered
    }
    FullScreenLoader {
        anchors.fill: parent
        visible: switcher.screenState.phase === ScreenState.Loading
    }
    LoadFailure {
        objectName: switcher.objectName + "-failure"
        anchors.fill: parent
        visible: switcher.screenState.phase === ScreenState.Failed
        message: switcher.screenState.message
        onRetried: switcher.screenState.retry()
    }
}
