#include "Views/ViewHarness.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewEngine.h"

#include <QAccessible>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlListReference>
#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

Q_IMPORT_QML_PLUGIN(PelfinPlugin)

namespace TestSupport {

void ViewHarness::prepareApplication()
{
    static const bool prepared = [] {
        ViewEngine::prepareApplication();
        return true;
    }();
    Q_UNUSED(prepared);
}

ViewHarness::ViewHarness()
    : m_window(std::make_unique<QQuickWindow>())
{
    prepareApplication();
    ViewEngine::configure(m_engine);
    m_engine.setIncubationController(&m_incubation);
}

bool ViewHarness::finishBuilding() const
{
    const bool building = m_incubation.incubatingObjectCount() > 0;
    while (m_incubation.incubatingObjectCount() > 0)
        m_incubation.incubateFor(1);
    return building;
}

bool ViewHarness::buildPiece()
{
    m_incubation.incubateFor(1);
    return m_incubation.incubatingObjectCount() > 0;
}

ViewHarness::~ViewHarness()
{
    // The view goes before the window it is drawn in and before the engine that made it. One
    // frame more lets the scene graph free the textures of the view's pictures: it frees them
    // only at the end of a frame, and a window gone first leaves them behind.
    m_root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    m_window.reset();
}

QQuickItem *ViewHarness::load(const QString &typeName, const QVariantMap &properties, QSize size)
{
    return loadSource("import Pelfin\n" + typeName.toUtf8() + " {}\n", properties, size);
}

QQuickItem *ViewHarness::loadSource(const QByteArray &source, const QVariantMap &properties,
                                    QSize size)
{
    QQmlComponent component(&m_engine);
    component.setData(source, QUrl(u"qrc:/ViewHarness/View.qml"_s));
    return show(component, properties, size);
}

QQuickItem *ViewHarness::loadUrl(const QUrl &url, const QVariantMap &properties, QSize size)
{
    QQmlComponent component(&m_engine, url);
    return show(component, properties, size);
}

void ViewHarness::clear()
{
    m_root.reset();
    settle();
}

QQuickItem *ViewHarness::show(QQmlComponent &component, const QVariantMap &properties, QSize size)
{
    if (component.isError()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        ADD_FAILURE() << "the view did not load: " << component.errorString().toStdString();
        return nullptr;
    }
    object.release();
    m_root.reset(item);
    m_window->resize(size);
    item->setParentItem(m_window->contentItem());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        ADD_FAILURE() << "the offscreen window was never exposed";
    settle();
    return item;
}

namespace {

// The first item named `name` that shows, or else the first named so: a view that reuses its
// delegates keeps a hidden one in its pool under the name of the cell it last stood for.
QQuickItem *findShownFirst(QQuickItem *item, const QString &name, QQuickItem *&firstHidden)
{
    if (item->objectName() == name) {
        if (item->isVisible())
            return item;
        if (!firstHidden)
            firstHidden = item;
    }
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findShownFirst(child, name, firstHidden))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem *ViewHarness::findIn(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    QQuickItem *firstHidden = nullptr;
    QQuickItem *shown = findShownFirst(item, name, firstHidden);
    return shown ? shown : firstHidden;
}

QQuickItem *ViewHarness::find(const QString &name) const
{
    // What was still being built is laid out before it is looked at, as a frame would lay it out
    // before anyone saw it.
    if (finishBuilding())
        m_window->grabWindow();
    return findIn(m_window->contentItem(), name);
}

QQmlListReference ViewHarness::presentedSheets() const
{
    // Looked for without finishing what is being built, which could run what a press left for
    // the event loop.
    QQuickItem *host = findIn(m_window->contentItem(), QStringLiteral("sheet-host"));
    return host ? QQmlListReference(host, "stack") : QQmlListReference();
}

int ViewHarness::presentedSheetCount() const
{
    const QQmlListReference stack = presentedSheets();
    return stack.isValid() ? int(stack.count()) : 0;
}

QVariantMap ViewHarness::presentedSheetProperties() const
{
    const QQmlListReference stack = presentedSheets();
    if (!stack.isValid() || stack.count() == 0)
        return {};
    const QVariant properties = stack.at(stack.count() - 1)->property("contentProperties");
    return properties.metaType() == QMetaType::fromType<QJSValue>()
            ? qvariant_cast<QJSValue>(properties).toVariant().toMap()
            : properties.toMap();
}

bool ViewHarness::isWhole(const QQuickItem *root)
{
    // Loader.Loading, the status of a loader whose item is still being made.
    constexpr int loading = 2;
    if (root->inherits("QQuickLoader") && root->property("status").toInt() == loading)
        return false;
    const QList<QQuickItem *> children = root->childItems();
    return std::ranges::all_of(children, [](const QQuickItem *child) { return isWhole(child); });
}

QQuickItem *ViewHarness::waitFor(const QString &name)
{
    QQuickItem *found = nullptr;
    if (!runUntil([&] {
            found = find(name);
            return found && found->isVisible() && found->width() > 0 && isWhole(found);
        }))
        return nullptr;
    // Laid out where it will be clicked: a layout places what it has just shown at its next
    // polish.
    settle();
    found = find(name);
    return found && found->isVisible() ? found : nullptr;
}

bool ViewHarness::holdsKeyboard(const QQuickItem *item) const
{
    const QQuickItem *focused = m_window->activeFocusItem();
    return item && focused && (focused == item || item->isAncestorOf(focused));
}

bool ViewHarness::isShown(const QString &name) const
{
    const QQuickItem *item = find(name);
    return item && item->isVisible();
}

QString ViewHarness::text(const QString &name) const
{
    const QQuickItem *item = find(name);
    return item ? item->property("text").toString() : QString();
}

QString ViewHarness::accessibleName(const QString &name) const
{
    QQuickItem *item = find(name);
    if (!item)
        return {};
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

std::optional<QString> ViewHarness::heardName(const QString &name) const
{
    return heardName(find(name));
}

void ViewHarness::expectHeard(QQuickItem *item, const char *pattern) const
{
    const std::optional<QString> heard = heardName(item);
    if (!heard) {
        ADD_FAILURE() << "not in the accessibility tree";
        return;
    }
    const QRegularExpression whole(u"^(?:%1)$"_s.arg(QString::fromUtf8(pattern)));
    EXPECT_TRUE(whole.match(*heard).hasMatch()) << heard->toStdString();
}

void ViewHarness::expectHeard(std::initializer_list<HeardFigure> figures) const
{
    for (const HeardFigure &figure : figures) {
        SCOPED_TRACE(figure.objectName);
        expectHeard(find(QString::fromLatin1(figure.objectName)), figure.pattern);
    }
}

namespace {

// Everything a reader can ask the text interface of `text` for.
QStringList textInterfaceReads(QAccessibleTextInterface *text)
{
    QStringList reads;
    const int count = text->characterCount();
    reads.append(text->text(0, count));
    for (int index = 0; index < text->selectionCount(); ++index) {
        int start = 0;
        int end = 0;
        text->selection(index, &start, &end);
        reads.append(text->text(start, end));
    }
    for (const QAccessible::TextBoundaryType boundary :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::LineBoundary}) {
        for (int offset = 0; offset < count; ++offset) {
            int start = 0;
            int end = 0;
            reads.append(text->textAtOffset(offset, boundary, &start, &end));
            reads.append(text->textBeforeOffset(offset, boundary, &start, &end));
            reads.append(text->textAfterOffset(offset, boundary, &start, &end));
        }
    }
    return reads;
}

} // namespace

void ViewHarness::expectNoneReadable(QQuickItem *item, const QString &secret) const
{
    ASSERT_TRUE(item);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    ASSERT_TRUE(accessible);
    QStringList reads {accessible->text(QAccessible::Value)};
    if (QAccessibleTextInterface *text = accessible->textInterface())
        reads += textInterfaceReads(text);
    reads += m_screenReader.editsHeard(item);
    QStringList readable;
    for (const QString &read : std::as_const(reads)) {
        if (std::any_of(read.cbegin(), read.cend(),
                        [&](QChar character) { return secret.contains(character); }))
            readable.append(read);
    }
    readable.removeDuplicates();
    EXPECT_EQ(readable, QStringList());
}

void ViewHarness::expectNoneReadable(const QString &name, const QString &secret) const
{
    QQuickItem *field = find(name);
    QQuickItem *input = m_window->activeFocusItem();
    ASSERT_TRUE(field && input && (input == field || field->isAncestorOf(input))) << "typed into";
    expectNoneReadable(input, secret);
}

namespace {

// TapArea.qml, or a component made of it.
bool isTapArea(const QObject *item)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith("TapArea"))
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> ViewHarness::heardName(QQuickItem *item) const
{
    if (!item)
        return std::nullopt;
    // Down from the window, the way an assistive technology walks the tree.
    const std::function<bool(QAccessibleInterface *, const QQuickItem *)> holds
            = [&](QAccessibleInterface *node, const QQuickItem *wanted) {
                  if (!node || node->state().invisible)
                      return false;
                  if (node->object() == wanted)
                      return true;
                  for (int index = 0; index < node->childCount(); ++index) {
                      if (holds(node->child(index), wanted))
                          return true;
                  }
                  return false;
              };
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    if (!holds(window, item)) {
        // A card or row that a click opens is heard by the TapArea over it, which Tab reaches.
        const QList<QQuickItem *> inside = item->findChildren<QQuickItem *>();
        const auto tapArea = std::find_if(inside.cbegin(), inside.cend(), [](QQuickItem *child) {
            return isTapArea(child) && child->isVisible();
        });
        if (tapArea == inside.cend() || !holds(window, *tapArea))
            return std::nullopt;
        item = *tapArea;
    }
    return QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
}

namespace {

// The item an accessibility node stands for, named for a failure message: its objectName, or
// its role when it has none.
QString describe(QAccessibleInterface *node)
{
    if (const QObject *object = node->object(); object && !object->objectName().isEmpty())
        return object->objectName();
    return QString::number(int(node->role()), 16).prepend(u"role 0x"_s);
}

QString nearestName(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            return item->objectName();
    }
    return u"(unnamed)"_s;
}

// Whether `label` says `name`: the two are the same, or `name` is one of the parts of `label`
// that ", " separates, or a run of them.
bool says(const QString &label, const QString &name)
{
    if (label == name)
        return true;
    const QString separated = u", "_s + label + u", "_s;
    return separated.contains(u", "_s + name + u", "_s);
}

// Calls `visit` for each node of the tree under `node` that shows, with the names of the nodes
// around it, outermost first.
void walkShown(QAccessibleInterface *node, QStringList &around,
               const std::function<void(QAccessibleInterface *, const QStringList &)> &visit)
{
    if (!node || node->state().invisible)
        return;
    visit(node, around);
    // A dialog is named by the title it shows: a reader says the name as the focus enters it,
    // and the heading when it is read, as two things.
    around.append(node->role() == QAccessible::Dialog ? QString() : node->text(QAccessible::Name));
    for (int index = 0; index < node->childCount(); ++index)
        walkShown(node->child(index), around, visit);
    around.removeLast();
}

} // namespace

QStringList ViewHarness::heardTwice() const
{
    QStringList twice;
    QStringList around;
    walkShown(QAccessible::queryAccessibleInterface(m_window.get()), around,
              [&](QAccessibleInterface *node, const QStringList &outer) {
                  const QString name = node->text(QAccessible::Name).trimmed();
                  if (name.isEmpty())
                      return;
                  for (const QString &label : outer) {
                      if (says(label, name)) {
                          twice.append(
                                  u"%1: \"%2\" within \"%3\""_s.arg(describe(node), name, label));
                          return;
                      }
                  }
              });
    return twice;
}

QStringList ViewHarness::unnamedControls() const
{
    static const QList<QAccessible::Role> controls = {
            QAccessible::Button,       QAccessible::CheckBox, QAccessible::RadioButton,
            QAccessible::EditableText, QAccessible::ComboBox, QAccessible::ProgressBar,
            QAccessible::Slider,       QAccessible::SpinBox,  QAccessible::PageTab,
            QAccessible::Link,         QAccessible::MenuItem, QAccessible::ButtonMenu,
            QAccessible::PageTabList,  QAccessible::Dialog,   QAccessible::AlertMessage,
    };
    finishBuilding();
    QStringList unnamed;
    QStringList around;
    QHash<const QObject *, QString> heard;
    walkShown(QAccessible::queryAccessibleInterface(m_window.get()), around,
              [&](QAccessibleInterface *node, const QStringList &) {
                  const QString name = node->text(QAccessible::Name).trimmed();
                  heard.insert(node->object(), name);
                  if (controls.contains(node->role()) && name.isEmpty())
                      unnamed.append(describe(node));
              });
    // Whatever Tab stops at is a control too, whatever its role, and one the tree leaves out is
    // reached in silence.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || qFuzzyIsNull(child->opacity()))
                continue;
            if (child->activeFocusOnTab() && child->isEnabled()) {
                if (!heard.contains(child))
                    unnamed.append(nearestName(child) + u" (not in the tree)"_s);
                else if (heard.value(child).isEmpty() && !unnamed.contains(nearestName(child)))
                    unnamed.append(nearestName(child));
            }
            collect(child);
        }
    };
    collect(m_window->contentItem());
    return unnamed;
}

