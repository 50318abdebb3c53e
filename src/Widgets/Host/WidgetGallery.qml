pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import PelfinControls

// Every widget of the bundle in each of its sizes, drawn from the sample, to place on the
// desktop; above them the widgets already placed, each a way for the keyboard to its window,
// which the desktop's window switcher leaves out.
Window {
    id: gallery

    required property var host
    // The sizes by their family names, as a screen reader says which one an Add places.
    readonly property var sizeNames: ({
        small: qsTr("Small"),
        medium: qsTr("Medium"),
        large: qsTr("Large")
    })

    signal configureRequested(string widgetId)
    signal widgetRequested(string widgetId)

    objectName: "widget-gallery"
    title: qsTr("Orvanta Widgets")
    width: 820
    height: 640
    color: gallery.host.palette.surface

    Shortcut {
        sequence: "Escape"
        onActivated: gallery.close()
    }

    ScrollView {
        anchors.fill: parent
        topPadding: 20
        bottomPadding: 20
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 24

            Text {
                objectName: "widget-store-error"
                Layout.fillWidth: true
                Layout.margins: 20
                visible: gallery.host.storeError.length > 0
                text: gallery.host.storeError
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: gallery.host.palette.danger
            }
            Text {
                objectName: "widget-gallery-full"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                visible: !gallery.host.canPlace
                text: qsTr("No more widgets can be placed. Remove one to add another.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: gallery.host.palette.secondaryText
            }

            ColumnLayout {
                objectName: "placed-widgets"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                visible: placed.count > 0
                spacing: 6

                Text {
                    text: qsTr("On the desktop")
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: gallery.host.palette.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    id: placed

                    model: gallery.host.placedWidgets
                    delegate: RowLayout {
                        id: row

                        required property string widgetId
                        required property string displayName
                        required property string family
                        readonly property string label: row.displayName + ", "
                                                        + gallery.sizeNames[row.family]

                        spacing: 12
                        Text {
                            Layout.fillWidth: true
                            text: row.label
                            textFormat: Text.PlainText
                            color: gallery.host.palette.text
                        }
                        PlainButton {
                            objectName: "show-" + row.widgetId
                            text: qsTr("Show")
                            Accessible.name: text + ", " + row.label
                            onClicked: gallery.widgetRequested(row.widgetId)
                        }
                    }
                }
            }

            Repeater {
                model: gallery.host.gallery
                delegate: ColumnLayout {
                    id: widget

                    required property var modelData

                    objectName: "gallery-" + widget.modelData.kind
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    spacing: 6

                    Text {
                        text: widget.modelData.displayName
                        textFormat: Text.PlainText
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        color: gallery.host.palette.text
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: widget.modelData.description
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: gallery.host.palette.secondaryText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 16
                        Repeater {
                            model: widget.modelData.families
                            delegate: ColumnLayout {
                                id: size

                                required property var modelData

                                spacing: 8
                                WidgetFace {
                                    objectName: "gallery-" + widget.modelData.kind + "-"
                                                + size.modelData.family
                                    Layout.preferredWidth: size.modelData.size.width
                                    Layout.preferredHeight: size.modelData.size.height
                                    component: widget.modelData.component
                                    faceData: size.modelData.face
                                    palette: gallery.host.palette
                                    redacted: false
                                    symbolFont: gallery.host.symbolFont
                                }
                                PlainButton {
                                    objectName: "add-" + widget.modelData.kind + "-"
                                                + size.modelData.family
                                    Layout.alignment: Qt.AlignHCenter
                                    text: qsTr("Add")
                                    Accessible.name: [text, widget.modelData.displayName,
                                                      gallery.sizeNames[size.modelData.family]]
                                                     .join(", ")
                                    enabled: gallery.host.canPlace
                                    onClicked: {
                                        const placed = gallery.host.place(widget.modelData.kind,
                                                                          size.modelData.family)
                                        if (placed.length > 0 && widget.modelData.configurable)
                                            gallery.configureRequested(placed)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
