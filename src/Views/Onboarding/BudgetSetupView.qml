pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The first budgets, as the last step of the onboarding or as a sheet over the dashboard or the
// plan: one card per suggestion, a button that creates every included one, and a way to skip. A
// sheet's host closes it on `finished`, which does not come while a refusal is shown, so nothing
// typed is lost to a failed save.
Rectangle {
    id: view

    signal finished()

    objectName: "budget-setup"
    implicitWidth: 460
    implicitHeight: 720
    color: Theme.palette.screenBackground
    Sheet.closesItself: true

    BudgetSetup {
        id: setup
        onFinished: view.finished()
    }

    Component.onCompleted: setup.load()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 32
            Layout.bottomMargin: 20
            spacing: 6

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Set Your Budgets")
                textFormat: Text.PlainText
                font.pixelSize: 26
                font.weight: Font.Black
                font.letterSpacing: -0.6
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
                Sheet.title: text
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Based on your spending history.\nAdjust to fit your goals.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 19
                font.pixelSize: 13
                color: Theme.palette.secondaryText
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusySpinner {
                objectName: "budget-setup-loading"
                anchors.centerIn: parent
                visible: setup.model.suggestionsState.phase === ScreenState.Loading
                running: visible
                color: Theme.palette.brand
            }
            LoadFailure {
                objectName: "budget-setup-failure"
                anchors.fill: parent
                visible: setup.model.suggestionsState.phase === ScreenState.Failed
                message: setup.model.suggestionsState.message
                onRetried: setup.model.suggestionsState.retry()
            }

            ColumnLayout {
                objectName: "budget-setup-empty"
                anchors.centerIn: parent
                width: parent.width - 80
                visible: setup.model.suggestionsState.phase === ScreenState.Empty
                spacing: 12

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No spending data yet")
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    color: Theme.palette.text
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Give us a few days of transactions\nand we'll suggest budgets for you.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: Theme.palette.secondaryText
                }
            }

            ColumnLayout {
                anchors.fill: parent
                visible: setup.model.suggestionsState.phase === ScreenState.Ready
                spacing: 16

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    implicitHeight: xpRow.implicitHeight + 28
                    radius: 12
                    color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g, Theme.palette.brand.b, 0.06)

                    RowLayout {
                        id: xpRow

                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 12

                        Rectangle {
                            implicitWidth: 38
                            implicitHeight: 38
                            radius: 19
                            color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g, Theme.palette.brand.b, 0.12)

                            Symbol {
                                anchors.centerIn: parent
                                name: "star.fill"
                                size: 16
                                color: Theme.palette.brand
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Earn XP each time you stay within a budget.")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.palette.text
                        }
                    }
                }

                ListView {
                    id: rows

                    objectName: "budget-setup-rows"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 12
                    boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                           : Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { }
                    model: setup.model
                    bottomMargin: 16

                    delegate: BudgetSetupRow {
                        x: 24
                        width: rows.width - 48
                        amountPlaceholder: setup.amountPlaceholder
                        periodChoices: setup.model.periodChoices
                        onToggled: setup.model.toggle(rowId)
                        onAmountEdited: text => setup.model.updateAmount(rowId, text)
                        onPeriodPicked: periodType => setup.model.updatePeriod(rowId, periodType)
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 40
            spacing: 12

            FormRefusal {
                objectName: "budget-setup-error"
                Layout.fillWidth: true
                message: setup.model.error
            }
            PrimaryActionButton {
                objectName: "budget-setup-save"
                Layout.fillWidth: true
                text: setup.model.isEmpty ? qsTr("Continue") : qsTr("Set All Budgets")
                busy: setup.model.isSaving
                onClicked: setup.saveAll()
            }
            TextLink {
                objectName: "budget-setup-skip"
                Sheet.closesSheet: true
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Skip for now")
                color: Theme.palette.secondaryText
                onClicked: setup.skip()
            }
        }
    }
}
