// What a screen reader may read of a text input. An input that hides its characters as it shows
// them (a password, a PIN) hides them from a reader too: its value, every piece of text a reader
// asks for and the text each edit hands to the desktop's bridge come as the mask the input draws,
// one mask character for each typed one, while its name, role, password state, focus and editing
// stay Qt Quick's own. Qt Quick 6.4 gives a hidden input's real characters to any reader on the
// desktop's bus.
#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>

class MaskedInputAccessible : public QAccessibleQuickItem
{
public:
    explicit MaskedInputAccessible(QQuickItem *input);

    // Puts this interface in front of Qt Quick's for every text input a reader has not yet asked
    // about, and masks the edits of hidden inputs whenever a reader is attached. Qt tries the
    // factory installed last first, so this runs once the application (and with it Qt Quick's
    // factory) stands.
    static void install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;

private:
    bool isMasked() const;
    QString maskedText() const;
};
