// Every message a screen keeps on show is held as its cause: switching the language while it
// shows says so through the property's signal and the same message reads in the new language.
#include "Models/BudgetAlertSettings.h"
#include "Models/PasskeyCeremonyError.h"
#include "Services/AccountDeletionStore.h"
#include "Services/BankingService.h"
#include "Services/FakeDeletionService.h"
#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "Services/SignInOverFake.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FakePasskeyCeremony.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/BankConnect/BankConnectViewModel.h"
#include "ViewModels/Budgets/BudgetAlertsEditor.h"
#include "ViewModels/Challenges/DonateScreen.h"
#include "ViewModels/Components/BannerPresenter.h"
#include "ViewModels/Gamification/CreateFriendGroupForm.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/JoinFriendGroupForm.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/SignIn/PasskeySignInViewModel.h"
#include "ViewModels/Tax/FakeTaxService.h"
#include "ViewModels/Tax/TaxPayForm.h"
#include "ViewModels/Tax/TaxPaysScreen.h"
#include "ViewModels/Tax/TaxPaysViewModel.h"

#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace MessagesOnShowTests {

// A message on show: what it needs kept alive, the signal of the property that shows it, and
// that property.
struct Shown
{
    // The void pointer still remembers how to destroy the real type, so each helper can keep a
    // struct of its own that the test never sees.
    std::shared_ptr<void> kept;
    QObject *sender = nullptr;
    // The text form that SIGNAL() makes, because the senders are of unrelated classes and one
    // field has to serve them all. QSignalSpy looks the signal up by this text at run time.
    const char *signal = nullptr;
    // Refers to objects inside kept without owning them, so it may be called only while this Shown
    // lives.
    std::function<QString()> text;
};

// On the heap, so that references to the members stay valid when a helper returns its Shown.
template<typename Held> std::shared_ptr<Held> keptAlive()
{
    return std::make_shared<Held>();
}

Shown taxPaysLoadFailure()
{
    struct Held
    {
        // The destructor's body runs before the members are destroyed, so the requests still
        // waiting are dealt with while the model and the service both exist.
        ~Held() { service->failUnanswered(); }
        // Declared before the model, whose initializer reads it.
        std::shared_ptr<FakeTaxService> service = std::make_shared<FakeTaxService>();
        TaxPaysViewModel model {service};
    };
    auto held = keptAlive<Held>();
    // The load has to be under way before its request can be failed: fail(0) means the first
    // request for ledgers. The task is kept in a local so that it is still there when the failure
    // arrives.
    auto loading = held->model.load();
    held->service->ledgers.fail(0);
    return {held, &held->model, SIGNAL(errorChanged()), [&model = held->model] {
                return model.errorText();
            }};
}

Shown taxPayFormRefusal()
{
    struct Held
    {
        ~Held() { service->failUnanswered(); }
        std::shared_ptr<FakeTaxService> service = std::make_shared<FakeTaxService>();
        TaxPaysScreen screen {{service}};
        // Declared after the screen it is given a pointer to, so it is destroyed first and never
        // points to a screen that is gone.
        TaxPayForm form;
    };
    auto held = keptAlive<Held>();
    held->screen.appear({});
    // The screen gets its financial year and currency with no pays before the form is attached, so
    // the message that follows is the form's own and not that of a failed load.
    held->service->ledgers.answer(0,
                                  {.fyStart = u"2023-07-01"_s,
                                   .fyEnd = u"2024-06-30"_s,
                                   .years = {{u"2023-07-01"_s, u"2024-06-30"_s}},
                                   .currency = u"AUD"_s,
                                   .total = u"0"_s,
                                   .pays = {},
                                   .reasons = {},
                                   .id = u"ledger"_s});
    held->form.setScreen(&held->screen);
    // A QML engine makes this call once an element's properties are set. The form is built in C++
    // here, so the test makes it, after setScreen() and before save().
    held->form.componentComplete();
    // No amount has been entered, so save() is refused with the message about what was earned.
    held->form.save();
    return {held, &held->form, SIGNAL(errorChanged()), [&form = held->form] {
                return form.error();
            }};
}

