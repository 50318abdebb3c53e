import QtQuick
import QtQuick.Shapes
import Pelfin

// The splash emblem without its leaves: a tree on a quiet mound, its branches reaching to where
// the leaves will pop out, drawn to the size it is given.
Shape {
    id: emblem

    // One stroke per leaf, from the trunk out to the leaf's centre, as an SVG path in this
    // item's coordinates. Lower leaves branch off lower on the trunk.
    function branchesPath(w: real, h: real): string {
        let path = ""
        for (const leaf of SplashScene.leaves) {
            const startY = Math.min(0.8, leaf.cy + 0.16 + 0.3 * Math.abs(leaf.cx - 0.5))
            const bendX = 0.5 + (leaf.cx - 0.5) * 0.35
            const bendY = leaf.cy + 0.08
            path += "M " + 0.5 * w + " " + startY * h + " Q " + bendX * w + " " + bendY * h + " "
                    + leaf.cx * w + " " + leaf.cy * h + " "
        }
        return path
    }

    antialiasing: true

    // The mound the tree stands on.
    ShapePath {
        strokeWidth: -1
        fillColor: Theme.palette.fieldBorder
        startX: emblem.width * 0.18
        startY: emblem.height

        PathQuad {
            controlX: emblem.width * 0.5
            controlY: emblem.height * 0.86
            x: emblem.width * 0.82
            y: emblem.height
        }
        PathLine {
            x: emblem.width * 0.18
            y: emblem.height
        }
    }
    // The trunk, tapering from the mound to the crown.
    ShapePath {
        strokeWidth: -1
        fillColor: Theme.palette.brand
        startX: emblem.width * 0.44
        startY: emblem.height * 0.955

        PathCubic {
            control1X: emblem.width * 0.48
            control1Y: emblem.height * 0.75
            control2X: emblem.width * 0.488
            control2Y: emblem.height * 0.45
            x: emblem.width * 0.49
            y: emblem.height * 0.2
        }
        PathLine {
            x: emblem.width * 0.51
            y: emblem.height * 0.2
        }
        PathCubic {
            control1X: emblem.width * 0.512
            control1Y: emblem.height * 0.45
            control2X: emblem.width * 0.52
            control2Y: emblem.height * 0.75
            x: emblem.width * 0.56
            y: emblem.height * 0.955
        }
    }
    ShapePath {
        strokeColor: Theme.palette.brand
        strokeWidth: Math.max(2, emblem.width * 0.016)
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin

        PathSvg {
            path: emblem.branchesPath(emblem.width, emblem.height)
        }
    }
}
