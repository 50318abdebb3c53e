// How a joined challenge's card looks and what a tap on it does, worked out from the challenge's
// slug and type and the hints the service may send with it. The challenge list, the home screen's
// challenge cards and the daily challenge sheet all show a challenge this way.
#pragma once

#include "Models/ChallengeDestination.h"
#include "Models/ChallengeInteraction.h"
#include "Models/ChallengeSheetKind.h"
#include "Models/ChallengeTap.h"

#include <QString>
#include <QStringView>

#include <optional>

struct ChallengeCardPresentation
{
    // Symbol names for list rows and for cards.
    QString listIcon;
    QString cardIcon;
    QString actionLabel;
    ChallengeInteraction interaction;
    ChallengeSheetKind sheet;
    std::optional<ChallengeDestination> destination;
    ChallengeTap tap;

    // Each known slug ("daily_checkin", "review_transactions", "rate_a_purchase", "daily_trivia",
    // "spending_check") has its icons, action label and interaction; any other slug the bolt
    // icons, "Go" and an unknown interaction. A hint that is absent or empty leaves the slug's
    // choice:
    // - `icon` replaces both icons, but only when the symbol table knows it;
    // - `actionLabel` is shown as sent, untranslated;
    // - `interaction` and `destination` texts that are no wire value are `unknown`.
    // The interaction picks the sheet (an unknown one by the challenge type: "action" claims,
    // "trivia" asks the question, others open nothing). Without a destination, viewing an
    // insight leads to the money moment and viewing goals to the goals. A tap opens the sheet,
    // except that the interactions that view something (and an unknown one) lead to a listed
    // destination instead, completing the challenge when their sheet is a claim or the spending
    // check.
    static ChallengeCardPresentation resolve(QStringView challengeSlug, QStringView challengeType,
                                             const std::optional<QString> &icon,
                                             const std::optional<QString> &actionLabel,
                                             const std::optional<QString> &interaction,
                                             const std::optional<QString> &destination);

    friend bool operator==(const ChallengeCardPresentation &, const ChallengeCardPresentation &)
            = default;
};