QStringList ViewHarness::ringedControls() const
{
    QStringList owners;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == u"focus-ring" && child->isVisible()) {
                QQuickItem *owner = child->parentItem();
                while (owner && owner->objectName().isEmpty())
                    owner = owner->parentItem();
                owners.append(owner ? owner->objectName() : QString());
            }
            collect(child);
        }
    };
    collect(m_window->contentItem());
    return owners;
}

QStringList ViewHarness::endlessAnimations() const
{
    QStringList owners;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            for (const QObject *held : child->children()) {
                // Animation.Infinite reads back as a negative count of loops.
                if (!held->inherits("QQuickAbstractAnimation")
                    || !held->property("running").toBool() || held->property("loops").toInt() >= 0)
                    continue;
                const QQuickItem *owner = child;
                while (owner && owner->objectName().isEmpty())
                    owner = owner->parentItem();
                owners.append(owner ? owner->objectName() : QString());
            }
            collect(child);
        }
    };
    collect(m_window->contentItem());
    return owners;
}

QStringList ViewHarness::shownTexts() const
{
    QStringList texts;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->inherits("QQuickText") || child->inherits("QQuickTextEdit"))
                texts.append(child->property("text").toString());
            collect(child);
        }
    };
    collect(m_window->contentItem());
    return texts;
}

