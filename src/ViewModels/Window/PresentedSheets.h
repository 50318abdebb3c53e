// How many sheets cover one window, the request to close the top-most of them, and the sheets
// that wait for their turn. Menu commands read the depth to know whether a sheet is open and
// which layer is on top; the Close command raises closeRequests, and only the top-most sheet
// answers it.
//
// A window shows one sheet at a time over each layer, each in its turn. A sheet asked for by a
// presenter that a sheet covers (a prompt the home screen raises while another sheet is up)
// waits until the sheets over its presenter have gone, and sheets waiting over the same layer
// come in the order they were asked for. A sheet asked for from the top layer (one the user opens
// from the sheet on top) comes at once, over it. A sheet that goes to make way for the next one
// its screen presents hands over: until that one comes, what the sheet stood over stays covered
// and no waiting sheet takes the turn, so that nothing beneath (a celebration, a prompt) comes
// between the two. A sign-out ends every sheet of every window, shown or waiting. Main thread
// only.
#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PresentedSheets : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(int closeRequests READ closeRequests NOTIFY closeRequestsChanged)

public:
    explicit PresentedSheets(QObject *parent = nullptr);

    // The main window's instance, and the one every other window shares, as the composition
    // installed them; asking before it did stops the program. The windows hold them for the whole
    // run: one is replaced only where no window stands, as between two tests.
    static PresentedSheets *main();
    static PresentedSheets *secondary();
    // None uninstalls.
    static void setMain(std::shared_ptr<PresentedSheets> sheets);
    static void setSecondary(std::shared_ptr<PresentedSheets> sheets);
    // The sign-out walk's member: ends every sheet of both, as endAll() does.
    static void clearForSignOut();

    int depth() const { return m_depth; }
    int closeRequests() const { return m_closeRequests; }

    Q_INVOKABLE void sheetDidAppear();
    // Never below 0: a sheet that disappears twice does not uncover a sheet that is still up.
    Q_INVOKABLE void sheetDidDisappear();
    // Asks the top-most sheet to close; observers react to the change of the counter.
    Q_INVOKABLE void requestClose();
    // Ends every sheet: none waiting gets its turn, and the window's host takes away those it
    // shows, without telling whoever presented them, as the screens that did go with the session.
    void endAll();

    // Asks for the turn of `sheet`, presented from a place that `presenterDepth` sheets enclose:
    // `show` runs at once when no sheet stands over that place and none waits there before it,
    // else once the sheet's turn comes, from the event loop after the sheet before it has gone.
    // `show` makes the sheet appear. A sheet that goes, or is withdrawn, first never shows. A
    // sheet asked for there during a hand-over comes at once, before those waiting.
    void awaitTurn(QObject *sheet, int presenterDepth, std::function<void()> show);
    // The sheet no longer waits; nothing for a sheet that does not.
    void withdraw(QObject *sheet);
    bool isWaiting(const QObject *sheet) const;
    // Whether a sheet stands over what `sheetDepth` sheets enclose, waits to, or is being handed
    // over to.
    bool covers(int sheetDepth) const;

    // A sheet presented from a place that `presenterDepth` sheets enclose has gone handing over;
    // the hand-over lasts until endHandOver(), once the sheet replacing it is presented or none
    // came.
    Q_INVOKABLE void beginHandOver(int presenterDepth);
    Q_INVOKABLE void endHandOver();

Q_SIGNALS:
    void depthChanged();
    void closeRequestsChanged();
    // What covers() says may have changed: a sheet came, went, or began or stopped waiting.
    void coverChanged();
    // Every sheet the window shows is to go now (endAll()).
    void endAllRequested();

private:
    struct Waiting
    {
        // Only told apart, never used: the sheet leaves the queue as it is destroyed.
        const QObject *sheet = nullptr;
        int presenterDepth = 0;
        std::function<void()> show;
    };

    // Shows the first sheet waiting over the layer now on top, if any.
    void giveTurn();
    void scheduleTurn();

    int m_depth = 0;
    int m_closeRequests = 0;
    QList<Waiting> m_waiting;
    bool m_turnScheduled = false;
    // The presenter depth of the sheet handing over, while it does.
    std::optional<int> m_handOverDepth;
};
