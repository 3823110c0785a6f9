/*
 * Checks which interface element receives the pointer and what it does with it. Tests feed raw
 * pointer or key state into Input and call Frame() to have it processed, either directly or
 * through the Tap and Gesture helpers, then look at the current hit, the button state and the
 * recorded events. Being hit and being clicked are separate questions here: a disabled button or a
 * plain image can take the pointer and produce no click. Buttons made by the fixture log their
 * names in a shared list, which tests clear between steps when they need a fresh record.
 */
#include <map>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

namespace uitest {
namespace {

class PointerRoutingTest : public UITest {
protected:
    // Screen point of a canvas offset from the centre (the canvas is 1:1 with the screen here).
    static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }

    Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size = {300, 300}) {
        Image* img = Box(name, parent, pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        // The name is captured by value because the handler runs long after the parameter's
        // lifetime has ended.
        b->onClick.Add([this, name] { clicks.push_back(name); });
        return b;
    }

    std::vector<std::string> clicks;
};

// All elements are set up once and the cases only probe points, so the areas must stay apart
// except where an overlap is intended.
TEST_F(PointerRoutingTest, ThePointerGoesToTheTopmostRaycastTargetAsATableOfCases) {
    Canvas* canvas = MakeCanvas(0, false);
    Transform* root = canvas->transform();
    // The difference is zero, which puts the button at the canvas centre. It covers x from -150 to
    // 150 and Upper covers -50 to 250, so 50 lies in both and -120 only in Lower.
    MakeButton("Lower", root, At(0, 0) - At(0, 0));
    MakeButton("Upper", root, {100, 0});  // a later sibling: drawn over Lower where they overlap
    Box("Passive", root, {-100, 0}, {100, 100})->raycastTarget = false;
    MakeButton("Disabled", root, {0, 500})->SetInteractable(false);
    MakeButton("Hidden", root, {0, -500});
    Box("Blocker", root, {0, -500}, {300, 300});  // catches the pointer, handles nothing
    // Off spans x from -450 to -150 and On only -350 to -250. The probe at -420 is therefore
    // inside the inactive button alone and must find nothing.
    MakeButton("Off", root, {-300, 800})->gameObject()->SetActive(false);
    MakeButton("On", root, {-300, 800}, {100, 100});
    // Reordered: Upper becomes the first sibling, so Lower now covers it.
    MakeButton("Reordered", root, {350, 500});
    MakeButton("OnTopOfReordered", root, {350, 500});
    // OnTopOfReordered is created last and would cover its twin. Moving it to the first place puts
    // it underneath, so the pointer reaches Reordered.
    RectOf(root->Find("OnTopOfReordered"))->transform()->SetAsFirstSibling();
    // A panel that lets the pointer through, over a floor button.
    MakeButton("Floor", root, {300, -850}, {200, 200});
    GameObject* glass = CreateUIObject("Glass", root);
    // The flag applies to everything below the group, so Ghost, though later and in the same place
    // as Floor, is passed over.
    glass->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeButton("Ghost", glass->transform(), {300, -850}, {200, 200});
    // A locked panel: its button takes the pointer and does nothing.
    GameObject* locked = CreateUIObject("Locked", root);
    // Unlike blocksRaycasts, this leaves the subtree in the way of the pointer and only stops it
    // from reacting.
    locked->AddComponent<CanvasGroup>()->interactable = false;
    MakeButton("LockedButton", locked->transform(), {-350, -850}, {200, 200});
    // A second canvas drawn later covers the first.
    Canvas* top = MakeCanvas(5, false);
    MakeButton("OnTopCanvas", top->transform(), {-350, 500}, {200, 200});
    // Made after OnTopCanvas and in the same place, so creation order can't explain the result;
    // the canvas order of 5 against 0 decides.
    MakeButton("UnderCanvas", root, {-350, 500}, {200, 200});

    struct Case {
        const char* what;
        Vector2 point;
        const char* hit;      // nullptr: nothing
        const char* clicked;  // nullptr: no click
    };
    const Case cases[] = {
        {"single button", At(-120, 0), "Lower", "Lower"},
        {"overlap: the later sibling", At(50, 0), "Upper", "Upper"},
        {"non-raycast graphic lets the one below answer", At(-100, 0), "Lower", "Lower"},
        {"disabled button takes the pointer, clicks nothing", At(0, 500), "Disabled", nullptr},
        {"blocker stops the button below", At(0, -500), "Blocker", nullptr},
        {"inactive objects are skipped", At(-300, 800), "On", "On"},
        {"inactive's area outside the active one", At(-420, 800), nullptr, nullptr},
        {"sibling order after SetAsFirstSibling", At(350, 500), "Reordered", "Reordered"},
        {"group that does not block raycasts", At(300, -850), "Floor", "Floor"},
        {"button in a non-interactable group", At(-350, -850), "LockedButton", nullptr},
        {"higher canvas first", At(-350, 500), "OnTopCanvas", "OnTopCanvas"},
        {"empty screen", At(500, 900), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // The pointer first hovers without pressing, so the hit is checked separately from the
        // click that Tap makes afterwards.
        Input::FeedPointer(false, c.point);
        Frame();
        GameObject* hit = EventSystem::currentHit();
        if (c.hit) {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name(), c.hit);
        } else {
            EXPECT_EQ(hit, nullptr);
        }
        // Any hit counts as being over the interface, including the disabled button and the
        // blocker.
        EXPECT_EQ(EventSystem::IsPointerOverUI(), c.hit != nullptr);
        Tap(c.point);
        if (c.clicked) {
            EXPECT_EQ(clicks, std::vector<std::string>{c.clicked});
        } else {
            // The streamed message is evaluated only when the check fails, and then the list has a
            // first element to show.
            EXPECT_TRUE(clicks.empty()) << clicks.front();
        }
    }
}

TEST_F(PointerRoutingTest, AClickNeedsDownAndUpOnTheSameElement) {
    Canvas* canvas = MakeCanvas(0, false);
    Button* a = MakeButton("A", canvas->transform(), {-200, 0}, {200, 200});
    MakeButton("B", canvas->transform(), {200, 0}, {200, 200});
    // A covers x from -300 to -100 and B from 100 to 300. Neither button clicks, because the
    // release is not on the element that took the press.
    Gesture(At(-200, 0), At(200, 0), 4);
    EXPECT_TRUE(clicks.empty()) << "down on A, up on B";
    EXPECT_FALSE(a->isPressed());
    Gesture(At(-200, 0), At(600, 600), 1);
    EXPECT_TRUE(clicks.empty()) << "up off every button";
    // Sliding off and back onto the same button still clicks it.
    Input::FeedPointer(true, At(-200, 0));
    Frame();
    EXPECT_TRUE(a->isPressed());
    EXPECT_NEAR(a->transform()->localScale().x, a->pressedScale, 1e-5f) << "press feedback";
    // The centre lies in the gap between the buttons. Nothing here handles drags, so even this
    // long slide leaves the press alive and A can still be clicked when the pointer returns.
    Input::FeedPointer(true, At(0, 0));
    Frame();
    EXPECT_FALSE(a->isPressed()) << "off the button it springs back";
    Input::FeedPointer(true, At(-190, 10));
    Frame();
    Input::FeedPointer(false, At(-190, 10));
    Frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    // Compared with 1 itself and not with a loose tolerance, so that repeated presses can't slowly
    // change the button's size.
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1) << "the scale comes back exactly";
}

