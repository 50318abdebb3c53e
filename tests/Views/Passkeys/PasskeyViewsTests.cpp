/*
 * Drives the passkey screens in a real QML window and checks what they show and what they send.
 * The base fixture wires each screen to models over a fake service and a fake key ceremony, so a
 * test scripts an answer, loads the QML, acts as a user would, and polls until the screen or the
 * recorded requests match. Answers must be scripted before the request that takes them, and the
 * wiring installed before a screen loads. Two fixtures build on the base one: one for the list of
 * passkeys, one for the sheet that offers to set one up.
 */
#include "Models/PasskeyCeremonyError.h"
#include "Platform/UserDefaults.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/FakePasskeyCeremony.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Passkeys/PasskeyAddScreen.h"
#include "ViewModels/Passkeys/PasskeysScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "Views/ViewTest.h"

#include <QDateTime>
#include <QLocale>
#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace PasskeyViewsTests {

using Phase = PasskeyAddViewModel::Phase;

// Used for both the window and the stack in it, so that a pushed screen fills the window exactly.
constexpr QSize screenSize {520, 620};
constexpr auto listPath = "auth/passkeys/";
// The braces stand for whichever passkey is addressed: a rename of pk_1f04b3 and a removal of pk_1
// are both scripted and counted under this one path.
constexpr auto onePath = "auth/passkeys/{id}/";

// A screen as the profile shows it: pushed onto a stack over the screen that opened it, filling
// the window.
QByteArray inStack(const QString &screen, QSize size = screenSize)
{
    // Each arg() call fills the lowest marker left, so the calls go screen, width, height although
    // %1 stands last in the text. The push is immediate, so the first screen arrives without a
    // transition, and the empty item beneath it gives it something to go back to.
    return QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
import Pelfin

StackView {
    width: %2
    height: %3
    initialItem: Item {}
    Component.onCompleted: push(pushed, {}, StackView.Immediate)
    Component {
        id: pushed
        %1 {}
    }
}
)")
            .arg(screen)
            .arg(size.width())
            .arg(size.height())
            .toUtf8();
}

// The shared ground of these tests. The wiring's lambdas capture the fixture, so the views that
// use them must be gone before its members are.
class PasskeyViewsTest : public ViewTest
{
protected:
    // The base sets up first, then each screen type gets its factory; a screen loaded before this
    // would not find these fakes.
    void SetUp() override
    {
        ViewTest::SetUp();
        // The security key prompt handed to the factory goes unused, since the fake ceremony
        // answers in place of a real key. The device name is fixed to "Box" so that nothing
        // depends on the machine running the tests.
        ScreenWiring<PasskeyAddScreen>::install([this] {
            return PasskeyAddScreen::Dependencies {[this](std::shared_ptr<SecurityKeyPrompt>) {
                return PasskeyAddScreen::Parts {
                        PasskeyAddViewModel::create({
                                .service = service(),
                                .ceremony = m_ceremony,
                                .deviceName = []() -> QCoro::Task<QString> { co_return u"Box"_s; },
                                .recordDevicePasskey = [this]() -> QCoro::Task<> {
                                    // Counts the call instead of storing a mark. The co_return
                                    // after it is what makes the lambda a coroutine; without it
                                    // the body would have no Task to return.
                                    ++m_marks;
                                    co_return;
                                },
                        }),
                        [] {
                        }};
            }};
        });
        ScreenWiring<PasskeysScreen>::install([this] {
            return PasskeysScreen::Dependencies {PasskeysViewModel::create({
                    .service = service(),
                    .forgetDevicePasskey = [this]() -> QCoro::Task<> {
                        // The counterpart of m_marks: tests read it to tell a removal that forgot
                        // this device's passkey from one that did not.
                        ++m_forgets;
                        co_return;
                    },
            })};
        });
    }

