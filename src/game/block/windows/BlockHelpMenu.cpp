/*
 * Shows a fixed set of help pages one at a time, laid out in proportion to the menu's area.
 * Construction places the fields, arrows and close button once; setPage then changes the texts and
 * moves the message and the rule to suit the title. The page number wraps at both ends, so there
 * is always a page to show.
 */
#include "game/block/windows/BlockHelpMenu.h"

#include "framework/mobile/ui/TapButton.h"
#include "framework/utils/GenericButton.h"
#include "framework/utils/Utils.h"
#include "platform/data/Number.h"
#include "platform/display/TextField.h"

#include <array>

namespace corvane {
namespace {

// The views point at string literals, which last as long as the program.
struct HelpPage {
    std::string_view title;
    std::string_view message;
};

// The size is written out: a sixth entry would not compile until it is raised, and a size too
// large would add blank pages.
constexpr std::array<HelpPage, 5> PAGES{{
    {"What is the Corvane?", "The Block the place where everybody calls you \"boss\".\n\n"
                             "Here, you're free to create (or destroy) as you see fit. All the while, you can reap the "
                             "benefits of owning your own piece of the city."},
    {"How to construct buildings",
     "1. Open the plans menu by clicking the yellow excavator icon on your map.\n\n"
     "2. Click on a plan to select it.\n"
     "NOTE:If you don't have any resource buildings, you should build some of those first (Lumber Yard, Steel Mill, "
     "Factory, Glass Studio)\n\n"
     "3. Choose where you want to place the plan on the map, and click again to begin building."},
    {"What are resources?",
     "You need resources to begin construction on buildings. Any time you select a plan to build or a building to "
     "upgrade, you'll see how many resources (and possibly cash) it costs to do that.\n\n"
     "You get resources from buildings like the Lumber Yard, the Steel Mill, the Factory, and the Glass Studio.\n\n"},
    {"How do I get resources?",
     "You get resources from buildings like the Lumber Yard, the Steel Mill, the Factory, and the Glass Studio.\n\n"
     "Once you build one of these buildings, all you have to do is wait. The buildings will generate resources on "
     "their own. Then you come back and collect.\n\n"
     "Make sure to check back frequently, because buildings have a max capacity."},
    {"What rewards can I get from my Block?", "You can get all sorts of benefits from your Block including:\n"
                                              "-Resources to create additional buildings\n"
                                              "-Reduced jail time\n"
                                              "-Reduced hospital time\n"
                                              "-Occasionally, collecting from a building gives you a chance to get an "
                                              "item. For example, the Bar brings Whiskey."},
}};
// Signed, so that it compares properly with page numbers below zero.
constexpr int PAGE_COUNT = PAGES.size();

// As shares of the menu's width or height.
constexpr double TEXT_MARGIN = 0.15;
// Less than TEXT_MARGIN, which puts the arrows' positions in the margins beside the text.
constexpr double ARROW_MARGIN = 0.1;
constexpr double TITLE_TOP = 0.1;
constexpr double PAGE_NUMBER_FOOT = 0.8;

constexpr double TITLE_GAP = 25;
constexpr double CLOSE_GAP = 15;
constexpr double ARROW_STRETCH = 1.5;

} // namespace

void BlockHelpMenu::construct() {
    Sprite::construct();
    loadSymbol("BlockHelpMenu");
    // Only the background takes the menu's size; scaling the menu itself would stretch the texts
    // too.
    child("bg")->setSize(_area.width, _area.height);
    _txtTitle = placeText("txtTitle");
    _txtTitle->setY(_area.height * TITLE_TOP);
    _txtMessage = placeText("txtMessage");
    _txtPage = placeText("txtPage");
    // The field's foot goes to 0.8 of the height, less its own height: in a menu 500 high, a field
    // 20 high starts at 380.
    _txtPage->setY(_area.height * PAGE_NUMBER_FOOT - _txtPage->height());
    addArrow("btnPrevHelp", ARROW_MARGIN, -90, callback(this, &BlockHelpMenu::prevPage));
    addArrow("btnNextHelp", 1 - ARROW_MARGIN, 90, callback(this, &BlockHelpMenu::nextPage));
    // Needs _txtPage in its final place, since the button hangs below it.
    placeCloseButton();
    // Needs all three text fields, which it fills without checking them.
    setPage(0);
    setCacheAsBitmap(true);
}

// Leaves the same margin on both sides: in an area 400 wide, the field starts at 60 and is 280
// wide.
Ref<TextField> BlockHelpMenu::placeText(std::string_view name) {
    auto field = child<TextField>(name);
    field->setWidth(_area.width * (1 - 2 * TEXT_MARGIN));
    field->setX(_area.width * TEXT_MARGIN);
    return field;
}

// Both arrows use the same art, turned a quarter to the left or to the right. The stretch follows
// the arrow's own height, which the turn lays across the menu.
void BlockHelpMenu::addArrow(std::string_view name, double share, double rotation, Callback onClick) {
    const auto arrow = addChild(createWithSymbol<TapButton>("BtnPlanPage"), name);
    arrow->init(std::move(onClick));
    arrow->setScaleY(ARROW_STRETCH);
    arrow->setRotation(rotation);
    arrow->setPosition(_area.width * share, _area.height / 2);
}

void BlockHelpMenu::placeCloseButton() {
    const auto button = child<GenericButton>("btnCloseHelp");
    button->init("CLOSE", callback(this, &BlockHelpMenu::hide));
    // The width is read after init has set the label. A button 100 wide in an area of 400 starts
    // at 150.
    button->setPosition((_area.width - button->width()) / 2, _txtPage->bounds().bottom() + CLOSE_GAP);
}

// Any number below zero gives the last page and any beyond the end the first, so -1 becomes 4 and
// 5 becomes 0. It is not a remainder: 7 also gives 0.
void BlockHelpMenu::setPage(int page) {
    _page = page < 0 ? PAGE_COUNT - 1 : page < PAGE_COUNT ? page : 0;
    const HelpPage& shown = PAGES.at(static_cast<std::size_t>(_page));
    _txtTitle->setText(shown.title);
    _txtMessage->setText(shown.message);
    // Measured from the title's foot, so the message follows a title that changes height. The rule
    // then sits 12.5 above the message, in the middle of the gap.
    _txtMessage->setY(_txtTitle->bounds().bottom() + TITLE_GAP);
    child("rule")->setY(_txtMessage->y() - TITLE_GAP / 2);
    // Counted from one for the reader: page 0 reads "1 / 5".
    _txtPage->setText(std::to_string(_page + 1) + " / " + std::to_string(PAGE_COUNT));
}

// All five pages are equally likely: 0 and 5 come up one time in ten each, 1 to 4 one time in five
// each, and setPage turns 5 into 0.
int BlockHelpMenu::gotoRandomPage() {
    // The two ends are each half as likely as the others, and both stand for the first page.
    setPage(toInt32(Utils::randomNumber(0, PAGE_COUNT)));
    // The wrapped number, not the one drawn, which may be 5.
    return _page;
}

} // namespace corvane
