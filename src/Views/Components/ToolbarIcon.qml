import Pelfin

// A symbol on a toolbar button: in the primary text colour while the button can be used and in
// the secondary one while it is disabled. It reads the button's state through its own `enabled`,
// which follows every disabled ancestor.
Symbol {
    size: 15
    color: enabled ? Theme.palette.text : Theme.palette.secondaryText
}