    void TearDown() override
    {
        // The screens go first: their models end their work with the fakes still here.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Owned by the fake, which outlives every screen.
    std::shared_ptr<PasskeyService> service()
    {
        // The aliasing constructor with an empty owner gives a pointer that counts no references
        // and deletes nothing, so the models can hold it while m_fake keeps the service.
        return {std::shared_ptr<PasskeyService>(), &m_fake.service()};
    }

    // Returns null when the source does not load, which callers assert on. The root is the
    // StackView itself, kept in m_root so that waitForStack() can ask whether it is moving.
    QQuickItem *loadInStack(const QString &screen)
    {
        m_root = m_view.loadSource(inStack(screen), {}, screenSize);
        m_view.settle();
        return m_root;
    }

    // Null while no add screen is in the window, so polling callers test it before use. The screen
    // object is looked up as a descendant of the view, not by a name of its own.
    PasskeyAddScreen *addScreen() const
    {
        QQuickItem *view = m_view.find(u"passkey-add"_s);
        return view ? view->findChild<PasskeyAddScreen *>() : nullptr;
    }

    // Until the stack named `name` (the window's root when empty) has finished its transition:
    // a stack takes no clicks while it moves.
    bool waitForStack(const QString &name = {})
    {
        // The stack is looked up anew on each round, so one that does not exist yet counts as
        // still moving rather than as an error. The result is false when the wait runs out.
        return TestSupport::runUntil([&] {
            m_view.settle();
            const QObject *stack = name.isEmpty() ? m_root : m_view.find(name);
            return stack && !stack->property("busy").toBool();
        });
    }

    bool waitForPhase(Phase phase)
    {
        // The add screen may not exist on the first rounds, for instance just after the click that
        // pushes it, hence the null check before its phase is read.
        return TestSupport::runUntil([&] {
            m_view.settle();
            return addScreen() && addScreen()->model()->phase() == phase;
        });
    }

    bool actionEnabled() const
    {
        // The button must be in the window: the result of find() is used unchecked.
        return m_view.find(u"passkey-add-action"_s)->property("interactive").toBool();
    }

    // Holds back the answer to the next request for the list, which keeps the asking screen in its
    // loading state until a test releases it. Call it before whatever sends that request, then
    // wait for heldCount() to reach 1.
    void holdNextList()
    {
        Fake::Answer held = Fake::Answer::json({{"enabled", true}});
        held.held = true;
        m_fake.fake.script("GET", listPath, held);
    }

    ServiceOverFake<PasskeyService> m_fake;
    // Shared with the add screen's model, so a test can set the outcome of the next registration
    // and read which ones were attempted.
    const std::shared_ptr<TestSupport::FakePasskeyCeremony> m_ceremony
            = std::make_shared<TestSupport::FakePasskeyCeremony>();
    // Times the add screen's model recorded that this device holds a passkey.
    int m_marks = 0;
    int m_forgets = 0;
    // The root of the last stack loaded, not owned here. Clearing the view ends its use until the
    // next load sets it again.
    QQuickItem *m_root = nullptr;
};

// Follows the whole path of a password proof: loading, the form, the finished page, and the signal
// that tells a presenter to close.
TEST_F(PasskeyViewsTest, APasswordProofAddsThePasskeyAndDoneFinishesOnce)
{
    holdNextList();
    ASSERT_TRUE(loadInStack(u"PasskeyAddView"_s));
    // The request leaves some time after the load, so the test waits for it to be held;
    // heldRequests().front() below needs one to be there.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_fake.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"passkey-add-progress"_s));
    EXPECT_EQ(m_view.text(u"passkey-add-action"_s), u"Create passkey"_s);
    EXPECT_FALSE(actionEnabled());
    screenshotAll(u"PasskeyAdd-loading"_s);
    m_fake.fake.release(m_fake.fake.heldRequests().front());

    ASSERT_TRUE(waitForPhase(Phase::Proof));
    EXPECT_TRUE(m_view.isShown(u"passkey-add-password-form"_s));
    EXPECT_FALSE(actionEnabled());
    // Return must respect the disabled action: with an empty password, no request for registration
    // options may leave.
    m_view.pressReturn();
    EXPECT_EQ(m_fake.fake.requestCount("POST", "auth/passkeys/register/options/"), 0u);
    m_view.type(u"passkey-add-password"_s, u"secret"_s);
    m_view.expectNoneReadable(u"passkey-add-password"_s, u"secret"_s);
    m_view.settle();
    EXPECT_TRUE(actionEnabled());
    screenshotAll(u"PasskeyAdd-password"_s);

    m_view.click(u"passkey-add-action"_s);
    ASSERT_TRUE(waitForPhase(Phase::Done));
    EXPECT_EQ(m_view.text(u"passkey-add-title"_s), u"Passkey added"_s);
    EXPECT_EQ(m_view.text(u"passkey-add-action"_s), u"Done"_s);
    // One passkey added, one mark recorded.
    EXPECT_EQ(m_marks, 1);
    screenshotAll(u"PasskeyAdd-done"_s);

    // Collects the passkey at the moment of each signal, so its size also shows how often the
    // screen finished.
    QVariantList finished;
    QQuickItem *view = m_view.find(u"passkey-add"_s);
    QObject::connect(addScreen(), &PasskeyAddScreen::finished,
                     [&] { finished.append(addScreen()->createdPasskey()); });
    m_view.pressReturn();
    ASSERT_EQ(finished.size(), 1);
    // No registration answer was scripted here, so the id comes from the fake's own demo answer.
    EXPECT_EQ(finished.front().value<Passkey>().id, u"pk_2a91c7"_s);
    EXPECT_EQ(m_view.find(u"passkey-add"_s), view) << "the presenter takes it away";
}

// In a window as short as the settings window's sheet, the password field comes whole into
// view above the action when its form comes, and again when it is typed into after the page was
// scrolled away from it (as a refusal sliding in above it does).
TEST_F(PasskeyViewsTest, ThePasswordFieldStandsWholeInViewInAShortWindow)
{
    constexpr QSize shortWindow {520, 300};
    // Loaded by hand because loadInStack() has a fixed size. m_root is still set, as that helper
    // would do.
    m_root = m_view.loadSource(inStack(u"PasskeyAddView"_s, shortWindow), {}, shortWindow);
    ASSERT_TRUE(m_root);
    ASSERT_TRUE(waitForPhase(Phase::Proof));
    QQuickItem *field = m_view.find(u"passkey-add-password"_s);
    ASSERT_TRUE(field);
    EXPECT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return TestSupport::ViewHarness::isInSight(field);
    })) << "the field under the action when its form came";

    QQuickItem *scroller = m_view.find(u"passkey-add-scroll"_s);
    ASSERT_TRUE(scroller);
    // Scrolls back to the top to push the field out of sight. The assertion below keeps the test
    // honest: if the field still showed, typing would prove nothing about scrolling to it.
    scroller->setProperty("contentY", 0);
    m_view.settle();
    ASSERT_FALSE(TestSupport::ViewHarness::isInSight(field)) << "the window is not short enough";
    m_view.type(u"passkey-add-password"_s, u"s"_s);
    EXPECT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return TestSupport::ViewHarness::isInSight(field);
    })) << "typed into out of sight";
}

