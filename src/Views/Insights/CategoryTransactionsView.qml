import Pelfin

// Stands in for a category's transactions until the screen is built: titled with the category
// it was opened for, holding what it will load.
StandInScreen {
    // The category group's name, the period in days and the category's spending in it.
    property string group
    property int periodDays
    property real total

    objectName: "category-transactions"
    title: group
}
