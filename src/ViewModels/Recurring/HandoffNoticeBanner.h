// The banner over the main window that tells what became of charges the assistant handed over,
// and leads to the recurring expenses. It lives exactly as long as the redeemer's notice: there
// is no timer, an unanswered banner stays until it is dismissed, followed, replaced by a newer
// notice or cleared by a sign-out. Main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class HandoffRedeemer;
class TabRouter;

class HandoffNoticeBanner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isShown READ isShown NOTIFY noticeChanged)
    // In the language chosen now; follows a change of language.
    Q_PROPERTY(QString message READ message NOTIFY noticeChanged)
    // Charges were added; every other notice only informs.
    Q_PROPERTY(bool isSuccess READ isSuccess NOTIFY noticeChanged)
    // Following the banner leads to the recurring expenses. Charges in another currency were
    // not added, so there is nothing there to see.
    Q_PROPERTY(bool opensRecurring READ opensRecurring NOTIFY noticeChanged)

public:
    // Over the shared redeemer and router.
    explicit HandoffNoticeBanner(QObject *parent = nullptr);
    HandoffNoticeBanner(std::shared_ptr<HandoffRedeemer> redeemer,
                        std::shared_ptr<TabRouter> router, QObject *parent = nullptr);
    ~HandoffNoticeBanner() override;

    bool isShown() const;
    QString message() const;
    bool isSuccess() const;
    bool opensRecurring() const;

    // The banner's close button.
    Q_INVOKABLE void dismiss();
    // A click on the banner, or its accessibility action: the notice goes and the recurring
    // expenses show. Does nothing for a notice that leads nowhere.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void noticeChanged();

private:
    const std::shared_ptr<HandoffRedeemer> m_redeemer;
    const std::shared_ptr<TabRouter> m_router;
};