// A refusal slides in above the field and pushes it down under the action: the field comes back
// into view as the refusal settles, with nothing typed since.
TEST_F(PasskeyViewsTest, AfterARefusalThePasswordFieldStandsWholeInViewUntyped)
{
    constexpr QSize shortWindow {520, 300};
    m_root = m_view.loadSource(inStack(u"PasskeyAddView"_s, shortWindow), {}, shortWindow);
    ASSERT_TRUE(m_root);
    ASSERT_TRUE(waitForPhase(Phase::Proof));
    // Scripted once the form is up, so the refusal meets the request that Return sends with the
    // wrong password.
    m_fake.fake.script("POST", "auth/passkeys/register/options/",
                       Fake::Answer::json({{"detail", "Incorrect password."}}, 400));
    m_view.type(u"passkey-add-password"_s, u"wrong"_s);
    QQuickItem *field = m_view.find(u"passkey-add-password"_s);
    ASSERT_TRUE(field);
    // The field has to be in sight before the refusal, so that the last check speaks of what the
    // refusal moved.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return TestSupport::ViewHarness::isInSight(field);
    }));
    m_view.pressReturn();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        // Waits for the banner to stop as well as for the error, since a check made mid-slide
        // could pass before the field had been pushed down. The banner is looked up only once
        // there is an error.
        return addScreen()->model()->error().has_value()
                && !m_view.find(u"passkey-add-error"_s)->property("isMoving").toBool();
    }));
    EXPECT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return TestSupport::ViewHarness::isInSight(field);
    })) << "the field hides under the action after the refusal";
}

