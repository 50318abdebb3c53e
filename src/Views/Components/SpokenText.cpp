#include "Views/Components/SpokenText.h"

#include <QQuickItem>
#include <QTextDocument>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace {

// Text.StyledText: Qt Quick's own format, numbered after those of Qt::TextFormat.
constexpr int styledText = 4;

} // namespace

QString SpokenText::of(const QString &text, int format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    if (format == Qt::MarkdownText) {
        QTextDocument document;
        document.setMarkdown(text);
        return document.toPlainText();
    }
    if (format == Qt::RichText || format == Qt::AutoText || format == styledText)
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

QString SpokenText::list(const QStringList &parts)
{
    QStringList spoken;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            spoken.append(part);
    }
    return spoken.join(u", "_s);
}

bool SpokenText::isSpokenFor(const QQuickItem *text, const QQuickItem *parent)
{
    if (parent && text && parent->property("contentItem").value<QQuickItem *>() == text)
        return true;
    const QQuickItem *below = text;
    for (const QQuickItem *item = parent; item; below = item, item = item->parentItem()) {
        if (item->property("speaksForContent").toBool())
            return true;
        // A button says what its content shows, however deep in it a text stands: a symbol and
        // a text in a row are heard as the button's name alone.
        if (item->inherits("QQuickAbstractButton")
            && item->property("contentItem").value<QQuickItem *>() == below)
            return true;
    }
    return false;
}
