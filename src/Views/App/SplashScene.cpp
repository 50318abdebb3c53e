#include "Views/App/SplashScene.h"

#include <QVariantMap>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The spring the leaves pop on: one full swing takes `response`, and `dampingFraction` of the
// critical damping lets it overshoot about an eighth before it settles.
constexpr double response = 0.45;
constexpr double dampingFraction = 0.55;

// Listed from the widest leaf to the narrowest; the delays rise from the lowest leaf to the
// highest, so the crown fills in as the emblem grows.
constexpr std::array<SplashLeaf, 21> leaves {{
        {u"splash_leaf_0", 0.2196, 0.2398, 0.0821, 1525ms},
        {u"splash_leaf_1", 0.5752, 0.0734, 0.0821, 1750ms},
        {u"splash_leaf_2", 0.3556, 0.101, 0.0775, 1705ms},
        {u"splash_leaf_3", 0.8207, 0.1381, 0.0684, 1660ms},
        {u"splash_leaf_4", 0.0327, 0.3743, 0.0669, 1345ms},
        {u"splash_leaf_5", 0.0319, 0.5749, 0.0653, 940ms},
        {u"splash_leaf_6", 0.9696, 0.524, 0.0623, 1075ms},
        {u"splash_leaf_7", 0.8739, 0.2805, 0.0623, 1480ms},
        {u"splash_leaf_8", 0.6968, 0.2173, 0.0608, 1570ms},
        {u"splash_leaf_9", 0.2105, 0.4186, 0.0608, 1255ms},
        {u"splash_leaf_10", 0.8655, 0.4317, 0.0578, 1210ms},
        {u"splash_leaf_11", 0.9126, 0.6548, 0.0486, 895ms},
        {u"splash_leaf_12", 0.2508, 0.6846, 0.0471, 850ms},
        {u"splash_leaf_13", 0.484, 0.1773, 0.0456, 1615ms},
        {u"splash_leaf_14", 0.3853, 0.3605, 0.0456, 1435ms},
        {u"splash_leaf_15", 0.709, 0.4077, 0.0426, 1300ms},
        {u"splash_leaf_16", 0.3997, 0.5327, 0.038, 1030ms},
        {u"splash_leaf_17", 0.7926, 0.5545, 0.0395, 985ms},
        {u"splash_leaf_18", 0.5661, 0.3677, 0.0365, 1390ms},
        {u"splash_leaf_19", 0.652, 0.5, 0.035, 1120ms},
        {u"splash_leaf_20", 0.2903, 0.4927, 0.0319, 1165ms},
}};

} // namespace

const std::array<SplashLeaf, 21> &SplashScene::leafTable()
{
    return leaves;
}

double SplashScene::popProgress(double seconds)
{
    if (!(seconds > 0))
        return 0;
    if (seconds >= std::chrono::duration<double>(popDuration).count())
        return 1;
    const double natural = 2 * std::numbers::pi / response;
    const double decay = dampingFraction * natural;
    const double damped = natural * std::sqrt(1 - dampingFraction * dampingFraction);
    return 1
            - std::exp(-decay * seconds)
            * (std::cos(damped * seconds) + decay / damped * std::sin(damped * seconds));
}

QVariantList SplashScene::leafList()
{
    // Built once: the views read the list whole for every leaf they look at, while the first
    // frame is being made.
    static const QVariantList list = [] {
        QVariantList built;
        built.reserve(qsizetype(leaves.size()));
        for (const SplashLeaf &leaf : leaves) {
            built.append(QVariantMap {
                    {u"name"_s, leaf.name.toString()},
                    {u"cx"_s, leaf.cx},
                    {u"cy"_s, leaf.cy},
                    {u"w"_s, leaf.w},
                    {u"delay"_s, int(leaf.delay.count())},
            });
        }
        return built;
    }();
    return list;
}
