/*
 * Stores what QML items declare about their sheet in attached objects, and gathers those
 * declarations by recursive walks over an item tree. Every change, and the end of a declaring
 * object, goes out through one relay shared by the whole process, so observers hear of all sheets
 * and must gather again to learn what changed. The walks settle several declarations differently:
 * the closing rules and heights are combined, while controls and texts are taken from the first
 * match.
 */
#include "Views/Window/SheetDeclarations.h"

#include "ViewModels/Window/SheetSizing.h"

#include <QQuickItem>

#include <algorithm>

namespace {

// Stands between the declaring objects and the observers, so that neither needs to know the other.
// Its Q_OBJECT in a source file is why the .moc file is included at the end.
class DeclarationChanges : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void changed();
};

DeclarationChanges *declarationChanges()
{
    // Never deleted, so a declaration destroyed late in the shutdown can still emit through it.
    static DeclarationChanges *const changes = new DeclarationChanges;
    return changes;
}

const SheetDeclarations *declarationsOf(const QQuickItem *item)
{
    // Passing false keeps the lookup from creating an attached object; an item that declares
    // nothing gives null.
    return qobject_cast<const SheetDeclarations *>(
            qmlAttachedPropertiesObject<SheetDeclarations>(item, false));
}

} // namespace

// The item described is the parent: it deletes this object with itself, and followVisibility finds
// it again through parent().
SheetDeclarations::SheetDeclarations(QObject *attachee)
    : QObject(attachee)
{
    connect(this, &SheetDeclarations::declarationChanged, declarationChanges(),
            &DeclarationChanges::changed);
}

SheetDeclarations::~SheetDeclarations()
{
    // Observers are called while this object is being torn down, so they should put off gathering
    // until later, as DeclaredSheetChrome does with its timer.
    Q_EMIT declarationChanges()->changed();
}

SheetDeclarations *SheetDeclarations::qmlAttachedProperties(QObject *attachee)
{
    return new SheetDeclarations(attachee);
}

// The connection ends with context, so an observer that passes itself has nothing to disconnect.
void SheetDeclarations::observeChanges(QObject *context, const std::function<void()> &onChange)
{
    connect(declarationChanges(), &DeclarationChanges::changed, context, onChange);
}