TEST_F(PointerRoutingTest, ADragFromAButtonGoesToTheDraggableParentAndClicksNothing) {
    Canvas* canvas = MakeCanvas(0, false);
    GameObject* list = CreateUIObject("List", canvas->transform());
    RectOf(list)->SetSizeDelta({800, 800});
    list->AddComponent<Image>();
    auto* trigger = list->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    for (auto [kind, name] : {std::pair{PointerEventKind::BeginDrag, "begin"}, std::pair{PointerEventKind::Drag, "drag"},
                              std::pair{PointerEventKind::EndDrag, "end"}})
        trigger->Add(kind, [&seen, name = std::string(name)](PointerEventData&) { seen.push_back(name); });
    Button* item = MakeButton("Item", list->transform(), {0, 0}, {200, 200});
    // This trigger listens for Up only. Having a trigger on the item must not swallow the drag
    // events, which still have to climb to the list.
    auto* itemTrigger = item->gameObject()->AddComponent<EventTrigger>();
    int ups = 0;
    bool upWasClick = true;
    itemTrigger->Add(PointerEventKind::Up, [&](PointerEventData& e) {
        ++ups;
        upWasClick = e.eligibleForClick;
    });

    // A small wobble under the threshold is still a click.
    Gesture(At(0, 0), At(4, 3), 2);
    // The pointer moved 5 pixels (a 3-4-5 triangle), too little to start a drag, so the list hears
    // nothing and the item gets its Up and its click.
    EXPECT_EQ(clicks, std::vector<std::string>{"Item"});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ups, 1);

    clicks.clear();
    ups = 0;
    Gesture(At(0, 0), At(0, 150), 5);
    EXPECT_TRUE(clicks.empty());
    // Begin, at least one drag and end. The number of drag events in between is left open.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "begin");
    EXPECT_EQ(seen.back(), "end");
    // The item receives its Up when the drag starts, and the real release later must not send a
    // second one. Handlers that undo a press can rely on a single Up and read eligibleForClick to
    // tell a cancelled press from a click.
    EXPECT_EQ(ups, 1) << "the press ends once, when the drag takes over";
    EXPECT_FALSE(upWasClick) << "a release handler can tell it was no click";
    EXPECT_FALSE(item->isPressed());
}

