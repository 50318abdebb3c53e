// What the content of a sheet declares to the sheet around it, from anywhere inside it:
//
//     Sheet.cancelTitle: SheetClose.Done      // the close button reads "Done"
//     Sheet.closesItself: true                // no close bar; close requests leave it open
//     Sheet.closesSheet: true                 // on a control of such a sheet: the way out of it
//     Sheet.isDefault: true                   // on a control: what Return presses in the sheet
//     Sheet.fittedHeight: implicitHeight      // the height the content needs
//     Sheet.addedHeight: bar.height           // stands beside what is inside: adds to its height
//     Sheet.takesEscape: true                 // goes back on Escape; the sheet's Escape waits
//     Sheet.title: text                       // on the heading: what a screen reader calls the
//                                             // sheet while this item shows
//     Sheet.description: text                 // what a screen reader hears of the sheet after
//                                             // its title while this item shows
//
// The chrome of the sheet gathers the declarations of its whole content whenever one changes.
#pragma once

#include "ViewModels/Window/SheetClose.h"

#include <QObject>
#include <QtQml/qqml.h>

#include <functional>
#include <optional>

class QQuickItem;

// Lets QML name the titles of the close button (SheetClose.Cancel, SheetClose.Done).
// The enumerations come as an extension of a namespace of our own: the QML tools read a foreign
// class as a value type, whose enumerations they do not find by the type's name.
namespace SheetCloseForeign {
Q_NAMESPACE
QML_NAMESPACE_EXTENDED(SheetClose)
QML_NAMED_ELEMENT(SheetClose)
} // namespace SheetCloseForeign

class SheetDeclarations : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Sheet)
    QML_UNCREATABLE("Sheet is declared as an attached property.")
    QML_ATTACHED(SheetDeclarations)
    Q_PROPERTY(bool closesItself READ closesItself WRITE setClosesItself NOTIFY declarationChanged)
    Q_PROPERTY(SheetClose::Title cancelTitle READ cancelTitle WRITE setCancelTitle NOTIFY
                       declarationChanged)
    // A cancel button that is not shown leaves the bar as it is.
    Q_PROPERTY(bool cancelShown READ cancelShown WRITE setCancelShown NOTIFY declarationChanged)
    // Negative when none is declared.
    Q_PROPERTY(
            double fittedHeight READ fittedHeight WRITE setFittedHeight NOTIFY declarationChanged)
    // Added to the height declared inside, when something inside declares one.
    Q_PROPERTY(double addedHeight READ addedHeight WRITE setAddedHeight NOTIFY declarationChanged)
    // Escape means something here (a screen's way back, one screen within the sheet or, at its
    // root, out of it), so the sheet does not close on Escape by itself meanwhile.
    Q_PROPERTY(bool takesEscape READ takesEscape WRITE setTakesEscape NOTIFY declarationChanged)
    // This control is how a user leaves a sheet that closes itself (its Continue, Done, Cancel),
    // so that whoever drives the application finds the sheet's own way out.
    Q_PROPERTY(bool closesSheet READ closesSheet WRITE setClosesSheet NOTIFY declarationChanged)
    // This control is the sheet's default (its Save, Join, Continue): Return presses it from
    // anywhere in the sheet that does not take Return for itself (a multi-line field, a button
    // of the style pressing itself, a pop-up).
    Q_PROPERTY(bool isDefault READ isDefault WRITE setIsDefault NOTIFY declarationChanged)
    // The sheet's title, as its heading shows it: the name a screen reader hears the sheet by
    // while the declaring item shows (a screen pushed inside a sheet names it in its turn).
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY declarationChanged)
    // What the sheet shows in lines of its own, as one text (a celebration's level and bonus):
    // the dialog's description while the declaring item shows, which a reader speaks after the
    // title where the item says that much for its texts (speaksForContent).
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY declarationChanged)

public:
    explicit SheetDeclarations(QObject *attachee);
    ~SheetDeclarations() override;

    static SheetDeclarations *qmlAttachedProperties(QObject *attachee);

    // Calls `onChange` on every change of any declaration, while `context` lives, so that the
    // sheets gather theirs again.
    static void observeChanges(QObject *context, const std::function<void()> &onChange);

    // The declarations of `content` and everything inside it, folded in view order.
    static SheetClose gatherClose(const QQuickItem *content);
    static std::optional<double> gatherFittedHeight(const QQuickItem *content);
    // Whether anything in `content` takes Escape now.
    static bool gatherTakesEscape(const QQuickItem *content);
    // The first control in `content`, in view order, that is shown and declares that it closes the
    // sheet; none when no such control is shown.
    static QQuickItem *gatherWayOut(QQuickItem *content);
    // The first control in `content`, in view order, that is shown and declares itself the
    // default; none when no such control is shown.
    static QQuickItem *gatherDefault(QQuickItem *content);
    // The title the first item in `content`, in view order, that shows declares (before the
    // content shows, the first declared), its line breaks and runs of spaces read as one space;
    // empty when none does.
    static QString gatherTitle(const QQuickItem *content);
    // The description declared as the title is, found as gatherTitle finds the title.
    static QString gatherDescription(const QQuickItem *content);

    bool closesItself() const { return m_closesItself; }
    void setClosesItself(bool closesItself);
    SheetClose::Title cancelTitle() const
    {
        return m_cancelTitle.value_or(SheetClose::Title::Close);
    }
    void setCancelTitle(SheetClose::Title title);
    bool cancelShown() const { return m_cancelShown; }
    void setCancelShown(bool shown);
    double fittedHeight() const { return m_fittedHeight.value_or(-1); }
    void setFittedHeight(double height);
    double addedHeight() const { return m_addedHeight; }
    void setAddedHeight(double height);
    bool takesEscape() const { return m_takesEscape; }
    void setTakesEscape(bool takes);
    bool closesSheet() const { return m_closesSheet; }
    void setClosesSheet(bool closes);
    bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool isDefault);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString description() const { return m_description; }
    void setDescription(const QString &description);

Q_SIGNALS:
    void declarationChanged();

private:
    // A title or a description counts only while its item shows: showing or hiding it changes
    // what the sheet is heard by.
    void followVisibility();
    static QQuickItem *firstShownDeclaring(QQuickItem *content,
                                           bool (SheetDeclarations::*declares)() const);

    bool m_closesItself = false;
    std::optional<SheetClose::Title> m_cancelTitle;
    bool m_cancelShown = true;
    std::optional<double> m_fittedHeight;
    double m_addedHeight = 0;
    bool m_takesEscape = false;
    bool m_closesSheet = false;
    bool m_isDefault = false;
    QString m_title;
    QString m_description;
};
