import QtQuick
import Pelfin

// A form's refusal of what was typed or sent, in its error banner. The form may have been scrolled
// anywhere when Save was pressed, so each refusal is brought into view as it comes: Save never
// looks as if it did nothing.
ErrorBanner {
    id: refusal

    onMessageChanged: if (message.length > 0) ScrollReveal.reveal(refusal)
}