Shown passkeySignInFailure()
{
    struct Held
    {
        ServiceOverFake<PasskeyService> over;
        std::shared_ptr<TestSupport::FakePasskeyCeremony> ceremony
                = std::make_shared<TestSupport::FakePasskeyCeremony>();
        // The inner shared pointer is empty and only borrows the service's address: it owns
        // nothing and deletes nothing. That holds because over is declared first and so is
        // destroyed after the model.
        std::shared_ptr<PasskeySignInViewModel> model = PasskeySignInViewModel::create({
                .service = std::shared_ptr<PasskeyService>(std::shared_ptr<PasskeyService>(),
                                                           &over.service()),
                .ceremony = ceremony,
                .recordDevicePasskey = [](const QString &) {},
                .signIn = [](const LoginResponse &) {},
        });
    };
    auto held = keptAlive<Held>();
    // The ceremony's result is set before the sign-in starts. The test keeps its own pointer to
    // the ceremony for this, next to the one the model holds.
    held->ceremony->assertion = PasskeyCeremonyError::malformedOptions();
    // EXPECT and not ASSERT, here and in the other helpers: a failing ASSERT returns without a
    // value, which a function that returns a Shown cannot do.
    EXPECT_FALSE(TestSupport::runTask(held->model->signInWithPasskey()));
    return {held, held->model.get(), SIGNAL(errorChanged()), [model = held->model.get()] {
                return model->errorText();
            }};
}

Shown bankConnectFailure()
{
    struct Held
    {
        ServiceOverFake<BankingService> over;
        // Borrows the service in the same way as the passkey helper does, so over has to stay the
        // first member.
        std::shared_ptr<BankingService> service {std::shared_ptr<BankingService>(),
                                                 &over.service()};
        BankConnectViewModel model {service, service};
    };
    auto held = keptAlive<Held>();
    // The request itself is answered; it is the link inside the answer that cannot be used. The
    // sentence on show is therefore about the link and not about the connection.
    held->over.fake.script("POST", "bank/connections/auth-link/",
                           Fake::Answer::json({{"authLink", "not a link"}}));
    TestSupport::runTask(held->model.connect(u"AU"_s));
    // The spy listens to stateChanged, so a language switch has to send that signal although the
    // state itself is the same.
    return {held, &held->model, SIGNAL(stateChanged()), [&model = held->model] {
                return model.errorMessage();
            }};
}

Shown budgetAlertRefusal()
{
    auto editor = std::make_shared<BudgetAlertsEditor>(BudgetAlertSettings({}, false));
    // Not a number in digits, so add() refuses it on the spot. No service and no waiting are
    // needed.
    editor->setNewPoint(u"eighty"_s);
    editor->add();
    // The editor is itself the object kept alive. The lambda takes a plain pointer under the same
    // name, and kept does the owning.
    return {editor, editor.get(), SIGNAL(failureChanged()), [editor = editor.get()] {
                return editor->failureMessage();
            }};
}

Shown createFriendGroupFailure()
{
    struct Held
    {
        GameServiceOverFake game;
        FriendGroupsViewModel groups {game.service};
        CreateFriendGroupForm form;
    };
    auto held = keptAlive<Held>();
    held->form.setGroups(&held->groups);
    held->form.setName(u"Uni crew"_s);
    // The failure has to be in place before create() sends its request. A 404 gives the general
    // sentence about a resource that was not found.
    held->game.fail("POST", "user/friend-groups/", 404);
    held->form.create();
    // create() is not a task to wait on here, so the test runs until the form is no longer
    // working. Reading the failure earlier could find it still empty.
    EXPECT_TRUE(runUntil([&form = held->form] { return !form.isWorking(); }));
    return {held, &held->form, SIGNAL(failureChanged()), [&form = held->form] {
                return form.failure();
            }};
}

