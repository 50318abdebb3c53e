#include "Platform/MailApplication.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the desktop's mail handler.
class MailHandler : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

TEST(MailApplicationTest, asksForTheMailHandlerWithoutAnAddressOrMessage)
{
    MailHandler handler;
    QDesktopServices::setUrlHandler(u"mailto"_s, &handler, "open");
    openMailApplication();
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
    EXPECT_EQ(handler.opened, QList<QUrl> {QUrl(u"mailto:"_s)});
}

} // namespace

#include "MailApplicationTests.moc"
