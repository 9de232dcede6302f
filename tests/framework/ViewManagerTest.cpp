/*
 * Drives the view stack of a mobile application by showing, hiding, popping and removing views,
 * and compares the hooks that reach the views with an expected order. The views append their hooks
 * to one list shared by all the tests here, so a test has to empty or take that list before the
 * step it wants to judge. Views are stamped out from a letter, which gives each its name and
 * decides whether it is modal.
 */
#include "framework/mobile/core/MobileApplication.h"
#include "framework/mobile/ui/MobileView.h"
#include "platform/display/TextField.h"
#include "support/FrameworkTest.h"

namespace corvane {
namespace {

Texts hooks;

struct NotingView : MobileView {
    void construct() override { graphics().drawRect({0, 0, 200, 100}, {0xFFFFFF}); }
    void note(const std::string& hook) { hooks.push_back(viewInstanceName() + "." + hook); }
    void viewInitialized() override { note("init"); }
    void onMobilePositioned() override { note("positioned"); }
    void setParams(const Value::List& params) override { note("params" + Value::list(params).toText()); }

    void onShow() override {
        MobileView::onShow();
        note("show");
    }

    // Without a showsOnHide view the lock yields null, so showView is handed null on every
    // ordinary hide and has to take it.
    void onHide() override {
        note("hide");
        main().showView(showsOnHide.lock());
    }

    Weak<View> showsOnHide;
};

template <char LETTER>
struct Lettered : NotingView {
    static constexpr char TEXT[] = {LETTER, 0};
    static constexpr ViewName<Lettered> VIEW_NAME{TEXT};
    // A to E come out as plain screens, M and N as modals.
    Lettered() { modal = LETTER >= 'M'; }
};

// The inherited VIEW_NAME is typed for Lettered<'A'>, so this view is registered under its own
// qualified class name and does not take the place of A.
struct Nameless : Lettered<'A'> {};

struct Phone : MobileApplication {
    Phone() { setDevice(MobileApplicationDevice::ANDROID_PHONE); }
};

struct Views : FrameworkTest {
    // The body runs after the member initialisers below, so the init hooks of the five views are
    // dropped here.
    Views() { hooks.clear(); }
    static Texts takeHooks() { return std::exchange(hooks, {}); }

    void show(std::initializer_list<Ref<View>> views) {
        for (const auto& view : views)
            app->showView(view);
        hooks.clear();
    }

