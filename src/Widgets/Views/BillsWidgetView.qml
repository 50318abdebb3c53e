import QtQuick
import QtQuick.Layouts

// The next bill in the small size; a list of the next bills in the others.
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
        sourceComponent: widget.face.layout === "nextBill" ? nextBill
                       : widget.face.layout === "billList" ? list : message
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
        id: nextBill
        ColumnLayout {
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: [widget.face.merchantLabel, widget.face.amountLabel,
                              widget.face.dueLabel].join(", ")
            WidgetCaption {
                Layout.fillWidth: true
                text: widget.face.caption
                color: widget.palette.secondaryText
            }
            Item { Layout.fillHeight: true }
            SensitiveText {
                objectName: "bill-merchant"
                Layout.fillWidth: true
                text: widget.face.merchant
                spokenText: widget.face.merchantLabel
                heardOnItsOwn: false
                redacted: widget.redacted
                redactionColor: widget.palette.fieldBorder
                font.pixelSize: 15
                font.weight: Font.DemiBold
                minimumPixelSize: 10
                color: widget.palette.text
            }
            SensitiveText {
                objectName: "bill-amount"
                Layout.fillWidth: true
                text: widget.face.amount
                spokenText: widget.face.amountLabel
                heardOnItsOwn: false
                redacted: widget.redacted
                redactionColor: widget.palette.fieldBorder
                font.pixelSize: 22
                font.weight: Font.Black
                minimumPixelSize: 11
                color: widget.palette.brand
            }
            Text {
                objectName: "bill-due"
                Accessible.ignored: true
                Layout.fillWidth: true
                text: widget.face.dueLabel
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 12
                color: widget.face.overdue ? widget.palette.danger : widget.palette.secondaryText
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
            spacing: widget.face.detailed ? 14 : 8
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

                    objectName: "bill-row-" + row.modelData.id
                    Layout.fillWidth: true
                    implicitHeight: Math.max(names.implicitHeight, rowAmount.implicitHeight)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: [row.modelData.merchantLabel, row.modelData.amountLabel,
                                      row.modelData.dueLabel].join(", ")
                    ColumnLayout {
                        id: names
                        anchors.left: parent.left
                        anchors.right: rowAmount.left
                        anchors.rightMargin: 8
                        spacing: 1
                        SensitiveText {
                            Layout.fillWidth: true
                            text: row.modelData.merchant
                            spokenText: row.modelData.merchantLabel
                            heardOnItsOwn: false
                            redacted: widget.redacted
                            redactionColor: widget.palette.fieldBorder
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            minimumPixelSize: 9
                            color: widget.palette.text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.dueLabel
                            Accessible.ignored: true
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            color: row.modelData.overdue ? widget.palette.danger
                                                         : widget.palette.secondaryText
                        }
                    }
                    SensitiveText {
                        id: rowAmount
                        anchors.right: parent.right
                        anchors.baseline: names.top
                        anchors.baselineOffset: 13
                        width: Math.min(rowAmount.implicitWidth, row.width / 2)
                        // Shrinking would make amounts of one list differ in size.
                        fontSizeMode: Text.FixedSize
                        text: row.modelData.amount
                        spokenText: row.modelData.amountLabel
                        heardOnItsOwn: false
                        redacted: widget.redacted
                        redactionColor: widget.palette.fieldBorder
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: widget.palette.text
                    }
                }
            }
            Item { Layout.fillHeight: true }
            // Only the large size has a total, at the foot of its face.
            WidgetTotal {
                objectName: "bills-total"
                Layout.fillWidth: true
                face: widget.face
                palette: widget.palette
                redacted: widget.redacted
            }
        }
    }
    // qmllint enable unqualified
}
