/*
 * Draws small scenes into an offscreen window and checks the pixels of the captured frame, or the
 * recorded draw list and the GPU's counters where the way of drawing matters. Pictures, sheets and
 * fonts are written by the tests themselves, so colours and sizes are known to the pixel. Loading
 * runs in the background, so a test must finish it before it counts quads or batches; drawnAt does
 * that itself. Input tests put SDL events in the queue and let the window pump them.
 */
#include <SDL.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/core/Utf8.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Window.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Files.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

constexpr Color kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Size kFrameSize{100, 100};

// Two steps of leeway a channel allow for rounding when colours are blended in 8 bits. Alpha is
// not compared.
MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class DrawingTest : public EngineTest {
protected:
    // The design size equals the window's, so one unit of the scene is one pixel.
    void SetUp() override {
        director.setDesignSize(kFrameSize);
        openWindow();
    }

    void openWindow() {
        // The old window is closed before the new one opens; the assignment alone would have both
        // open for a moment. ASSERT_TRUE leaves only this function, not the test that called it.
        window.reset();
        std::string error;
        window = Window::open({.size = kFrameSize, .offscreen = true}, error);
        ASSERT_TRUE(window) << error;
    }

    // Takes y counted upwards, as in the scene, while the rows of the image run down: y = 0 reads
    // row 99. Loading is finished first, so tests about loading itself look at director.record()
    // instead.
    Color drawnAt(int x, int y) const {
        pictures::finishLoading();
        const Image frame = window->capture();
        return frame.pixel(x, frame.height - 1 - y);
    }

    std::unique_ptr<Window> window;
};

TEST_F(DrawingTest, OrderOpacityAndTintCascade) {
    Node& parent = add<ColorBox>(scene, {}, kRed, Size{20, 20});
    // With z -1 the white child lies behind its parent, so red shows where both are, at x = 15. At
    // x = 25 there is only the child, which takes on the parent's green tint and half opacity: (0,
    // 128, 0) over black.
    add<ColorBox>(parent, corner(10, 0).z(-1), Color(), Size{20, 20});
    EXPECT_THAT(drawnAt(15, 5), Shows(kRed));
    parent.setTint(kGreen);
    parent.setOpacity(128);
    EXPECT_THAT(drawnAt(25, 5), Shows(Color{0, 128, 0}));
}

TEST_F(DrawingTest, ClipsNestAndEnd) {
    // In the scene the outer box covers 0 to 50 and the inner one 25 to 75, so the red, which
    // would fill the whole frame, may show only from 25 up to 50. The blue box comes after them
    // and must not be clipped.
    Node& outer = add(scene, {}, Size{50, 50});
    Node& inner = add(outer, corner(25, 25), Size{50, 50});
    outer.setClipsChildren(true);
    inner.setClipsChildren(true);
    add<ColorBox>(inner, corner(-25, -25), kRed, kFrameSize);
    add<ColorBox>(scene, corner(90, 90), kBlue, kFrameSize);
    EXPECT_THAT(drawnAt(25, 49), Shows(kRed));
    EXPECT_THAT(drawnAt(24, 49), Shows(kBlack));
    EXPECT_THAT(drawnAt(25, 50), Shows(kBlack));
    EXPECT_THAT(drawnAt(95, 95), Shows(kBlue));
}

TEST_F(DrawingTest, LooksShadeAPicture) {
    writePicture("orange.png", {8, 8}, {{210, 100, 0}});
    Sprite& sprite = add<Sprite>(scene, corner(0, 0), "orange.png");
    sprite.setLook(Look::Bright);
    // Bright adds 50 to each channel, with 210 stopping at 255. Gray weighs the channels by how
    // bright they look: 0.299 * 210 + 0.587 * 100 is about 121.
    EXPECT_THAT(drawnAt(4, 4), Shows(Color{255, 150, 50}));
    sprite.setLook(Look::Gray);
    EXPECT_THAT(drawnAt(4, 4), Shows(Color{121, 121, 121}));
}

