// What the keyboard has focused, for the application's every window. A control that Tab,
// Backtab or a shortcut focuses is `item` until the focus moves on, and so is the row of a list
// that an arrow key moves the keyboard to from it; each is scrolled into view:
// inside a scrolling view (a screen's Flickable, a row of chips, a list) it is brought within the
// view's edges with room for its focus ring, and so on out through every scrolling view around
// it; a view already showing it does not move. A click focuses what is already in view, so it
// scrolls nothing, and leaves `item` empty: the ring is the keyboard's.
//
// Buttons take the keyboard from Tab only, as a desktop's buttons do: a press on any of Qt Quick's
// buttons (push, tool, tab, check and radio buttons, switches) leaves the focus where it was, so a
// field keeps its typing and a button a click takes away (a sheet's Save, Delete or "Not now") is
// never announced as it goes. A list's or a menu's row still takes the keyboard from a click, for
// its arrows, as text fields and pickers do. What a click opens (a sheet, a menu) still knows where
// it came from: the control clicked last is its `opener` (a button, or a card or figure that Tab
// stops at and a tap opens), until the pointer or the keyboard moves on to another control.
//
// An item taken out of the scene while it has the keyboard (an overlay its loader lets go, a
// sheet destroyed) leaves it on the focus scope it stood in until something takes it on
// (returnFrom, a sheet that comes): that scope is never announced, so a screen reader hears the
// item, then where the keyboard lands, and no screen in between.
//
// A view that keeps the keyboard itself (a table whose arrows move the selection) is heard, as
// it takes the keyboard, as the row it marks selected (Accessible.selected), not as the view.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class QQuickWindow;

class KeyboardFocus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
    Q_PROPERTY(Qt::FocusReason reason READ reason NOTIFY itemChanged)

public:
    // Room left between the control and the view's edge: the focus ring reaches 4 beyond the
    // control, and a little more shows that the control is not cut.
    static constexpr qreal margin = 12;

    // Listens to every window of the application from now on: one per process, made once the
    // application object exists.
    KeyboardFocus();

    // The one of the process, installed by its composition before any window shows: asking
    // before one was installed stops the program.
    static std::shared_ptr<KeyboardFocus> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<KeyboardFocus> focus);

    // The item the keyboard brought the focus to, while it keeps it; null otherwise.
    QQuickItem *item() const { return m_item; }
    // How the keyboard brought the focus to `item` (Tab, Backtab or a shortcut), for items that
    // do not keep it themselves as the style's controls do; OtherFocusReason without an item.
    Qt::FocusReason reason() const { return m_item ? m_reason : Qt::OtherFocusReason; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Scrolls each scrolling view around `item`, the innermost first, as little as shows it; a
    // view's first keyboard stop shows the view from its start, and its last to its end, where
    // that still shows the stop. A view that says it follows its page (a `followsItsPage`
    // property that is true) is left to the page.
    static void bringIntoView(QQuickItem *item);

    // Whether `item` stands in a pop-up (a menu, a list, a calendar) over its window, which has
    // the keyboard only until it closes.
    static bool isInPopup(const QQuickItem *item);

    // Tells an attached screen reader that the focus now stands on `item`; nothing when no reader
    // is attached or `item` is not in the accessibility tree.
    static void announceFocusOn(QQuickItem *item);

    // Gives the keyboard back to `item`, which had it before a pop-up or a busy spell, with its
    // ring when `withRing`. An item that has the focus already but lacks the ring it had (a
    // window gave it back without saying why) is given it again, so that the ring shows.
    Q_INVOKABLE static void handBack(QQuickItem *item, bool withRing);

    // The control that a sheet or pop-up opening now over the window of `within` comes from: the
    // button just clicked in that window, else whatever has the focus there, which may be a
    // place rather than a control (a screen holding the keyboard for its controls); null when
    // nothing has.
    Q_INVOKABLE QQuickItem *opener(QQuickItem *within) const;

    // Gives the keyboard back to `opener`, ring and all when `withRing`, as `leaving` (a sheet, an
    // overlay) goes, while the opener still shows and is a control Tab reaches. Otherwise it goes,
    // once `leaving` has gone and unless something has taken it by then, to a control the user
    // can act on: the first Tab reaches in the place the opener is (the screen the application
    // showed a sheet over) or holds the keyboard for (a loader, for the screen it has made since),
    // or, without one, where `leaving` stood; else in the nearest focus
    // scope around that holds one (the loader of the screen shown, a sheet, the window), passing
    // over what only frames the place (the toolbar over a screen), where a list's row stands for
    // the row the list marks selected (the sidebar's entry of the screen shown). It is never left
    // with nothing, nor on a place.
    Q_INVOKABLE static void returnFrom(QQuickItem *leaving, QQuickItem *opener, bool withRing);

    // Makes `place` what each focus scope around it gives the keyboard to, up to the one that has
    // the keyboard now, which keeps it (a sheet over the window): a screen made under a sheet is
    // then where returnFrom hands the keyboard as the sheet goes back to the place it came from.
    Q_INVOKABLE static void holdFor(QQuickItem *place);

Q_SIGNALS:
    void itemChanged();

private:
    void setItem(QQuickItem *item, Qt::FocusReason reason = Qt::OtherFocusReason);
    // Keeps a press on a button from moving the keyboard and notes the button clicked.
    void notePointer(QQuickItem *item, QEvent::Type type);
    static void giveToNearestControlIfLost(QQuickWindow *window, QQuickItem *place,
                                           QQuickItem *leftTo);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_clicked;
    // What lost the keyboard last, until the next item gets it.
    QPointer<QQuickItem> m_left;
    // The control an arrow key was pressed on, while that key moves the keyboard from it.
    QPointer<QQuickItem> m_movedAlongFrom;
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
};