Shown joinFriendGroupFailure()
{
    struct Held
    {
        GameServiceOverFake game;
        FriendGroupsViewModel groups {game.service};
        JoinFriendGroupForm form;
    };
    auto held = keptAlive<Held>();
    held->form.setGroups(&held->groups);
    held->form.setCode(u"ABCDEFGH"_s);
    // The same 404 as for creating a group but on the join path. It ends in the same sentence, so
    // the two cases share their expected texts.
    held->game.fail("POST", "user/friend-groups/join/", 404);
    held->form.join();
    EXPECT_TRUE(runUntil([&form = held->form] { return !form.isWorking(); }));
    return {held, &held->form, SIGNAL(failureChanged()), [&form = held->form] {
                return form.failure();
            }};
}

Shown signInNoticeAfterANewPassword()
{
    struct Held
    {
        SignInOverFake over;
        TestSupport::RecordingAppRouting router;
        // The install source is answered at once with a default value, so the model does not ask
        // the platform for it.
        std::shared_ptr<AuthViewModel> model = AuthViewModel::create(
                {.service = over.service, .installSource = []() -> QCoro::Task<InstallSource> {
                     co_return InstallSource {};
                 }});
    };
    auto held = keptAlive<Held>();
    // The new password goes in through the model beforehand, because confirmPasswordReset() takes
    // only the code. This is a message after a success, hence the result of true.
    held->model->setPassword(u"n3w pass"_s);
    EXPECT_TRUE(TestSupport::runTask(held->model->confirmPasswordReset(u"553190"_s)));
    return {held, held->model.get(), SIGNAL(noticeChanged()), [model = held->model.get()] {
                return model->noticeText();
            }};
}

Shown accountDeletionFailure()
{
    struct Held
    {
        std::shared_ptr<TestSupport::FakeDeletionService> service
                = std::make_shared<TestSupport::FakeDeletionService>();
        std::shared_ptr<AccountDeletionStore> store
                = TestSupport::deletionStoreWithoutPolling(service);
    };
    auto held = keptAlive<Held>();
    // The cancellation stays open until fail(0) below ends it. The local keeps the task in place
    // for that time.
    auto cancelling = held->store->cancelDeletion();
    held->service->cancellations.fail(0);
    return {held, held->store.get(), SIGNAL(messageChanged()), [store = held->store.get()] {
                return store->messageText();
            }};
}

Shown refusedDonation()
{
    struct Held
    {
        GameServiceOverFake game;
        DonateScreen screen {{.service = game.service, .coins = game.coins}};
    };
    auto held = keptAlive<Held>();
    // Run to its end before a charity is selected, so the selection is made on a loaded screen.
    TestSupport::runTask(held->screen.load());
    held->screen.select(u"charity-coasts"_s);
    // Payment required with no reason of the service's: the sentence is the application's own.
    held->game.over.fake.script("POST", "user/donations/",
                                Fake::Answer::json(nlohmann::json::object(), 402));
    // A donation takes two steps, the request and then donate(). Running the second to its end
    // makes sure that the refusal has arrived before the text is read.
    held->screen.requestDonation();
    TestSupport::runTask(held->screen.donate());
    return {held, &held->screen, SIGNAL(errorChanged()), [&screen = held->screen] {
                return screen.error();
            }};
}

// A banner's notice as QML words it: a function that calls qsTr() in the banner's own file.
Shown streakMilestoneNotice()
{
    struct Held
    {
        // Declared before the presenter so that it is destroyed after it: the function given to
        // show() belongs to this engine.
        QJSEngine engine;
        BannerPresenter presenter;
    };
    auto held = keptAlive<Held>();
    // A plain QJSEngine has no qsTr(). Without this extension the function below would throw when
    // called.
    held->engine.installExtensions(QJSEngine::TranslationExtension);
    // The outer parentheses make the result the function itself, not yet called, so its words can
    // be asked for again in another language. The file name matters: qsTr() takes its context from
    // it, here StreakMilestoneBanner. The number goes in after the translation, so the text looked
    // up is "%1-Day Streak!" and the result reads "7-Day Streak!".
    const QJSValue words
            = held->engine.evaluate(u"(function () { return qsTr(\"%1-Day Streak!\").arg(7) })"_s,
                                    u"StreakMilestoneBanner.qml"_s);
    held->presenter.show(words, BannerTone::Success);
    return {held, &held->presenter, SIGNAL(bannerChanged()), [&presenter = held->presenter] {
                return presenter.message();
            }};
}