TEST_F(PasskeyViewsTest, AnEmailedCodeCountsDownAndTakesOnlySixDigits)
{
    // Repeats for each request, so a later one for the list still says that a code is required.
    m_fake.fake.script("GET", listPath,
                       Fake::Answer::json({{"enabled", true}, {"requiresCode", true}}),
                       FakeService::Repeat::Always);
    ASSERT_TRUE(loadInStack(u"PasskeyAddView"_s));
    ASSERT_TRUE(waitForPhase(Phase::Proof));
    EXPECT_TRUE(m_view.isShown(u"passkey-add-invitation"_s));
    EXPECT_EQ(m_view.text(u"passkey-add-action"_s), u"Email me a code"_s);
    screenshotAll(u"PasskeyAdd-invitation"_s);

    m_view.click(u"passkey-add-action"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"passkey-add-code-form"_s);
    }));
    EXPECT_EQ(m_view.text(u"passkey-add-resend-wait"_s), u"Resend in 60s"_s);
    EXPECT_FALSE(m_view.isShown(u"passkey-add-resend"_s));
    EXPECT_EQ(m_view.text(u"passkey-add-action"_s), u"Create passkey"_s);
    // Ticks by hand instead of waiting a real second: one tick takes the wait from 60s to 59s.
    addScreen()->countdown().tick();
    m_view.settle();
    EXPECT_EQ(m_view.text(u"passkey-add-resend-wait"_s), u"Resend in 59s"_s);

    // The space, the dash and the letter are dropped, leaving 1234567, and the seventh digit is
    // cut, leaving 123456 in both the field and the model.
    m_view.type(u"passkey-add-code"_s, u"12 3-456a7"_s);
    m_view.settle();
    EXPECT_EQ(m_view.find(u"passkey-add-code"_s)->property("text").toString(), u"123456"_s);
    EXPECT_EQ(addScreen()->model()->code(), u"123456"_s);
    screenshotAll(u"PasskeyAdd-code"_s);

    // The key dialog is dismissed: the code is spent and the invitation is back, with no banner.
    m_ceremony->registration = PasskeyCeremonyError::cancelled();
    m_view.pressReturn();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        // The second condition shows that the ceremony was reached, so the invitation is back
        // because the key dialog was dismissed and not because the request failed earlier.
        return m_view.isShown(u"passkey-add-invitation"_s) && !m_ceremony->created.isEmpty();
    }));
    EXPECT_EQ(addScreen()->model()->error(), std::nullopt);
    EXPECT_EQ(m_view.text(u"passkey-add-action"_s), u"Email me a code"_s);

    // With the tick above, these 59 use up the 60 seconds of the first code, so a second one can
    // be asked for.
    for (int second = 0; second < 59; ++second)
        addScreen()->countdown().tick();
    m_view.click(u"passkey-add-action"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"passkey-add-code-form"_s);
    }));
    // The ceremony is still set to cancel, which gives no error, so the error awaited here can
    // only come from the code being refused.
    m_view.type(u"passkey-add-code"_s, u"000000"_s);
    m_view.pressReturn();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return addScreen()->model()->error().has_value();
    }));
    EXPECT_TRUE(m_view.isShown(u"passkey-add-code-form"_s)) << "a wrong code keeps the form";
    screenshotAll(u"PasskeyAdd-error"_s);
}

TEST_F(PasskeyViewsTest, PasskeysTurnedOffLeaveOnlyTheWayBack)
{
    m_fake.fake.script("GET", listPath, Fake::Answer::json({{"enabled", false}}));
    ASSERT_TRUE(loadInStack(u"PasskeyAddView"_s));
    // An answer with passkeys disabled leads straight to this phase, without asking for any proof.
    ASSERT_TRUE(waitForPhase(Phase::Unavailable));
    EXPECT_EQ(m_view.text(u"passkey-add-title"_s), u"Passkeys are not available"_s);
    EXPECT_FALSE(m_view.isShown(u"passkey-add-action"_s));
    EXPECT_TRUE(m_view.isShown(u"pushed-bar-back"_s));
    screenshotAll(u"PasskeyAdd-unavailable"_s);
}

// Adds what the list's tests share: loading it to a settled state and choosing from a row's menu.
class PasskeysViewTest : public PasskeyViewsTest
{
protected:
    bool loadList()
    {
        if (!loadInStack(u"PasskeysView"_s))
            return false;
        // Waits for either outcome, the list or the notice that passkeys are off. While the list's
        // answer is held neither shows, so a test of the loading state must use loadInStack()
        // instead.
        return TestSupport::runUntil([&] {
            m_view.settle();
            return m_view.isShown(u"passkeys-section"_s)
                    || m_view.isShown(u"passkeys-unavailable"_s);
        });
    }

