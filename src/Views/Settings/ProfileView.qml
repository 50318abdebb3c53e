import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The profile: who is signed in, the game progress, the connected banks, the settings rows and
// the account actions, with the version line at the bottom. The screen keeps a stack of its own
// for the screens its rows open, and hosts the sheets and prompts they ask for. A request to open
// a badge throws the stack away and shows the rewards screen at that badge.
Item {
    id: view

    // Where the screen's sheets show.
    required property SheetHost sheetHost

    property bool showSignOutAlert: false
    property bool showDeleteAlert: false
    // The roles of the connection whose detail is pushed.
    property var openConnection: ({})

    objectName: "profile"

    ProfileScreen {
        id: screen
        onRewardsRequested: badgeId => view.openRewards(badgeId)
    }
    AccountSettingsModel {
        id: account
    }
    GeneralSettingsModel {
        id: general
        profile: screen.profile
    }
    BankSettingsModel {
        id: banks
        profile: screen.profile
    }
    AccountActions {
        id: actions
        sheetHost: view.sheetHost
        confirmsDelete: view.showDeleteAlert
        confirmsSignOut: view.showSignOutAlert
        onConfirmsDeleteClosed: view.showDeleteAlert = false
        onConfirmsSignOutClosed: view.showSignOutAlert = false
    }
    RefreshCommand {
        refreshable: screen
    }

    Component.onCompleted: screen.appeared()

    // Throws away whatever is pushed and shows the rewards screen, opened at the badge if one is
    // named.
    function openRewards(badgeId: string) {
        stack.pop(null, StackView.Immediate)
        push(rewards, { openBadgeID: badgeId })
    }
    function push(component: Component, properties: var) {
        stack.push(component, properties)
    }
    // A pushed screen asks to go: it goes only while it is the one on top, never whatever is.
    function close(page: Item) {
        if (stack.currentItem === page)
            stack.pop()
    }

    // This file's ids, which the tools cannot resolve inside the pushed components.
    // qmllint disable unqualified
    Component {
        id: rewards
        RewardsView {
            id: rewardsPage
            sheetHost: view.sheetHost
            onCloseRequested: view.close(rewardsPage)
        }
    }
    Component {
        id: editName
        EditNameView {
            id: editNamePage
            onCloseRequested: view.close(editNamePage)
        }
    }
    Component {
        id: connectionDetail
        ConnectionDetailView {
            id: connectionDetailPage
            profile: screen.profile
            onDismissRequested: view.close(connectionDetailPage)
        }
    }
    Component {
        id: languageList
        LanguageListView {
            id: languageListPage
            onCloseRequested: view.close(languageListPage)
        }
    }
    Component {
        id: changePassword
        ChangePasswordView {
            id: changePasswordPage
            onCloseRequested: view.close(changePasswordPage)
        }
    }
    Component {
        id: passkeys
        PasskeysView {
            id: passkeysPage
            onCloseRequested: view.close(passkeysPage)
        }
    }
    Component {
        id: notificationPrefs
        NotificationPrefsView {
            id: notificationPrefsPage
            onCloseRequested: view.close(notificationPrefsPage)
        }
    }
    Component {
        id: displayCurrency
        DisplayCurrencyView {
            id: displayCurrencyPage
            onCloseRequested: view.close(displayCurrencyPage)
        }
    }
    Component {
        id: whatsNew
        WhatsNewListView {
            id: list
            vm: HelpModels.makeWhatsNewList(list)
            onCloseRequested: view.close(list)
        }
    }
    // qmllint enable unqualified

    // A group of rows on a card, under the list's background.
    component Card: Rectangle {
        default property alias rows: column.data

        Layout.fillWidth: true
        implicitHeight: column.implicitHeight
        radius: 8
        color: Theme.palette.fieldFill
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
        }
    }

    // A row of a card: a link (with a chevron) or a button, labelled by what it holds.
    component CardRow: AbstractButton {
        id: cardRow

        property bool isLink: false
        default property alias label: slot.data

        Layout.fillWidth: true
        implicitHeight: Math.max(40, slot.implicitHeight + 12)
        leftPadding: 12
        rightPadding: isLink ? 32 : 12
        // Its name says what its label shows.
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.Button

        background: Item {
            Rectangle {
                visible: cardRow.y > 0
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12
                height: 1
                color: Theme.palette.fieldBorder
            }
            Symbol {
                visible: cardRow.isLink
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.right"
                size: 12
                color: Theme.palette.secondaryText
            }
            FocusRing {
                shown: cardRow.visualFocus
                cornerRadius: 6
            }
        }
        ColumnLayout {
            id: slot
            x: cardRow.leftPadding
            width: cardRow.availableWidth
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
        }
    }

    // A settings row's label and, at its trailing end, a value or a control.
    component SettingRow: RowLayout {
        property alias icon: actionLabel.icon
        property alias title: actionLabel.title

        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.minimumHeight: 40
        spacing: 8

        ProfileActionLabel {
            id: actionLabel
            Layout.fillWidth: true
        }
    }

    ScreenStack {
        id: stack

        anchors.fill: parent
        initialItem: listPage
    }
    StackFocusReturn {
        stackView: stack
    }

    AppBackground {
        id: listPage

        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 40
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: page
                x: 20
                y: 20
                width: scroller.width - 40
                spacing: 6

                // Who is signed in; with a user, the way to change the name.
                AbstractButton {
                    objectName: "profile-summary"
                    Layout.fillWidth: true
                    enabled: account.hasUser
                    Accessible.role: account.hasUser ? Accessible.Button : Accessible.StaticText
                    Accessible.name: account.summaryName
                    onClicked: view.push(editName, {})
                    background: null
                    contentItem: RowLayout {
                        ProfileSummary {
                            Layout.fillWidth: true
                            initials: account.initials
                            name: account.summaryName
                            email: account.email
                        }
                        Symbol {
                            visible: account.hasUser
                            name: "chevron.right"
                            size: 12
                            color: Theme.palette.secondaryText
                        }
                    }
                }

                SectionLabel {
                    Layout.topMargin: 10
                    Layout.leftMargin: 12
                    visible: screen.profile.hasGamification
                    text: qsTr("Your Progress")
                }
                Card {
                    visible: screen.profile.hasGamification
                    CardRow {
                        objectName: "rewards-row"
                        isLink: true
                        Accessible.name: SpokenText.list([qsTr("Rewards"), screen.xpText,
                                                          screen.levelName, screen.streakText,
                                                          screen.badgesText])
                        onClicked: view.push(rewards, { openBadgeID: "" })
                        GamificationSummaryRow {
                            xpText: screen.xpText
                            levelName: screen.levelName
                            streakText: screen.streakText
                            badgesText: screen.badgesText
                        }
                    }
                }

                SectionLabel {
                    Layout.topMargin: 10
                    Layout.leftMargin: 12
                    text: qsTr("Connected Banks")
                }
                Card {
                    Repeater {
                        model: screen.profile.connections

                        CardRow {
                            id: connectionRow

                            // Its "id" role is no name a QML property may take.
                            required property var model
                            required property string institutionName
                            required property string status
                            required property string statusTitle
                            required property string lastSyncedAt

                            objectName: "profile-bank-" + connectionRow.model.id
                            isLink: true
                            Accessible.name: connectionRow.institutionName + ", "
                                             + connectionRow.statusTitle
                            // qmllint disable unqualified
                            onClicked: view.push(connectionDetail, {
                                connectionId: connectionRow.model.id,
                                institutionName: connectionRow.institutionName,
                                status: connectionRow.status,
                                lastSyncedAt: connectionRow.lastSyncedAt
                            })
                            // qmllint enable unqualified
                            ConnectionRow {
                                institutionName: connectionRow.institutionName
                                status: connectionRow.status
                                statusTitle: connectionRow.statusTitle
                            }
                        }
                    }
                    LoadFailure {
                        objectName: "profile-banks-failure"
                        Layout.fillWidth: true
                        Layout.margins: 12
                        visible: screen.profile.state.phase === ScreenState.Failed
                        message: screen.profile.state.message
                        onRetried: screen.profile.state.retry()
                    }
                    Text {
                        objectName: "profile-no-banks"
                        Layout.margins: 12
                        visible: banks.showsNoBanks
                        text: qsTr("No connected banks")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    CardRow {
                        objectName: "profile-add-bank"
                        Accessible.name: qsTr("Add Bank Account")
                        onClicked: addBankSheet.open({})
                        ProfileActionLabel {
                            icon: "plus.circle.fill"
                            title: qsTr("Add Bank Account")
                            color: Theme.palette.brand
                            weight: Font.Medium
                        }
                    }
                }

                SectionLabel {
                    Layout.topMargin: 10
                    Layout.leftMargin: 12
                    text: qsTr("Settings")
                }
                Card {
                    SettingRow {
                        icon: "circle.lefthalf.filled"
                        title: qsTr("Appearance")
                        GlassSegmentedPicker {
                            identifier: "profile-appearance"
                            label: qsTr("Appearance")
                            options: general.appearanceOptions
                            selection: general.appearance
                            onChosen: option => general.chooseAppearance(option)
                        }
                    }
                    CardRow {
                        objectName: "profile-language"
                        isLink: true
                        Accessible.name: SpokenText.list([qsTr("Language"), languageValue.text])
                        onClicked: view.push(languageList, {})
                        RowLayout {
                            Layout.fillWidth: true
                            ProfileActionLabel {
                                Layout.fillWidth: true
                                icon: "globe"
                                title: qsTr("Language")
                            }
                            LanguageRowValue {
                                id: languageValue
                            }
                        }
                    }
                    CardRow {
                        objectName: "profile-change-password"
                        visible: account.showsPassword
                        isLink: true
                        Accessible.name: qsTr("Change Password")
                        onClicked: view.push(changePassword, {})
                        ProfileActionLabel {
                            icon: "lock.rotation"
                            title: qsTr("Change Password")
                        }
                    }
                    CardRow {
                        objectName: "profile-passkeys"
                        isLink: true
                        Accessible.name: qsTr("Passkeys")
                        onClicked: view.push(passkeys, {})
                        ProfileActionLabel {
                            icon: "person.badge.key"
                            title: qsTr("Passkeys")
                        }
                    }
                    SettingRow {
                        objectName: "profile-lock"
                        visible: general.lockToggle.isAvailable
                        icon: "lock.fill"
                        title: general.lockToggle.title
                        PlainSwitch {
                            objectName: "profile-lock-toggle"
                            checked: general.lockToggle.isOn
                            palette.highlight: Theme.palette.brand
                            Accessible.name: general.lockToggle.title
                            onToggled: {
                                general.lockToggle.set(checked)
                                checked = Qt.binding(() => general.lockToggle.isOn)
                            }
                        }
                    }
                    SettingRow {
                        objectName: "profile-widget-amounts"
                        icon: "eye"
                        title: qsTr("Show amounts in widgets")
                        PlainSwitch {
                            objectName: "profile-widget-amounts-toggle"
                            checked: general.widgetShowsAmounts
                            palette.highlight: Theme.palette.brand
                            Accessible.name: qsTr("Show amounts in widgets")
                            onToggled: general.widgetShowsAmounts = checked
                        }
                    }
                    CardRow {
                        objectName: "profile-notifications"
                        isLink: true
                        Accessible.name: qsTr("Notifications")
                        onClicked: view.push(notificationPrefs, {})
                        ProfileActionLabel {
                            icon: "bell"
                            title: qsTr("Notifications")
                        }
                    }
                    CardRow {
                        objectName: "profile-currency"
                        isLink: true
                        Accessible.name: SpokenText.list([qsTr("Currency"), screen.displayCurrency])
                        onClicked: view.push(displayCurrency, {})
                        RowLayout {
                            Layout.fillWidth: true
                            ProfileActionLabel {
                                Layout.fillWidth: true
                                icon: "coloncurrencysign.circle"
                                title: qsTr("Currency")
                            }
                            Text {
                                objectName: "profile-currency-value"
                                text: screen.displayCurrency
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                    CardRow {
                        objectName: "profile-whats-new"
                        isLink: true
                        Accessible.name: qsTr("What's New")
                        onClicked: view.push(whatsNew, {})
                        ProfileActionLabel {
                            icon: "sparkles"
                            title: qsTr("What's New")
                        }
                    }
                    CardRow {
                        objectName: "profile-feedback"
                        Accessible.name: qsTr("Send Feedback")
                        onClicked: feedbackSheet.open({})
                        ProfileActionLabel {
                            icon: "envelope"
                            title: qsTr("Send Feedback")
                        }
                    }
                    CardRow {
                        objectName: "profile-feature-ideas"
                        visible: screen.ideaBoard.isAvailable
                        enabled: !screen.ideaBoard.isOpening
                        Accessible.name: qsTr("Feature Ideas")
                        onClicked: screen.openIdeaBoard()
                        ProfileActionLabel {
                            icon: "lightbulb"
                            title: qsTr("Feature Ideas")
                        }
                    }
                    CardRow {
                        objectName: "profile-help"
                        Accessible.name: qsTr("Help & Support")
                        onClicked: screen.openSupportPage()
                        ProfileActionLabel {
                            icon: "questionmark.circle"
                            title: qsTr("Help & Support")
                        }
                    }
                }

                Card {
                    Layout.topMargin: 16
                    CardRow {
                        objectName: "profile-sign-out"
                        enabled: !actions.presenter.isSigningOut
                        Accessible.name: qsTr("Sign Out")
                        onClicked: view.showSignOutAlert = true
                        ProfileActionLabel {
                            icon: "arrow.right.circle"
                            title: qsTr("Sign Out")
                            color: Theme.palette.danger
                            weight: Font.Medium
                        }
                    }
                    PendingDeletionRow {
                        Layout.fillWidth: true
                        Layout.margins: 12
                        visible: actions.presenter.deletion.hasPendingDeletion
                        presenter: actions.presenter
                    }
                    CardRow {
                        objectName: "profile-delete-account"
                        visible: !actions.presenter.deletion.hasPendingDeletion
                        enabled: !actions.presenter.deletion.isWorking
                        Accessible.name: actions.presenter.deletion.isWorking ? qsTr("Deleting")
                                                                               : qsTr("Delete account")
                        onClicked: view.showDeleteAlert = true
                        ProfileActionLabel {
                            icon: "trash"
                            title: actions.presenter.deletion.isWorking ? qsTr("Deleting")
                                                                         : qsTr("Delete account")
                            color: Theme.palette.danger
                            weight: Font.Medium
                        }
                    }
                }

                Text {
                    objectName: "profile-version"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    horizontalAlignment: Text.AlignHCenter
                    text: general.versionText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
        }
    }

    // qmllint disable unqualified
    ItemSheet {
        id: addBankSheet
        host: view.sheetHost
        content: Component {
            ConnectBankView {}
        }
        contentProperties: ({ isAdditional: true, isOnboardingStep: false,
                              sheetHost: view.sheetHost })
        onDismissed: screen.addBankClosed()
    }
    ItemSheet {
        id: feedbackSheet
        host: view.sheetHost
        content: Component {
            FeedbackFormView {
                id: feedbackForm
                vm: HelpModels.makeFeedbackForm(HelpModels.Settings, feedbackForm)
            }
        }
    }
    // qmllint enable unqualified

    Alert {
        objectName: "profile-idea-board-alert"
        visible: screen.ideaBoard.error !== ""
        title: qsTr("Idea Board")
        message: screen.ideaBoard.error
        actions: AlertAction {
            objectName: "profile-idea-board-alert-ok"
            title: qsTr("OK")
            role: AlertRoles.Cancel
            onTriggered: screen.ideaBoard.clearError()
        }
    }
}
