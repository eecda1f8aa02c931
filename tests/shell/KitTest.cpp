#include "shell/kit/Kit.h"

#include <gmock/gmock.h>

#include "base/Hero.h"
#include "shell/Captioned.h"
#include "shell/kit/Choices.h"
#include "shell/kit/CutomWaitingView.h"
#include "shell/kit/Duration.h"
#include "shell/kit/PagedScrollView.h"
#include "shell/kit/SideScreen.h"
#include "shell/kit/UnfoldingList.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class KitTest : public test::DeviceTest {
protected:
    ~KitTest() override { director.setFrameSize({1136, 640}); }

    void play(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) director.update(1.f / 60);
    }

    void drag(Vec2 from, Vec2 by) {
        director.update(0);
        director.touchBegan(0, from);
        director.touchMoved(0, from + by);
        director.touchEnded(0, from + by);
    }

    void tap(const Node& node) { drag(node.worldBox().center(), {}); }

    Director& director = Director::get();
    Node& scene = director.scene();
};

TEST_F(KitTest, AnAlertRunsTheCallbackOfTheButtonThatClosesIt) {
    for (const auto& [button, expected] : {std::pair{"confirm", "yes"}, {"cancel", "no"}, {"close", ""}}) {
        std::string answer;
        const Weak<AlertBox> box = confirm("?", [&] { answer = "yes"; }).setCancelCallback([&] { answer = "no"; });
        tap(*box->panel().child(button));
        EXPECT_EQ(answer, expected);
        EXPECT_FALSE(box);
    }
}

// Long Russian words, the narrowest buttons that screens give them, and a price beside one.
TEST_F(KitTest, ACaptionAndAnAlertsTextKeepAMarginInsideTheirFrames) {
    const struct {
        const char* caption;
        Size size;
        bool priced;
    } cases[] = {{"Получено", {166, 56}, false},
                 {"Получено", {158, 50}, false},
                 {"Связаться с нами", {240, 72}, false},
                 {"Купить", {138, 50}, true}};
    for (const auto& row : cases) {
        auto button = ui::button("secLVsBn01.png", row.caption, {}, font(30).outlined(2));
        button->setSize(row.size);
        if (row.priced) button->setPrice("secLVbotBnIcon.png", "150");
        const Node& price = *button->children().back();
        const float left = button->caption()->box().left();
        const float right = row.priced ? price.box().right() : button->caption()->box().right();
        EXPECT_GE(left, 0.1f * row.size.width) << row.caption;
        EXPECT_LE(right, 0.9f * row.size.width) << row.caption;
    }

    const Weak<AlertBox> box = confirm("Купить «Стойкая сыворотка ярости — долгая»? Цена в самоцветах: 150.", [] {});
    const Rect panel = box->panel().worldBox();
    for (const Node* part : box->panel().children()) {
        const auto* text = dynamic_cast<const Label*>(part);
        if (!text || text->text() == tr("M_ts")) continue;
        const Rect line = text->worldBox();
        EXPECT_GE(line.left() - panel.left(), 0.06f * panel.size.width) << text->text();
        EXPECT_GE(panel.right() - line.right(), 0.06f * panel.size.width) << text->text();
    }
}

TEST_F(KitTest, ABarStaysWithinItsTrackAndIsEmptyWithoutATotal) {
    const auto bar = ui::fillBar("secLVtimeBarBg.png", "secLVmisTimeBar.png");
    for (const auto& [done, total, share] : {std::tuple{1, 4, 0.25f}, {5, 4, 1}, {-1, 4, 0}, {0, 0, 0}, {3, 0, 0}}) {
        bar->setProgress(done, total);
        EXPECT_FLOAT_EQ(bar->share(), share) << done << "/" << total;
    }
}

TEST_F(KitTest, AConfirmationLapsesWithTheLayerThatAsked) {
    struct Asker : Layer {
        using Layer::confirm;
    };
    bool confirmed = false;
    auto& asker = scene.add(std::make_unique<Asker>());
    AlertBox& box = asker.confirm("?", [&] { confirmed = true; });
    asker.remove();
    tap(*box.panel().child("confirm"));
    EXPECT_FALSE(confirmed);
}