namespace {

// Where an item draws its text in its own coordinates: its content placed by its alignment.
QRectF drawnText(const QQuickItem *text)
{
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const int across = text->property("effectiveHorizontalAlignment").toInt();
    const int down = text->property("verticalAlignment").toInt();
    const qreal x = across & Qt::AlignRight ? text->width() - width
            : across & Qt::AlignHCenter     ? (text->width() - width) / 2
                                            : 0;
    const qreal y = down & Qt::AlignBottom ? text->height() - height
            : down & Qt::AlignVCenter      ? (text->height() - height) / 2
                                           : 0;
    return {x, y, width, height};
}

// Whether `item` draws nothing and holds nothing: a spacer that a layout stretches.
bool isSpacer(const QQuickItem *item)
{
    return !item->flags().testFlag(QQuickItem::ItemHasContents) && item->childItems().isEmpty();
}

// The span `item` draws across, in the coordinates of its parent: a text's own letters rather
// than its box, which a layout may have stretched past them.
std::pair<qreal, qreal> drawnSpan(const QQuickItem *item)
{
    if (!item->inherits("QQuickText"))
        return {item->x(), item->x() + item->width()};
    const QRectF drawn = drawnText(item);
    return {item->x() + drawn.left(), item->x() + drawn.right()};
}

// The empty width beside a single-line text, on the side nearest to it that has most: between
// its box and what is drawn next to it on its line, or the edge of what holds it. A text that
// fills the item around it is measured beside that item, as a label inside a column is.
qreal roomBeside(const QQuickItem *text)
{
    constexpr qreal slack = 1;
    const QQuickItem *box = text;
    while (box->parentItem() && !box->parentItem()->clip()
           && !box->parentItem()->inherits("QQuickFlickable")
           && box->parentItem()->width() <= box->width() + slack)
        box = box->parentItem();
    const QQuickItem *around = box->parentItem();
    if (!around || around->inherits("QQuickFlickable") || around->width() <= 0)
        return 0;
    qreal left = 0;
    qreal right = around->width();
    const qreal top = box->y();
    const qreal bottom = box->y() + box->height();
    for (const QQuickItem *beside : around->childItems()) {
        if (beside == box || !beside->isVisible() || qFuzzyIsNull(beside->opacity())
            || isSpacer(beside) || beside->y() >= bottom || beside->y() + beside->height() <= top)
            continue;
        const auto [start, end] = drawnSpan(beside);
        if (end <= box->x() + slack)
            left = std::max(left, end);
        else if (start >= box->x() + box->width() - slack)
            right = std::min(right, start);
    }
    return std::max(box->x() - left, right - box->x() - box->width());
}

// What keeps the text item from being read whole; empty when nothing does.
QString unreadable(const QQuickItem *text, const QQuickItem *windowContent)
{
    const QString shown = text->property("text").toString().simplified();
    if (shown.isEmpty())
        return {};
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const qreal em = metrics.horizontalAdvance(u'M');
    // Half a pixel of rounding either way is no fault.
    constexpr qreal slack = 1;
    const QRectF drawn = drawnText(text);
    const int lines = text->property("lineCount").toInt();
    if (lines >= 2 && shown.size() < 3 * lines)
        return u"wraps to a character or two a line"_s;
    if (drawn.width() > text->width() + slack)
        return u"is wider than its box"_s;
    if (text->property("truncated").toBool()) {
        const bool holdsFigure
                = std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); });
        if (holdsFigure)
            return u"is cut short, figure and all"_s;
        if (text->width() < 5 * em)
            return u"is cut short to a few characters"_s;
        if (lines <= 1 && roomBeside(text) >= 3 * em)
            return u"is cut short with room beside it"_s;
    }
    // Each surface that clips, along the ways it does not scroll; past a view that scrolls one
    // way, nothing further out clips the text that way.
    bool across = true;
    bool down = true;
    for (const QQuickItem *around = text->parentItem(); around && (across || down);
         around = around->parentItem()) {
        if (around->inherits("QQuickFlickable")) {
            across = across && around->property("contentWidth").toReal() <= around->width() + slack;
            down = down && around->property("contentHeight").toReal() <= around->height() + slack;
        }
        if (!around->clip() && around != windowContent)
            continue;
        const QRectF inside = text->mapRectToItem(around, drawn);
        if (across && (inside.left() < -slack || inside.right() > around->width() + slack))
            return u"runs past the side of "_s + nearestName(around);
        if (down && around != windowContent
            && (inside.top() < -slack || inside.bottom() > around->height() + slack))
            return u"runs past the top or bottom of "_s + nearestName(around);
    }
    return {};
}

} // namespace