    // Opens the row's menu with a right click and picks the action by name. A failed wait here
    // returns from this helper alone; the test itself carries on.
    void openMenu(const QString &id, const QString &action)
    {
        m_view.click(u"passkey-row-actions-"_s + id, Qt::RightButton);
        ASSERT_TRUE(m_view.waitFor(u"row-action-"_s + action));
        m_view.click(u"row-action-"_s + action);
        m_view.settle();
    }
};

TEST_F(PasskeysViewTest, ARenameStartsFromTheNameAndSendsItTrimmed)
{
    ASSERT_TRUE(loadList());
    QQuickItem *row = m_view.find(u"passkey-row-pk_2a91c7"_s);
    ASSERT_TRUE(row);
    // The demo's passkey was added on a day counted from today.
    const auto added = QDateTime::fromString(
            QString::fromStdString(
                    m_fake.fake.demo("passkeys-list.json").at("passkeys").at(1).at("createdAt")),
            Qt::ISODate);
    // The expected date is worked out from the demo data in local time, as a fixed text would be
    // wrong on another day or in another time zone.
    EXPECT_EQ(TestSupport::ViewHarness::findIn(row, u"passkey-row-detail"_s)->property("text"),
              u"Added %1. Not used yet."_s.arg(
                      QLocale(QLocale::English)
                              .toString(added.toLocalTime().date(), u"MMM d, yyyy"_s)));
    // The row's stop, the keyboard's way to its menu, is heard as the row, once.
    m_view.expectHeard(m_view.find(u"passkey-row-actions-pk_2a91c7"_s), "^.+\\. Added .+$");
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"Passkeys-loaded"_s);

    openMenu(u"pk_1f04b3"_s, u"Rename"_s);
    ASSERT_TRUE(m_view.waitFor(u"passkey-rename-save"_s));
    EXPECT_EQ(m_view.find(u"passkey-rename-field"_s)->property("text").toString(),
              u"Work security key"_s);
    // The spaces around the name must not reach the service: "  Work key  " is sent as "Work key".
    m_view.find(u"passkey-rename-field"_s)->setProperty("text", u"  Work key  "_s);
    m_view.click(u"passkey-rename-save"_s);
    ASSERT_TRUE(
            TestSupport::runUntil([&] { return m_fake.fake.requestCount("PATCH", onePath) == 1; }));
    EXPECT_EQ(m_fake.lastRequest("PATCH", onePath).jsonBody(),
              (nlohmann::json {{"name", "Work key"}}));
    // The sheet goes with the answer, which comes after the request has reached the service.
    EXPECT_TRUE(TestSupport::runUntil([&] { return !m_view.isShown(u"passkey-rename-save"_s); }));

    openMenu(u"pk_2a91c7"_s, u"Rename"_s);
    EXPECT_EQ(m_view.find(u"passkey-rename-field"_s)->property("text").toString(), u"YubiKey 5C"_s);
    // One character past the limit of 80. It is refused on the screen, so the count of rename
    // requests stays at the 1 sent before.
    m_view.find(u"passkey-rename-field"_s)->setProperty("text", u"k"_s.repeated(81));
    m_view.click(u"passkey-rename-save"_s);
    m_view.settle();
    EXPECT_EQ(m_view.find(u"passkeys-error"_s)->property("message"),
              u"Give the passkey a name of up to 80 characters."_s);
    EXPECT_EQ(m_fake.fake.requestCount("PATCH", onePath), 1u);
    screenshotAll(u"Passkeys-error"_s);
}

