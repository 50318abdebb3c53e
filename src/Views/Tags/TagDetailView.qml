pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// One tag in the inspector: its period, its totals out, in and net, and its transactions in the
// period, each opening in the same inspector. Changes made elsewhere patch a row at once or
// reload the list as deep as it was.
Item {
    id: view

    // The TransactionTagRef shown, and the raw value of the surface it was opened from.
    required property var tag
    required property string surface

    signal closeRequested()

    objectName: "tag-detail"

    TagDetailScreen {
        id: screen
        tag: view.tag
        surface: view.surface
    }

    Component.onCompleted: screen.load()

    RefreshCommand {
        refreshable: screen
    }
    DataChangeObserver {
        onTransactionUpdated: transaction => screen.replace(transaction)
        onTransactionsStale: screen.scheduleReload()
        onTagTotalsStale: screen.scheduleReload()
    }

    DetailChrome {
        anchors.fill: parent
        title: screen.name
        onCloseRequested: view.closeRequested()

        Flickable {
            id: scroller
            objectName: "tag-detail-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: form.implicitHeight + 40
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: form
                x: 20
                y: 20
                width: scroller.width - 40
                spacing: 16

                RaisedCard {
                    Layout.fillWidth: true
                    implicitHeight: header.implicitHeight + 28

                    ColumnLayout {
                        id: header
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 10

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            Symbol {
                                name: "tag.fill"
                                size: 13
                                color: Theme.palette.text
                            }
                            Text {
                                objectName: "tag-detail-name"
                                Layout.fillWidth: true
                                text: screen.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                font.weight: Font.Bold
                                color: Theme.palette.text
                            }
                        }
                        GlassSegmentedPicker {
                            Layout.fillWidth: true
                            identifier: "tag-scope"
                            label: qsTr("Period")
                            options: screen.periods
                            selection: screen.period
                            onChosen: option => screen.choosePeriod(option)
                        }
                    }
                }

                RaisedCard {
                    objectName: "tag-detail-totals"
                    Layout.fillWidth: true
                    visible: screen.showsTotals
                    implicitHeight: totals.implicitHeight + 28

                    ColumnLayout {
                        id: totals
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 8

                        TotalLine {
                            objectName: "tag-detail-out"
                            label: qsTr("Out")
                            figure: screen.outText
                        }
                        TotalLine {
                            objectName: "tag-detail-in"
                            label: qsTr("In")
                            figure: screen.inText
                        }
                        TotalLine {
                            objectName: "tag-detail-net"
                            label: qsTr("Net")
                            figure: screen.netText
                        }
                    }
                }
                Text {
                    objectName: "tag-detail-unconverted"
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    visible: screen.showsTotals && text.length > 0
                    text: screen.unconvertedNote
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: Theme.palette.secondaryText
                }

                RaisedCard {
                    Layout.fillWidth: true
                    visible: screen.error.length > 0
                    implicitHeight: errorText.implicitHeight + 28

                    Text {
                        id: errorText
                        objectName: "tag-detail-error"
                        x: 14
                        y: 14
                        width: parent.width - 28
                        text: screen.error
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                }

                Text {
                    Layout.leftMargin: 14
                    text: qsTr("Transactions")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.palette.secondaryText
                    Accessible.role: Accessible.Heading
                }
                RaisedCard {
                    Layout.fillWidth: true
                    implicitHeight: transactions.implicitHeight + 16

                    ColumnLayout {
                        id: transactions
                        x: 14
                        y: 8
                        width: parent.width - 28
                        spacing: 0

                        BusySpinner {
                            objectName: "tag-detail-loading"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            visible: screen.state.phase === ScreenState.Loading
                            running: visible
                        }
                        LoadFailure {
                            objectName: "tag-detail-failure"
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            visible: screen.state.phase === ScreenState.Failed
                            message: screen.state.message
                            onRetried: screen.state.retry()
                        }
                        Text {
                            objectName: "tag-detail-empty"
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            visible: screen.state.phase === ScreenState.Empty
                            text: screen.emptyText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                        // Only the rows in sight of the page are made: a page is a hundred of
                        // the tag's transactions, every one made in the pass its answer came in.
                        RowsInSight {
                            id: tagRows
                            objectName: "tag-detail-rows"
                            Layout.fillWidth: true
                            scroller: scroller
                            model: screen.rows

                            delegate: ColumnLayout {
                                id: entry

                                required property int index
                                required property string id
                                required property string name
                                required property string dateText
                                required property string amountText
                                required property bool isDebit
                                required property var transaction

                                width: tagRows.width
                                height: Math.max(implicitHeight, tagRows.rowHeightBeforeLayout)
                                spacing: 0

                                Rectangle {
                                    visible: entry.index > 0
                                    Layout.fillWidth: true
                                    implicitHeight: 1
                                    color: Theme.palette.fieldFill
                                }
                                TransactionLink {
                                    objectName: "tag-detail-row-" + entry.id
                                    Layout.fillWidth: true
                                    transaction: entry.transaction
                                    readonly property bool speaksForContent: true
                                    Accessible.name: tagRowName.spokenName + ", "
                                                     + entry.dateText + ", " + entry.amountText

                                    RowLayout {
                                        spacing: 8
                                        Accessible.ignored: true

                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            Layout.topMargin: 8
                                            Layout.bottomMargin: 8
                                            spacing: 2
                                            MarkedTransactionName {
                                                id: tagRowName

                                                Layout.fillWidth: true
                                                name: entry.name
                                                transaction: entry.transaction
                                                elide: Text.ElideRight
                                                maximumLineCount: 1
                                                font.pixelSize: 13
                                                font.weight: Font.Medium
                                            }
                                            Text {
                                                text: entry.dateText
                                                textFormat: Text.PlainText
                                                font.pixelSize: 11
                                                color: Theme.palette.secondaryText
                                            }
                                        }
                                        Text {
                                            Layout.alignment: Qt.AlignTop
                                            Layout.topMargin: 8
                                            text: entry.amountText
                                            textFormat: Text.PlainText
                                            font.pixelSize: 13
                                            font.weight: Font.DemiBold
                                            color: entry.isDebit ? Theme.palette.text
                                                                 : Theme.palette.brand
                                        }
                                    }
                                }
                            }
                        }
                        PlainButton {
                            objectName: "tag-detail-load-more"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            visible: screen.hasMore
                            text: qsTr("Load More")
                            onClicked: screen.loadMore()
                        }
                    }
                }
            }
        }
    }

    // A labelled total: the label secondary, the amount at the trailing edge.
    component TotalLine: RowLayout {
        id: line

        property string label
        property string figure

        Layout.fillWidth: true
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: line.label
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: line.objectName + "-value"
            text: line.figure
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.palette.text
        }
    }
}