// The nearest item around `item` that clips, or the window's content: texts on one such surface
// must not overlap, while a sheet or a menu stands on a surface of its own over others.
const QQuickItem *surfaceOf(const QQuickItem *item, const QQuickItem *windowContent)
{
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip() || around == windowContent)
            return around;
    }
    return windowContent;
}

namespace {

// The children of `item` in the order Qt Quick paints them: by z, those of one z in the order
// they came.
QList<QQuickItem *> inPaintOrder(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

// Whether `item` hides whatever is painted under it: a rectangle of a colour without
// transparency, drawn at full opacity. A gradient, which paints in place of the colour, fades
// what it stands over at one end at least.
bool isOpaque(const QQuickItem *item, qreal shownOpacity)
{
    if (shownOpacity <= 0.99 || !item->inherits("QQuickRectangle"))
        return false;
    const QJSValue gradient = item->property("gradient").value<QJSValue>();
    return (gradient.isUndefined() || gradient.isNull())
            && item->property("color").value<QColor>().alpha() == 255;
}

// Whether a sheet stands over the layer of the window that holds `item`: what is drawn over that
// layer is the sheet, which a person closes to read what lies under it.
bool isOnACoveredLayer(const QQuickItem *item)
{
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->inherits("WindowLayer")
            && !around->contains(
                    around->mapFromItem(item, QPointF(item->width() / 2, item->height() / 2))))
            return true;
    }
    return false;
}

