/*
 * Keeps no copy of the notice: the getters read it from the redeemer at each call, and its changes
 * are passed on as noticeChanged. Dismissing or following the banner clears the notice at the
 * redeemer, so the banner goes by the same path.
 */
#include "ViewModels/Recurring/HandoffNoticeBanner.h"

#include "Services/HandoffRedeemer.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/TabRouter.h"

#include <utility>

using namespace Qt::StringLiterals;

HandoffNoticeBanner::HandoffNoticeBanner(QObject *parent)
    : HandoffNoticeBanner(HandoffRedeemer::shared(), TabRouter::shared(), parent)
{ }

HandoffNoticeBanner::HandoffNoticeBanner(std::shared_ptr<HandoffRedeemer> redeemer,
                                         std::shared_ptr<TabRouter> router, QObject *parent)
    : QObject(parent)
    , m_redeemer(std::move(redeemer))
    , m_router(std::move(router))
{
    connect(m_redeemer.get(), &HandoffRedeemer::noticeChanged, this,
            &HandoffNoticeBanner::noticeChanged);
    // The message is asked for at each read, so after a change of language the signal alone brings
    // the new wording.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &HandoffNoticeBanner::noticeChanged);
}

HandoffNoticeBanner::~HandoffNoticeBanner() = default;

bool HandoffNoticeBanner::isShown() const
{
    return m_redeemer->notice().has_value();
}

QString HandoffNoticeBanner::message() const
{
    const auto &notice = m_redeemer->notice();
    return notice ? notice->message() : QString();
}

bool HandoffNoticeBanner::isSuccess() const
{
    // An empty optional equals no value, so this is false without a notice.
    return m_redeemer->notice() == HandoffNotice::added;
}

bool HandoffNoticeBanner::opensRecurring() const
{
    const auto &notice = m_redeemer->notice();
    return notice && *notice != HandoffNotice::differentCurrency;
}

void HandoffNoticeBanner::dismiss()
{
    m_redeemer->setNotice(std::nullopt);
}

void HandoffNoticeBanner::open()
{
    if (!opensRecurring())
        return;
    // The check above reads the notice, so it has to come before this line clears it.
    m_redeemer->setNotice(std::nullopt);
    m_router->openSection(u"recurring"_s, false, true);
}