TEST_F(PasskeysViewTest, RemovingTheLastPasskeyForgetsTheMarkAndARefusalSaysWhy)
{
    // The innermost braces make the passkey's fields and the pair around them an array of one, so
    // removing it empties the list.
    m_fake.fake.script("GET", listPath,
                       Fake::Answer::json({{"enabled", true},
                                           {"passkeys",
                                            {{{"id", "pk_1"},
                                              {"name", "Only key"},
                                              {"createdAt", "2025-06-18T12:41:09Z"}}}}}));
    ASSERT_TRUE(loadList());
    // Meets the first removal only. The one after it gets the fake's usual answer and succeeds.
    m_fake.fake.script(
            "DELETE", onePath,
            Fake::Answer::json({{"code", "last_sign_in_method"}, {"error", "No."}}, 400));
    openMenu(u"pk_1"_s, u"Remove"_s);
    ASSERT_TRUE(m_view.waitFor(u"passkey-remove-confirm"_s));
    EXPECT_EQ(m_view.text(u"passkey-remove-alert-title"_s), u"Remove this passkey?"_s);
    m_view.click(u"passkey-remove-cancel"_s);
    m_view.settle();
    EXPECT_EQ(m_fake.fake.requestCount("DELETE", onePath), 0u);

    openMenu(u"pk_1"_s, u"Remove"_s);
    m_view.click(u"passkey-remove-confirm"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"passkeys-error"_s);
    }));
    EXPECT_TRUE(m_view.isShown(u"passkey-row-pk_1"_s));
    // A refused removal leaves the row in place and this device's mark untouched.
    EXPECT_EQ(m_forgets, 0);

    openMenu(u"pk_1"_s, u"Remove"_s);
    m_view.click(u"passkey-remove-confirm"_s);
    // The list is now empty, which is when the mark is forgotten. The row must be gone altogether,
    // not just hidden, for find() to return null.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_forgets == 1; }));
    m_view.settle();
    EXPECT_FALSE(m_view.find(u"passkey-row-pk_1"_s));
    EXPECT_TRUE(m_view.isShown(u"passkeys-add"_s));
    screenshotAll(u"Passkeys-empty"_s);
}

TEST_F(PasskeysViewTest, EachStateOfTheListShowsItsOwnContent)
{
    m_fake.fake.script("GET", listPath, Fake::Answer::json({{"enabled", false}}));
    ASSERT_TRUE(loadList());
    EXPECT_TRUE(m_view.isShown(u"passkeys-unavailable"_s));
    EXPECT_FALSE(m_view.isShown(u"passkeys-add"_s));
    screenshotAll(u"Passkeys-unavailable"_s);
    // Clears the window between states so that the next load builds a new screen, which asks for
    // the list again.
    m_view.clear();

    // A failed load still offers the add button and the explanation beside its error, unlike
    // passkeys being turned off, which hides the button.
    m_fake.fake.script("GET", listPath, Fake::Answer {.status = 400, .body = "{}"});
    ASSERT_TRUE(loadList());
    EXPECT_TRUE(m_view.isShown(u"passkeys-error"_s));
    EXPECT_TRUE(m_view.isShown(u"passkeys-add"_s));
    EXPECT_TRUE(m_view.isShown(u"passkeys-explanation"_s));
    screenshotAll(u"Passkeys-failed"_s);
    m_view.clear();

    // This answer is never released: the test ends with the list still loading, and TearDown()
    // closes the screen in that state.
    holdNextList();
    ASSERT_TRUE(loadInStack(u"PasskeysView"_s));
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_fake.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"passkeys-loading"_s));
    EXPECT_FALSE(m_view.isShown(u"passkeys-section"_s));
    screenshotAll(u"Passkeys-loading"_s);
}

TEST_F(PasskeysViewTest, FinishingTheAddScreenListsTheNewPasskeyLastAtOnce)
{
    ASSERT_TRUE(loadList());
    // The fake's usual registration answer carries pk_2a91c7, which the demo list already holds;
    // an id of its own lets the new row be told apart.
    m_fake.fake.script(
            "POST", "auth/passkeys/register/",
            Fake::Answer::json(
                    {{"id", "pk_new"}, {"name", "Box"}, {"createdAt", "2025-12-01T12:00:00Z"}}));
    m_view.click(u"passkeys-add"_s);
    ASSERT_TRUE(waitForPhase(Phase::Proof));
    // The form can be ready while the push is still moving, and input during the transition would
    // be lost, so both are awaited.
    ASSERT_TRUE(waitForStack());
    m_view.type(u"passkey-add-password"_s, u"secret"_s);
    m_view.pressReturn();
    ASSERT_TRUE(waitForPhase(Phase::Done));
    // The list asks again once it is back on top; its answer waits.
    holdNextList();
    m_view.click(u"passkey-add-action"_s);
    // The list's second answer is held, so the new row can only come from the passkey the add
    // screen handed over.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"passkey-add"_s) && m_view.isShown(u"passkey-row-pk_new"_s);
    }));
    EXPECT_GT(m_view.find(u"passkey-row-pk_new"_s)->y(),
              m_view.find(u"passkey-row-pk_2a91c7"_s)->y());
    // Shown before the list's own answer.
    EXPECT_TRUE(TestSupport::runUntil([&] { return m_fake.fake.heldCount() == 1; }));
}