// The sheet that holds `item`, or null when it stands on no sheet.
const QQuickItem *sheetOf(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (QByteArray(item->metaObject()->className()).startsWith("SheetChrome"))
            return item;
    }
    return nullptr;
}

} // namespace

QStringList ViewHarness::unreadableTexts() const
{
    finishBuilding();
    QStringList faults;
    QQuickItem *windowContent = m_window->contentItem();
    // What shows of an item: its box in the scene, within every item around it that clips.
    struct Shown
    {
        const QQuickItem *item;
        QRectF inScene;
    };
    struct Drawn
    {
        const QQuickItem *text;
        const QQuickItem *surface;
        QRectF inScene;
        // Where it stands among the opaque items painted: those from here on are drawn over it.
        qsizetype coveredFrom;
    };
    QList<Drawn> drawn;
    QList<Shown> opaque;
    // Each item in the order Qt Quick paints it: after the children it holds beneath itself (a
    // negative z), before the others.
    const std::function<void(QQuickItem *, qreal, QRectF)> collect
            = [&](QQuickItem *item, qreal opacity, QRectF clip) {
                  const qreal shownOpacity = opacity * item->opacity();
                  if (!item->isVisible() || shownOpacity < 0.05)
                      return;
                  const QRectF box
                          = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                  const QRectF inside = item->clip() ? clip.intersected(box) : clip;
                  const QList<QQuickItem *> children = inPaintOrder(item);
                  const auto above = std::ranges::find_if(
                          children, [](const QQuickItem *child) { return child->z() >= 0; });
                  for (auto child = children.cbegin(); child != above; ++child)
                      collect(*child, shownOpacity, inside);
                  if (isOpaque(item, shownOpacity))
                      opaque.append({item, box.intersected(clip)});
                  if (item->inherits("QQuickText")) {
                      if (const QString fault = unreadable(item, windowContent); !fault.isEmpty())
                          faults.append(nearestName(item) + u": \""_s
                                        + item->property("text").toString() + u"\" "_s + fault);
                      else if (!item->property("text").toString().simplified().isEmpty())
                          drawn.append({item, surfaceOf(item, windowContent),
                                        item->mapRectToScene(drawnText(item)).intersected(clip),
                                        opaque.size()});
                  }
                  for (auto child = above; child != children.cend(); ++child)
                      collect(*child, shownOpacity, inside);
              };
    const QRectF window = windowContent->mapRectToScene(
            QRectF(0, 0, windowContent->width(), windowContent->height()));
    for (QQuickItem *child : inPaintOrder(windowContent))
        collect(child, 1, window);
    // A pixel of touching is none.
    const auto overlap = [](const QRectF &a, const QRectF &b) {
        const QRectF both = a.intersected(b);
        return both.width() > 1 && both.height() > 1;
    };
    // Two texts drawn over each other on one surface.
    for (qsizetype first = 0; first < drawn.size(); ++first) {
        for (qsizetype second = first + 1; second < drawn.size(); ++second) {
            const Drawn &a = drawn.at(first);
            const Drawn &b = drawn.at(second);
            if (a.surface == b.surface && overlap(a.inScene, b.inScene))
                faults.append(nearestName(a.text) + u": \""_s + a.text->property("text").toString()
                              + u"\" overlaps \""_s + b.text->property("text").toString()
                              + u"\""_s);
        }
    }
    // A text under an opaque item painted after it, of its own surface or another (a header over
    // a row, a card over a card, a bar over a field), shows only in part or not at all.
    for (const Drawn &text : std::as_const(drawn)) {
        if (text.inScene.isEmpty() || isOnACoveredLayer(text.text))
            continue;
        for (qsizetype index = text.coveredFrom; index < opaque.size(); ++index) {
            if (overlap(text.inScene, opaque.at(index).inScene)) {
                // A sheet over the screen hides it on purpose, until a person closes the sheet.
                if (const QQuickItem *sheet = sheetOf(opaque.at(index).item);
                    sheet && sheet != sheetOf(text.text))
                    break;
                faults.append(nearestName(text.text) + u": \""_s
                              + text.text->property("text").toString() + u"\" lies under "_s
                              + nearestName(opaque.at(index).item));
                break;
            }
        }
    }
    return faults;
}