TEST_F(KitTest, OnlyAReplyWithASuccessCodeIsAccepted) {
    const struct {
        const char* reply;
        Success rule;
        bool accepted;
        bool alerts;
    } cases[] = {
        {R"({"backCode":-1})", Success::MinusOne, true, false},
        {R"({"backCode":-2})", Success::MinusOne, false, true},
        {R"({"backCode":-2})", Success::Negative, true, false},
        {R"({"backCode":0})", Success::Negative, false, true},
        {R"({"backCode":0})", Success::NotPositive, true, false},
        {"{}", Success::NotPositive, false, true},
        {"garbage", Success::NotPositive, false, false},
    };
    for (const auto& row : cases) {
        scene.removeChildren();
        EXPECT_EQ(accepted(Reply(row.reply), row.rule), row.accepted) << row.reply;
        EXPECT_EQ(AlertBox::getInstance() != nullptr, row.alerts) << row.reply;
    }
}

TEST_F(KitTest, ARefusalKeepsEachScreensEnglishWordingAndIsTranslatedElsewhere) {
    struct Case {
        LanguageType language;
        ErrorWording wording;
        const char* title;
        const char* text;
    };
    for (const auto& [language, wording, title, text] : {
             Case{LanguageType::English, ErrorWording{}, "Notice", "Error Code:7"},
             Case{LanguageType::English, kErrorCodeColon, "Notice", "ErrorCode:7"},
             Case{LanguageType::English, kErrorCodeBare, "Notice", "ErrorCode7"},
             Case{LanguageType::English, kErrorCodeUntitled, "", "ErrorCode::7"},
             Case{LanguageType::English, kErrorCodeSpaced, "Error", "ErrorCode 7"},
             Case{LanguageType::German, ErrorWording{}, "Hinweis", "Fehlercode: 7"},
             Case{LanguageType::German, kErrorCodeBare, "Hinweis", "Fehlercode: 7"},
             Case{LanguageType::Russian, kErrorCodeSpaced, "Ошибка", "Код ошибки: 7"},
             Case{LanguageType::SimplifiedChinese, kErrorCodeUntitled, "", "错误代码：7"},
         }) {
        Locallanguage::choose(language);
        scene.removeChildren();
        alertErrorCode(7, wording);
        const auto shown = shownTexts();
        EXPECT_THAT(shown, testing::Contains(text)) << text;
        if (*title) EXPECT_THAT(shown, testing::Contains(title)) << text;
    }
    Locallanguage::choose(LanguageType::English);
}

TEST_F(KitTest, ACaptionTakesTheColonAndSpacingOfItsLanguage) {
    for (const auto& [language, text] : {
             std::pair{LanguageType::English, "From: Ann"},
             std::pair{LanguageType::Russian, "От: Ann"},
             std::pair{LanguageType::TraditionalChinese, "來自：Ann"},
             std::pair{LanguageType::SimplifiedChinese, "来自：Ann"},
         }) {
        Locallanguage::choose(language);
        EXPECT_EQ(captioned("L_lzy", "Ann"), text);
    }
    for (const auto& [language, joined, caption] : {
             std::tuple{LanguageType::English, "Title: Sergeant", "Title:"},
             std::tuple{LanguageType::German, "Title: Sergeant", "Title:"},
             std::tuple{LanguageType::TraditionalChinese, "Title：Sergeant", "Title："},
             std::tuple{LanguageType::SimplifiedChinese, "Title：Sergeant", "Title："},
         }) {
        Locallanguage::choose(language);
        EXPECT_EQ(withColon("Title", "Sergeant"), joined);
        EXPECT_EQ(withColon("Title"), caption);
    }
    Locallanguage::choose(LanguageType::English);
}

