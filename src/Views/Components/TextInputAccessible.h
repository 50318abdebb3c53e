// What a screen reader may read of a text input.
//
// A field is heard as its name, then what it holds, then, only while it holds nothing, its hint:
// Qt Quick's field gives its placeholder as its description whatever it holds, and a reader says
// the description after the name, so a filled field would be heard by its prompt ("Limit, 0")
// rather than its value. The description is withheld while the input holds text, and a reader is
// told each time that changes. What it holds is one run of text without attributes: Qt Quick
// 6.4 answers a reader's question for the run around each offset with an empty run, and a
// reader, which speaks a line run by run in each run's language, then says none of it.
//
// An input that hides its characters as it shows them (a password, a PIN) hides them from a
// reader too: its value, every piece of text a reader asks for and the text each edit hands to
// the desktop's bridge come as the mask the input draws, one mask character for each typed one,
// while its name, role, password state, focus and editing stay Qt Quick's own. Qt Quick 6.4
// gives a hidden input's real characters to any reader on the desktop's bus.
#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>

class TextInputAccessible : public QAccessibleQuickItem
{
public:
    explicit TextInputAccessible(QQuickItem *input);

    // Puts this interface in front of Qt Quick's for every text input a reader has not yet asked
    // about, and masks the edits of hidden inputs whenever a reader is attached. Qt tries the
    // factory installed last first, so this runs once the application (and with it Qt Quick's
    // factory) stands.
    static void install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;

private:
    bool isMasked() const;
    // Whether the description is the input's placeholder, which a filled input does not give.
    bool isHint(const QString &description) const;
    QString maskedText() const;
};