TEST_F(PointerRoutingTest, TriggersHearEnterExitAndADisabledTriggerLetsTheParentAnswer) {
    Canvas* canvas = MakeCanvas(0, false);
    GameObject* parent = CreateUIObject("Parent", canvas->transform());
    RectOf(parent)->SetSizeDelta({600, 600});
    auto* parentTrigger = parent->AddComponent<EventTrigger>();
    Image* child = Box("Child", parent->transform(), {0, 0}, {200, 200});
    auto* childTrigger = child->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    // Builds a handler that appends a fixed label: the label is copied into it, while the log is
    // shared by reference so that the order across both triggers shows.
    auto note = [&log](std::string s) { return [&log, s](PointerEventData&) { log.push_back(s); }; };
    parentTrigger->Add(PointerEventKind::Down, note("parent down"));
    childTrigger->Add(PointerEventKind::Down, note("child down"));
    childTrigger->Add(PointerEventKind::Enter, note("child enter"));
    childTrigger->Add(PointerEventKind::Exit, note("child exit"));

    Input::FeedPointer(false, At(0, 0));
    Frame();
    // This point is outside the 600 by 600 parent as well, so the pointer has truly left and the
    // next tap must enter again.
    Input::FeedPointer(false, At(400, 400));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child enter", "child exit"}));
    log.clear();
    Tap(At(0, 0));
    // Enter comes before down within the tap. The parent's down is absent because the child
    // handled the event and it went no further.
    EXPECT_EQ(log, (std::vector<std::string>{"child enter", "child down"}));
    log.clear();
    // The child's image still catches the pointer; only its trigger stops answering, so the press
    // climbs to the parent.
    childTrigger->SetEnabled(false);
    Tap(At(10, 0));
    EXPECT_EQ(log, std::vector<std::string>{"parent down"});
}

TEST_F(PointerRoutingTest, TheBackButtonReachesTheInterfaceOncePerPress) {
    MakeCanvas(0, false);
    int backs = 0;
    auto id = EventSystem::onBackButton().Add([&] { ++backs; });
    Input::FeedKey(KeyCode::Escape, true);
    // The key is held over two frames, but only the frame in which it goes down counts as a press.
    Frame();
    Frame();
    Input::FeedKey(KeyCode::Escape, false);
    Frame();
    EXPECT_EQ(backs, 1);
    // The event is reached through the EventSystem class and not through an object of this test,
    // and the handler refers to a local counter. Leaving it registered would let a later back
    // press write to a variable that no longer exists.
    EventSystem::onBackButton().Remove(id);
}

TEST_F(PointerRoutingTest, ADisabledCanvasHidesItsButtonsFromThePointer) {
    Canvas* canvas = MakeCanvas(0, false);
    MakeButton("Play", canvas->transform(), {0, 0});
    canvas->SetEnabled(false);
    Tap(At(0, 0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(clicks.empty());
    canvas->SetEnabled(true);
    Tap(At(0, 0));
    // Exactly one entry: the tap made while the canvas was disabled was dropped, not kept for
    // later.
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

}  // namespace
}  // namespace uitest