TEST_F(KitTest, AFloodOfToastsShowsOnlyTheLatestFewAndEachTextOnce) {
    const auto shownTexts = [this] {
        std::vector<std::string> texts;
        for (const Node* toast : scene.children()) {
            if (toast->name() != "toast") continue;
            for (const Node* part : toast->children()) {
                if (const auto* label = dynamic_cast<const Label*>(part)) texts.push_back(label->text());
            }
        }
        return texts;
    };
    toast("Ada");
    toast("Ada");
    EXPECT_THAT(shownTexts(), ElementsAre("Ada"));
    for (int raider = 1; raider <= 10000; ++raider) toast(fmt::format("Raider {}", raider % 5000));
    EXPECT_THAT(shownTexts(), ElementsAre("Ada", "Raider 1", "Raider 2"));
    director.update(0);
    EXPECT_THAT(shownTexts(), ElementsAre("Raider 4998", "Raider 4999", "Raider 0"));
    play(3);
    EXPECT_THAT(shownTexts(), testing::IsEmpty());
    toast("Ada");
    EXPECT_THAT(shownTexts(), ElementsAre("Ada"));
}

// The toast of an upgrade that ended under a question, or the other way round; a message of many lines leaves it
// little room.
TEST_F(KitTest, AToastKeepsOffTheMessageOfAnOpenAlertWhicheverCameFirst) {
    const std::string shortText = "У вас уже есть все места строительства для вашего уровня VIP.";
    std::string longText;
    for (int line = 0; line < 8; ++line) longText += "Биофабрика: достигнут уровень 2.\n";
    const auto messageOf = [](const AlertBox& box) {
        for (const Node* part : box.panel().children()) {
            const auto* text = dynamic_cast<const Label*>(part);
            if (text && text->text() != tr("M_ts")) return text->worldBox();
        }
        return Rect{};
    };
    for (const Size frame : {Size{1136, 640}, Size{960, 640}}) {
        director.setFrameSize(frame);
        const Rect visible = VisibleRect::getVisibleRect();
        for (const bool toastFirst : {true, false}) {
            for (const std::string& message : {shortText, longText}) {
                if (toastFirst) toast("Биофабрика: достигнут уровень 2.");
                const Weak<AlertBox> box = alert(message);
                if (!toastFirst) toast("Биофабрика: достигнут уровень 2.");
                play(0.5f);
                const Node* plate = scene.child("toast");
                ASSERT_TRUE(plate);
                const Rect shown = plate->worldBox();
                const std::string where = fmt::format("{} {} lines", frame.width, message == shortText ? 1 : 8);
                EXPECT_FALSE(shown.intersects(messageOf(*box))) << where << (toastFirst ? ", toast first" : "");
                EXPECT_LE(shown.top(), visible.top() + 0.5f) << where;
                box->close();
                play(3);
            }
        }
    }
}

// A reward that a completion's toast follows at once, or a few toasts of one frame; each keeps its own time.
TEST_F(KitTest, ALaterToastLeavesAnEarlierOneThatIsStillUpReadable) {
    const struct {
        const char* what;
        int count;
        float apart;
        bool underAlert;
    } cases[] = {
        {"one after another", 2, 0.5f, false},
        {"three in one frame", 3, 0, false},
        {"under a question", 2, 0.5f, true},
    };
    const auto plates = [this] {
        std::vector<Rect> shown;
        for (const Node* child : scene.children()) {
            if (child->name() == "toast" && child->opacity() > 0) shown.push_back(child->worldBox());
        }
        return shown;
    };
    for (const Size frame : {Size{1136, 640}, Size{960, 640}}) {
        director.setFrameSize(frame);
        const Rect visible = VisibleRect::getVisibleRect();
        for (const auto& test : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", test.what, frame.width));
            Weak<AlertBox> box;
            if (test.underAlert) box = alert("Улучшить командный центр?");
            for (int index = 0; index < test.count; ++index) {
                if (index > 0) play(test.apart);
                toast(fmt::format("Получено: {} алмазов.", 50 * (index + 1)));
            }
            play(0.3f);
            const std::vector<Rect> shown = plates();
            ASSERT_EQ(shown.size(), static_cast<std::size_t>(test.count));
            for (std::size_t one = 0; one < shown.size(); ++one) {
                EXPECT_LE(shown[one].top(), visible.top() + 0.5f) << one;
                if (box) EXPECT_FALSE(shown[one].intersects(box->panel().worldBox())) << one;
                for (std::size_t other = one + 1; other < shown.size(); ++other) {
                    EXPECT_FALSE(shown[one].intersects(shown[other])) << one << " and " << other;
                }
            }
            if (!test.underAlert) EXPECT_NEAR(shown.back().center().y, VisibleRect::center().y, 0.5f);
            if (test.count == 2 && !test.underAlert) {
                // The first floats away at the end of its own 1.7 s, the second at the end of its own.
                play(1.7f - test.apart - 0.3f + 0.1f);
                EXPECT_EQ(plates().size(), 1u);
                play(test.apart);
                EXPECT_THAT(plates(), testing::IsEmpty());
            }
            if (box) box->close();
            play(3);
        }
    }
}

