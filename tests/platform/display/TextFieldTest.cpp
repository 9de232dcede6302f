/*
 * Covers text fields from layout to keyboard input, and the reduced HTML they can be given. Input
 * tests put fields on the stage, give them focus by tap, Tab or setFocus, and send keys through
 * the fixture's keyboard. A key first passes a stage-wide event that can hold it back, then
 * reaches the focused field and the stage, and the text changes last.
 */
#include "platform/display/TextField.h"

#include "platform/data/Text.h"
#include "platform/display/text/HtmlText.h"
#include "support/StageTest.h"

namespace corvane {
namespace {

struct TextFields : StageTest {
    Ref<TextField> input(double y = 0) {
        auto field = stage->addChild(create<TextField>());
        field->setInput(true);
        field->setSize(200, 30);
        field->setY(y);
        return field;
    }
};

TEST_F(TextFields, AutoSizeKeepsTheNamedEdgeAndWrappingKeepsTheWidth) {
    using enum TextField::AutoSize;
    // The share says which point of the width stays put: the left edge, the middle or the right
    // edge. A new field spans 0 to 100, so centred text stays around 50 however wide it becomes.
    for (const auto& [autoSize, share] : {std::pair{Left, 0.0}, {Center, 0.5}, {Right, 1.0}}) {
        const auto field = create<TextField>();
        field->setAutoSize(autoSize);
        field->setText("Pick a pocket");
        EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 4);
        EXPECT_NEAR(field->x() + field->width() * share, 100 * share, 1e-9);

        const double oneLine = field->height();
        field->setWordWrap(true);
        field->setWidth(60);
        // One word without spaces, so wrapping has to break inside it. The usable width is 60 less
        // the 4 of margin.
        field->setText(std::string(40, 'W'));
        EXPECT_EQ(field->width(), 60);
        EXPECT_LE(field->textWidth(), 56);
        EXPECT_GT(field->height(), 5 * oneLine);
    }
}

TEST_F(TextFields, TypingObeysTheLimitsAndNeverSplitsACharacter) {
    const auto field = input();
    int changes = 0;
    field->addEventListener(TextField::CHANGE, call([&] { ++changes; }));
    field->setMaxChars(3);
    pointer.tap({5, 5});
    // The line break is dropped and the limit counts characters, not bytes: the accented letter,
    // the emoji and x make three, though they take seven bytes.
    keyboard.type("\u00E9\n\U0001F600xyz");
    EXPECT_EQ(field->text(), "\u00E9\U0001F600x");
    keyboard.type("more");
    // The caret moves in front of x, so Backspace removes the emoji as a whole.
    keyboard.press(Key::Left);
    keyboard.press(Key::Backspace);
    EXPECT_EQ(field->text(), "\u00E9x");
    // One change for the first typing and one for Backspace; the refused text raises none.
    EXPECT_EQ(changes, 2);

    // The hyphen marks a range here and is not itself allowed, so typing $1-.5 leaves 1.5.
    field->setAllowedCharacters("0-9.");
    keyboard.press(Key::SelectAll);
    keyboard.type("$1-.5");
    EXPECT_EQ(field->text(), "1.5");

    // The limits bind typing only: this text has six characters, letters among them, and is kept
    // apart from its two broken bytes.
    field->setText("bad \xFF\xC3");
    EXPECT_EQ(field->text(), "bad \uFFFD\uFFFD");
}

TEST_F(TextFields, APasswordIsNeitherShownNorCopied) {
    const auto name = input();
    const auto password = input(50);
    password->setDisplayAsPassword(true);
    for (const auto& [field, typed] : {std::pair{name, "Vito"}, {password, "abc"}}) {
        stage->setFocus(field);
        keyboard.type(typed);
        // Home with the second argument set extends the selection to the start, so the copy takes
        // the whole text.
        keyboard.press(Key::Home, true);
        keyboard.press(Key::Copy);
    }
    EXPECT_EQ(password->displayedText(), "\u2022\u2022\u2022");
    // The password is still selected and gets replaced. What arrives is the name, which shows that
    // copying the password left the clipboard as it was.
    keyboard.press(Key::Paste);
    EXPECT_EQ(password->text(), "Vito");
}

TEST_F(TextFields, AnInputMethodShowsItsTextBeforeItCounts) {
    const auto field = input();
    stage->setFocus(field);
    keyboard.compose("ni");
    // Text being composed is displayed but not yet part of the value; the final character then
    // takes its place.
    EXPECT_EQ(field->displayedText() + "|" + field->text(), "ni|");
    keyboard.type("\u4F60");
    EXPECT_EQ(field->displayedText(), "\u4F60");
}

TEST_F(TextFields, TabFollowsTheOrderAndSkipsWhatTakesNoInput) {
    const auto second = input();
    const auto first = input(50);
    const auto suspended = stage->addChild(create<Sprite>());
    // The field moves from the stage into a container whose children take no input, so Tab must
    // pass over it.
    const auto deaf = suspended->addChild(input(100));
    suspended->setMouseChildren(false);
    second->setTabIndex(2);
    first->setTabIndex(1);
    for (const auto& expected : {first, second, first}) {
        keyboard.press(Key::Tab);
        EXPECT_EQ(stage->focus(), expected);
    }
    // Focus can still be set from code, but the typed text is refused.
    stage->setFocus(deaf);
    EXPECT_FALSE(keyboard.type("x"));
}

TEST_F(TextFields, EscapeIsBackUnlessTheFocusedFieldTakesIt) {
    int backs = 0;
    stage->addEventListener(KeyboardEvent::KEY_DOWN,
                            call([&](KeyboardEvent& event) { backs += event.key == Key::Back; }));
    const auto search = input();
    search->addEventListener(KeyboardEvent::KEY_DOWN, call([](KeyboardEvent& event) { event.preventDefault(); }));
    keyboard.press(Key::Escape);
    stage->setFocus(search);
    keyboard.press(Key::Escape);
    // Only the first Escape counts. The second goes to the search field, which cancels it, so no
    // Back follows.
    EXPECT_EQ(backs, 1);
}

TEST_F(TextFields, AKeyHeldBeforehandReachesNobody) {
    const auto first = input();
    const auto second = input(50);
    int heard = 0;
    first->addEventListener(KeyboardEvent::KEY_DOWN, call([&] { ++heard; }));
    stage->addEventListener(KeyboardEvent::KEY_DOWN, call([&] { ++heard; }));
    bool holding = true;
    // Cancelling this event has to stop everything that follows: listeners, focus changes, typed
    // text and composed text.
    stage->addEventListener(KeyboardEvent::BEFORE_KEY_DOWN, call([&](KeyboardEvent& event) {
                                if (holding)
                                    event.preventDefault();
                            }));
    stage->setFocus(first);
    for (const Key key : {Key::Enter, Key::Escape, Key::Tab, Key::Back, Key::Menu})
        keyboard.press(key);
    keyboard.press(Key::Other, false, "a");
    EXPECT_FALSE(keyboard.type("b"));
    keyboard.compose("c");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(stage->focus(), first);
    EXPECT_EQ(first->displayedText(), "");

    holding = false;
    keyboard.press(Key::Other, false, "a");
    EXPECT_TRUE(keyboard.type("b"));
    keyboard.press(Key::Tab);
    EXPECT_EQ(first->text(), "ab");
    EXPECT_EQ(stage->focus(), second);
    // The letter key and Tab are each heard by the field and by the stage. Plain typing raises no
    // key event.
    EXPECT_EQ(heard, 4);
}

TEST(HtmlText, KeepsTheHarmlessAndDropsTheRest) {
    // Tags are dropped but their text stays, entities are decoded once, so a doubly escaped
    // ampersand keeps one level, and a < that starts no complete tag remains text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"<img src='/etc/passwd'><a href=\"x\">link</a>", "link"},
        {"&lt;b&gt; &quot;&#65;&#x42;&amp;amp; &bogus; &#xD800;", "<b> \"AB&amp; &bogus; \uFFFD"},
        {"1 < 2 > 0 <3 <b", "1 < 2 > 0 <3 <b"},
        {"</b></font>stray", "stray"},
    };
    for (const auto& [html, plain] : cases)
        EXPECT_EQ(text::encode(parseHtmlText(html).characters), plain);

    // Ranges are half open over the plain text abcd. The size is capped at 48, and closing b also
    // ends the font inside it, so d has no style.
    const std::vector<StyledRange> expected{{1, 2, {.bold = true}},
                                            {2, 3, {.color = 0xFF8000, .size = 48, .bold = true}}};
    EXPECT_EQ(parseHtmlText("a<b>b<font color=\"#FF8000\" size='9999'>c</b>d").ranges, expected);
}

} // namespace
} // namespace corvane