void SheetDeclarations::setClosesItself(bool closesItself)
{
    if (closesItself == m_closesItself)
        return;
    m_closesItself = closesItself;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setCancelTitle(SheetClose::Title title)
{
    // An empty m_cancelTitle equals no title, so the first one declared counts as a change
    // whatever its value.
    if (m_cancelTitle == title)
        return;
    m_cancelTitle = title;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setCancelShown(bool shown)
{
    if (shown == m_cancelShown)
        return;
    m_cancelShown = shown;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setFittedHeight(double height)
{
    // A negative height withdraws the declaration, while 0 is a real height. After 300, setting -1
    // empties the optional and emits; a second -1 emits nothing.
    const std::optional<double> declared = height >= 0 ? std::optional(height) : std::nullopt;
    if (declared == m_fittedHeight)
        return;
    m_fittedHeight = declared;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setAddedHeight(double height)
{
    if (height == m_addedHeight)
        return;
    m_addedHeight = height;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setTakesEscape(bool takes)
{
    if (takes == m_takesEscape)
        return;
    m_takesEscape = takes;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setClosesSheet(bool closes)
{
    if (closes == m_closesSheet)
        return;
    m_closesSheet = closes;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setIsDefault(bool isDefault)
{
    if (isDefault == m_isDefault)
        return;
    m_isDefault = isDefault;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    followVisibility();
    m_title = title;
    Q_EMIT declarationChanged();
}

void SheetDeclarations::setDescription(const QString &description)
{
    if (description == m_description)
        return;
    followVisibility();
    m_description = description;
    Q_EMIT declarationChanged();
}

// Which title or description is gathered depends on what is shown, so an item declaring either
// reports a change of its visibility as a change of declaration. The setters call this for each
// new text; the unique connection, which needs a member function rather than a lambda, keeps the
// signal from multiplying.
void SheetDeclarations::followVisibility()
{
    if (auto *item = qobject_cast<QQuickItem *>(parent()))
        connect(item, &QQuickItem::visibleChanged, this, &SheetDeclarations::declarationChanged,
                Qt::UniqueConnection);
}

// Works from the leaves up: the children's results are combined first and this item's own
// declaration is laid over them. An item that closes itself discards whatever came from below. A
// cancel title counts only while it is shown; otherwise the children's result stands.
SheetClose SheetDeclarations::gatherClose(const QQuickItem *content)
{
    SheetClose inside = SheetClose::standard();
    for (const QQuickItem *child : content->childItems())
        inside = SheetClose::combine(inside, gatherClose(child));
    const SheetDeclarations *declared = declarationsOf(content);
    if (!declared)
        return inside;
    if (declared->m_closesItself)
        return SheetClose::own();
    if (declared->m_cancelTitle && declared->m_cancelShown)
        return SheetClose::withCancelButton(inside, *declared->m_cancelTitle);
    return inside;
}

std::optional<double> SheetDeclarations::gatherFittedHeight(const QQuickItem *content)
{
    const SheetDeclarations *declared = declarationsOf(content);
    std::optional<double> height = declared ? declared->m_fittedHeight : std::nullopt;
    for (const QQuickItem *child : content->childItems())
        height = SheetSizing::combineFittedHeights(height, gatherFittedHeight(child));
    // The addition goes on top of the combined height at each level: a childless item with a
    // fitted height of 200 and an added height of 40 gives 240. Where no height was found, the
    // addition counts for nothing.
    if (height && declared)
        *height += declared->m_addedHeight;
    return height;
}

bool SheetDeclarations::gatherTakesEscape(const QQuickItem *content)
{
    const SheetDeclarations *declared = declarationsOf(content);
    if (declared && declared->m_takesEscape)
        return true;
    const QList<QQuickItem *> children = content->childItems();
    // Hidden items count here too, unlike in firstShownDeclaring.
    return std::any_of(children.cbegin(), children.cend(), gatherTakesEscape);
}

QQuickItem *SheetDeclarations::gatherWayOut(QQuickItem *content)
{
    return firstShownDeclaring(content, &SheetDeclarations::closesSheet);
}

QQuickItem *SheetDeclarations::gatherDefault(QQuickItem *content)
{
    return firstShownDeclaring(content, &SheetDeclarations::isDefault);
}

// Searches depth first, an item before its children, and stops at the first match. An item inside
// a hidden one is itself not visible, so leaving out the whole branch misses nothing.
QQuickItem *SheetDeclarations::firstShownDeclaring(QQuickItem *content,
                                                   bool (SheetDeclarations::*declares)() const)
{
    if (!content->isVisible())
        return nullptr;
    const SheetDeclarations *declared = declarationsOf(content);
    if (declared && (declared->*declares)())
        return content;
    for (QQuickItem *child : content->childItems()) {
        if (QQuickItem *found = firstShownDeclaring(child, declares))
            return found;
    }
    return nullptr;
}

namespace {

// An empty text counts as none declared, and the search goes on: an item titled "" around a child
// titled "Edit" gives "Edit".
QString firstDeclared(const QQuickItem *item, bool onlyShown,
                      QString (SheetDeclarations::*text)() const)
{
    if (onlyShown && !item->isVisible())
        return {};
    if (const SheetDeclarations *declared = declarationsOf(item);
        declared && !(declared->*text)().isEmpty())
        return (declared->*text)();
    for (const QQuickItem *child : item->childItems()) {
        if (QString found = firstDeclared(child, onlyShown, text); !found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

QString SheetDeclarations::gatherTitle(const QQuickItem *content)
{
    // Until the sheet shows, nothing inside it does: its title is then the first one declared,
    // which is what shows first. A heading that breaks its words over lines names the dialog on
    // one line, as it is read.
    return firstDeclared(content, content->isVisible(), &SheetDeclarations::title).simplified();
}

// Takes hidden items into account only while content itself is hidden, as gatherTitle does. Runs
// of white space shrink to one space, so a line break between two words is read as a space.
QString SheetDeclarations::gatherDescription(const QQuickItem *content)
{
    return firstDeclared(content, content->isVisible(), &SheetDeclarations::description)
            .simplified();
}

#include "SheetDeclarations.moc"