TEST_F(DrawingTest, FillsCropsAndSlicesShowTheRightPart) {
    // Three stripes, each 10 wide. Half filled, the first sprite ends at x = 15, within the green;
    // the second shows only the blue stripe. The nine-slice keeps its outer stripes 10 wide and
    // stretches the middle from 10 to 90, so x = 20 is green, where plain stretching would still
    // show red.
    writePicture("flag.png", {30, 9}, {kRed, kGreen, kBlue});
    add<Sprite>(scene, corner(0, 0), "flag.png").setFill(0.5f);
    add<Sprite>(scene, corner(0, 20), "flag.png").setTextureRect({{20, 0}, {10, 9}});
    add<NineSlice>(scene, corner(0, 40), "flag.png", Size{100, 30});
    const std::tuple<int, int, Color> expected[] = {
        {13, 4, kGreen},  {16, 4, kBlack},  {5, 24, kBlue},  {8, 55, kRed},
        {20, 55, kGreen}, {80, 55, kGreen}, {92, 55, kBlue},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(drawnAt(x, y), Shows(color)) << x << ", " << y;
}

TEST_F(DrawingTest, SpritesInViewAreDrawnInOneBatchOfAnyLength) {
    writePicture("dot.png", {4, 4});
    // 17000 quads have 68000 corners, more than 16-bit indices can number.
    for (int index = 0; index < 17000; ++index) add<Sprite>(scene, corner(0, 0), "dot.png");
    add<Sprite>(scene, corner(-50, 0), "dot.png");
    add<Sprite>(scene, corner(50, 50), "dot.png");
    pictures::finishLoading();
    // The sprite at -50 is out of view and leaves no quad: 17000 + 1.
    EXPECT_EQ(director.record().quads.size(), 17001u);
    EXPECT_THAT(director.record().batches, SizeIs(1));
    // The pixel belongs to the last quad, past the 16-bit limit, so this also shows that its
    // corners were found.
    EXPECT_THAT(drawnAt(52, 52), Shows(Color()));
}

TEST_F(DrawingTest, QuadsJoinAnEarlierBatchOfTheirPictureOnlyPastWhatTheyDoNotOverlap) {
    writePicture("red.png", {10, 10}, {kRed});
    writePicture("blue.png", {10, 10}, {kBlue});
    // Side by side, taking turns: two batches, one a picture.
    for (int x = 0; x < 40; x += 10) add<Sprite>(scene, corner(x, 0), x % 20 ? "blue.png" : "red.png");
    pictures::finishLoading();
    EXPECT_THAT(director.record().batches, SizeIs(2));
    // Over a blue one, a red one cannot be drawn before it.
    add<Sprite>(scene, corner(35, 0), "red.png");
    add<Sprite>(scene, corner(60, 0), "blue.png");
    pictures::finishLoading();
    const DrawList& list = director.record();
    ASSERT_THAT(list.batches, SizeIs(3));
    // The new blue quad overlaps nothing in the third batch, so it moves past it to the other blue
    // ones. The batches are then two red, three blue and one red.
    EXPECT_EQ(list.batches[1].quadCount, 3);
    const std::tuple<int, int, Color> expected[] = {
        {5, 5, kRed}, {15, 5, kBlue}, {25, 5, kRed}, {33, 5, kBlue}, {38, 5, kRed}, {44, 5, kRed}, {65, 5, kBlue},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(drawnAt(x, y), Shows(color)) << x << ", " << y;
}

TEST_F(DrawingTest, APictureIsDecodedOffTheFrameAndUploadedOverSeveral) {
    writePicture("tall.png", {1024, 4096}, {kRed});
    add<Sprite>(scene, centered(), "tall.png");
    const Gpu::Counters& counters = Gpu::current()->counters();
    int framesUploading = 0;
    // How long decoding takes is unknown, so frames are recorded until the sprite appears, with a
    // limit that keeps a failure from hanging. The counters are a live reference; the upload count
    // is read before record() so that a change can be pinned to this frame.
    for (int frame = 0; frame < 2000; ++frame) {
        const int uploads = counters.uploads;
        const bool shown = !director.record().quads.empty();
        framesUploading += counters.uploads != uploads;
        if (shown) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Sixteen megabytes, four a frame.
    EXPECT_EQ(framesUploading, 4);
    EXPECT_THAT(drawnAt(50, 50), Shows(kRed));

    // Before a screenshot, all at once.
    writePicture("wide.png", {4096, 1024}, {kGreen});
    add<Sprite>(scene, centered(), "wide.png");
    EXPECT_THAT(drawnAt(50, 50), Shows(kGreen));
}

TEST_F(DrawingTest, AGlyphIsPaintedOnceAndDrawnInAnyColour) {
    // Glyphs may have been painted before, so only the difference counts.
    const int painted = glyphAtlas::counts().painted;
    Label& label = add<Label>(scene, centered(), "█", font(40).colored(kRed));
    add<Label>(scene, atPoint(500, 50), "out of view", font(20));
    // The full block has no gaps, so the centre pixel shows the plain text colour.
    EXPECT_THAT(drawnAt(50, 50), Shows(kRed));
    label.setText("█");
    label.setOpacity(100);
    director.draw();
    label.setTextColor(kBlue);
    EXPECT_THAT(drawnAt(50, 50), Shows(Color{0, 0, 100}));
    add<Label>(scene, centered(), "█", font(40).colored(kGreen));
    EXPECT_THAT(drawnAt(50, 50), Shows(kGreen));
    // New text, opacity, colour and a second label all reuse the one block, and the label out of
    // view has painted none of its letters.
    EXPECT_EQ(glyphAtlas::counts().painted, painted + 1);

    const int textures = Gpu::current()->counters().textures;
    label.remove();
    play(kFrame);
    EXPECT_THAT(drawnAt(50, 50), Shows(kGreen));
    // The glyphs' texture is not tied to the label that first needed it.
    EXPECT_EQ(Gpu::current()->counters().textures, textures);
}

TEST_F(DrawingTest, ShadowOutlineAndLettersLieInThatOrder) {
    const Label& label = add<Label>(scene, centered(), "█", font(40).outlined(4, kBlue).shadowed({10, -10}, kGreen));
    // The box holds the letters without outline or shadow. Going right, the outline covers the
    // first 4 pixels and the shadow, moved by 10, shows beyond it. On the left nothing lies past
    // the outline, so 8 pixels out is black.
    const Rect letters = label.worldBox();
    const int middle = static_cast<int>(letters.center().y);
    EXPECT_THAT(drawnAt(50, middle), Shows(Color()));
    EXPECT_THAT(drawnAt(static_cast<int>(letters.right()) + 1, middle), Shows(kBlue));
    EXPECT_THAT(drawnAt(static_cast<int>(letters.right()) + 8, middle), Shows(kGreen));
    EXPECT_THAT(drawnAt(static_cast<int>(letters.left()) - 8, middle), Shows(kBlack));
}

TEST_F(DrawingTest, TheFirstOfSeveralLinesIsDrawnAsThatLineAlone) {
    // Runs in two fonts, and in two directions, in each alignment.
    for (const char* line : {"Wave 12 鉄の花 x", "ab שלום cd"}) {
        for (const Align align : {Align::Left, Align::Center, Align::Right}) {
            // The quads are copied and the label removed, so the next call records nothing but its
            // own label.
            const auto quadsOf = [&](const std::string& text) {
                Label& label = add<Label>(scene, atPoint(5, 95, Anchor::TopLeft), text, font(12).wrapped(90, align));
                std::vector<DrawList::Quad> quads = director.record().quads;
                label.remove();
                return quads;
            };
            const std::vector<DrawList::Quad> alone = quadsOf(line);
            const std::vector<DrawList::Quad> first = quadsOf(std::string(line) + "\nW");
            ASSERT_FALSE(alone.empty());
            // The second line must add quads, or the comparison would prove nothing. It looks at
            // the first alone.size() quads, so it also relies on the first line being recorded
            // first.
            ASSERT_GT(first.size(), alone.size());
            // The same across; down, the label's corner is put on a whole pixel, which the height of the other lines
            // can move by less than a pixel.
            for (std::size_t quad = 0; quad < alone.size(); ++quad) {
                for (int corner = 0; corner < 4; ++corner) {
                    const Vec2 there = first[quad].corners[corner].position;
                    const Vec2 here = alone[quad].corners[corner].position;
                    EXPECT_EQ(there.x, here.x) << line << ", quad " << quad;
                    EXPECT_NEAR(there.y, here.y, 1) << line << ", quad " << quad;
                }
            }
        }
    }
}

// Goes through 80 font sizes, each needing its own outlined glyphs, so pages have to be given up
// along the way.
TEST_F(DrawingTest, TheGlyphAtlasStaysWithinItsPagesWhateverIsShown) {
    Label& label = add<Label>(scene, centered(), "", font(10));
    int most = 0;
    for (int size = 10; size < 90; ++size) {
        label.setText("鉄の花が咲く、繁體字與简体字");
        label.setStyle(font(static_cast<float>(size)).outlined(1));
        director.draw();
        most = std::max(most, glyphAtlas::counts().pages);
    }
    EXPECT_LE(most, 8);
    label.setStyle(font(40).colored(kRed));
    label.setText("█");
    // After all that turnover, a glyph must still be painted and placed correctly.
    EXPECT_THAT(drawnAt(50, 50), Shows(kRed));
    director.draw();
    // With a single block left on show, fewer pages may be kept than during the run.
    EXPECT_LE(glyphAtlas::counts().pages, 4);
}

TEST_F(DrawingTest, AFullPageOfGlyphsTakesSmallOnesAtItsShelvesEnds) {
    // Counting up through the Chinese characters makes each letter new, so nothing is found
    // already painted.
    char32_t next = U'\u4E00';
    const auto letters = [&next](int count) {
        std::u32string text;
        while (count-- > 0) text += next++;
        return utf8::encode(text);
    };
    // Each size, larger than the last, takes a shelf of its own that its few glyphs leave mostly empty, until the
    // page has no room for another.
    const std::string first = letters(6);
    Label& label = add<Label>(scene, centered(), first, font(30));
    director.draw();
    // The size rises until a second page is opened, which means that no further shelf fitted on
    // the first.
    for (int size = 31; glyphAtlas::counts().pages < 2; ++size) {
        label.setText(letters(6));
        label.setStyle(font(static_cast<float>(size)));
        director.draw();
    }
    // 400 small glyphs follow, which have room in the gaps that the large ones left.
    label.setStyle(font(12).wrapped(100));
    for (int text = 0; text < 10; ++text) {
        label.setText(letters(40));
        director.draw();
    }
    add<Label>(scene, corner(0, 0), first, font(30));
    std::set<const Texture*> textures;
    for (const DrawList::Batch& batch : director.record().batches) textures.insert(batch.material.texture);
    // One texture for the last small text and the first large one means that the small glyphs went
    // to the first page and the old ones are still there.
    EXPECT_THAT(textures, SizeIs(1));
}

TEST_F(DrawingTest, ABitmapFontIsScaledToTheStylesSize) {
    writePicture("digits.png", {20, 10}, {kRed, kGreen});
    writeFile("digits.fnt", R"(info face="digits" size=10
common lineHeight=10 base=10
page id=0 file="digits.png"
char id=48 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10
char id=49 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10)");
    // Size 20 from a font of size 10 doubles everything. The font has no "?", which takes no room,
    // so two digits of 10 make a width of 40. The "1" comes first and is cut from the green half.
    EXPECT_EQ(add<Label>(scene, corner(0, 0), "1?0", font(20).inFace("digits.fnt")).size(), Size(40, 20));
    EXPECT_THAT(drawnAt(10, 10), Shows(kGreen));
    EXPECT_THAT(drawnAt(30, 10), Shows(kRed));
}

TEST_F(DrawingTest, FilesOfTheSameBytesShareATextureInEachWindow) {
    // Red and its copy have equal bytes and must end up as one texture; blue is there for
    // contrast.
    writePicture("red.png", {10, 10}, {kRed});
    writeFile("copy.png", *files::read("red.png"));
    writePicture("blue.png", {10, 10}, {kBlue});
    add<Sprite>(scene, corner(0, 0), "red.png");
    add<Sprite>(scene, corner(40, 0), "blue.png");
    for (int window = 0; window < 2; ++window) {
        if (window > 0) openWindow();
        const int textures = Gpu::current()->counters().textures;
        // Once its copy is uploaded, or in the same frame.
        if (window == 0) pictures::finishLoading();
        add<Sprite>(scene, corner(20, 0), "copy.png");
        EXPECT_THAT(drawnAt(25, 5), Shows(kRed));
        // Three files make two textures. In the first window the copy comes after red is uploaded;
        // in the second, which starts without textures, all are loaded together.
        EXPECT_EQ(Gpu::current()->counters().textures, textures + 2);
        // The two side by side are one batch.
        EXPECT_THAT(director.record().batches, SizeIs(2));
        const std::tuple<int, int, Color> expected[] = {{5, 5, kRed}, {25, 5, kRed}, {45, 5, kBlue}, {65, 5, kBlack}};
        for (const auto& [x, y, color] : expected) EXPECT_THAT(drawnAt(x, y), Shows(color)) << x << ", " << window;
    }
}

TEST_F(DrawingTest, ADamagedPictureDrawsNothingAndOthersOutliveTheWindow) {
    writePicture("whole.png", {64, 64}, {kGreen});
    writeFile("cut.png", files::read("whole.png")->substr(0, 50));
    add<Sprite>(scene, centered(), "whole.png");
    add<Sprite>(scene, centered(), "cut.png");
    director.draw();
    // The new window has no textures yet, so the sprite left in the scene must get its picture
    // uploaded again.
    openWindow();
    EXPECT_THAT(drawnAt(50, 50), Shows(kGreen));
    // The damaged file is reported once, although it was wanted in both windows.
    EXPECT_THAT(missing, ElementsAre("cut.png"));
}

class SkeletonTest : public DrawingTest {
protected:
    /// A hand, ten points square, on an arm that reaches twenty points to the right.
    Skeleton& addFigure() {
        // At scale 2 the arm is 40 long and the hand 20 square. The swing turns the root by 180
        // degrees in a second and colours the hand red from the start, while idle has no keys and
        // so rests in the starting pose.
        writePicture("arm.png", {10, 10});
        writeSheet("arm.atlas", "arm.png", {{"hand", Json::array({0, 0, 10, 10})}});
        writeFile("arm.json", R"({
            "bones": [{"name": "root"}, {"name": "wrist", "parent": "root", "x": 20}],
            "slots": [{"name": "hand", "bone": "wrist", "picture": "hand"}],
            "animations": {
                "idle": {"duration": 1},
                "swing": {"duration": 1, "bones": {"root": {"rotate": [[0, 0], [1, 180]]}},
                          "slots": {"hand": {"color": [[0, 255, 0, 0, 255]]}}}}})");
        return watched(add<Skeleton>(scene, atPoint(50, 50), "arm.json", "arm.atlas", 2.0f));
    }

    // Records starts and completions in one list, so their order can be checked.
    Skeleton& watched(Skeleton& figure) {
        figure.onStart = [this](const std::string& name) { events.push_back(name); };
        figure.onComplete = [this](const std::string& name) { events.push_back(name + " done"); };
        return figure;
    }
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndAnimationsCrossFade) {
    Skeleton& figure = addFigure();
    // The hand is centred on the wrist, at 2 * 20 = 40, and so reaches from 30 to 50 in the
    // figure's own coordinates.
    EXPECT_EQ(figure.figureBox(), (Rect{{30, -10}, {20, 20}}));
    figure.setMix("swing", "idle", 1);
    figure.play("swing");
    play(0.5f);
    // Half the swing is 90 degrees clockwise, which brings the hand from (90, 50) down to (50,
    // 10).
    EXPECT_THAT(drawnAt(50, 10), Shows(kRed));
    figure.play("idle");
    play(0.5f);
    // Halfway through the mix, 90 degrees are down to 45: the hand is 40 away diagonally, about 28
    // right and 28 down, and its colour is halfway between red and white.
    EXPECT_THAT(drawnAt(78, 22), Shows(Color{255, 128, 128}));
}

TEST_F(SkeletonTest, QueuedAnimationsFollowOneRunThrough) {
    Skeleton& figure = addFigure();
    figure.play("swing", true);
    figure.queue("idle", true);
    figure.setAnimationSpeed(2);
    // At double speed this is 3 seconds of animation. The looping swing gives way after one run
    // because something is queued, and idle completes twice.
    play(1.5f);
    EXPECT_THAT(events, ElementsAre("swing", "swing done", "idle", "idle done", "idle done"));
}

TEST_F(SkeletonTest, ADamagedFigureIsEmptyAndCompletesAtOnce) {
    // A bone that is its own parent would send a walk up the bones round forever, so the file
    // counts as damaged.
    writeFile("loop.json", R"({"bones": [{"name": "a", "parent": "a"}]})");
    watched(add<Skeleton>(scene, {}, "loop.json", "loop.atlas")).play("swing", true);
    play(1);
    director.draw();
    // Even a looping animation completes just once on an empty figure, so code waiting for the end
    // is not stuck.
    EXPECT_THAT(events, ElementsAre("swing", "swing done"));
    EXPECT_THAT(missing, ElementsAre("loop.json"));
}

struct IdleApplication final : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Only queues a press and a release, in window coordinates with y downwards; they take effect when
// the window pumps its events.
void click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .x = x,
                        .y = y};
        SDL_PushEvent(&event);
    }
}

