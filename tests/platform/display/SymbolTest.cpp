/*
 * Builds symbols from SVG text and checks the display objects that come out: their types, bounds,
 * hit shapes and stretching. The fixture wraps a fragment in an svg root, lets the builder fill a
 * sprite on the stage, and then probes it by child name, by pixel or by touch. The last test runs
 * the real art through the same path.
 */
#include "platform/data/Assets.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/art/SymbolBuilder.h"
#include "platform/display/art/SymbolNode.h"
#include "support/StageTest.h"

#include <QString>

namespace corvane {
namespace {

struct Symbols : StageTest {
    // The namespace is part of the wrapper because an SVG reader recognises elements by it. The
    // sprite's name is what hit reports for unnamed art.
    Ref<Sprite> show(const std::string& body) {
        auto sprite = stage->addChild(create<Sprite>(), "symbol");
        SymbolBuilder::addChildren(*sprite,
                                   backend.readSymbol("<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>"));
        return sprite;
    }

    std::string hit(double x, double y) { return pointer.targetAt({x, y})->name(); }
};

TEST_F(Symbols, NamedElementsBecomeTypedChildren) {
    const auto symbol = show(R"svg(
        <g font-size="20" fill="#6FD060" transform="translate(100 0)">
          <text id="txtCash" x="50" y="40" text-anchor="end">$5</text>
        </g>
        <g id="light" transform="translate(10 20) scale(2)">
          <rect data-frame="1" width="5" height="5" fill="red"/>
          <rect data-frame="2" width="5" height="5" fill="lime"/>
        </g>)svg");
    const auto cash = symbol->child<TextField>("txtCash");
    cash->setText("$1,000,000");
    EXPECT_EQ(cash->textColor(), 0x6FD060u);
    // Longer text grows to the left: the end anchor stays at 50 and the field ends 2 further
    // right. Colour is inherited from the group, whose shift by 100 is not part of these bounds.
    EXPECT_NEAR(cash->bounds().right(), 52, 1e-9);

    const auto light = symbol->child<MovieClip>("light");
    EXPECT_EQ(light, symbol->child("light"));
    EXPECT_EQ(light->bounds(), (Rect{10, 20, 10, 10}));
    EXPECT_EQ(colorAt(15, 25), 0xFF0000u);
    // There are two frames, so 9 stops at the last one, which is lime.
    light->gotoAndStop(9);
    EXPECT_EQ(colorAt(15, 25), 0x00FF00u);

    EXPECT_THROW(symbol->child("missing"), std::logic_error);
    EXPECT_THROW(symbol->child<MovieClip>("txtCash"), std::logic_error);
    EXPECT_THROW(show("<filter/>"), std::runtime_error);
}

TEST_F(Symbols, ArtIsHitByItsDrawnShape) {
    show(R"(<path d="M50 0L100 25L50 50L0 25Z"/>
            <rect x="100" width="50" height="50" fill-opacity="0"/>
            <rect x="150" width="50" height="50" fill="none"/>)");
    EXPECT_EQ(hit(50, 25), "symbol");
    // Inside the diamond's bounding box but outside its outline.
    EXPECT_EQ(hit(5, 5), "");
    // A fill with zero opacity still takes touches, while no fill at all takes none. The unfilled
    // rectangle does count for the width of 200.
    EXPECT_EQ(hit(120, 25), "symbol");
    EXPECT_EQ(hit(170, 25), "");
    EXPECT_EQ(stage->width(), 200);
}

TEST_F(Symbols, AStretchedSkinKeepsItsCorners) {
    const auto skin =
        show(R"(<rect id="bg" x="10" y="10" width="40" height="40" rx="10" fill="white" data-slice="10 10 10 10"/>)")
            ->child("bg");
    skin->setSize(400, 200);
    EXPECT_EQ(skin->bounds(), (Rect{10, 10, 400, 200}));
    EXPECT_EQ(colorAt(10, 10), 0u);
    // The corner keeps its radius of 10, so the top edge is solid from x = 20. Plain stretching
    // from 40 to 400 would have rounded it as far as x = 110.
    for (int x = 20; x < 400; ++x)
        ASSERT_EQ(colorAt(x, 10), 0xFFFFFFu) << x;
    EXPECT_EQ(hit(20, 12), "bg");
}

TEST_F(Symbols, EverySymbolOfTheGameLoadsAndPaintsWithoutAWarning) {
    // The handler applies to the whole process, so the previous one is put back at the end. It has
    // to be a lambda without captures to convert to Qt's function pointer.
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context,
                                                    const QString& message) {
        if (std::string_view(context.category).starts_with("qt.svg") || message.contains("SVG", Qt::CaseInsensitive))
            ADD_FAILURE() << message.toStdString();
    });
    for (const Asset& asset : Assets::below("art/")) {
        // Adds the asset's path to any failure in this round, since the messages themselves may
        // not name it.
        SCOPED_TRACE(asset.path);
        const auto symbol = stage->addChild(createWithSymbol(asset.stem()));
        EXPECT_FALSE(symbol->bounds().isEmpty());
        display.paint();
        symbol->removeFromParent();
    }
    qInstallMessageHandler(previous);
}

} // namespace
} // namespace corvane