namespace {

// Whether `item` is something a person clicks or types into.
bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
            || item->inherits("QQuickComboBox") || item->inherits("QQuickSlider")
            || item->activeFocusOnTab();
}

// Whether `item` is a control or draws over what lies under its middle. A frame that only
// outlines, drawn over a card, does not; nor does an area that draws nothing and takes a click
// anywhere to put a passing layer away (a celebration, a sidebar over the detail).
bool coversItsMiddle(const QQuickItem *item)
{
    if (isControl(item))
        return true;
    if (!item->flags().testFlag(QQuickItem::ItemHasContents))
        return false;
    return !item->inherits("QQuickRectangle")
            || item->property("color").value<QColor>().alpha() > 0;
}

// The top-most control or drawn item at `point` (in the scene), looked for as Qt Quick looks for
// the target of a press: the last painted first, and inside an item that clips only where it
// contains the point. Null where nothing is.
const QQuickItem *topmostAt(const QQuickItem *item, QPointF point)
{
    if (!item->isVisible() || item->opacity() < 0.05)
        return nullptr;
    const QPointF local = item->mapFromScene(point);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem *found = topmostAt(*child, point))
            return found;
    }
    return coversItsMiddle(item) && item->contains(local) ? item : nullptr;
}

bool isWithin(const QQuickItem *item, const QQuickItem *around)
{
    for (; item; item = item->parentItem()) {
        if (item == around)
            return true;
    }
    return false;
}

