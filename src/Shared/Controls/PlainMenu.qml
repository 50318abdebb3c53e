import QtQuick.Controls

// The style's menu, whose rows made for its actions and submenus show their texts as written.
// Rows declared in it are PlainMenuItems.
Menu {
    delegate: PlainMenuItem {}
}
