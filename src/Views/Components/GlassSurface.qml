import QtQuick

// The surface screens ask for under some of their elements: the shape it would take and the
// colour it would fall back to. The desktop draws no glass, so it adds nothing, and the element
// draws and lays out as it would without it. Placed among the element's children.
QtObject {
    property var shape
    property color fallback
}
