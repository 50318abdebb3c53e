// Loads one view of the Pelfin module offscreen, the way a person would meet it: in a window of
// its own, with the properties and fake models the test hands it. Items are found by objectName
// (the accessibility identifier), and clicks and typing go through the window as real input.
// Whatever QML prints while the harness stands fails the test (QmlWarningGate), and a screen
// reader stays attached throughout (AttachedScreenReader).
#pragma once

#include "TestSupport/QmlWarningGate.h"
#include "Views/AttachedScreenReader.h"

#include <QImage>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QQuickItem;

namespace TestSupport {

class ViewHarness
{
public:
    // What the application sets up before its first engine (ViewEngine::prepareApplication),
    // once in the process; every harness does it, and so must a test that makes its own engine.
    static void prepareApplication();

    ViewHarness();
    ~ViewHarness();
    ViewHarness(const ViewHarness &) = delete;
    ViewHarness &operator=(const ViewHarness &) = delete;

    QQmlEngine &engine() { return m_engine; }
    QQuickWindow &window() { return *m_window; }
    // What the attached reader says as the test goes (focus moves, dialogs shown).
    AttachedScreenReader &screenReader() { return m_screenReader; }

    // Creates `typeName` of the Pelfin module with `properties` in a shown window of `size`.
    // Fails the test (and gives null) when the view does not load.
    QQuickItem *load(const QString &typeName, const QVariantMap &properties = {},
                     QSize size = {480, 320});
    // Creates a view from QML source that imports what it needs, for views that need a parent
    // of their own (a layout, a list) to be tried.
    QQuickItem *loadSource(const QByteArray &source, const QVariantMap &properties = {},
                           QSize size = {480, 320});
    // Creates the view of the QML file at `url`, whose texts are then looked up under the file's
    // own name, as a catalogue made from that file expects.
    QQuickItem *loadUrl(const QUrl &url, const QVariantMap &properties = {},
                        QSize size = {480, 320});
    // Unloads the current view, so that it goes before the fakes and shared objects it was
    // bound to.
    void clear();

    // The item whose objectName is `name` anywhere in the window, the overlay of open popups
    // (menus, lists, calendars) included: one that shows before one that does not; null when
    // none.
    QQuickItem *find(const QString &name) const;
    // The same among `root` and the items inside it.
    static QQuickItem *findIn(QQuickItem *root, const QString &name);
    // find(), once the popup or view showing the item has laid it out visibly and built all it
    // holds (isWhole()); null when it never shows so.
    QQuickItem *waitFor(const QString &name);
    // Whether `root` and every item inside it stand built: no loader among them still waits for
    // the item it builds in the background. A screen may make such a loader only as an answer
    // comes or a pane is laid out, after what the test looked for showed.
    static bool isWhole(const QQuickItem *root);
    // The properties the window's sheet presented last was made with, read without running the
    // event loop: what a press that presents a sheet gave it in its own handler. Empty while no
    // sheet stands or waits.
    QVariantMap presentedSheetProperties() const;
    // How many sheets stand or wait in the window's sheet host, read as presentedSheetProperties().
    int presentedSheetCount() const;
    // Whether the item `name` exists and is visible.
    bool isShown(const QString &name) const;
    // Whether the keyboard rests on `item` or on the control it wraps.
    bool holdsKeyboard(const QQuickItem *item) const;
    // The `text` of the item `name`; an empty string when it has none.
    QString text(const QString &name) const;
    // The accessible name of the item `name`.
    QString accessibleName(const QString &name) const;
    // What a screen reader hears for the item `name`: its accessible name when the window's
    // accessibility tree holds it and it shows, none when the tree leaves it out (hidden, ignored,
    // or never made accessible) or no item has that name. A card or row that a click opens is
    // heard by the TapArea over it, the control Tab reaches.
    std::optional<QString> heardName(const QString &name) const;
    std::optional<QString> heardName(QQuickItem *item) const;
    // Fails the running test unless a screen reader hears `item` whole as the regular expression
    // `pattern` says.
    void expectHeard(QQuickItem *item, const char *pattern) const;
    // A figure a screen reader must hear: the item's objectName and the pattern of its name.
    struct HeardFigure
    {
        const char *objectName;
        const char *pattern;
    };
    // expectHeard() of each figure, each failure traced to its item.
    void expectHeard(std::initializer_list<HeardFigure> figures) const;
    // Fails the running test when a screen reader can read any character of `secret` from
    // `item`: in its value, in what its text interface gives (the whole text, the character,
    // word, sentence and line at, before and after each offset, its selections), or in what the
    // edits made since the reader was attached or last told to forget carried to it.
    void expectNoneReadable(QQuickItem *item, const QString &secret) const;
    // expectNoneReadable() of the input the field `name` types into, right after the typing: the
    // one inside it that has the keyboard.
    void expectNoneReadable(const QString &name, const QString &secret) const;
    // Every name a screen reader hears twice, each as "<objectName or role>: "<name>" within
    // "<the label around it>"": an element that shows inside another whose label already says
    // it, whole or as one of its comma-separated parts. Empty when each is heard once.
    QStringList heardTwice() const;
    // The controls a screen reader reaches without a name, each by its objectName or, lacking
    // one, its role: buttons, check boxes, switches, fields, progress bars, dialogs, alerts,
    // whatever takes the focus, and the like; and each item Tab stops at that the accessibility
    // tree leaves out ("<nearest objectName> (not in the tree)").
    QStringList unnamedControls() const;
    // The objectNames of the controls whose focus ring shows, in item order: each ring counts
    // for the nearest item with an objectName around it.
    QStringList ringedControls() const;
    // The endless animations that run, each named by the nearest objectName around it. An idle
    // window draws nothing, so on a screen that has what it waited for this is empty.
    QStringList endlessAnimations() const;
    // The texts of every text item that shows, in item order: what a person reads on the screen.
    QStringList shownTexts() const;
    // Every shown text a person could not read whole, each as "<nearest objectName>: "<text>"
    // <what is wrong>": drawn wider than its own box or past the edge of a surface that clips it
    // (scrolling views only along the way they do not scroll, the window's edges sideways),
    // wrapped to a character or two a line, cut short where it holds a figure or leaves fewer
    // than a few characters, drawn over another text on the same surface, or lying under an
    // opaque item painted after it, of any surface but a sheet over its layer (a header over a
    // row, a card over a card, a bar over a field). Empty when every text reads.
    QStringList unreadableTexts() const;
    // Every control a person could not reach, each as "<nearest objectName> <what is wrong>":
    // pushed out of its window or past the edge of a surface that clips it (along the ways it
    // does not scroll), under another control over its middle, or under a surface drawn over
    // the whole of it. A control scrolled out
    // of sight, or on a layer a sheet covers, is no fault. Empty when every control is reached.
    QStringList unreachableControls() const;

