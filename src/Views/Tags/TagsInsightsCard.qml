pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// What went out and came in per tag over a chosen period, a row per tag used in it; a row opens
// the tag in the inspector. A user without tags sees nothing, yet the card stays in place with
// no height, so that it still reloads when the window becomes active or tag totals go stale and
// shows itself once an answer lists a tag.
Item {
    id: card

    objectName: "tags-insights-card"
    implicitWidth: shownCard.implicitWidth
    implicitHeight: shownCard.visible ? shownCard.implicitHeight
                                      : failure.visible ? failure.implicitHeight : 0

    TagTotalsScreen {
        id: totals
    }

    Component.onCompleted: totals.load()
    onVisibleChanged: {
        if (card.visible)
            totals.loadIfFailed()
    }

    DataChangeObserver {
        onTagTotalsStale: totals.load()
    }
    Connections {
        target: MacAppState
        function onIsActiveChanged() {
            if (MacAppState.isActive)
                totals.load()
        }
    }

    InsightCard {
        id: shownCard

        objectName: "tags-card"
        width: card.width
        visible: totals.knowsOfTags
        title: qsTr("Tags")

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 14

            GlassSegmentedPicker {
                Layout.fillWidth: true
                identifier: "tags-period"
                label: qsTr("Period")
                options: totals.periods
                selection: totals.period
                onChosen: option => totals.choosePeriod(option)
            }

            BusySpinner {
                objectName: "tags-loading"
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                visible: totals.state.phase === ScreenState.Loading
                running: visible
            }
            LoadFailure {
                objectName: "tags-card-error"
                Layout.fillWidth: true
                visible: totals.state.phase === ScreenState.Failed
                message: totals.state.message
                onRetried: totals.state.retry()
            }
            Text {
                objectName: "tags-card-empty"
                Layout.fillWidth: true
                visible: totals.state.phase === ScreenState.Empty
                text: totals.emptyText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: Theme.palette.secondaryText
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                visible: totals.state.phase === ScreenState.Ready

                Repeater {
                    id: rows
                    model: totals.rows

                    delegate: ColumnLayout {
                        id: entry

                        required property int index
                        required property string id
                        required property string name
                        required property string countText
                        required property string outText
                        required property string inText
                        required property bool hasMoneyIn
                        required property string accessibleText
                        required property var tag

                        Layout.fillWidth: true
                        spacing: 0

                        Rectangle {
                            objectName: "tags-card-divider"
                            visible: entry.index > 0
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.palette.fieldBorder
                        }
                        TagLink {
                            objectName: "tags-card-row-" + entry.id
                            Layout.fillWidth: true
                            Layout.minimumHeight: 48
                            tag: entry.tag
                            surface: "insights"
                            readonly property bool speaksForContent: true
                            Accessible.name: entry.accessibleText

                            RowLayout {
                                spacing: 10
                                Accessible.ignored: true

                                ColumnLayout {
                                    id: names
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        Layout.fillWidth: true
                                        text: entry.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        font.pixelSize: 13
                                        font.weight: Font.Medium
                                        color: Theme.palette.text
                                    }
                                    Text {
                                        text: entry.countText
                                        textFormat: Text.PlainText
                                        font.pixelSize: 11
                                        color: Theme.palette.secondaryText
                                    }
                                }
                                ColumnLayout {
                                    id: amounts
                                    spacing: 2
                                    Text {
                                        Layout.alignment: Qt.AlignRight
                                        text: entry.outText
                                        textFormat: Text.PlainText
                                        font.pixelSize: 13
                                        font.weight: Font.Medium
                                        color: Theme.palette.text
                                    }
                                    Text {
                                        objectName: "tags-card-row-in-" + entry.id
                                        Layout.alignment: Qt.AlignRight
                                        text: entry.inText
                                        textFormat: Text.PlainText
                                        font.pixelSize: 11
                                        color: entry.hasMoneyIn ? Theme.palette.brand
                                                                : Theme.palette.secondaryText
                                    }
                                }
                                Symbol {
                                    name: "chevron.right"
                                    size: 11
                                    color: Theme.palette.secondaryText
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A first load's failure, before any answer told whether the user has tags.
    LoadFailure {
        id: failure

        objectName: "tags-insights-error"
        width: card.width
        visible: !shownCard.visible && totals.state.phase === ScreenState.Failed
        message: totals.state.message
        onRetried: totals.state.retry()
    }
}