// What keeps a person from reaching the control: where it lies outside what clips it (the
// window's edges included) along a way that does not scroll, or under another control or a
// surface over it. Empty when nothing does, when a view scrolls it out of sight (it scrolls back),
// or when a sheet covers its layer.
QString unreachable(const QQuickItem *control, const QQuickItem *windowContent)
{
    constexpr qreal slack = 1;
    const QRectF box(0, 0, control->width(), control->height());
    bool across = true;
    bool down = true;
    for (const QQuickItem *around = control->parentItem(); around; around = around->parentItem()) {
        const QRectF inside = control->mapRectToItem(around, box);
        if (around->inherits("QQuickFlickable")) {
            const bool scrollsAcross
                    = around->property("contentWidth").toReal() > around->width() + slack;
            const bool scrollsDown
                    = around->property("contentHeight").toReal() > around->height() + slack;
            const QRectF view(0, 0, around->width(), around->height());
            if ((scrollsAcross || scrollsDown) && !view.contains(inside.center()))
                return {};
            across = across && !scrollsAcross;
            down = down && !scrollsDown;
        }
        if (!around->clip() && around != windowContent)
            continue;
        if ((across && (inside.left() < -slack || inside.right() > around->width() + slack))
            || (down && (inside.top() < -slack || inside.bottom() > around->height() + slack)))
            return u"is pushed out of "_s + nearestName(around);
        // A layer that a sheet covers holds no point at all.
        if (!around->contains(around->mapFromItem(control, box.center())))
            return {};
    }
    // Another control over its middle takes its clicks; a surface drawn over the whole of it
    // hides it. A control that covers the whole of the card or row it stands for (the area Tab
    // reaches, under the card's own texts) has all the card draws as its face.
    const QQuickItem *face = control;
    while (face->parentItem() && face->parentItem() != windowContent
           && QRectF(face->x(), face->y(), face->width(), face->height())
                      .adjusted(-slack, -slack, slack, slack)
                      .contains(QRectF(0, 0, face->parentItem()->width(),
                                       face->parentItem()->height())))
        face = face->parentItem();
    const QQuickItem *top = topmostAt(windowContent, control->mapToScene(box.center()));
    if (!top || isWithin(top, face))
        return {};
    const QRectF inScene = control->mapRectToScene(box);
    for (const QQuickItem *over = top; over && !isWithin(face, over); over = over->parentItem()) {
        if (isControl(over)
            || (coversItsMiddle(over)
                && over->mapRectToScene(QRectF(0, 0, over->width(), over->height()))
                           .adjusted(-slack, -slack, slack, slack)
                           .contains(inScene)))
            return u"lies under "_s + nearestName(over);
    }
    return {};
}

} // namespace

