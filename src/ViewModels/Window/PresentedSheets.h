// How many sheets cover one window, and the request to close the top-most of them. Menu
// commands read the depth to know whether a sheet is open and which layer is on top; the Close
// command raises closeRequests, and only the top-most sheet answers it. Main thread only.
#pragma once

#include <QObject>

class PresentedSheets : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(int closeRequests READ closeRequests NOTIFY closeRequestsChanged)

public:
    explicit PresentedSheets(QObject *parent = nullptr);

    // The main window's instance, and the one every other window shares; made on first use
    // and kept for the whole run.
    static PresentedSheets *main();
    static PresentedSheets *secondary();

    int depth() const { return m_depth; }
    int closeRequests() const { return m_closeRequests; }

    Q_INVOKABLE void sheetDidAppear();
    // Never below 0: a sheet that disappears twice does not uncover a sheet that is still up.
    Q_INVOKABLE void sheetDidDisappear();
    // Asks the top-most sheet to close; observers react to the change of the counter.
    Q_INVOKABLE void requestClose();

Q_SIGNALS:
    void depthChanged();
    void closeRequestsChanged();

private:
    int m_depth = 0;
    int m_closeRequests = 0;
};
