pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The home screen's linked accounts in a row that scrolls sideways; a card opens its account.
CardRow {
    id: row

    required property DashboardScreen dashboard

    // The card of this account was clicked.
    signal accountOpened(var account)

    objectName: "accounts-row"
    sidePadding: 24
    implicitHeight: row.dashboard.accountCards.count > 0 ? 150 : 0

    Repeater {
        model: row.dashboard.accountCards
        delegate: AccountCard {
            id: card
            TapArea {
                name: card.spokenName
                onActivated: row.accountOpened(card.account)
            }
        }
    }
}