    // Scrolls each scrolling view around `item`, down and sideways as far as its content goes,
    // so that the item stands at its top left, as a person scrolls to what they mean to click.
    void scrollTo(QQuickItem *item);
    // Whether `item` shows whole inside each scrolling view around it, as a person looking at the
    // view finds it without scrolling; an item its layout has not given a size yet does not.
    static bool isInSight(const QQuickItem *item);
    // isInSight(), once the window has laid out and drawn what the view was given; false when the
    // item never comes into sight.
    bool waitForSight(const QQuickItem *item);
    // A click at the centre of the item `name` (or `item`). Fails the test when it is not
    // visible.
    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton);
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton);
    // A double click at the centre of `item`: a second click within the double-click interval
    // of the first, at the same place. `betweenClicks` runs in the gap, as the application runs
    // on in the tenth of a second a person leaves between the two.
    void doubleClick(QQuickItem *item, const std::function<void()> &betweenClicks = {});
    // Gives the item `name` the keyboard focus and types `text` into the window.
    void type(const QString &name, const QString &text);
    // Presses Return in the window, at whatever has the keyboard focus.
    void pressReturn();
    // Makes the window the one with the keyboard, as a person's click on it would; fails the
    // test when it never becomes so.
    void activate();
    // Presses `key` in the window, at whatever has the keyboard focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Takes QML messages holding `fragment` as the test's own doing, and fails the test unless
    // one comes (QmlWarningGate::expect).
    void expectQmlWarning(const QString &fragment) { m_qmlWarnings.expect(fragment); }

    // Processes posted events and lets the window render a frame.
    void settle();
    // Builds one piece of what the views build in the background, as the application's window
    // does between two frames, so that answers and events come while a screen is half made;
    // false once nothing is left to build. Every look at the items (find(), waitFor() and the
    // like) builds the rest at once.
    bool buildPiece();

    // The window as drawn now; with PELFIN_SCREENSHOTS naming a directory, also written there
    // as <name>.png for a person to look at.
    QImage screenshot(const QString &name);
    // The same of another window, one the application's code made rather than the harness.
    static QImage screenshot(QQuickWindow &window, const QString &name);

private:
    QQuickItem *show(QQmlComponent &component, const QVariantMap &properties, QSize size);
    // The sheet host's stack; invalid without a host.
    QQmlListReference presentedSheets() const;

    // Builds what the views build in the background (asynchronous loaders, sheets) a piece at a
    // time, as the application's windows do, each time the test looks; says whether anything
    // was being built.
    bool finishBuilding() const;

    // First made and last gone, so that it hears the engine's and the window's last words too.
    QmlWarningGate m_qmlWarnings;
    // Attached before the view is made and detached after it is gone, so that it hears both.
    AttachedScreenReader m_screenReader;
    QQmlEngine m_engine;
    mutable QQmlIncubationController m_incubation;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace TestSupport
