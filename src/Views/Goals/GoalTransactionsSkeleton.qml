pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The goal's transactions card while its first page loads: three placeholder rows.
RaisedCard {
    id: skeleton

    objectName: "goal-transactions-skeleton"
    cornerRadius: 16
    implicitWidth: 320
    implicitHeight: pulse.implicitHeight

    SkeletonPulse {
        id: pulse
        width: skeleton.width

        ColumnLayout {
            width: parent.width
            spacing: 0

            Repeater {
                model: 3
                delegate: ColumnLayout {
                    id: placeholder

                    required property int index

                    Layout.fillWidth: true
                    spacing: 0

                    Rectangle {
                        visible: placeholder.index > 0
                        Layout.fillWidth: true
                        Layout.leftMargin: 58
                        implicitHeight: 1
                        color: Theme.palette.fieldBorder
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 12
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        spacing: 14

                        SkeletonBlock { fixedWidth: 40; fixedHeight: 40; cornerRadius: 20 }
                        ColumnLayout {
                            spacing: 6
                            SkeletonBlock { fixedWidth: 150; fixedHeight: 14; cornerRadius: 6 }
                            SkeletonBlock { fixedWidth: 60; fixedHeight: 12; cornerRadius: 6 }
                        }
                        Item { Layout.fillWidth: true }
                        ColumnLayout {
                            spacing: 6
                            SkeletonBlock {
                                Layout.alignment: Qt.AlignRight
                                fixedWidth: 70
                                fixedHeight: 14
                                cornerRadius: 6
                            }
                            SkeletonBlock { fixedWidth: 90; fixedHeight: 11; cornerRadius: 6 }
                        }
                    }
                }
            }
        }
    }
}
