/*
 * Follows pictures from a request to the screen, with scripted downloads that arrive, fail or
 * redirect when a test says so. The loader fetches and caches by address and announces results as
 * events; RemoteImage boxes listen to a shared loader and fit the picture into their area, while
 * ImageManager hands results to callbacks. The last test turns drawn objects into bitmaps. The
 * order of load and deliver matters, because a cached picture is announced before load returns.
 */
#include "framework/common/utils/ImageLoader.h"
#include "framework/common/utils/RemoteImage.h"
#include "framework/mobile/utils/MobileUtils.h"
#include "framework/utils/ImageManager.h"
#include "support/FrameworkTest.h"

namespace corvane {
namespace {

const std::string GUN = "https://game.test/gun.png";
const std::string HAT = "https://game.test/hat.png";

struct Images : FrameworkTest {
    Images() {
        // A success is heard as the bare address and a failure as the bare reason, since each
        // event leaves the other text empty.
        const auto note =
            call([this](const ImageLoaderEvent& event) { heard.push_back(event.url + event.errorString); });
        loader->addEventListener(ImageLoaderEvent::ON_IMAGE_LOADED, note);
        loader->addEventListener(ImageLoaderEvent::ON_IMAGE_LOAD_ERROR, note);
    }

    Ref<RemoteImage> frame(const std::string& url, Callback onLoaded = {}) {
        auto image = stage->addChild(create<RemoteImage>(Rect{10, 20, 40, 40}));
        image->load(loader, url, std::move(onLoaded));
        return image;
    }

