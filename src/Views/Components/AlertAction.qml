import QtQuick
import Pelfin

// One button of an Alert: its title, looked up by the caller, its role (AlertRoles), and what
// choosing it does (`triggered`). Its objectName names the button.
QtObject {
    property string title
    property int role: AlertRoles.Normal
    // A button that would do nothing at this step stays out of the row and out of the keys.
    property bool available: true

    signal triggered()
}