    Ref<Phone> app = stage->addChild(create<Phone>());
    Ref<Lettered<'A'>> a = app->addView(create<Lettered<'A'>>());
    Ref<NotingView> b = app->addView(create<Lettered<'B'>>());
    Ref<NotingView> c = app->addView(create<Lettered<'C'>>());
    Ref<NotingView> m = app->addView(create<Lettered<'M'>>());
    Ref<NotingView> n = app->addView(create<Lettered<'N'>>());
};

TEST_F(Views, AreRegisteredUnderTheirOwnName) {
    app->addView(create<Lettered<'D'>>(), true);
    EXPECT_EQ(hooks, (Texts{"D.init", "D.params", "D.show"}));
    EXPECT_EQ(app->addView(create<Nameless>())->viewName(), "corvane::(anonymous namespace)::Nameless");
    EXPECT_EQ(app->view<Lettered<'A'>>(), a);
    // B exists but is of another type, which gives null just as an unknown name does; asking by
    // type alone for a view that was not added throws.
    EXPECT_EQ(app->getViewByName<Lettered<'A'>>("B"), nullptr);
    EXPECT_EQ(app->showViewByName("nobody"), nullptr);
    EXPECT_THROW(app->view<Lettered<'E'>>(), std::logic_error);
    EXPECT_THROW(app->addView<View>(create<Lettered<'E'>>()), std::logic_error);
}

TEST_F(Views, TheBackStackIsAHistory) {
    show({a, b});
    app->showView(a, true, {7, "x"});
    app->showView(a);
    EXPECT_EQ(takeHooks(), (Texts{"B.hide", "A.params7,x", "A.show"}));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(app->children().back(), app->overlay());

    // The history is A, B, A by now: the first pop returns to B, hiding B returns to the older A,
    // and the last pop adds no hook and leaves A active.
    app->popStack();
    app->hideView(b);
    app->popStack();
    EXPECT_EQ(hooks, (Texts{"A.hide", "B.params", "B.show", "B.hide", "A.params", "A.show"}));
    EXPECT_TRUE(a->active());
}

TEST_F(Views, AModalIsCentredOverASuspendedViewAndRefusesOthers) {
    const auto field = b->addChild(create<TextField>());
    field->setInput(true);
    show({a, b});
    stage->setFocus(field);
    app->showView(m);
    EXPECT_EQ(takeHooks(), (Texts{"M.params", "M.show", "M.positioned"}));
    // The view is 200 by 100 on a stage of 480 by 800, so (480 - 200) / 2 = 140 and (800 - 100) /
    // 2 = 350.
    EXPECT_EQ(m->position(), (Point{140, 350}));
    EXPECT_EQ(pointer.targetAt({10, 10}), b);
    EXPECT_EQ(stage->focus(), nullptr);
    // White shows through at 40 percent over 0x1E at 60 percent: 102 + 18 = 120 in the lowest
    // colour byte.
    EXPECT_NEAR(colorAt(150, 50) & 0xFF, 0.4 * 0xFF + 0.6 * 0x1E, 2);

    EXPECT_EQ(app->showView(c), m);
    app->hideView(m);
    EXPECT_EQ(hooks, (Texts{"M.positioned", "M.hide"}));
    EXPECT_EQ(pointer.targetAt({10, 10}), field);
    EXPECT_EQ(colorAt(150, 50), 0xFFFFFFu);
}

TEST_F(Views, AModalCanBeCentredByItsVisiblePixels) {
    // The added square is fully transparent. Centred by its full bounds, the modal would land at
    // (40, 200).
    m->graphics().drawRect({0, 0, 400, 400}, {0, 0});
    m->useVisibleBounds = true;
    show({m});
    EXPECT_EQ(m->position(), (Point{140, 350}));
}

// Either way of closing M runs its onHide, which asks for N. After popStack no modal may remain
// and A must be awake; after hideView N is up and A is suspended again.
TEST_F(Views, OnlyHideViewLetsAModalShowTheNext) {
    m->showsOnHide = n;
    show({a, m});
    app->popStack();
    EXPECT_EQ(app->activeModal(), nullptr);
    EXPECT_FALSE(a->suspended());

    show({m});
    app->hideView(m);
    EXPECT_EQ(app->activeModal(), n);
    EXPECT_TRUE(a->suspended());
}

TEST_F(Views, AViewLeftFromUnderAModalComesBackAwake) {
    m->showsOnHide = b;
    show({a, m});
    app->hideView(m);
    app->popStack();
    EXPECT_EQ(app->activeView(), a);
    EXPECT_FALSE(a->suspended());
}

TEST_F(Views, RemovingAViewClosesUpTheStack) {
    // Taking B out of C, A, B, A would leave A twice in a row. The two merge into one, so a single
    // pop reaches C.
    show({c, a, b, a});
    app->removeViewByName("B");
    EXPECT_FALSE(app->hasView("B"));
    app->popStack();
    EXPECT_TRUE(c->active());

    show({a, m});
    app->removeView(a);
    EXPECT_TRUE(c->active());
}

TEST_F(Views, ACopyIsMadeOnceAndDroppedWhenItIsPopped) {
    show({b});
    // Held weakly, so that the expired check below proves that the stack let go of the copy.
    Weak<View> copy = app->showViewInstance(a, "7");
    EXPECT_EQ(app->showViewInstance(a, "7"), copy.lock());
    EXPECT_EQ(hooks, (Texts{"A.init", "B.hide", "A:7.params", "A:7.show"}));
    app->popStack();
    EXPECT_TRUE(copy.expired());
    EXPECT_EQ(app->getViewByName("A"), a);
}

TEST_F(Views, TheOverlayFollowsTheActiveView) {
    b->hideOverlay = true;
    show({b, m});
    app->hideView(m);
    EXPECT_FALSE(app->overlay()->visible());
    show({a});
    EXPECT_TRUE(app->overlay()->visible());
    app->hideAllViews();
    EXPECT_EQ(hooks, Texts{"A.hide"});
}

} // namespace
} // namespace corvane
