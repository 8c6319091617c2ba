/*
 * Checks that the window shows the same pixels as a plain drawing of the whole stage, while the
 * renderer draws, uploads and keeps as little as it can. A typical test builds a scene, presents
 * it, changes one thing, presents again and reads the renderer's counters;
 * support::showsAsDrawnWhole then compares the pixels. Both halves are needed, as a renderer that
 * skips too much has the best counters. The first tests probe colours in pictures taken through
 * StageDriver, the later ones use an offscreen Window with the Stage singleton. Several tests
 * present a few frames before they measure, because some savings set in only once a scene has
 * stood for a while.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

#include "platform/app/Window.h"
#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/storage/Files.h"
#include "support/CountingPainter.h"
#include "support/LoopbackServer.h"
#include "support/PrivateDesktop.h"
#include "support/StageDriver.h"
#include "support/WindowPixels.h"

namespace platform {
namespace {

using support::StageDriver;

// Compares red, green and blue, each to within 3 steps, to allow for rounding in blending and
// scaling. Against 0x40 a channel of 0x43 passes and 0x44 fails. The top byte is ignored, so
// transparent black and opaque black count as the same colour. The channels are cast to int
// because an unsigned difference would wrap round below zero.
testing::AssertionResult isColor(std::uint32_t actual, std::uint32_t expected) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 3) {
            return testing::AssertionFailure() << fmt::format("{:08X} is not {:06X}", actual, expected);
        }
    }
    return testing::AssertionSuccess();
}

void fill(Graphics& graphics, std::uint32_t color, const Rectangle& area) {
    graphics.beginFill(color);
    graphics.drawRect(area.x, area.y, area.width, area.height);
    graphics.endFill();
}

/// 30 by 30: green, with a red border 10 wide.
BitmapDataPtr framePicture() {
    // Each call makes a new picture. Tests that count batches or uploads therefore call this once
    // and share the result among their bitmaps.
    const auto shape = std::make_shared<Shape>();
    fill(shape->get_graphics(), 0x00FF00, {10, 10, 10, 10});
    auto picture = std::make_shared<BitmapData>(30, 30, 0xFFFF0000);
    picture->draw(*shape);
    return picture;
}

/// The stage by the window's renderer at two scales, and by the painter that needs no window.
std::vector<BitmapDataPtr> drawnEveryWay(StageDriver& driver) {
    // Opaque black lies beneath the stage here, so a probe where nothing is drawn expects 0. The
    // callers read all three pictures at the same stage coordinates, whatever the scale.
    auto inMemory = std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, 0xFF000000);
    inMemory->draw(driver.stage());
    return {driver.capture(1), driver.capture(2.7), inMemory};
}

TEST(SoftwarePainter, APictureStretchedBeyondAllNumbersDrawsNothingAndLeaksNothing) {
    std::vector<std::uint32_t> pixels(16);
    // Two units stretched to 1e308 leave no headroom: the largest double is about 1.8e308, so
    // merely doubling such a number gives infinity. The pixels start at zero and must still be
    // zero afterwards.
    SoftwarePainter(pixels, 4, 4).drawImage(*framePicture(), {0, 0, 2, 2}, {0, 0, 1e308, 1e308}, {});
    EXPECT_EQ(pixels, std::vector<std::uint32_t>(16));
}

TEST(Renderer, AppliesColourTransformsToPicturesShapesAndRectangles) {
    // The expected colours follow from 0x804020 over the background 0x000080. Tinting multiplies
    // by channel: 0x80 * 0x80 / 0xFF is about 0x40, green stays at 0x40 and blue falls to 0. At
    // half alpha, blue becomes 0x20 / 2 + 0x80 / 2 = 0x50. With both, the offset comes before the
    // alpha: green is (0x40 + 128) / 2 = 0x60.
    const struct {
        const char* why;
        ColorTransform color;
        std::uint32_t expected;
    } cases[] = {
        {"unchanged", {}, 0x804020},
        {"tinted", ColorTransform::tint(0x80FF00), 0x404000},
        {"half transparent", {.alphaMultiplier = 0.5}, 0x402050},
        {"offset", {.redOffset = 64, .greenOffset = -32}, 0xC02020},
        {"offset and half transparent", {.alphaMultiplier = 0.5, .greenOffset = 128}, 0x406050},
        {"brightened", {1.5, 1.5, 1.5}, 0xC06030},
    };
    StageDriver driver;
    fill(driver.stage().get_graphics(), 0x000080, {0, 0, 480, 800});
    double y = 0;
    for (const auto& row : cases) {
        const auto group = driver.stage().addNew<Sprite>();
        // std::exchange returns the old y and stores the next, so the rows start at 0, 40, 80 and
        // so on, each 30 high with a gap of 10. The checking loop below counts y up in the same
        // steps.
        group->set_y(std::exchange(y, y + 40));
        group->set_colorTransform(row.color);
        group->addNew<Bitmap>(std::make_shared<BitmapData>(30, 30, 0xFF804020));
        fill(group->get_graphics(), 0x804020, {40, 0, 30, 30});
        Graphics& disc = group->addNew<Shape>()->get_graphics();
        disc.beginFill(0x804020);
        disc.drawCircle(95, 15, 15);
    }
    for (const auto& picture : drawnEveryWay(driver)) {
        y = 0;
        for (const auto& row : cases) {
            for (const double x : {15, 55, 95})
                EXPECT_TRUE(isColor(picture->getPixel32(x, y + 15), row.expected)) << row.why << x;
            // This point lies in the box around the disc but outside the circle: it is 14 left of
            // and 14 above the centre, a distance of about 19.8 against a radius of 15. A colour
            // offset added to the transparent corners of the disc would show here.
            EXPECT_TRUE(isColor(picture->getPixel32(81, y + 1), 0x000080)) << row.why << " spills beside the disc";
            y += 40;
        }
    }
}

TEST(Renderer, PlacesRegionsNineSlicesAndScrollRectangles) {
    StageDriver driver;
    // The point is the spot of the region that lands on the position. The region is 20 by 10, so
    // it covers 45 to 65 across and 42 to 52 down, green up to 55 and red from there on. The
    // probes at 43 across and 53 down lie just outside.
    driver.stage().addNew<Bitmap>(framePicture(), Rectangle{10, 10, 20, 10}, Point{5, 8})->set_position(50, 50);

    const auto panel = driver.stage().addNew<Bitmap>(framePicture());
    // The corners keep their 10 units while the middle stretches, so the panel is green from 10 to
    // 190 across. Stretched as a plain picture, the red border would be 200 / 30 * 10, about 67
    // wide, and the probe at (30, 120) would be red.
    panel->set_scale9Grid(Rectangle{10, 10, 10, 10});
    panel->setSize(200, 100);
    panel->set_position(0, 100);

    const auto list = driver.stage().addNew<Sprite>();
    fill(list->get_graphics(), 0xFF0000, {0, 0, 100, 100});
    fill(list->get_graphics(), 0x0000FF, {0, 100, 100, 100});
    // Content from 80 to 130 down shows at 300 to 350 on the stage. The change from red to blue at
    // 100 therefore lies at 320, between the probes at 318 and 322, and the other three probes lie
    // just above, below and to the right of the visible part.
    list->set_scrollRect(Rectangle{0, 80, 60, 50});
    list->set_position(300, 300);

    const struct {
        double x, y;
        std::uint32_t expected;
    } probes[] = {{47, 44, 0x00FF00},   {60, 50, 0xFF0000},   {43, 44, 0},          {47, 53, 0},    // The region.
                  {7, 150, 0xFF0000},   {30, 120, 0x00FF00},  {193, 195, 0xFF0000}, {201, 150, 0},  // The panel.
                  {310, 318, 0xFF0000}, {310, 322, 0x0000FF}, {310, 298, 0},        {310, 351, 0}, {361, 310, 0}};
    for (const auto& picture : drawnEveryWay(driver)) {
        for (const auto& [x, y, expected] : probes)
            EXPECT_TRUE(isColor(picture->getPixel32(x, y), expected)) << x << "," << y;
    }
}

TEST(Renderer, AveragesShrunkPicturesWithoutSparkle) {
    auto stripes = std::make_shared<BitmapData>(128, 128);
    int index = 0;
    // One pixel in four is white, in upright stripes since the rows are a multiple of four long.
    // The right average is 255 / 4, about 0x40, while picking single source pixels would give a
    // mix of black and white.
    for (std::uint32_t& pixel : stripes->editPixels()) pixel = index++ % 4 == 0 ? 0xFFFFFFFF : 0xFF000000;
    StageDriver driver;
    driver.stage().addNew<Bitmap>(stripes)->set_scale(0.23);
    const BitmapDataPtr picture = driver.capture();
    // The picture is about 29 units wide at this scale, so the probes from 2 to 24 keep clear of
    // its edges, where the background mixes in.
    for (int x = 2; x < 25; ++x) EXPECT_TRUE(isColor(picture->getPixel32(x, 10), 0x404040)) << x;
}

TEST(Renderer, DrawsTextAsSharplyAsItsOutlinesAtEveryScale) {
    StageDriver driver;
    double y = 10;
    for (const char* font : {"", "Enchanted Land", "Cloister Black Light", "Germania", "Monofonto-Regular"}) {
        for (const double size : {12, 18, 26, 34}) {
            const auto field =
                driver.stage().addNew<TextField>("Quarry gold: $ 1,024.50 K ×10", TextFormat{font, size, 0xFFE8B0});
            field->set_position(10, std::exchange(y, y + field->get_height()));
        }
    }
    for (const double scale : {1.0, 2.7}) {
        const BitmapDataPtr shown = driver.screenshot(fmt::format("text-{}", scale), scale);
        // Drawn straight from the outlines, only the first line lies on the same pixels as on the stage.
        BitmapData exact(Stage::WIDTH, Stage::HEIGHT, 0xFF000000, scale);
        exact.draw(driver.stage());
        int inked = 0, wrong = 0;
        // Only the topmost 24 units of the stage are compared, as the lines further down need not
        // fall on the same pixels in both drawings.
        for (int index = 0; index < shown->get_pixelWidth() * 24 * scale; ++index) {
            inked += exact.get_pixels()[index] != 0xFF000000;
            wrong += !isColor(shown->get_pixels()[index], exact.get_pixels()[index]);
        }
        // Without enough ink the next check would say little. Above 500 inked pixels the limit is
        // at least 10 wrong ones, or about 2 in 100.
        EXPECT_GT(inked, 500);
        EXPECT_LT(wrong, inked / 50) << scale;
    }
}

TEST(Renderer, DrawsAndUploadsOnlyWhatChanged) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    const BitmapDataPtr atlas = framePicture();
    for (int index = 0; index < 50; ++index) stage.addNew<Bitmap>(atlas)->set_x(index);
    auto label = stage.addNew<TextField>("100");

    EXPECT_TRUE(renderer.present(stage));
    // The fifty bitmaps share one texture and go out together, and the label with its own texture
    // makes the second batch.
    EXPECT_EQ(renderer.get_batchCount(), 2U);
    // Neither step may cause a drawing: the text is set to what it already is, and the new field
    // at 500 lies beyond the stage's width of 480.
    label->set_text("100");
    stage.addNew<TextField>("Off the stage")->set_x(500);
    EXPECT_FALSE(renderer.present(stage));

    label->set_x(5);
    EXPECT_TRUE(renderer.present(stage));
    // Still the two uploads of the first frame: moving a label reuses its texture, and the field
    // off the stage has not been uploaded at all.
    EXPECT_EQ(renderer.get_textures().get_uploadCount(), 2U);
    label->set_text("101");
    EXPECT_TRUE(renderer.present(stage)) << "the same triangles with another texture";
    renderer.invalidate();
    EXPECT_TRUE(renderer.present(stage));

    // Clearing the variable gives up the test's own share in the label, so that nothing here keeps
    // it alive once it has left the stage. The atlas is then the one texture left.
    std::exchange(label, nullptr)->removeFromParent();
    EXPECT_TRUE(renderer.present(stage));
    EXPECT_EQ(renderer.get_textures().get_size(), 1U);
}

TEST(Renderer, RedrawsOnlyWhereTheCallsChangedAndShowsWhatAWholeDrawingShows) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    fill(stage.get_graphics(), 0x203040, {0, 0, 480, 800});
    const BitmapDataPtr atlas = framePicture();
    for (int index = 0; index < 40; ++index) stage.addNew<Bitmap>(atlas)->set_position(index * 11, 300 + index * 7);
    const auto label = stage.addNew<TextField>("100", TextFormat{"", 18, 0xFFE8B0});
    label->set_position(10, 10);
    const auto marker = stage.addNew<Shape>();
    fill(marker->get_graphics(), 0xFF8000, {0, 0, 12, 12});
    marker->set_position(450, 770);
    const auto lower = stage.addNew<Bitmap>(atlas), upper = stage.addNew<Bitmap>(atlas);
    lower->set_position(200, 200);
    upper->set_position(215, 215);
    ASSERT_TRUE(renderer.present(stage));
    EXPECT_EQ(renderer.get_drawnArea(), 480 * 800);

    DisplayObjectPtr added;
    // The rows build on each other and must stay in this order. The picture called lower lies on
    // top after the swap when it is removed, and the last row moves the picture that the row
    // before it created; without that row it would dereference a null pointer. This is also why a
    // frame that draws nothing ends the test.
    const struct {
        const char* why;
        std::function<void()> change;
        long long mostPixels;
    } cases[] = {
        {"a text changes within the same triangles", [&] { label->set_text("101"); }, 60 * 40},
        {"two things far apart move, and the window between is left alone",
         [&] {
             label->set_x(14);
             marker->set_y(760);
         },
         2 * 60 * 40},
        {"the lower of two overlapping pictures comes on top", [&] { stage.swapChildren(*lower, *upper); }, 50 * 50},
        {"a picture over others goes", [&] { stage.removeChild(*lower); }, 40 * 40},
        {"a picture comes",
         [&] {
             added = stage.addNew<Bitmap>(atlas, Rectangle{0, 0, 30, 30}, Point{});
         },
         40 * 40},
        {"a picture at the back moves under the others", [&] { stage.setChildIndex(*added, 0); }, 40 * 40},
    };
    for (const auto& row : cases) {
        row.change();
        ASSERT_TRUE(renderer.present(stage)) << row.why;
        EXPECT_GT(renderer.get_drawnArea(), 0) << row.why;
        EXPECT_LE(renderer.get_drawnArea(), row.mostPixels) << row.why;
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "partial")) << row.why;
    }
    EXPECT_FALSE(renderer.present(stage)) << "nothing changed";
    renderer.invalidate();
    EXPECT_TRUE(renderer.present(stage));
    EXPECT_EQ(renderer.get_drawnArea(), 480 * 800) << "the window lost what it showed";
}

TEST(Renderer, RedrawsAChangeToWhatReachesFarBeyondTheWindow) {
    // Each area has at least one edge beyond the range of a 32-bit int, about 2.1e9, and still
    // covers part of the window. In C++, converting such a double straight to an int is undefined,
    // so the changed area has to be clipped to the window while it is still in floating point.
    const struct {
        const char* why;
        Rectangle area;
    } cases[] = {
        {"from far to the left", {-3e9, 100, 3e9 + 200, 50}},
        {"to far to the right", {100, 100, 3e9, 50}},
        {"from far above to far below", {100, -5e9, 50, 1e10}},
        {"far beyond every side", {-1e12, -1e12, 2e12, 2e12}},
    };
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    for (const auto& row : cases) {
        const auto shape = stage.addNew<Shape>();
        fill(shape->get_graphics(), 0x00FF00, row.area);
        // Each row starts from a window drawn whole. The change of alpha afterwards leaves the
        // bounds as they are, so that the second frame depends on these huge bounds alone to find
        // what to redraw.
        renderer.invalidate();
        renderer.present(stage);
        shape->set_alpha(0.5);
        EXPECT_TRUE(renderer.present(stage)) << row.why;
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "far")) << row.why;
        shape->removeFromParent();
    }
}

TEST(Renderer, MendsOverTheStillLayersAsAWholeDrawingShowsUntilOneOfThemChanges) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    fill(stage.get_graphics(), 0x203040, {0, 0, 480, 800});
    const auto picture = std::make_shared<BitmapData>(60, 60, 0xFF8090A0);
    const auto still = stage.addNew<Bitmap>(picture);
    still->set_position(300.5, 300.5);
    const auto label = stage.addNew<TextField>("100", TextFormat{"", 18, 0xFFE8B0});
    label->set_position(300, 400);
    const BitmapDataPtr atlas = framePicture();
    for (int index = 0; index < 20; ++index) stage.addNew<Bitmap>(atlas)->set_position(80 + index * 3, 90 + index * 4);
    const auto marker = stage.addNew<Shape>();
    fill(marker->get_graphics(), 0xFF8000, {0, 0, 12, 12});

    // The marker moves over all the still layers, a pixel a frame, until they have been composed.
    int frame = 0;
    // The two remainders keep the marker within 90 to 149 across and 95 to 144 down, over the
    // cluster of small pictures. They wrap at different frames, so the marker now and then jumps
    // back by most of its range, and both the place it left and the new one must be mended.
    const auto moveMarker = [&] {
        ++frame;
        marker->set_position(90 + frame % 60, 95 + frame % 50);
        return renderer.present(stage);
    };
    // Returns at once if the layers are composed already, and otherwise moves the marker until
    // they are. The limit of four seconds' worth of frames makes a renderer that no longer
    // composes fail the test instead of hanging it.
    const auto composeStillLayers = [&] {
        for (int tries = 0; tries < 4 * Stage::FRAME_RATE && renderer.get_stillCallCount() == 0; ++tries) moveMarker();
        return renderer.get_stillCallCount() > 0;
    };
    ASSERT_TRUE(composeStillLayers());
    EXPECT_EQ(renderer.get_stillCallCount(), 23U) << "the background, the picture, the label and the frames";
    // One composed picture of the window's size at 4 bytes a pixel, 1,536,000 bytes, however many
    // calls went into it.
    EXPECT_EQ(renderer.get_stillBytes(), 480U * 800 * 4);
    for (int mended = 0; mended < 3; ++mended) {
        ASSERT_TRUE(moveMarker());
        EXPECT_LT(renderer.get_drawnArea(), 40 * 40);
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "over-still")) << mended;
    }

    // A change too large to mend is drawn whole, over the still layers.
    const auto veil = stage.addNew<Bitmap>(std::make_shared<BitmapData>(470, 700, 0x80404040));
    for (const double x : {0, 5}) {
        veil->set_x(x);
        ASSERT_TRUE(moveMarker());
        EXPECT_EQ(renderer.get_drawnArea(), 480 * 800);
        EXPECT_EQ(renderer.get_stillCallCount(), 23U);
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "whole-over-still")) << x;
    }
    stage.removeChild(*veil);
    ASSERT_TRUE(moveMarker());

    // Each row spoils the composed layers in another way. The count must fall to 0 in the very
    // next frame, or the marker would be drawn over an outdated picture. Most changes can still be
    // mended in part; the rows marked true must redraw the window whole. The frame after that is
    // compared as well, in case something outdated comes back late.
    const struct {
        const char* why;
        std::function<void()> change;
        bool drawsWhole = false;
    } cases[] = {
        {"a still picture gets new pixels",
         [&] { std::ranges::fill(picture->editPixels().subspan(0, 200), 0xFF00FF00); }},
        {"a still text changes within the same triangles", [&] { label->set_text("101"); }},
        {"a still picture moves", [&] { still->set_x(301); }},
        {"a picture comes beneath", [&] { stage.addChildAt(std::make_shared<Bitmap>(atlas), 1); }},
        {"the driver loses its textures", [&] { renderer.loseTextures(); }, true},
        {"a picture under the marker gets new pixels, which a capture uploads",
         [&] {
             // The capture brings the new pixels to the texture before the window's next frame.
             // That frame finds nothing left to upload and must still notice that the window and
             // the composed layers show the old pixels.
             std::ranges::fill(atlas->editPixels().subspan(0, 200), 0xFF0000FF);
             renderer.capture(stage, 1);
         },
         true},
    };
    for (const auto& row : cases) {
        ASSERT_TRUE(composeStillLayers()) << row.why;
        row.change();
        ASSERT_TRUE(moveMarker()) << row.why;
        EXPECT_EQ(renderer.get_drawnArea() == 480 * 800, row.drawsWhole) << row.why;
        EXPECT_EQ(renderer.get_stillCallCount(), 0U) << row.why;
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "still-changed")) << row.why;
        ASSERT_TRUE(moveMarker()) << row.why;
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "still-changed-after")) << row.why;
    }
}

TEST(Renderer, PreloadsAPictureSkipsWhatItHidesAndLetsItGo) {
    constexpr const char* ISLAND = "img/island/main.jpg";
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    Assets::preload(ISLAND);
    // Preloading goes on over repeated calls, so they are polled until nothing is pending.
    // Afterwards the picture lives in one texture, and its decoded pixels no longer take up
    // memory.
    ASSERT_TRUE(support::pollUntil([&] {
        renderer.preload();
        return !renderer.get_isPreloading();
    }));
    EXPECT_EQ(renderer.get_textures().get_uploadCount(), 1U);
    EXPECT_EQ(Assets::get_decodedBytes(), 0U);

    fill(stage.get_graphics(), 0xFF0000, {0, 0, 10, 10});
    auto island = stage.addNew<Bitmap>(Assets::getBitmapData(ISLAND));
    const auto batchesAt = [&](double x, double alpha) {
        island->set_x(x);
        island->set_alpha(alpha);
        renderer.present(stage);
        return renderer.get_batchCount();
    };
    // At 0 the opaque picture lies over the whole red square, which then costs no batch. Moved by
    // 1 it uncovers a strip of the square, and at alpha 0.9 the square shines through, so both
    // need the second batch.
    EXPECT_EQ(batchesAt(0, 1), 1U);
    EXPECT_EQ(batchesAt(1, 1), 2U);
    EXPECT_EQ(batchesAt(0, 0.9), 2U);
    EXPECT_EQ(renderer.get_textures().get_uploadCount(), 1U);

    // Both holders must let go, the asset store and the bitmap on the stage. The texture need not
    // vanish at once, but it has to be gone after a second's worth of frames.
    Assets::release(ISLAND);
    std::exchange(island, nullptr)->removeFromParent();
    for (int frame = 0; frame < Stage::FRAME_RATE; ++frame) renderer.present(stage);
    EXPECT_EQ(renderer.get_textures().get_bytes(), 0U);
}

TEST(Renderer, ReportsABrokenPreloadOnce) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Assets::get_instance().addRoot(support::scratchFolder());
    // The two files break at different moments. Forty bytes of a JPEG make preload itself throw,
    // while the PNG cut after 2,000 bytes is accepted and fails later, where no caller can catch
    // it. That error goes to the listener, exactly once although preload() is polled repeatedly.
    files::write(support::scratchFolder() / "cut.png", Assets::getBytes("icon.png").substr(0, 2000));
    files::write(support::scratchFolder() / "cut.jpg", Assets::getBytes("img/island/main.jpg").substr(0, 40));
    EXPECT_THROW(Assets::preload("cut.jpg"), Error);

    int errors = 0;
    const ScopedHandle listener = listenToUncaughtErrors([&errors](const std::exception&) { ++errors; });
    Assets::preload("cut.png");
    EXPECT_TRUE(support::pollUntil([&] {
        window.get_renderer().preload();
        return !window.get_renderer().get_isPreloading();
    }));
    EXPECT_EQ(errors, 1);
}

/// A picture read from a file, as only those are known to be opaque; `edit` may change its pixels first.
BitmapDataPtr pictureFile(const char* name, double width, double height, std::uint32_t argb,
                          const std::function<void(BitmapData&)>& edit = {}) {
    BitmapData picture(width, height, argb);
    if (edit) edit(picture);
    const std::filesystem::path file = support::scratchFolder() / name;
    // The name is the file's place in the scratch folder, so a second picture of the same name
    // overwrites the first file. Pictures used side by side need names of their own.
    picture.savePng(file);
    return std::make_shared<BitmapData>(file);
}

TEST(Renderer, LeavesOutWhatAnOpaqueCoverHidesAndShowsItAgainOnceUncovered) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    const auto beneath = stage.addNew<Sprite>();
    fill(beneath->get_graphics(), 0x203040, {0, 0, 480, 800});
    const auto marker = beneath->addNew<Shape>();
    fill(marker->get_graphics(), 0xFF8000, {0, 0, 12, 12});
    beneath->addNew<Bitmap>(framePicture())->set_position(100, 300);
    // As the economy's: a band above, and a wall whose top rows, half transparent, lie on the band.
    const auto cover = stage.addNew<Sprite>();
    const auto band = cover->addNew<Bitmap>(pictureFile("band.png", 480, 240, 0xFF3060A0));
    // The band ends at 240 and the wall starts at 237 and ends at 800. The half transparent rows
    // at the wall's top must stay within the 3 units where the two overlap. Only then do both
    // together hide the whole window, though neither does so alone.
    const auto wall = cover->addNew<Bitmap>(pictureFile("wall.png", 480, 563, 0xFF806040, [](BitmapData& picture) {
        std::fill_n(picture.editPixels().begin(), 960 * 4, 0x80402010U);
    }));
    wall->set_y(237);
    const auto moveMarkerAndDraw = [&] {
        marker->set_x(marker->get_x() + 1);
        return renderer.present(stage);
    };

    // Two things are told apart here: whether the whole scene beneath can be left out, and whether
    // the marker's own moves can. With the band at -3, the wall's half transparent rows have
    // nothing opaque behind them, so the scene has to be drawn. The marker still lies under the
    // band near the top left, so its moves change no pixel.
    const struct {
        const char* why;
        std::function<void()> change, undo;
        bool hides;
        /// Whether the marker's moves are drawn: not where an opaque picture lies over it, cover or not.
        bool showsMarker;
    } cases[] = {
        {"the cover stands", [] {}, [] {}, true, false},
        {"the cover fades", [&] { cover->set_alpha(0.99); }, [&] { cover->set_alpha(1); }, false, true},
        {"the band leaves a strip", [&] { band->set_y(-3); }, [&] { band->set_y(0); }, false, false},
        {"the cover leaves a margin", [&] { cover->set_scaleX(479.0 / 480); }, [&] { cover->set_scaleX(1); }, false,
         false},
        {"the wall turns", [&] { wall->set_rotation(0.5); }, [&] { wall->set_rotation(0); }, false, false},
        {"the cover goes", [&] { cover->set_visible(false); }, [&] { cover->set_visible(true); }, false, true},
    };
    for (const auto& row : cases) {
        row.change();
        for (int frame = 0; frame < 2; ++frame) moveMarkerAndDraw();
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "covered")) << row.why;
        // Settles the scene with the marker at rest, so that the result of the next call speaks of
        // the marker's move alone.
        renderer.present(stage);
        EXPECT_EQ(moveMarkerAndDraw(), row.showsMarker) << row.why;
        if (row.hides) {
            // A frame that draws nothing, since its calls differ only beneath the cover, still stands for the window.
            EXPECT_EQ(renderer.get_batchCount(), 2U) << row.why << ": the calls of the hidden are compared again";
        }
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "covered")) << row.why;
        support::CountingPainter painter;
        stage.paintShown(painter, {}, {0, 0, 480, 800});
        // Two calls are the band and the wall alone. The painter is asked directly because a
        // window with the right pixels does not tell whether the hidden calls were left out.
        EXPECT_EQ(painter.calls == 2, row.hides) << row.why << ": " << painter.calls << " calls";

        // What was hidden shows in the very frame in which the cover goes.
        row.undo();
        renderer.present(stage);
        cover->set_visible(false);
        EXPECT_TRUE(renderer.present(stage)) << row.why;
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "uncovered")) << row.why;
        cover->set_visible(true);
    }
}

TEST(Renderer, KeepsTheArtworkThatACoverHidesAndLetsGoOfWhatLeavesTheStageMeanwhile) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    stage.addNew<TextField>("Beneath");
    const auto cover = stage.addNew<Bitmap>(pictureFile("cover.png", 480, 800, 0xFF3060A0));
    const auto above = stage.addNew<TextField>("Above");
    for (int frame = 0; frame < 3; ++frame) renderer.present(stage);
    support::CountingPainter painter;
    stage.paintShown(painter, {}, {0, 0, 480, 800});
    ASSERT_EQ(painter.calls, 2) << "the cover hides the text beneath";

    // Kept alive, as a screen keeps a label that it shows now and then.
    above->removeFromParent();
    // Neither text is drawn during the frames that follow, yet they fare differently. The one
    // taken off the stage loses its texture even though the variable keeps it alive, while the one
    // beneath the cover keeps its own, so that uncovering it needs no upload.
    const std::size_t textures = renderer.get_textures().get_size();
    // Longer than artwork that does not show is kept.
    for (int frame = 0; frame < 700; ++frame) renderer.present(stage);
    EXPECT_EQ(renderer.get_textures().get_size(), textures - 1) << "what left the stage ages as ever";

    const std::uint64_t uploads = renderer.get_textures().get_uploadCount();
    cover->set_visible(false);
    EXPECT_TRUE(renderer.present(stage));
    EXPECT_EQ(renderer.get_textures().get_uploadCount(), uploads) << "what the cover hid is drawn anew";
    EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "uncovered"));
}

TEST(Renderer, DrawsNothingOfWhatMovesBeneathTheOpaqueMiddleOfAWindow) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    const auto marker = stage.addNew<Shape>();
    fill(marker->get_graphics(), 0xFF8000, {0, 0, 12, 12});
    // As the skin's window: no row is opaque all across, since its rim is transparent; stretched as a nine-slice.
    const auto frame = stage.addNew<Bitmap>(pictureFile("window.png", 300, 300, 0xFF806040, [](BitmapData& picture) {
        const auto pixels = picture.editPixels();
        const int width = picture.get_pixelWidth();
        for (int row = 0; row < picture.get_pixelHeight(); ++row) {
            for (const int column : {0, 1, width - 2, width - 1}) pixels[row * width + column] = 0;
        }
    }));
    // The middle stretches and the corners keep their size, so the opaque part cannot be found by
    // scaling the whole picture evenly. The fractions in size and position put the left and right
    // edges inside pixels, at 40.25 and 440.75.
    frame->set_scale9Grid(Rectangle{36, 36, 228, 228});
    frame->setSize(400.5, 400);
    frame->set_position(40.25, 200);

    // The marker's bounds before and after its move are 15 by 14 pixels, with the border of its texture.
    const struct {
        const char* where;
        Point from;
        long long mostDrawn;
    } cases[] = {
        {"within the middle", {100, 300}, 0},        {"within a corner", {44, 204}, 0},
        {"beside the window", {100, 100}, 15 * 14},  {"under the rim", {36, 300}, 15 * 14},
        {"across the top edge", {100, 195}, 15 * 6},
    };
    for (const auto& row : cases) {
        marker->set_position(row.from.x, row.from.y);
        renderer.present(stage);
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "window")) << row.where;
        renderer.present(stage);
        marker->set_x(row.from.x + 1);
        // A frame without any drawing is expected where the limit is 0. The drawn area is read
        // only after a frame that did draw.
        EXPECT_EQ(renderer.present(stage), row.mostDrawn > 0) << row.where;
        if (row.mostDrawn > 0) {
            EXPECT_LE(renderer.get_drawnArea(), row.mostDrawn) << row.where;
        }
        EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "window")) << row.where;
    }
}

/// A side of a rectangle of output pixels.
enum class Side { LEFT, TOP, RIGHT, BOTTOM };

const char* nameOf(Side side) {
    // The names must stand in the order of Side, as the value is used as an index without a check.
    constexpr const char* NAMES[] = {"left", "top", "right", "bottom"};
    return NAMES[static_cast<int>(side)];
}

/// `area` with one side moved to lie `past` beyond the middle of the pixel at `pixel`, seen from inside the area.
Rectangle withSideAt(const Rectangle& area, Side side, int pixel, double past) {
    // A positive past makes the area larger on any side, a negative one smaller, and the opposite
    // side stays where it is. For {20, 20, 280, 380}, the left side, pixel 150 and 0.001, the left
    // edge moves to 150.499 and the width becomes 300 - 150.499 = 149.501.
    double left = area.x, top = area.y, right = area.get_right(), bottom = area.get_bottom();
    const double middle = pixel + 0.5;
    switch (side) {
        case Side::LEFT: left = middle - past; break;
        case Side::TOP: top = middle - past; break;
        case Side::RIGHT: right = middle + past; break;
        case Side::BOTTOM: bottom = middle + past; break;
    }
    return {left, top, right - left, bottom - top};
}

/// A sprite scaled and moved by fractions of a pixel, as the stage is in a window of another size.
std::shared_ptr<Sprite> scaledByFractions(Stage& stage) {
    const auto sprite = stage.addNew<Sprite>();
    sprite->set_scale(1.25);
    sprite->set_position(3.3, 7.7);
    return sprite;
}

/// The rectangle at `output` pixels, in the coordinates that `toOutput` places upright.
Rectangle fromOutput(const Rectangle& output, const Matrix& toOutput) {
    // Undoes a scale and a shift only, so a rotated or skewed matrix would give a wrong result,
    // and neither scale may be zero. With a scale of 1.25 and a shift of 3.3, the output position
    // 150.5 comes from (150.5 - 3.3) / 1.25 = 117.76.
    return {(output.x - toOutput.tx) / toOutput.a, (output.y - toOutput.ty) / toOutput.d, output.width / toOutput.a,
            output.height / toOutput.d};
}

/// Stretches a picture so that its opaque part lies on `output` pixels.
void placeOpaquePart(Bitmap& picture, const Rectangle& output) {
    const BitmapData& data = *picture.get_bitmapData();
    // The picture needs a parent and a known opaque part, as value() throws without one. The whole
    // picture is scaled by the factor that fits this part, then moved back by the scaled rim. If
    // the part starts at 4 and is 192 wide, and 96 are wanted, the factor is 0.5 and the picture
    // starts 2 before the wanted place.
    const Rectangle opaque = data.get_opaqueRect().value();
    const Rectangle wanted = fromOutput(output, picture.get_parent()->get_concatenatedMatrix());
    const double across = wanted.width / opaque.width, down = wanted.height / opaque.height;
    picture.setSize(data.get_width() * across, data.get_height() * down);
    picture.set_position(wanted.x - opaque.x * across, wanted.y - opaque.y * down);
}

constexpr Side SIDES[] = {Side::LEFT, Side::TOP, Side::RIGHT, Side::BOTTOM};

TEST(Renderer, DrawsAChangeBeneathAnOpaqueEdgeThatLiesAHairPastAPixelsMiddle) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    fill(stage.get_graphics(), 0x203040, {0, 0, 480, 800});
    const auto marker = stage.addNew<Bitmap>(std::make_shared<BitmapData>(6, 10, 0xFFFFC000));
    const auto parent = scaledByFractions(stage);
    const auto rectangle = parent->addNew<Shape>();
    const auto picture = parent->addNew<Bitmap>(pictureFile("opaque.png", 100, 100, 0xFF3060A0));
    // As the skin's window, opaque in its middle only, since its rim is transparent.
    const auto framed = parent->addNew<Bitmap>(pictureFile("framed.png", 200, 200, 0xFF806040, [](BitmapData& data) {
        const auto pixels = data.editPixels();
        const int width = data.get_pixelWidth(), height = data.get_pixelHeight();
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (std::min({row, column, height - 1 - row, width - 1 - column}) < 4) pixels[row * width + column] = 0;
            }
        }
    }));
    // Called for its effect alone: the pixels are read before the opaque part is asked for, on
    // which all placements of this picture depend.
    framed->get_bitmapData()->get_pixels();
    ASSERT_TRUE(framed->get_bitmapData()->get_opaqueRect());

    const struct {
        const char* kind;
        DisplayObject* object;
        std::function<void(const Rectangle&)> place;
    } covers[] = {
        {"a rectangle", rectangle.get(),
         [&](const Rectangle& output) {
             // Fills add up in a Graphics. Without this the rectangles of earlier rounds would
             // stay and cover the edge under test.
             rectangle->get_graphics().clear();
             fill(rectangle->get_graphics(), 0x60A030, fromOutput(output, parent->get_concatenatedMatrix()));
         }},
        {"an opaque picture", picture.get(), [&](const Rectangle& output) { placeOpaquePart(*picture, output); }},
        {"the opaque middle of a picture", framed.get(),
         [&](const Rectangle& output) { placeOpaquePart(*framed, output); }},
    };
    for (const auto& cover : covers) {
        for (const auto& other : covers) other.object->set_visible(other.object == cover.object);
        for (const Side side : SIDES) {
            // The marker reaches from the pixel at that edge into the cover, and 10 pixels along the edge.
            const bool across = side == Side::LEFT || side == Side::RIGHT;
            // The marker always takes in the edge pixel and five more inside the cover. For a left
            // edge at 150 it spans 150 to 156, for a right edge 145 to 151, so that pixel 150 is
            // its first or its last column.
            const int pixel = across ? 150 : 200, inward = side == Side::RIGHT || side == Side::BOTTOM ? -5 : 0;
            marker->setSize(across ? 6 : 10, across ? 10 : 6);
            marker->set_position(across ? pixel + inward : 100, across ? 100 : pixel + inward);
            // A hair past the middle, either way: as a float snapped to the rasteriser's sub-pixel grid, such an edge
            // lies on the middle, where a right or bottom edge leaves the pixel out.
            for (const double past : {1e-7, 1e-5, 1e-3, -1e-3, 2.5}) {
                const std::string why = fmt::format("{}, {}, {} past the middle", cover.kind, nameOf(side), past);
                // With 2.5 the left edge lies at 148 and the right edge at 153, so the marker is
                // covered with room to spare. With the tiny values the edge pixel may or may not
                // show the marker, and the renderer must not skip it on a guess.
                cover.place(withSideAt({20, 20, 280, 380}, side, pixel, past));
                marker->set_alpha(1);
                renderer.present(stage);
                renderer.present(stage);
                // Alpha changes the marker's colour and not its bounds. If the renderer wrongly
                // took the edge pixels for hidden, they would keep the colour of the opaque
                // marker, and the comparison below would find them.
                marker->set_alpha(0.5);
                const bool drew = renderer.present(stage);
                // Well past the middle, the whole marker lies beneath the cover.
                if (past > 1) {
                    EXPECT_FALSE(drew) << why;
                }
                EXPECT_TRUE(support::showsAsDrawnWhole(window, stage, "edge")) << why;
            }
        }
    }
}

TEST(Renderer, LeavesOutNothingThatShowsBesideACoverOfTheWindowAHairShortOfItsEdge) {
    Window window("Test", Window::Kind::OFFSCREEN);
    Renderer& renderer = window.get_renderer();
    Stage& stage = Stage::get_instance();
    fill(stage.get_graphics(), 0xC02020, {0, 0, 480, 800});
    const auto parent = scaledByFractions(stage);
    // One picture that hides all drawn before it, or a band and a wall that overlap, which the cover finds.
    const auto whole = parent->addNew<Bitmap>(pictureFile("whole.png", 480, 800, 0xFF3060A0));
    const auto band = parent->addNew<Bitmap>(pictureFile("band.png", 480, 240, 0xFF3060A0));
    const auto wall = parent->addNew<Bitmap>(pictureFile("wall.png", 480, 563, 0xFF806040));
    // What the window shows once it has lost what it showed, and what a picture drawn off the screen shows.
    const auto drawnAfresh = [&] {
        renderer.invalidate();
        renderer.present(stage);
        std::vector<std::uint32_t> pixels = support::readWindow(window);
        const BitmapDataPtr captured = renderer.capture(stage, 1);
        pixels.insert(pixels.end(), captured->get_pixels().begin(), captured->get_pixels().end());
        return pixels;
    };
    const std::array pictures{whole, band, wall};
    // The same pixels, but not known to be opaque, so that nothing is left out beneath them.
    const auto drawnWithoutCover = [&] {
        // Holds the original pictures while their twins are shown and puts them back in the same
        // order. They must return, because the next placement asks them for their opaque part.
        std::vector<BitmapDataPtr> files;
        for (const auto& picture : pictures) {
            files.push_back(picture->get_bitmapData());
            auto twin = std::make_shared<BitmapData>(files.back()->get_width(), files.back()->get_height());
            std::ranges::copy(files.back()->get_pixels(), twin->editPixels().begin());
            picture->set_bitmapData(twin);
        }
        std::vector<std::uint32_t> pixels = drawnAfresh();
        for (std::size_t index = 0; index < pictures.size(); ++index) pictures[index]->set_bitmapData(files[index]);
        return pixels;
    };

    const struct {
        const char* kind;
        std::function<void(Side, int, double)> place;
    } covers[] = {
        {"one picture",
         [&](Side side, int pixel, double past) {
             whole->set_visible(true);
             band->set_visible(false);
             wall->set_visible(false);
             placeOpaquePart(*whole, withSideAt({0, 0, 480, 800}, side, pixel, past));
         }},
        {"a band and a wall",
         [&](Side side, int pixel, double past) {
             whole->set_visible(false);
             band->set_visible(true);
             wall->set_visible(true);
             // The band never reaches the window's bottom and the wall never its top, so each
             // keeps its own edge there. The left and right sides are moved on both, or the one
             // left behind would change where the cover ends.
             const Rectangle bandArea{0, 0, 480, 240}, wallArea{0, 237, 480, 563};
             placeOpaquePart(*band, side == Side::BOTTOM ? bandArea : withSideAt(bandArea, side, pixel, past));
             placeOpaquePart(*wall, side == Side::TOP ? wallArea : withSideAt(wallArea, side, pixel, past));
         }},
    };
    for (const auto& cover : covers) {
        for (const Side side : SIDES) {
            // The window's outermost pixels are 0 on the left and at the top, 479 on the right and
            // 799 at the bottom. For the right side, 0.5 past the middle gives 479.5 + 0.5 = 480,
            // exactly the window's edge, while -0.001 stops short of the middle and lets the red
            // background show in that column.
            const int pixel = side == Side::RIGHT ? 479 : side == Side::BOTTOM ? 799 : 0;
            // Half a pixel past the middle, the cover reaches the window's edge.
            for (const double past : {1e-7, 1e-5, 1e-3, -1e-3, 0.5}) {
                const std::string why = fmt::format("{}, {}, {} past the middle", cover.kind, nameOf(side), past);
                cover.place(side, pixel, past);
                for (int frame = 0; frame < 3; ++frame) renderer.present(stage);
                // Only the cover that reaches the edge must be used to leave things out. For the
                // others either decision will do, as long as the pixels below agree.
                if (past == 0.5) {
                    EXPECT_TRUE(stage.get_leftOutCovered()) << why;
                }
                const std::vector<std::uint32_t> shown = drawnAfresh(), expected = drawnWithoutCover();
                long long differing = 0;
                // The pixels must match exactly, without the tolerance of isColor, since the same
                // renderer draws both lists and only the knowledge of what is opaque differs.
                for (std::size_t index = 0; index < shown.size(); ++index) differing += shown[index] != expected[index];
                EXPECT_EQ(differing, 0) << why;
            }
        }
    }
}

}  // namespace
}  // namespace platform
