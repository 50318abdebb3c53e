#include "Views/Components/TextInputAccessible.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// The input `object` is when it hides its characters; null otherwise.
QQuickTextInput *maskedInput(QObject *object)
{
    auto *input = qobject_cast<QQuickTextInput *>(object);
    return input && input->echoMode() != QQuickTextInput::Normal ? input : nullptr;
}

// What `input` draws for `length` characters.
QString maskOf(const QQuickTextInput *input, qsizetype length)
{
    if (input->echoMode() == QQuickTextInput::NoEcho)
        return {};
    return input->passwordCharacter().left(1).repeated(length);
}

QAccessibleInterface *accessibleTextInput(const QString &, QObject *object)
{
    auto *input = qobject_cast<QQuickTextInput *>(object);
    // Qt Quick leaves an item out of the tree until it is made accessible; so does this.
    if (!input || !QQuickItemPrivate::get(input)->isAccessible)
        return nullptr;
    return new TextInputAccessible(input);
}

// Tells a reader that the input's description came or went, as its text filled or emptied: the
// desktop's bridge and the reader keep the description they were last told.
void watchForHint(QQuickTextInput *input)
{
    QObject::connect(input, &QQuickTextInput::textChanged, input,
                     [input, wasEmpty = input->text().isEmpty()]() mutable {
                         const bool isEmpty = input->text().isEmpty();
                         if (isEmpty == wasEmpty)
                             return;
                         wasEmpty = isEmpty;
                         QAccessibleEvent changed(input, QAccessible::DescriptionChanged);
                         QAccessible::updateAccessibility(&changed);
                     });
}

// A masked text is one piece to a reader: telling its words or lines apart would tell where its
// spaces and line breaks are. Only single characters are parts of it.
QString maskedPart(const QString &masked, int offset, QAccessible::TextBoundaryType boundaryType,
                   int *startOffset, int *endOffset)
{
    if (boundaryType != QAccessible::CharBoundary) {
        *startOffset = 0;
        *endOffset = int(masked.size());
        return masked;
    }
    if (offset < 0 || offset >= masked.size()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = offset;
    *endOffset = offset + 1;
    return masked.mid(offset, 1);
}

QString noPart(int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = -1;
    return {};
}

// Where events went before the masking of edits came: a reader attached in-process, or the
// desktop's bridge.
QAccessible::UpdateHandler nextHandler = nullptr;

void deliver(QAccessibleEvent *event)
{
    if (nextHandler)
        nextHandler(event);
    else if (QPlatformAccessibility *bridge
             = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->notifyAccessibilityUpdate(event);
}

// Each edit of a hidden input goes on with the mask of what it inserted and removed.
void maskEdits(QAccessibleEvent *event)
{
    const QQuickTextInput *input = maskedInput(event->object());
    if (!input) {
        deliver(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent masked(event->object(), insert->changePosition(),
                                          maskOf(input, insert->textInserted().size()));
        deliver(&masked);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent masked(event->object(), remove->changePosition(),
                                          maskOf(input, remove->textRemoved().size()));
        deliver(&masked);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent masked(event->object(), update->changePosition(),
                                          maskOf(input, update->textRemoved().size()),
                                          maskOf(input, update->textInserted().size()));
        deliver(&masked);
        break;
    }
    default:
        deliver(event);
        break;
    }
}

// Each time a reader attaches, the masking stands in front of wherever events go then.
class EditMasking : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&maskEdits);
        if (before != &maskEdits)
            nextHandler = before;
    }
};

} // namespace

TextInputAccessible::TextInputAccessible(QQuickItem *input)
    : QAccessibleQuickItem(input)
{
    watchForHint(static_cast<QQuickTextInput *>(input));
}

void TextInputAccessible::install()
{
    QAccessible::installFactory(&accessibleTextInput);
    static EditMasking masking;
    QAccessible::installActivationObserver(&masking);
    if (QAccessible::isActive())
        masking.accessibilityActiveChanged(true);
}

bool TextInputAccessible::isMasked() const
{
    return maskedInput(object()) != nullptr;
}

QString TextInputAccessible::maskedText() const
{
    const auto *input = static_cast<const QQuickTextInput *>(object());
    return maskOf(input, input->text().size());
}

QAccessible::State TextInputAccessible::state() const
{
    QAccessible::State state = QAccessibleQuickItem::state();
    state.passwordEdit = isMasked();
    return state;
}

bool TextInputAccessible::isHint(const QString &description) const
{
    // Qt Quick Controls' field holds the placeholder; a bare text input has none.
    return description == object()->property("placeholderText").toString();
}

QString TextInputAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value && isMasked())
        return maskedText();
    const QString text = QAccessibleQuickItem::text(type);
    if (type == QAccessible::Description
        && !static_cast<const QQuickTextInput *>(object())->text().isEmpty() && isHint(text))
        return {};
    return text;
}

QString TextInputAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int length = int(static_cast<const QQuickTextInput *>(object())->text().size());
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

QString TextInputAccessible::text(int startOffset, int endOffset) const
{
    if (!isMasked())
        return QAccessibleQuickItem::text(startOffset, endOffset);
    return maskedText().mid(startOffset, endOffset - startOffset);
}

QString TextInputAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    if (!isMasked())
        return QAccessibleQuickItem::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    if (boundaryType != QAccessible::CharBoundary)
        return noPart(startOffset, endOffset);
    return maskedPart(maskedText(), offset - 1, boundaryType, startOffset, endOffset);
}

QString TextInputAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    if (!isMasked())
        return QAccessibleQuickItem::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    if (boundaryType != QAccessible::CharBoundary)
        return noPart(startOffset, endOffset);
    return maskedPart(maskedText(), offset + 1, boundaryType, startOffset, endOffset);
}

QString TextInputAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    if (!isMasked())
        return QAccessibleQuickItem::textAtOffset(offset, boundaryType, startOffset, endOffset);
    return maskedPart(maskedText(), offset, boundaryType, startOffset, endOffset);
}
