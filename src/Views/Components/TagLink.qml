import Pelfin

// Shows its tag in the window's inspector, in place of whatever the inspector shows.
InspectorLink {
    // A TransactionTagRef as the models hand it over.
    required property var tag
    // The screen the tag is opened from: "home", "transactions" or "insights".
    required property string surface

    onClicked: TransactionInspector.openTag(tag, surface)
}
