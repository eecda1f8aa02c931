/*
 * Runs the asset builder on sources written inline and checks the faults it reports, the files it
 * makes and what the engine reads back from them. Each fixture test goes through one build helper,
 * which sorts the sources by suffix, hands them to the matching adders and writes the pack only if
 * no fault was found. Builds within a test share the output folder, so a later build sees what an
 * earlier one left there.
 */
#include <filesystem>

#include "engine/render/Image.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"
#include "tools/art/Pictures.h"
#include "tools/skeleton/Skeletons.h"
#include "tools/sound/Sounds.h"
#include "tools/tables/Tables.h"

namespace tools {
namespace {

using namespace testing;
namespace files = engine::files;

/// Builds small packs into the engine's search path, where the engine itself reads them back.
class BuilderTest : public engine::EngineTest {
protected:
    /// The number of files made; `problems` has the faults.
    int build(const std::vector<Source>& sources) {
        // Picks the sources for one adder, grouped in the order of the suffixes. A name such as
        // t.plist.json counts as .json, since only the end of the path is compared.
        const auto endingIn = [&](std::initializer_list<std::string_view> suffixes) {
            std::vector<Source> chosen;
            for (const std::string_view suffix : suffixes) {
                std::ranges::copy_if(sources, std::back_inserter(chosen),
                                     [&](const Source& source) { return source.path.ends_with(suffix); });
            }
            return chosen;
        };
        // Faults of an earlier build must not block this one or show up in its list.
        problems = {};
        Pack pack(problems);
        // The manifest is read before anything is added, because both the pictures and the
        // skeletons draw on it.
        const Manifest manifest(endingIn({".art"}), problems);
        addPictures(pack, manifest.pictures());
        addTextTables(pack, endingIn({".txt"}));
        addConfigTables(pack, endingIn({".json", ".grid"}));
        addSkeletons(pack, endingIn({".rig"}), manifest);
        addSounds(pack, endingIn({".sound"}));
        // A result of 0 means either that nothing had to be made or that faults stopped the build;
        // only the problem list tells the two apart.
        return problems.empty() ? pack.build(folder, "1") : 0;
    }

