// The main window's content as the application lays it out: the tab view in its layer under the
// window's sheets, with the host that shows them.
#pragma once

namespace TestSupport {

constexpr auto mainWindowSource = R"(
    import QtQuick
    import Pelfin
    Item {
        anchors.fill: parent
        property PresentedSheets sheets
        WindowLayout.presentedSheets: sheets
        WindowLayer {
            anchors.fill: parent
            MainTabView {
                anchors.fill: parent
                sheetHost: host
            }
        }
        SheetHost { id: host }
    })";

} // namespace TestSupport
