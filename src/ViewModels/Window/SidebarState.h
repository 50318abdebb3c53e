// The main window's settled content width, the user's choice to show or hide the sidebar, and
// where the sidebar and the inspector stand. Below 820 points beside the inspector (the whole
// width while it is closed) the sidebar collapses by itself; the column layouts of the screens
// count the width left beside what stands beside them. No pane squeezes the detail below
// minimumDetailWidth: a sidebar the user shows in a narrow window, and an inspector with too
// little room beside the detail, stand over the detail's edge instead of beside it. Widths after
// the first wait for a tenth of a second of quiet before they apply, so that a window being
// dragged switches its layouts once, not at every step. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class SidebarState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double windowWidth READ windowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(bool isMeasured READ isMeasured NOTIFY isMeasuredChanged)
    Q_PROPERTY(bool isCollapsed READ isCollapsed WRITE setCollapsed NOTIFY isCollapsedChanged)
    // The window shows the inspector's column; the window tells.
    Q_PROPERTY(bool isInspectorOpen READ isInspectorOpen WRITE setInspectorOpen NOTIFY
                       isInspectorOpenChanged)
    // Whether the shown sidebar and the open inspector stand over the detail rather than beside it.
    Q_PROPERTY(bool sidebarCoversDetail READ sidebarCoversDetail NOTIFY panesChanged)
    Q_PROPERTY(bool inspectorCoversDetail READ inspectorCoversDetail NOTIFY panesChanged)
    // Each shown and standing beside the detail, taking its width from the detail's room.
    Q_PROPERTY(bool sidebarBesideDetail READ sidebarBesideDetail NOTIFY panesChanged)
    Q_PROPERTY(bool inspectorBesideDetail READ inspectorBesideDetail NOTIFY panesChanged)

public:
    static constexpr double narrowWindowWidth = 820;
    // What the sidebar and the inspector take beside the detail.
    static constexpr double sidebarWidth = 210;
    static constexpr double inspectorWidth = 360;
    // The detail never gets less room than the narrow-window breakpoint leaves beside the
    // sidebar.
    static constexpr double minimumDetailWidth = narrowWindowWidth - sidebarWidth;
    static constexpr std::chrono::milliseconds settleDelay {100};

    explicit SidebarState(QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<SidebarState> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<SidebarState> state);

    // 1200 until a window is measured, so that the sidebar shows.
    double windowWidth() const { return m_windowWidth; }
    // A width has been applied for the window widths now come from.
    bool isMeasured() const { return m_isMeasured; }
    // The user's explicit state: true hidden, false shown, none follows the width.
    std::optional<bool> choice() const { return m_choice; }
    void setChoice(std::optional<bool> choice);
    bool isCollapsed() const;
    bool isInspectorOpen() const { return m_isInspectorOpen; }
    // Opening the inspector takes the sidebar's room first, unless the user chose to show it;
    // closing it gives the room back.
    void setInspectorOpen(bool open);
    bool sidebarCoversDetail() const;
    bool inspectorCoversDetail() const;
    bool sidebarBesideDetail() const { return !isCollapsed() && !sidebarCoversDetail(); }
    bool inspectorBesideDetail() const { return m_isInspectorOpen && !inspectorCoversDetail(); }

    // The window the widths now come from. Another window starts over: its first width applies
    // at once, and until then the layouts count as unmeasured.
    void attach(QObject *window);
    // A measured content width. The first since attaching applies at once, whenever it comes;
    // later ones apply after settleDelay without a newer width.
    void noteWidth(double width);
    // Stores a settled width; crossing the narrow-window breakpoint (beside an open inspector)
    // returns the sidebar to following the width.
    void apply(double width);
    // Requests hidden (true) or shown (false); a request the width already satisfies records no
    // choice, so that the sidebar keeps following the width.
    Q_INVOKABLE void setCollapsed(bool collapsed);
    // What the sidebar toggle and its menu command do.
    Q_INVOKABLE void toggle();
    // Their label, in the application's language: what toggling would do now.
    QString toggleTitle() const;

Q_SIGNALS:
    void windowWidthChanged();
    void isMeasuredChanged();
    void choiceChanged();
    void isCollapsedChanged();
    void isInspectorOpenChanged();
    // A pane came, went, or moved between beside and over the detail.
    void panesChanged();

private:
    void settle();
    void setMeasured(bool measured);
    // The room the sidebar follows: the window's width less an open inspector.
    double roomForSidebar() const;
    // Runs a change and tells observers of isCollapsed and of the panes when they moved.
    template<typename Change> void changingCollapse(Change change);

    double m_windowWidth = 1200;
    bool m_isMeasured = false;
    bool m_isInspectorOpen = false;
    std::optional<bool> m_choice;
    QPointer<QObject> m_measuredWindow;
    bool m_hasFirstWidth = false;
    std::optional<double> m_pendingWidth;
    QTimer m_settleTimer;
};
