pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The first home section: pages of equal height with dots under them. A skeleton while the
// accounts are awaited, the failure with "Try again" when none came, an invitation to connect a
// bank for a received empty list, else the net worth with
// its change and a chart the user can scrub, then the assets and what is owed when the service
// reports them. Which pages stand and what they say is the card model's; this file draws.
ColumnLayout {
    id: netWorthCard

    required property NetWorthCardModel card
    // The sentence of a failure before any account came.
    property string failureMessage

    signal connectBankRequested()
    signal retryRequested()
    signal insightsRequested()

    objectName: "net-worth-card"
    spacing: 10

    // A page of the card: the raised surface inset from the column's sides, and its content
    // inset within it. A data page lights up under the pointer and opens insights on a click.
    component Page: Item {
        id: page

        property int tag: -1
        property bool isDataPage: false
        property real inset: 24
        property bool hasGlow: false
        property color glowTint
        default property alias content: pageContent.data

        signal clicked()

        width: pager.width
        height: 232

        RaisedCard {
            id: surface

            x: 24
            width: page.width - 48
            height: page.height
            cornerRadius: 20

            // Under the content, so that a press on the chart scrubs it and opens nothing.
            MouseArea {
                objectName: "net-worth-page-button"
                anchors.fill: parent
                enabled: page.isDataPage
                cursorShape: Qt.PointingHandCursor
                onClicked: page.clicked()
            }
            ColumnLayout {
                id: pageContent

                anchors.fill: parent
                anchors.margins: page.inset
                spacing: 0
            }
            HoverHighlight {
                visible: page.isDataPage
                cornerRadius: 20
            }
        }
        // Over the surface, in its shape.
        CardGlow {
            objectName: "net-worth-glow"
            visible: page.hasGlow
            x: surface.x
            width: surface.width
            height: surface.height
            cornerRadius: surface.cornerRadius
            tint: page.glowTint
            centre: Qt.point(width - 40, height - 40)
        }
    }

    component Caption: Text {
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.Medium
        font.letterSpacing: 0.8
        font.capitalization: Font.AllUppercase
        color: Theme.palette.secondaryText
    }

    component Figure: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        font.pixelSize: 38
        font.weight: Font.ExtraBold
        font.letterSpacing: -1.5
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 27
        maximumLineCount: 1
        color: Theme.palette.text
    }

    // The assets and owing pages.
    component BalanceSheetPage: Page {
        id: sheetPage

        property string title
        property string subtitle
        property double amount
        property var points
        property bool showsChart
        property color tint

        isDataPage: true
        onClicked: netWorthCard.insightsRequested()

        Caption {
            text: sheetPage.title
            // Said with the figure.
            Accessible.ignored: true
        }
        Figure {
            Layout.topMargin: 4
            text: Formatting.chosen.currency(sheetPage.amount)
            Accessible.name: qsTr("%1, %2").arg(sheetPage.title).arg(text)
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: sheetPage.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        NetWorthSparkline {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.preferredHeight: 40
            visible: sheetPage.showsChart
            enabled: false
            points: sheetPage.points
            trendColor: sheetPage.tint
        }
        Item {
            Layout.fillHeight: true
        }
    }

    PagedTabView {
        id: pager

        objectName: "net-worth-pages"
        Layout.fillWidth: true
        Layout.preferredHeight: 232
        selection: netWorthCard.card.page

        Page {
            objectName: "net-worth-skeleton-page"
            tag: netWorthCard.card.kind === NetWorthCardModel.Loading ? 0 : -1

            SkeletonPulse {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    SkeletonBlock { fixedWidth: 88; fixedHeight: 13; cornerRadius: 6 }
                    SkeletonBlock { Layout.topMargin: 8; fixedWidth: 210; fixedHeight: 40; cornerRadius: 10 }
                    SkeletonBlock { Layout.topMargin: 12; fixedWidth: 240; fixedHeight: 12; cornerRadius: 6 }
                    SkeletonBlock { Layout.topMargin: 16; fixedHeight: 64; cornerRadius: 12 }
                }
            }
        }

        Page {
            objectName: "net-worth-failed-page"
            tag: netWorthCard.card.kind === NetWorthCardModel.Failed ? 0 : -1
            inset: 12

            LoadFailure {
                objectName: "net-worth-failed"
                Layout.fillWidth: true
                Layout.fillHeight: true
                message: netWorthCard.failureMessage
                onRetried: netWorthCard.retryRequested()
            }
        }

        Page {
            objectName: "net-worth-invitation-page"
            tag: netWorthCard.card.kind === NetWorthCardModel.Invitation ? 0 : -1
            inset: 20

            Caption {
                text: qsTr("Net Worth")
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: qsTr("See your whole picture.")
                textFormat: Text.PlainText
                font.pixelSize: 19
                font.weight: Font.ExtraBold
                font.letterSpacing: -0.6
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 15
                maximumLineCount: 1
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTr("Connect a bank and your net worth, spending and safe-to-spend appear here.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 1.15
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 8
            }
            PrimaryActionButton {
                objectName: "net-worth-connect-bank"
                Layout.fillWidth: true
                text: qsTr("Connect Bank")
                tint: Theme.palette.brand
                onClicked: netWorthCard.connectBankRequested()
            }
        }

        Page {
            id: netWorthPage

            readonly property color trend: netWorthCard.card.isTrendPositive ? Theme.palette.brand
                                                                             : Theme.palette.danger

            objectName: "net-worth-page"
            tag: netWorthCard.card.kind === NetWorthCardModel.Data ? 0 : -1
            isDataPage: true
            hasGlow: true
            glowTint: trend
            onClicked: netWorthCard.insightsRequested()

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Caption {
                        objectName: "net-worth-title"
                        text: netWorthCard.card.title
                        // Said with the figure.
                        Accessible.ignored: true
                    }
                    Figure {
                        objectName: "net-worth-figure"
                        text: Formatting.chosen.currency(netWorthCard.card.figure)
                        Accessible.name: qsTr("%1, %2").arg(netWorthCard.card.title).arg(text)
                    }
                    Text {
                        objectName: "net-worth-note"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: netWorthCard.card.note
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
                NetWorthChangePill {
                    Layout.alignment: Qt.AlignTop
                    visible: netWorthCard.card.showsChangePill
                    changePercent: netWorthCard.card.changePercent
                    isPositive: netWorthCard.card.isTrendPositive
                }
            }
            NetWorthSparkline {
                id: sparkline

                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.preferredHeight: 64
                visible: netWorthCard.card.showsChart
                points: netWorthCard.card.points
                trendColor: netWorthPage.trend
                selectedPoint: netWorthCard.card.selectedPoint
                onSelectedPointChanged: netWorthCard.card.selectedPoint = sparkline.selectedPoint
            }
            Item {
                Layout.fillHeight: netWorthCard.card.isWaitingForFirstTransactions
            }
            Text {
                objectName: "net-worth-foot"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: text.length > 0
                text: netWorthCard.card.footLine
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                opacity: 0.6
            }
            Item {
                Layout.fillHeight: !netWorthCard.card.isWaitingForFirstTransactions
            }
        }

        BalanceSheetPage {
            objectName: "net-worth-assets-page"
            tag: netWorthCard.card.assetsTag
            title: qsTr("Assets")
            subtitle: qsTr("What you hold across every account.")
            amount: netWorthCard.card.assets
            points: netWorthCard.card.assetsPoints
            showsChart: netWorthCard.card.showsAssetsChart
            tint: Theme.palette.brand
        }

        BalanceSheetPage {
            objectName: "net-worth-owing-page"
            tag: netWorthCard.card.owingTag
            title: qsTr("Owing")
            subtitle: qsTr("What you owe on cards, loans and mortgages.")
            amount: netWorthCard.card.liabilities
            points: netWorthCard.card.owingPoints
            showsChart: netWorthCard.card.showsOwingChart
            tint: Theme.palette.danger
        }
    }

    PageDots {
        Layout.alignment: Qt.AlignHCenter
        visible: netWorthCard.card.pageCount >= 2
        count: netWorthCard.card.pageCount
        selection: netWorthCard.card.page
        dotSize: 6
        spacing: 6
        inactiveColor: Qt.rgba(Theme.palette.secondaryText.r, Theme.palette.secondaryText.g,
                               Theme.palette.secondaryText.b, 0.3)
        onPicked: index => netWorthCard.card.page = index
    }
}