    Ref<ImageLoader> loader = create<ImageLoader>();
};

TEST_F(Images, AreLoadedUntilCachedAndThenAnnouncedInsideTheCall) {
    loader->load(GUN);
    pictures->fail(GUN);
    EXPECT_EQ(takeHeard(), Texts{"Not found "});

    loader->load(GUN);
    loader->load(GUN);
    pictures->deliver(GUN);
    // Nothing has to be delivered for this load, because the cache answers it at once.
    loader->load(GUN);
    EXPECT_EQ(heard, (Texts{GUN, GUN}));
    // The failed load was not remembered and the two overlapping ones each asked for the picture;
    // the fourth made no request.
    EXPECT_EQ(pictures->requested.size(), 3u);
}

TEST_F(Images, AFailureIsLoggedUnlessTheTransportHasSaidWhy) {
    loader->load(GUN);
    loader->load(HAT);
    pictures->fail(GUN);
    // The last argument says that the transport has logged the failure already. The event is still
    // sent, but the log gets no second entry.
    pictures->fail(HAT, "Connection refused", true);
    EXPECT_EQ(heard, (Texts{"Not found ", "Connection refused "}));
    EXPECT_EQ(log, Texts{"ImageLoader: Not found"});
}

TEST_F(Images, CancellingSilencesEveryLoadUnderWay) {
    loader->load(GUN);
    loader->load(GUN);
    const auto image = frame(HAT);
    loader->cancelLoading();
    // No request is left waiting, not even the one made for the box, which shares this loader.
    EXPECT_EQ(pictures->deliver(GUN) + pictures->deliver(HAT), 0);

    // Cancelling does not block the address; it can be requested again.
    image->load(loader, HAT);
    pictures->deliver(HAT);
    EXPECT_TRUE(image->loaded());
}

TEST_F(Images, ARedirectIsAnnouncedUnderItsNewAddressAndStillFillsItsBox) {
    const auto image = frame(GUN);
    pictures->redirect(GUN, HAT);
    // The event carries the new address although the box asked for the old one, so the box cannot
    // match by the announced address alone.
    EXPECT_EQ(heard, Texts{HAT});
    EXPECT_TRUE(image->loaded());
}

TEST_F(Images, ABoxFitsOrStretchesItsPicture) {
    const auto image = frame(GUN, call([&] { heard.push_back("shown"); }));
    EXPECT_EQ(image->bounds(), (Rect{10, 20, 40, 40}));
    pictures->deliver(GUN, ScriptedPictures::plainPicture(20, 10));
    // The box is filled and its own callback runs before the listener on the loader hears of the
    // picture.
    EXPECT_EQ(heard, (Texts{"shown", GUN}));
    // A picture of 20 by 10 is doubled to 40 by 20, and the 20 left over are split into 10 above
    // and 10 below.
    EXPECT_EQ(image->pictureBounds(), (Rect{0, 10, 40, 20}));
    EXPECT_EQ(colorAt(30, 40), 0xFF0000u);

    image->load(loader, GUN);
    // Loading the address already shown must not cause a repaint.
    EXPECT_TRUE(display.paint().empty());
    image->setFit(RemoteImage::Fit::Stretch);
    EXPECT_EQ(image->pictureBounds(), (Rect{0, 0, 40, 40}));
}

TEST_F(Images, ABoxCanComeFromTheArtAndLeavesTouchesToItsContainer) {
    const auto row = stage->addChild(create<Sprite>());
    dress(*row, "<g id='picture' transform='translate(5 5)'><rect x='2' width='30' height='10' fill='none'/></g>");
    const auto image = row->child<RemoteImage>("picture");
    image->load(loader, GUN);
    pictures->deliver(GUN);
    // The height of 10 limits the picture to 10 by 10. The box starts at 2 and has 20 of width to
    // spare, so the picture starts at 2 + 10 = 12.
    EXPECT_EQ(image->pictureBounds(), (Rect{12, 0, 10, 10}));
    EXPECT_EQ(pointer.targetAt({22, 10}), row);
}

TEST_F(Images, ABoxIgnoresAStaleAddressAndStaysEmptyOnFailure) {
    const auto image = frame(GUN);
    image->load(loader, HAT);
    // This picture arrives after the box has moved on to another address, so it goes into the
    // cache but not into the box.
    pictures->deliver(GUN);
    pictures->fail(HAT);
    EXPECT_FALSE(image->loaded());
    image->load(loader, GUN);
    EXPECT_TRUE(image->loaded());
    // An empty address clears the box.
    image->load(loader, "");
    EXPECT_FALSE(image->loaded());
}

TEST_F(Images, BoxesShareOneDownloadAndMayGoBeforeItEnds) {
    // No reference is kept here, so this box is gone while its picture is still on the way.
    frame(GUN)->removeFromParent();
    const auto kept = frame(GUN);
    EXPECT_EQ(pictures->deliver(GUN), 1);
    EXPECT_TRUE(kept->loaded());
}

TEST_F(Images, TheManagerCallsTheLatestCallbacksOfAnEscapedAddress) {
    const auto manager = create<ImageManager>();
    // The callback takes any arguments, so it serves for success and for failure alike.
    const auto note = [&](std::string text) { return call([this, text](auto&&...) { heard.push_back(text); }); };
    const std::string url = "https://game.test/red hair 100%.png";
    // The space becomes %20 and the percent sign %25; the downloads are known by this form.
    const std::string escaped = "https://game.test/red%20hair%20100%25.png";
    manager->load(url, note("done"), true, note("failed"));
    pictures->fail(escaped);
    manager->load(url, note("first"));
    // The callbacks belong to the address, so the second load replaces those of the first, and
    // both loads report to the latest.
    manager->load(url, note("second"));
    pictures->deliver(escaped);
    manager->load(url, note("cached"));
    EXPECT_EQ(heard, (Texts{"failed", "second", "second", "cached"}));
}

TEST_F(Images, ObjectsAreTurnedIntoBitmaps) {
    const auto object = stage->addChild(box(20.7, 10));
    const auto cover = object->addChild(box(5, 5, 0x00FF00));
    const auto flat = stage->addChild(box(0, 10));
    object->setPosition(30, 40);

    // The cover is hidden only while the picture is drawn: the pixel beneath it is red, and
    // afterwards it is visible again.
    const auto picture = MobileUtils::convertToBitmap(object, {}, {cover});
    EXPECT_EQ(picture->bitmapData().image()->pixel(2, 2), 0xFFFF0000u);
    EXPECT_TRUE(cover->visible());

    MobileUtils::replaceManyWithBitmap({object, flat});
    // The width of 20.7 is cut to whole pixels, and the bitmap takes the place and depth of the
    // object.
    EXPECT_EQ(stage->children()[0]->bounds(), (Rect{30, 40, 20, 10}));
    // An object without width cannot become a bitmap and stays where it was.
    EXPECT_EQ(stage->children()[1], flat);
    EXPECT_EQ(colorAt(32, 42), 0x00FF00u);
}

} // namespace
} // namespace corvane
