import QtQuick
import QtQuick.Shapes

// A shape that the clips around it hold, whichever renderer draws the window. The software
// renderer hands a shape standing wholly outside the clip of the list it scrolls in no clip at
// all: it draws it where it stands, over the window's menu bar and toolbar, which nothing draws
// again until the window is drawn afresh (uncovered, activated). Through a layer there the
// shape is an image, which that renderer leaves out like any item its clips hide.
Shape {
    layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
}
