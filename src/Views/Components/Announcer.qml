import QtQuick

// Tells a screen reader, once, a result that a sighted user sees in a banner or a line: each new
// `text` is said as it comes, in its own words (so in the chosen language), and an empty one says
// nothing. Qt 6.4 has no call that speaks a sentence, and the readers of the desktop speak a
// notification as it shows: the text is a notification shown for a moment for each result. It
// draws nothing and takes no room and no input.
Item {
    id: announcer

    // The result as it shows.
    property string text

    // The sentence the notification holds.
    property string sentence

    // Says `words` as the result now standing, even when the last one had the same.
    function say(words: string) {
        if (announcer.text === words)
            settled.restart()
        else
            announcer.text = words
    }

    // Shows the notification anew with the text, once what shows it has settled: the banner it
    // tells of has followed its own message, and a screen being built has all its bindings, so
    // that a reader is told of it showing only with its words in it.
    function announce() {
        announcer.visible = false
        announcer.sentence = announcer.text
        announcer.visible = announcer.sentence.length > 0
        if (announcer.sentence.length > 0)
            told.restart()
    }

    // Hidden from the start, and only then shown by announce(): a screen built in the background
    // is placed in the window before its bindings hold.
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: sentence
    // The words that stood go at once: the banner may show again before the new ones are in.
    onTextChanged: {
        announcer.visible = false
        settled.restart()
    }
    Component.onCompleted: settled.restart()

    // The next turn of the event loop, once, however often the text changed before it.
    Timer {
        id: settled

        interval: 0
        onTriggered: announcer.announce()
    }
    // The notification goes once shown: a reader has been told and reads its words when it
    // comes to them, and one left showing would be told again each time what holds it shows
    // again (a screen uncovered by a sheet).
    Timer {
        id: told

        interval: 0
        onTriggered: announcer.visible = false
    }
}