class AMessageOnShow : public LanguageTest
{
protected:
    // The shared stores the screens read (the display currency) reach no host.
    TestSupport::OfflineClient m_offlineClient;
};

TEST_F(AMessageOnShow, IsWordedAgainInTheLanguageSwitchedTo)
{
    const QString notFound = u"The requested resource was not found."_s;
    const QString notFoundInSpanish = u"No se encontró el recurso solicitado."_s;
    const struct
    {
        const char *name;
        // A function and not a finished Shown, so each message comes about in its own turn, after
        // English has been set.
        Shown (*show)();
        QString english;
        QString spanish;
    } cases[] = {
            {"the pays that did not load", &taxPaysLoadFailure,
             u"Couldn't load your pays. Press Ctrl-R to try again."_s,
             u"No se pudieron cargar tus cobros. Presiona Ctrl-R para volver a intentarlo."_s},
            {"the pay form's missing amount", &taxPayFormRefusal,
             u"Enter what you earned in this pay."_s, u"Indica lo que ganaste en este cobro."_s},
            {"a passkey sign-in that failed", &passkeySignInFailure,
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
            {"a bank's consent link that did not read", &bankConnectFailure,
             u"Received an invalid consent URL."_s,
             u"Se recibió un enlace de consentimiento no válido."_s},
            {"a budget alert point that is no number", &budgetAlertRefusal,
             u"Enter a whole number."_s, u"Escribe un número entero."_s},
            {"a friend group that was not created", &createFriendGroupFailure, notFound,
             notFoundInSpanish},
            {"a friend group that was not joined", &joinFriendGroupFailure, notFound,
             notFoundInSpanish},
            {"the sign-in notice after a new password", &signInNoticeAfterANewPassword,
             u"Password updated. Sign in with your new password."_s,
             u"Contraseña actualizada. Inicia sesión con tu nueva contraseña."_s},
            {"an account deletion that was not cancelled", &accountDeletionFailure,
             u"Couldn't cancel the deletion. Try again."_s,
             u"No se pudo cancelar la eliminación. Vuelve a intentarlo."_s},
            {"a refused donation", &refusedDonation, u"Donation failed. Check your coin balance."_s,
             u"La donación falló. Revisa tu saldo de monedas."_s},
            {"a banner's notice", &streakMilestoneNotice, u"7-Day Streak!"_s,
             u"¡Racha de 7 días!"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Set in each round, because the round before ended in Spanish. Storing the choice is not
        // enough: refresh() puts it into effect.
        storeChoice(u"en"_s);
        AppTranslator::shared()->refresh();
        const Shown shown = testCase.show();
        // Stops the test when the wrong message is on show, since its Spanish wording would then
        // say nothing about the switch.
        ASSERT_EQ(shown.text(), testCase.english);

        // Attached once the message is already on show, so the signals that came with its first
        // appearance are not counted.
        QSignalSpy reworded(shown.sender, shown.signal);
        storeChoice(u"es"_s);
        AppTranslator::shared()->refresh();
        // At least one, because a signal may be sent more than once in a switch. What counts is
        // that a binding is told to read again.
        EXPECT_GE(reworded.count(), 1);
        // Reads the same object again without repeating the action that failed, so the new wording
        // must come from the cause it kept.
        EXPECT_EQ(shown.text(), testCase.spanish);
    }
}

} // namespace MessagesOnShowTests
