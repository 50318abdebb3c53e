import QtQuick
import QtQuick.Layouts
import Pelfin

// The short list of reassurances beside the offer to connect a bank; the compact form keeps
// the first two.
ColumnLayout {
    property alias compact: benefits.compact

    spacing: benefits.spacing

    BankConnectBenefitList {
        id: benefits
    }
    Repeater {
        model: benefits.rows

        BenefitRow {
            required property var model
            required property int index

            objectName: "benefit-row-" + index
            Layout.fillWidth: true
            icon: model.icon
            title: model.title
            description: model.description
        }
    }
}
