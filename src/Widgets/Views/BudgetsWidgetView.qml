import QtQuick
import QtQuick.Layouts

// One budget in the small size; a list of budgets, each row a link of its own, in the others.
Item {
    id: widget

    required property var face
    required property var palette
    required property bool redacted
    required property string symbolFont

    signal linkActivated(url link)

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: widget.linkActivated(widget.face.link)
    }

    Loader {
        anchors.fill: parent
        sourceComponent: widget.face.layout === "singleBudget" ? single
                       : widget.face.layout === "budgetList" ? list : message
    }

    // The components below reach this file's ids, which the tools cannot resolve inside them:
    // Qt 6.4's Loader refuses bound components, so the file cannot declare them bound.
    // qmllint disable unqualified
    Component {
        id: message
        WidgetMessage {
            face: widget.face
            palette: widget.palette
            symbolFont: widget.symbolFont
        }
    }

    Component {
        id: single
        ColumnLayout {
            spacing: 4
            // Heard as one text: which budget, how it stands and, unless hidden, its figures.
            Accessible.role: Accessible.StaticText
            Accessible.name: [widget.face.name, widget.face.statusLine]
                             .concat(widget.redacted ? [] : [widget.face.remaining,
                                                             widget.face.limit])
                             .join(", ")
            Text {
                objectName: "budget-name"
                Accessible.ignored: true
                Layout.fillWidth: true
                text: widget.face.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: widget.palette.text
            }
            Text {
                objectName: "budget-status"
                Accessible.ignored: true
                Layout.fillWidth: true
                text: widget.face.statusLine
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 11
                font.weight: Font.Medium
                color: widget.face.tint
            }
            Item { Layout.fillHeight: true }
            SensitiveText {
                objectName: "budget-remaining"
                Layout.fillWidth: true
                heardOnItsOwn: false
                text: widget.face.remaining
                redacted: widget.redacted
                redactionColor: widget.palette.fieldBorder
                font.pixelSize: 22
                font.weight: Font.Black
                minimumPixelSize: 11
                color: widget.palette.text
            }
            BudgetBar {
                Layout.fillWidth: true
                fraction: widget.face.fraction
                tint: widget.face.tint
                trackColor: widget.palette.fieldBorder
            }
            SensitiveText {
                objectName: "budget-limit"
                Layout.fillWidth: true
                heardOnItsOwn: false
                text: widget.face.limit
                redacted: widget.redacted
                redactionColor: widget.palette.fieldBorder
                font.pixelSize: 11
                minimumPixelSize: 6
                color: widget.palette.secondaryText
            }
            UpdatedNote {
                Layout.fillWidth: true
                text: widget.face.updatedNote
                color: widget.palette.secondaryText
            }
        }
    }

    Component {
        id: list
        ColumnLayout {
            spacing: widget.face.detailed ? 12 : 8
            RowLayout {
                Layout.fillWidth: true
                WidgetCaption {
                    text: widget.face.caption
                    color: widget.palette.secondaryText
                }
                Item { Layout.fillWidth: true }
                UpdatedNote {
                    text: widget.face.updatedNote
                    color: widget.palette.secondaryText
                }
            }
            Repeater {
                model: widget.face.rows
                delegate: Item {
                    id: row

                    required property var modelData

                    objectName: "budget-row-" + row.modelData.id
                    Layout.fillWidth: true
                    implicitHeight: rowContent.implicitHeight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: [row.modelData.name, row.modelData.statusLine]
                                     .concat(widget.redacted ? []
                                                             : [row.modelData.remaining,
                                                                row.modelData.limit])
                                     .join(", ")

                    ColumnLayout {
                        id: rowContent
                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 4
                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                Layout.fillWidth: true
                                Accessible.ignored: true
                                text: row.modelData.name
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: widget.palette.text
                            }
                            SensitiveText {
                                id: rowAmount
                                heardOnItsOwn: false
                                Layout.preferredWidth: Math.min(Math.ceil(rowAmount.implicitWidth), row.width / 2)
                                // Shrinking would make amounts of one list differ in size.
                                fontSizeMode: Text.FixedSize
                                text: row.modelData.remaining
                                redacted: widget.redacted
                                redactionColor: widget.palette.fieldBorder
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: row.modelData.remainingColor
                            }
                        }
                        BudgetBar {
                            Layout.fillWidth: true
                            fraction: row.modelData.fraction
                            tint: row.modelData.tint
                            trackColor: widget.palette.fieldBorder
                        }
                        RowLayout {
                            objectName: "budget-row-details"
                            Layout.fillWidth: true
                            visible: widget.face.detailed
                            Text {
                                Layout.fillWidth: true
                                Accessible.ignored: true
                                text: row.modelData.statusLine
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                color: row.modelData.tint
                            }
                            SensitiveText {
                                id: rowLimit
                                heardOnItsOwn: false
                                Layout.preferredWidth: Math.min(Math.ceil(rowLimit.implicitWidth), row.width / 2)
                                fontSizeMode: Text.FixedSize
                                text: row.modelData.limit
                                redacted: widget.redacted
                                redactionColor: widget.palette.fieldBorder
                                font.pixelSize: 11
                                color: widget.palette.secondaryText
                            }
                        }
                    }
                    // A row opens its own budget; the rest of the widget opens the list.
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: widget.linkActivated(row.modelData.link)
                    }
                }
            }
            // What the rows leave of the face. Only the large size has a total: at the foot,
            // where a short list leaves it the room; a full list has none to spare.
            Item {
                id: rest
                Layout.fillWidth: true
                Layout.fillHeight: true

                WidgetTotal {
                    objectName: "budgets-total"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: widget.face.total !== undefined && rest.height >= implicitHeight
                    face: widget.face
                    palette: widget.palette
                    redacted: widget.redacted
                }
            }
        }
    }
    // qmllint enable unqualified
}