// The symbol is what the layout makes of a key and the scancode is its place on the keyboard.
// Shortcuts with letters need both.
struct Key {
    SDL_Keycode sym;
    Uint16 modifiers = KMOD_NONE;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
};

TEST_F(DrawingTest, TheKeyboardEditsTheFocusedBoxByWordsAndThroughTheClipboard) {
    EditBox& box = add<EditBox>(scene, corner(0, 0), Size{100, 30}, EditBox::Options());
    box.focus();
    box.insert("Привет, мир");
    IdleApplication application;
    // Queues all the keys and pumps once, so a call's keys are handled in order within one pump.
    const auto press = [&](std::initializer_list<Key> keys) {
        for (const Key& key : keys) {
            SDL_Event event{};
            event.key = {.type = SDL_KEYDOWN,
                         .state = SDL_PRESSED,
                         .keysym = {.scancode = key.scancode, .sym = key.sym, .mod = key.modifiers}};
            SDL_PushEvent(&event);
        }
        window->pumpEvents(application);
    };
    constexpr Uint16 kCtrlShift = KMOD_LCTRL | KMOD_LSHIFT;
    press({{SDLK_LEFT, KMOD_LCTRL}});
    // The text has 11 characters, and "мир" begins at 8.
    EXPECT_EQ(box.caret(), 8);
    press({{SDLK_LEFT, kCtrlShift}});
    EXPECT_EQ(box.selectedText(), "Привет, ");
    press({{SDLK_RIGHT, KMOD_RCTRL}});
    // The caret lands one word beyond the right end of the selection, which was at 8.
    EXPECT_EQ(box.caret(), 11);
    press({{SDLK_BACKSPACE, KMOD_LCTRL}});
    EXPECT_EQ(box.text(), "Привет, ");
    press({{SDLK_HOME}, {SDLK_DELETE, KMOD_LCTRL}});
    // Deleting to the right stops at the end of the word, while moving left took the comma and
    // space along with it.
    EXPECT_EQ(box.text(), ", ");

    box.setText("世界 world");
    press({{SDLK_a, KMOD_LCTRL, SDL_SCANCODE_A}, {SDLK_x, KMOD_LCTRL, SDL_SCANCODE_X}});
    EXPECT_EQ(box.text(), "");
    press({{SDLK_v, KMOD_LCTRL, SDL_SCANCODE_V}, {SDLK_v, KMOD_LCTRL, SDL_SCANCODE_V}});
    EXPECT_EQ(box.text(), "世界 world世界 world");
    // Under a Cyrillic layout the keys in the places of C and V make "с" and "м"; with Ctrl they copy and paste.
    press(
        {{SDLK_LEFT, kCtrlShift}, {U'с', KMOD_LCTRL, SDL_SCANCODE_C}, {SDLK_END}, {U'м', KMOD_LCTRL, SDL_SCANCODE_V}});
    // Ctrl+Shift+Left selected the last "world" to be copied. End drops that selection, so the
    // paste adds to the text instead of replacing the word.
    EXPECT_EQ(box.text(), "世界 world世界 worldworld");
    // Without Ctrl the key is no shortcut, and a key press alone enters no text; SDL reports typed
    // text in separate events.
    press({{U'с', KMOD_NONE, SDL_SCANCODE_C}});
    EXPECT_EQ(box.text(), "世界 world世界 worldworld");
}

