pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A transaction's shared budget on its detail: the budget it counts in with "Remove", or the
// offer of the budgets of its category (a button for one, a chooser for several), the refunds
// that moved along, the last error and what members see. Nothing, at no height, while there is
// nothing to say.
RaisedCard {
    id: section

    // The Transaction shown; the section takes the first one it is given.
    required property var transaction

    objectName: "transaction-shared-budget-section"
    cornerRadius: 16
    visible: screen.showsSection
    implicitHeight: visible ? body.implicitHeight + 32 : 0
    Accessible.ignored: !visible

    TransactionSharedBudgetScreen {
        id: screen
        transaction: section.transaction
    }

    DataChangeObserver {
        onTransactionUpdated: transaction => screen.adopt(transaction)
        onSharedBudgetsStale: screen.reload()
    }

    ColumnLayout {
        id: body
        x: 16
        y: 16
        width: section.width - 32
        spacing: 10

        Text {
            Layout.fillWidth: true
            text: qsTr("Shared budget")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
            Accessible.role: Accessible.Heading
        }

        RowLayout {
            Layout.fillWidth: true
            visible: screen.linkText.length > 0
            spacing: 6
            Symbol {
                name: "person.2.fill"
                size: 12
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                text: screen.linkText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.palette.text
            }
            AbstractButton {
                id: unlinkButton
                objectName: "unlink-shared-budget"
                visible: screen.canUnlink
                Layout.minimumHeight: 44
                Accessible.name: qsTr("Remove", "take out, not delete")
                onClicked: screen.unlink()
                contentItem: Text {
                    text: qsTr("Remove", "take out, not delete")
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.brand
                }
                background: Item {
                    FocusRing {
                        shown: unlinkButton.visualFocus
                        cornerRadius: 6
                    }
                }
            }
        }

        AbstractButton {
            id: offerButton
            objectName: screen.offerCount > 1 ? "choose-shared-budget" : "link-shared-budget"
            Layout.fillWidth: true
            Layout.minimumHeight: 44
            visible: screen.offerCount > 0
            enabled: !screen.isWorking
            readonly property bool speaksForContent: true
            Accessible.name: screen.offerTitle
            onClicked: {
                if (screen.offerCount === 1)
                    screen.link(0)
                else
                    chooser.popup(offerButton, 0, offerButton.height)
            }
            contentItem: RowLayout {
                spacing: 6
                opacity: offerButton.enabled ? 1 : 0.5
                Symbol {
                    name: "plus"
                    size: 12
                    color: Theme.palette.brand
                }
                Text {
                    Layout.fillWidth: true
                    text: screen.offerTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Symbol {
                    visible: screen.offerCount > 1
                    name: "chevron.up.chevron.down"
                    size: 10
                    color: Theme.palette.secondaryText
                    Accessible.ignored: true
                }
            }
            background: Item {
                FocusRing {
                    shown: offerButton.visualFocus
                    cornerRadius: 6
                }
            }

            AppMenu {
                id: chooser
                objectName: "shared-budget-chooser"

                Instantiator {
                    model: screen.choiceTitles

                    delegate: AppMenuEntry {
                        required property int index
                        required property string modelData

                        text: modelData
                        onTriggered: screen.link(index)
                    }

                    onObjectAdded: (index, object) => chooser.insertItem(index, object)
                    onObjectRemoved: (index, object) => chooser.removeItem(object)
                }
            }
        }

        Note {
            objectName: "shared-budget-choice-note"
            text: screen.offerCount > 1 ? screen.choiceNote : ""
        }
        Note {
            objectName: "shared-budget-refunds-note"
            text: screen.refundsNote
        }
        Note {
            objectName: "shared-budget-link-error"
            text: screen.error
            color: Theme.palette.danger
        }
        Note {
            text: qsTr("Members of this budget see its merchant, date, amount and category. Never your notes, tags or account.")
        }
    }

    // A note in the secondary colour; absent while it has no text.
    component Note: Text {
        Layout.fillWidth: true
        visible: text.length > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }
}