TEST_F(PasskeysViewTest, TheAccountTabOpensTheListAsASheetAndDoneClosesIt)
{
    // The sheet host is declared after the settings, so its sheets are drawn above them.
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            width: 520
            height: 620
            AccountSettings { anchors.fill: parent; sheetHost: host }
            SheetHost { id: host }
        }
    )",
                                  {}, screenSize));
    m_view.click(u"settings-passkeys"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"passkey-row-pk_2a91c7"_s);
    }));

    m_view.click(u"sheet-close-button"_s);
    // The sheet must be destroyed, not merely hidden, while the settings under it stay.
    EXPECT_TRUE(TestSupport::runUntil([&] { return !m_view.find(u"passkeys-sheet"_s); }));
    EXPECT_TRUE(m_view.isShown(u"settings-passkeys"_s));
}

// Shows the offer over a store of its own, so tests can see whether the offer still stands and
// whether anything was written about it.
class PasskeyPromptSheetTest : public PasskeyViewsTest
{
protected:
    void SetUp() override
    {
        PasskeyViewsTest::SetUp();
        // Puts the offer up directly, without going through the policy that decides when to make
        // one.
        m_store->setPresented(true);
    }

    QQuickItem *loadPrompt()
    {
        // The view gets a plain pointer and the fixture keeps the store alive; the base's
        // TearDown() clears the view before the store goes.
        return m_view.load(u"PasskeyPromptSheet"_s,
                           {{u"store"_s, QVariant::fromValue<QObject *>(m_store.get())},
                            {u"width"_s, screenSize.width()},
                            {u"height"_s, screenSize.height()}},
                           screenSize);
    }

    // Looks for any key under the prefix rather than an exact one, so a record under any name
    // there counts, including one left from before the test.
    bool historyWritten() const
    {
        const QStringList keys = UserDefaults::standard()->keys();
        return std::any_of(keys.cbegin(), keys.cend(),
                           [](const QString &key) { return key.startsWith(u"passkeyPrompt."_s); });
    }

    // The parts go by position: no third part, a coroutine that answers with no value, two
    // conditions that hold, and the current UTC time as the clock.
    std::shared_ptr<PasskeyPromptStore> m_store = PasskeyPromptStore::create(
            {PasskeyPromptHistoryStore(UserDefaults::standard()), PasskeyPromptPolicy(), nullptr,
             []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
             [] { return true; }, [] { return true; }, &QDateTime::currentDateTimeUtc});
};

TEST_F(PasskeyPromptSheetTest, NotNowClosesAndRecordsNothing)
{
    ASSERT_TRUE(loadPrompt());
    EXPECT_EQ(m_view.text(u"passkey-prompt-title"_s), u"Sign in faster with a passkey"_s);
    screenshotAll(u"PasskeyPrompt"_s);
    m_view.click(u"passkey-prompt-not-now"_s);
    // Checked without polling: the offer is down by the time the click returns.
    EXPECT_FALSE(m_store->isPresented());
    EXPECT_FALSE(historyWritten());
}

// Going back from the add screen returns to the offer, which stays up; finishing it takes the
// offer down. Neither way writes any history.
TEST_F(PasskeyPromptSheetTest, BackFromTheAddScreenShowsTheOfferAndFinishingClosesTheSheet)
{
    ASSERT_TRUE(loadPrompt());
    m_view.click(u"passkey-prompt-set-up"_s);
    ASSERT_TRUE(waitForPhase(Phase::Proof));
    ASSERT_TRUE(waitForStack(u"passkey-prompt-stack"_s));
    m_view.click(u"pushed-bar-back"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"passkey-add"_s) && m_view.isShown(u"passkey-prompt-set-up"_s);
    }));
    EXPECT_TRUE(m_store->isPresented());

    // The way back may still be moving, and a stack in motion would swallow the second click.
    ASSERT_TRUE(waitForStack(u"passkey-prompt-stack"_s));
    m_view.click(u"passkey-prompt-set-up"_s);
    ASSERT_TRUE(waitForPhase(Phase::Proof));
    ASSERT_TRUE(waitForStack(u"passkey-prompt-stack"_s));
    m_view.type(u"passkey-add-password"_s, u"secret"_s);
    m_view.pressReturn();
    ASSERT_TRUE(waitForPhase(Phase::Done));
    m_view.click(u"passkey-add-action"_s);
    EXPECT_FALSE(m_store->isPresented());
    EXPECT_FALSE(historyWritten());
}

} // namespace PasskeyViewsTests