TEST_F(KitTest, TheWaitingViewBlocksTouchesAtOnceAndComesOnlyOnce) {
    int clicks = 0;
    auto& button = scene.add(ui::button("secLVsBn01.png", [&] { ++clicks; }), centered());
    CutomWaitingView::CreateWaitingAction(true);
    CutomWaitingView::CreateWaitingAction(true);
    tap(button);
    CutomWaitingView::DeleteWaitingAction();
    tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, AFullScreenIsWholeAndHidesTheMapOnlyWhileInPlace) {
    for (const Size frame : {Size{1136, 640}, Size{960, 640}, Size{1280, 600}}) {
        director.setFrameSize(frame);
        const Rect visible = VisibleRect::getVisibleRect();
        Node& map = scene.add(ui::group(), atZ(z::kMap));
        const Weak<SideScreen> screen = present<SideScreen>(z::kScreen, "bg1.png", "Title");
        EXPECT_TRUE(map.isShown());

        play(0.3f);
        const Rect panel = screen->panel().worldBox();
        EXPECT_TRUE(visible.contains(panel.origin) && visible.contains(panel.at(Anchor::TopRight))) << frame.width;
        EXPECT_FALSE(map.isShown());

        screen->close();
        EXPECT_TRUE(map.isShown());
        play(0.3f);
        EXPECT_FALSE(screen);
    }
}

TEST_F(KitTest, AStrayingFingerPressesNoButtonOfAListExceptDuringTheGuide) {
    const struct {
        NewbieGuideStage stage;
        float distance;
        bool clicks;
    } cases[] = {{NewbieGuideStage::Finished, 4, true},
                 {NewbieGuideStage::Finished, 25, false},
                 {NewbieGuideStage::Last, 25, true},
                 {NewbieGuideStage::Last, 140, true}};
    for (const auto& row : cases) {
        Hero::getInstance().setNewBieGuide(row.stage);
        scene.removeChildren();
        bool clicked = false;
        auto& list = scene.add(ui::list({300, 200}), centered());
        auto& button = list.append(ui::button("secLVsBn01.png", [&] { clicked = true; }));
        list.append(ui::group({300, 900}));
        list.layOut();
        drag(button.worldBox().center(), {row.distance, 0});
        EXPECT_EQ(clicked, row.clicks) << row.distance;
    }
    Hero::getInstance().setNewBieGuide(NewbieGuideStage::Unknown);
}

TEST_F(KitTest, PagesTurnInAnEndlessRing) {
    auto& view = scene.add(std::make_unique<PagedScrollView>(Size{400, 200}), centered());
    for (int i = 0; i < 4; ++i) view.addPage();
    std::vector<int> rested;
    view.PagedScrollViewAutoScrollEnd = [&](int page) { rested.push_back(page); };

    for (const float swipe : {-50.f, -50.f, -19.f, -50.f, -50.f, 50.f}) {
        drag(view.worldBox().center(), {swipe, 0});
        if (std::abs(swipe) >= 20) view.scrollPageView(1);  // Ignored: a page is turning.
        play(0.7f);
    }
    EXPECT_THAT(rested, ElementsAre(2, 3, 4, 1, 4));
}