    Problems problems;
};

TEST_F(BuilderTest, FaultsNameTheirFileAndLine) {
    // Blank lines and notes count towards the line number. A fault in a continuation line is
    // reported at the line where its picture starts, and one in a motif at the line that uses it.
    // A sheet's folder does not make a name distinct, so sheet/x2.png clashes with x2.png.
    const std::pair<Source, const char*> cases[] = {
        {{"a.txt", "K | a | b | c | d | e\n\nK | a | b | c | d | e"},
         "a.txt:3: error: K is already defined at a.txt:1"},
        {{"a.txt", "# note\nK | a | b | c | d"}, "a.txt:2: error: K has 4 texts"},
        {{"a.txt", "K | a | b | c | | e"}, "a.txt:1: error: K has no German text"},
        {{"a.txt", "K | [num] | [num] | [num] | [num] | [nun]"}, "a.txt:1: error: K has other placeholders in Russian"},
        {{"a.art", "x{1..3}.png 8x8 rect\nsheet/x2.png 8x8 rect"}, "a.art:2: error: x2.png is already defined"},
        {{"a.art", "x.png 0x8 rect"}, "a.art:1: error: expected"},
        {{"a.art", "x{1..9}.png 8x8 rect gren"}, "a.art:1: error: gren is no colour"},
        {{"a.art", "x.png 8x8 rect\n + symbol crss"}, "a.art:1: error: there is no symbol crss"},
        {{"a.art", "x.png 8x8 rect sise=1"}, "a.art:1: error: the style rect has no option sise"},
        {{"a.art", "@loop = @loop\nx.png 8x8 @loop"}, "a.art:2: error: @loop is no motif, or contains itself"},
        {{"a.plist.json", "{"}, "a.plist.json: error: is not valid JSON"},
        {{"a.rig", "bone root 0,0\nanimation go 1\nrotate arm 0:0"}, "a.rig:3: error"},
        {{"a.rig", "bone root 0,0\nfigure 1 f 8x8 rect bone=arm"}, "a.rig:2: error: there is no bone arm"},
        {{"a.sound", "a.wav 1 sine pich=3"}, "a.sound:1: error: pich=3 is no wave or setting"},
    };
    for (const auto& [source, expected] : cases) {
        build({source});
        // Exactly one fault is allowed per source, so the family x{1..9} must not repeat its bad
        // colour nine times. Only the start of the message is compared.
        EXPECT_THAT(problems.all(), ElementsAre(StartsWith(expected)));
    }
}

TEST(FamilyTest, CountersMultiplyAndChoicesStartOver) {
    // The first counter runs fastest, giving 3 x 2 = 6 lines. $n and {x|y} follow that counter, so
    // p3a wraps round to x and p1b starts again at 1 and x. {2:7..8} follows the second counter: 7
    // for a, 8 for b.
    EXPECT_THAT(expandFamily("p{1..3}{a|b} $n {x|y} {2:7..8}"),
                ElementsAre("p1a 1 x 7", "p2a 2 y 7", "p3a 3 x 7", "p1b 1 x 8", "p2b 2 y 8", "p3b 3 x 8"));
}

TEST_F(BuilderTest, MakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string pictures = "a.png 8x8 @dot\nb.png 8x8 rect\n";
    // This build is the baseline that the counts below are measured against.
    build({{"a.art", pictures + "@dot = disc red\nc.png 8x8 rect"}});
    EXPECT_EQ(build({{"a.art", pictures + "@dot = disc red"}}), 0);
    EXPECT_FALSE(files::exists("c.png"));
    // The line of a.png is unchanged, but the motif it uses is not, so that one picture is made
    // again.
    EXPECT_EQ(build({{"a.art", pictures + "@dot = disc blue"}}), 1);
    std::filesystem::remove(*files::find("b.png"));
    // The sources are the same as before; only the file deleted from the folder has to be made.
    EXPECT_EQ(build({{"a.art", pictures + "@dot = disc blue"}}), 1);
}

TEST_F(BuilderTest, TablesReadBack) {
    // The bar separates fields and the spaces around a field are dropped, so a text that needs
    // either at its end writes them as \p and \s.
    build(
        {{"a.txt", "K | a | b | c | <d>\\n\\p\\s | e"}, {"x/t.plist.json", R"([{"n": 2}])"}, {"m.grid", "30x20 4 12"}});
    EXPECT_EQ(files::readPlist("Deutsch_Ui.plist")["K"].asString(), "<d>\n| ");
    EXPECT_EQ(files::readPlist("t.plist")[0]["n"].asInt(), 2);
    // The grid of 30x20 reads back as 600 characters, one for each cell.
    EXPECT_THAT(files::read("m").value_or(""), AllOf(SizeIs(600), Each(AnyOf('1', '2')), Contains('1'), Contains('2')));
}

TEST_F(BuilderTest, FramesLieWhereTheirSheetSays) {
    build({{"a.art", "s/f{1|2}.png 10x6 rect {#ff0000|#0000ff}"}});
    EXPECT_EQ(files::readPlist("config_loadfiles.plist")["s.png"]["existPlist"].asInt(), 1);
    const engine::Json frame = files::readPlist("s.plist")["frames"]["f2.png"];
    const auto texture = engine::Image::load(files::find("s.png").value_or(""));
    ASSERT_TRUE(texture);
    const int left = frame[0].asInt(), top = frame[1].asInt();
    // The second name takes the second colour, blue. The frame is 10x6, so its far corner is at +9
    // and +5, and the pixel just left of it must be clear of its neighbour.
    EXPECT_EQ(texture->pixel(left, top).b, 255);
    EXPECT_EQ(texture->pixel(left + 9, top + 5).b, 255);
    EXPECT_EQ(texture->pixel(left - 1, top).a, 0);
}

TEST_F(BuilderTest, ASkeletonAtRestStandsAsItsPictureWasDrawn) {
    build({{"a.rig",
            "bone root 50,100\nbone head 40,30 root\n"
            "figure 2 doll 100x100 rect size=.2,.5 at=.5,.25 bone=root + rect size=.2,.2 at=.3,.8 bone=head"}});
    // The body spans x 40 to 60 and y 0 to 50 in the picture, the head x 20 to 40 and y 70 to 90,
    // together 40x90. Doubled, that is 80x180, and the left edge lies at (20 - 50) * 2 = -60 from
    // the root.
    const engine::Rect box = add<engine::Skeleton>(scene, {}, "doll.json", "doll.atlas").figureBox();
    EXPECT_THAT(box.origin, engine::IsAt(-60.f, 0.f));
    EXPECT_NEAR(box.size.width, 80, 0.01);
    EXPECT_NEAR(box.size.height, 180, 0.01);
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace tools