TEST_F(DrawingTest, AResizedWindowScalesTheFrameAndClicksLandWhereTheyAreSeen) {
    EXPECT_THAT(Letterbox::fit({1136, 640}, {1136, 640}).origin, IsAt(0, 0));
    // The smaller of 1920 / 960 = 2 and 1080 / 640 = 1.6875 is taken, so the whole frame fits. It
    // is then 1620 wide, which leaves 150 on either side.
    EXPECT_FLOAT_EQ(Letterbox::fit({960, 640}, {1920, 1080}).scale, 1.6875f);
    EXPECT_THAT(Letterbox::fit({960, 640}, {1920, 1080}).origin, IsAt(150, 0));
    EXPECT_THAT(Letterbox::fit({1136, 640}, {1136, 1000}).origin, IsAt(0, 180));

    // A target near the top right of the scene, and another at its bottom left.
    add(scene, corner(70, 70), Size{20, 20}).onTap(note("top right"));
    add(scene, corner(0, 0), Size{20, 20}).onTap(note("bottom left"));
    IdleApplication application;
    // Twice as large, and wider still: bars of 50 on either side.
    window->resize({300, 200});
    window->pumpEvents(application);
    // In window coordinates, y downwards. (210, 40) becomes (210 - 50) / 2 = 80 across and 100 -
    // 40 / 2 = 80 up, in the top right target. (20, 100) falls on the left bar and taps nothing.
    // (60, 190) becomes (5, 5).
    const int clicks[][2] = {{210, 40}, {20, 100}, {60, 190}};
    for (const auto& [x, y] : clicks) {
        click(x, y);
        window->pumpEvents(application);
        play(kFrame);
    }
    EXPECT_THAT(takeEvents(), ElementsAre("top right", "bottom left"));
    // Resizing changes the scale on screen, not the scene's own coordinates.
    EXPECT_EQ(director.frameSize(), kFrameSize);
}

}  // namespace
}  // namespace engine
