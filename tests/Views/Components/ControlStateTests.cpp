#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include <QMap>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using ControlStateTest = ViewTest;

// How far along its track, from the start of the reading direction, an item of a control stands:
// 0 at the start, 1 at the end.
double alongTrack(const QQuickItem *part, const QQuickItem *track)
{
    const QRectF at = part->mapRectToItem(track, part->boundingRect());
    const double travel = track->width() - at.width();
    return travel > 0 ? at.left() / travel : 0;
}

// A caller mirrors a control's layout to put its text first; what the control draws must still
// say the value it holds, as it does unmirrored. Mirroring turns a control's visualPosition
// round, so a knob placed from it showed "on" at the start of the line.
TEST_F(ControlStateTest, everyKitControlDrawsTheValueItHoldsInEitherLayoutDirection)
{
    struct Case
    {
        const char *control;
        bool on;
    };
    // The colour at the middle of each marked control's indicator, by control and value, in
    // either direction.
    QMap<std::pair<QString, bool>, QList<QColor>> seen;
    for (const bool mirrored : {false, true}) {
        for (const Case &testCase :
             {Case {"PlainSwitch", true}, Case {"PlainSwitch", false}, Case {"PlainCheckBox", true},
              Case {"PlainCheckBox", false}, Case {"PlainRadioButton", true},
              Case {"PlainRadioButton", false}}) {
            SCOPED_TRACE(std::string(testCase.control) + (testCase.on ? " on" : " off")
                         + (mirrored ? ", mirrored" : ""));
            const QString source = uR"(
                import QtQuick
                import PelfinControls
                Item {
                    %1 {
                        objectName: "control"
                        LayoutMirroring.enabled: %2
                        width: 200
                        text: "Label"
                        checked: %3
                    }
                })"_s.arg(QString::fromLatin1(testCase.control), mirrored ? u"true"_s : u"false"_s,
                          testCase.on ? u"true"_s : u"false"_s);
            ASSERT_TRUE(m_view.loadSource(source.toUtf8(), {}, {220, 60}));
            auto *control = m_view.find(u"control"_s);
            ASSERT_NE(control, nullptr);
            auto *indicator = control->property("indicator").value<QQuickItem *>();
            ASSERT_NE(indicator, nullptr);
            // The indicator stands at the side mirroring asks for.
            const double indicatorCentre
                    = indicator->mapToItem(control, indicator->boundingRect().center()).x();
            EXPECT_EQ(indicatorCentre > control->width() / 2, mirrored);

            const QString name = QString::fromLatin1(testCase.control);
            if (name == u"PlainSwitch") {
                const QQuickItem *knob
                        = TestSupport::ViewHarness::findIn(control, u"switch-knob"_s);
                ASSERT_NE(knob, nullptr);
                EXPECT_EQ(alongTrack(knob, indicator) > 0.5, testCase.on)
                        << "the knob stands at " << alongTrack(knob, indicator);
            } else {
                // The mark at the middle of the indicator, the same whichever way the line runs.
                const QImage frame = m_view.screenshot(u"ControlState-"_s + name);
                const QColor centre = frame.pixelColor(
                        indicator->mapToScene(indicator->boundingRect().center()).toPoint());
                seen[{name, testCase.on}].append(centre);
            }
            m_view.clear();
        }
    }
    for (const QString &name : {u"PlainCheckBox"_s, u"PlainRadioButton"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QList<QColor> on = seen.value({name, true});
        const QList<QColor> off = seen.value({name, false});
        ASSERT_EQ(on.size(), 2);
        ASSERT_EQ(off.size(), 2);
        EXPECT_TRUE(FrameColours::near(on[0], on[1])) << "a held mark looks the same mirrored";
        EXPECT_TRUE(FrameColours::near(off[0], off[1])) << "a clear one too";
        EXPECT_FALSE(FrameColours::near(on[0], off[0])) << on[0].name().toStdString();
    }
}

// A mirrored slider runs from the right: its handle and the filled part of its track start there,
// so the fill reaches from the start to the handle and not from the handle to the end.
TEST_F(ControlStateTest, theSliderFillsFromItsStartToItsHandleInEitherLayoutDirection)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "unmirrored");
        const QString source = uR"(
            import QtQuick
            import Pelfin
            Item {
                ValueSlider {
                    objectName: "slider"
                    LayoutMirroring.enabled: %1
                    width: 200
                    value: 0.25
                }
            })"_s.arg(mirrored ? u"true"_s : u"false"_s);
        ASSERT_TRUE(m_view.loadSource(source.toUtf8(), {}, {220, 40}));
        auto *slider = m_view.find(u"slider"_s);
        ASSERT_NE(slider, nullptr);
        const auto *handle = slider->property("handle").value<QQuickItem *>();
        const QQuickItem *fill = TestSupport::ViewHarness::findIn(slider, u"slider-fill"_s);
        ASSERT_NE(handle, nullptr);
        ASSERT_NE(fill, nullptr);
        const QRectF filled = fill->mapRectToItem(slider, fill->boundingRect());
        const double handleCentre = handle->mapToItem(slider, handle->boundingRect().center()).x();
        const QRectF track = slider->property("background")
                                     .value<QQuickItem *>()
                                     ->mapRectToItem(slider,
                                                     slider->property("background")
                                                             .value<QQuickItem *>()
                                                             ->boundingRect());
        EXPECT_EQ(handleCentre > slider->width() / 2, mirrored);
        EXPECT_NEAR(filled.width(), track.width() / 4, 1);
        EXPECT_NEAR(mirrored ? filled.right() : filled.left(),
                    mirrored ? track.right() : track.left(), 1);
        m_view.clear();
    }
}

} // namespace
