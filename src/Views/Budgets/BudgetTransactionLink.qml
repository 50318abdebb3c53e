import QtQuick
import Pelfin

// Makes its label open a budget's transaction in the window's inspector, read out as one element
// named by the label.
TransactionLink {
    id: link

    objectName: "budget-transaction-row"
    Accessible.name: link.contentItem ? link.contentItem.Accessible.name : ""
    Accessible.description: qsTr("Opens this transaction")
}