TEST_F(KitTest, ARowUnfoldsAtTheTopAndAListRebuiltMeanwhileStaysUsable) {
    auto& list = scene.add(std::make_unique<ui::UnfoldingList>(Size{790, 400}), centered());
    const auto fill = [&] {
        list.clear();
        for (int i = 0; i < 9; ++i) list.addRow([](Size size) { return ui::group(size); });
    };
    fill();
    list.toggle(1);
    play(0.1f);
    fill();
    play(0.1f);
    ASSERT_TRUE(list.isTouchEnabled());

    list.toggle(3);
    list.toggle(4);  // Ignored: a row is moving.
    play(0.6f);
    EXPECT_FALSE(list.isUnfolded(4));
    EXPECT_NEAR(list.row(3)->worldBox().top(), list.worldBox().top(), 0.5);
    EXPECT_NEAR(list.row(3)->height(), list.height(), 0.5);

    list.toggle(3);
    play(0.6f);
    EXPECT_EQ(list.row(3)->height(), list.row(2)->height());
}

TEST_F(KitTest, ARadioGroupKeepsExactlyOneOptionOn) {
    std::vector<int> heard;
    ui::RadioGroup group(1, [&](int value) { heard.push_back(value); });
    auto& first = scene.add(group.option(1, "One"), at(0.3f, 0.5f));
    auto& second = scene.add(group.option(2, "Two"), at(0.6f, 0.5f));
    tap(second);
    tap(second);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_FALSE(first.isOn());
    EXPECT_TRUE(second.isOn());
}

TEST_F(KitTest, OnlyAWordWiderThanItsColumnMakesAnAwardNameSmaller) {
    const float column = Label::measure("Honour", font(26)).width + 1;
    EXPECT_EQ(GeneralMethod::fittingNameSize("Honour Badge", column), 26);
    EXPECT_EQ(GeneralMethod::fittingNameSize("Ehrenabzeichen", 0), 26);
    const float size = GeneralMethod::fittingNameSize("Ehrenabzeichen", column);
    EXPECT_LT(size, 26);
    EXPECT_LE(Label::measure("Ehrenabzeichen", font(size)).width, 1.02f * column);
}

// Elsewhere each number is held to its unit, so that a wrapped line never begins with one.
TEST_F(KitTest, ACountdownKeepsItsLettersInEnglishAndChineseAndWordsItsUnitsElsewhere) {
    struct Case {
        LanguageType language;
        int seconds;
        const char* shown;
    };
    for (const auto& [language, seconds, shown] : {
             Case{LanguageType::English, 200000, "2d7h"},
             Case{LanguageType::SimplifiedChinese, 7260, "2h1m"},
             Case{LanguageType::English, -5, "0s"},
             Case{LanguageType::German, 200000, "2\u00A0T. 7\u00A0Std."},
             Case{LanguageType::German, 3600, "1\u00A0Std. 0\u00A0Min."},
             Case{LanguageType::German, 2591, "43\u00A0Min. 11\u00A0Sek."},
             Case{LanguageType::German, 2, "2\u00A0Sek."},
             Case{LanguageType::Russian, 24780, "6\u00A0ч 53\u00A0мин"},
             Case{LanguageType::Russian, 61, "1\u00A0мин 1\u00A0с"},
             Case{LanguageType::Russian, -5, "0\u00A0с"},
         }) {
        Locallanguage::choose(language);
        EXPECT_EQ(ui::countdownText(seconds), shown) << static_cast<int>(language) << " " << seconds;
    }
    // Russian has no shorter word for its units: the HUD's timers read as the screens do.
    Locallanguage::choose(LanguageType::Russian);
    for (const int seconds : {200000, 24780, 125, 7})
        EXPECT_EQ(ui::shortCountdownText(seconds), ui::countdownText(seconds));
    Locallanguage::choose(LanguageType::English);
}

TEST_F(KitTest, ASwingStepsTenDegreesAFrameAndEndsWhereItBegan) {
    Node& marker = scene.add(ui::group());
    marker.setRotation(7);
    marker.run(ShakeAngle(0.4f, 30));
    std::vector<float> angles;
    for (int frame = 0; frame < 9; ++frame) {
        director.update(1.f / 60);
        angles.push_back(marker.rotation());
    }
    EXPECT_THAT(angles, ElementsAre(20, 10, 0, -10, -20, -30, -20, -10, 0));
    play(0.4f);
    EXPECT_EQ(marker.rotation(), 7);
}

}  // namespace
}  // namespace game