QStringList ViewHarness::unreachableControls() const
{
    finishBuilding();
    QStringList faults;
    QQuickItem *windowContent = m_window->contentItem();
    const std::function<void(QQuickItem *, qreal)> collect = [&](QQuickItem *item, qreal opacity) {
        for (QQuickItem *child : item->childItems()) {
            const qreal shownOpacity = opacity * child->opacity();
            if (!child->isVisible() || shownOpacity < 0.05)
                continue;
            if (child->isEnabled() && child->width() > 0 && child->height() > 0
                && isControl(child)) {
                if (const QString fault = unreachable(child, windowContent); !fault.isEmpty())
                    faults.append(nearestName(child) + u" "_s + fault);
                // What stands inside a control is reached through it.
                continue;
            }
            collect(child, shownOpacity);
        }
    };
    collect(windowContent, 1);
    return faults;
}

void ViewHarness::scrollTo(QQuickItem *item)
{
    if (!item)
        return;
    // The nearest view first: a row of cards scrolled sideways inside a page scrolled down.
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        auto *content = view->property("contentItem").value<QQuickItem *>();
        const QPointF start = item->mapToItem(content, QPointF());
        const qreal right = view->property("contentWidth").toReal() - view->width();
        const qreal bottom = view->property("contentHeight").toReal() - view->height();
        if (right > 0)
            view->setProperty("contentX", std::clamp(start.x(), 0.0, right));
        if (bottom > 0)
            view->setProperty("contentY", std::clamp(start.y(), 0.0, bottom));
    }
    settle();
}

bool ViewHarness::isInSight(const QQuickItem *item)
{
    // What has no size yet (a layout has still to place it) is not seen either.
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF shown = item->mapRectToItem(view, item->boundingRect());
        if (!QRectF(QPointF(), view->size()).contains(shown))
            return false;
    }
    return true;
}

bool ViewHarness::waitForSight(const QQuickItem *item)
{
    return runUntil([&] {
        settle();
        return isInSight(item);
    });
}

void ViewHarness::click(const QString &name, Qt::MouseButton button)
{
    QQuickItem *item = find(name);
    if (!item) {
        ADD_FAILURE() << "no item " << name.toStdString() << " to click";
        return;
    }
    click(item, button);
}

void ViewHarness::click(QQuickItem *item, Qt::MouseButton button)
{
    if (!item || !item->isVisible()) {
        ADD_FAILURE() << "no visible item to click";
        return;
    }
    // Where the item stands once its window has laid it out, as a person sees it before clicking:
    // a part just built in the background has not been placed yet.
    item->window()->grabWindow();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Items of the application's own windows are clicked in their window.
    QTest::mouseClick(item->window(), button, {}, centre.toPoint());
    settle();
}

void ViewHarness::doubleClick(QQuickItem *item, const std::function<void()> &betweenClicks)
{
    if (!item || !item->isVisible()) {
        ADD_FAILURE() << "no visible item to double-click";
        return;
    }
    QQuickWindow *window = item->window();
    const QPoint centre
            = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    // A click moves QTest's clock a whole double-click interval on, so that clicks in a row stay
    // single; the second click of a double click comes within it.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 100;
    if (betweenClicks)
        betweenClicks();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    settle();
}

void ViewHarness::type(const QString &name, const QString &text)
{
    QQuickItem *item = find(name);
    if (!item) {
        ADD_FAILURE() << "no item " << name.toStdString() << " to type into";
        return;
    }
    item->forceActiveFocus();
    // QTest types words only into widgets; a window gets one key press per character.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    settle();
}

void ViewHarness::pressReturn()
{
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    settle();
}

void ViewHarness::activate()
{
    m_window->requestActivate();
    if (!runUntil([this] { return QGuiApplication::focusWindow() == m_window.get(); }))
        ADD_FAILURE() << "the window never took the keyboard";
    settle();
}

void ViewHarness::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window.get(), key, modifiers);
    settle();
}

void ViewHarness::settle()
{
    finishBuilding();
    QCoreApplication::processEvents();
    m_window->grabWindow();
    QCoreApplication::processEvents();
}

QImage ViewHarness::screenshot(const QString &name)
{
    return screenshot(*m_window, name);
}

QImage ViewHarness::screenshot(QQuickWindow &window, const QString &name)
{
    QImage image = window.grabWindow();
    const QString directory = qEnvironmentVariable("PELFIN_SCREENSHOTS");
    if (!directory.isEmpty() && QDir().mkpath(directory))
        image.save(QDir(directory).filePath(name + u".png"_s));
    return image;
}

} // namespace TestSupport
