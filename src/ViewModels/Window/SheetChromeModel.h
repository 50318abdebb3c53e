// The frame every sheet wears, as state for SheetChrome.qml: what the content asks of the
// close bar, the size the sheet takes in its window, its place in the window's count of sheets
// (once its turn has come: a sheet waits while others cover its presenter), and whether a close
// request is meant for it (only the top-most sheet answers one, and never a sheet that closes
// itself). What the content asks comes from the views, which read it off the content's items
// (DeclaredSheetChrome).
#pragma once

#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SheetClose.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>

#include <optional>

class SheetChromeModel : public QObject
{
    Q_OBJECT
    // Set once, before the sheet is presented.
    Q_PROPERTY(PresentedSheets *sheets READ sheets WRITE setSheets NOTIFY sheetsChanged)
    // The sheet depth of whatever presented the sheet: 0 for a sheet of the window itself.
    Q_PROPERTY(int presenterDepth READ presenterDepth WRITE setPresenterDepth NOTIFY
                       presenterDepthChanged)
    Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY sizeChanged)
    Q_PROPERTY(QSizeF limit READ limit WRITE setLimit NOTIFY sizeChanged)
    Q_PROPERTY(double barHeight READ barHeight WRITE setBarHeight NOTIFY sizeChanged)
    // The margin between the sheet's top edge and its content, which every sheet keeps alike so
    // that titles stand at one height.
    Q_PROPERTY(double topInset READ topInset CONSTANT)
    Q_PROPERTY(bool hasCloseBar READ hasCloseBar NOTIFY closeChanged)
    Q_PROPERTY(QString closeTitle READ closeTitle NOTIFY closeChanged)
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
    // Its turn has come and it has not gone yet: the sheet counts in its window and shows.
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)
    Q_PROPERTY(bool isTopmost READ isTopmost NOTIFY isTopmostChanged)
    // Escape closes the sheet: the top-most one, with a close bar, while nothing inside takes
    // Escape for itself.
    Q_PROPERTY(bool closesOnEscape READ closesOnEscape NOTIFY closesOnEscapeChanged)
    // Escape presses the control the sheet leaves by: the top-most sheet that closes itself,
    // while nothing inside takes Escape for itself. The chrome closes nothing then; the control
    // does, as a click on it would.
    Q_PROPERTY(bool escapePressesWayOut READ escapePressesWayOut NOTIFY closesOnEscapeChanged)

public:
    explicit SheetChromeModel(QObject *parent = nullptr);
    ~SheetChromeModel() override;

    PresentedSheets *sheets() const { return m_sheets; }
    void setSheets(PresentedSheets *sheets);
    int presenterDepth() const { return m_presenterDepth; }
    void setPresenterDepth(int depth);
    double windowHeight() const { return m_windowHeight; }
    void setWindowHeight(double height);
    QSizeF limit() const { return m_limit; }
    void setLimit(QSizeF limit);
    double barHeight() const { return m_barHeight; }
    void setBarHeight(double height);
    static constexpr double topInset() { return 12; }

    bool hasCloseBar() const { return m_close.kind() != SheetClose::Kind::Own; }
    QString closeTitle() const;
    QSizeF size() const;
    bool isShown() const { return m_appeared; }
    bool isTopmost() const;
    bool closesOnEscape() const { return isTopmost() && hasCloseBar() && !m_escapeTakenInside; }
    bool escapePressesWayOut() const
    {
        return isTopmost() && !hasCloseBar() && !m_escapeTakenInside;
    }

    // What the sheet's content declares: the close bar it asks for, and the height it needs
    // (none when it declares none).
    void setDeclarations(const SheetClose &close, std::optional<double> fittedHeight);
    // Something in the content takes Escape now (a screen's way back).
    void setEscapeTakenInside(bool taken);

    // Asks for the sheet's turn in its window; it shows when the turn comes, at once when
    // nothing covers its presenter.
    Q_INVOKABLE void present();
    // The sheet has left the screen, or stopped waiting, ahead of its destruction.
    Q_INVOKABLE void disappear();

Q_SIGNALS:
    void sheetsChanged();
    void presenterDepthChanged();
    void closeChanged();
    void sizeChanged();
    void isTopmostChanged();
    void closesOnEscapeChanged();
    void isShownChanged();
    // A close request the sheet answers: the chrome dismisses it.
    void dismissRequested();

private:
    void appear();
    void answerCloseRequest();

    QPointer<PresentedSheets> m_sheets;
    int m_presenterDepth = 0;
    double m_windowHeight = 0;
    QSizeF m_limit;
    double m_barHeight = 0;
    SheetClose m_close = SheetClose::standard();
    std::optional<double> m_fittedHeight;
    bool m_escapeTakenInside = false;
    bool m_appeared = false;
};
