import QtQuick
import QtQuick.Controls

// The bar of a view that scrolls: it stands beside the content while the content is longer than
// the view, so that the user sees there is more, and not at all while everything fits.
ScrollBar {
    policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
