import QtQuick
import Pelfin

// The budget setup that ends the onboarding, as the root view shows it: saving or skipping marks
// the step done, and the root moves on by itself.
FormScreen {
    BudgetSetupView {
        anchors.fill: parent
    }
}
