/*
 * Drives both ranking events through one constructor: a subclass passes a Contest with its texts,
 * its claim request and the ActivityData members that hold the state of its reward. The first tab
 * is built from that data, while the second hosts an ActRankingLayer that is given just the
 * event's id. A claim goes from the button to the server, its callback sets the flag in
 * ActivityData, and the button's look is worked out from there.
 */
#include "events/screens/RankingEventScreen.h"

#include "events/ActivityData.h"
#include "events/Rewards.h"
#include "events/screens/ActRankingLayer.h"
#include "shell/kit/Kit.h"

namespace game {

struct RankingEventScreen::Contest {
    struct Section {
        std::string_view headingKey;
        std::vector<Paragraph> paragraphs;
    };

    ActivityId id;
    std::string_view titleKey;
    GameOperateType claim;
    // Pointers to members let the same button code read and mark the reward of either event.
    bool (ActivityData::*couldReceive)() const;
    bool (ActivityData::*hadReceived)() const;
    void (ActivityData::*setReceived)(bool);
    /// Those after the period.
    std::vector<Section> sections;
};

// The paragraphs are translated while the Contest is built; the headings stay keys until section()
// translates them.
ActBestKingLayer::ActBestKingLayer()
    : RankingEventScreen({
          .id = ActivityId::BestKing,
          .titleKey = "L_zdlbp",
          .claim = GameOperateType::ReceiveBestKing,
          .couldReceive = &ActivityData::couldReceiveBestKing,
          .hadReceived = &ActivityData::getHadReceiveBestKing,
          .setReceived = &ActivityData::setHadReceiveBestKing,
          .sections = {{"L_hdxq", {{tr("L_hdqjTips_2")}}}, {"L_phbjl", {{tr("L_info_1"), color::kPaleYellow}}}},
      }) {}

ActPveRankLayer::ActPveRankLayer()
    : RankingEventScreen({
          .id = ActivityId::PveRank,
          .titleKey = "L_bdrq",
          .claim = GameOperateType::ReceivePveRank,
          .couldReceive = &ActivityData::couldReceivePveRank,
          .hadReceived = &ActivityData::getHadReceivePveRank,
          .setReceived = &ActivityData::setHadReceivePveRank,
          .sections = {{"L_hdxq", {{tr("L_hdend")}}},
                       {"L_rqsm", {{tr("L_hddes")}, {tr("L_hddes_1"), color::kPaleYellow}}},
                       {"L_hdjl_1", {{tr("L_jqInfo")}}}},
      }) {}

RankingEventScreen::RankingEventScreen(const Contest& contest) : EventScreen(contest.id, contest.titleKey) {
    ui::Tabs& tabs = addTabs();
    // The pane copies the contest, because the argument is a temporary of the subclass's
    // constructor and is gone once that has run.
    tabs.addPane(tr("L_hdjs"), [this, contest]() -> Node& { return initActExplainUI(contest); });
    tabs.addPane(tr("M_phb"), [this, id = contest.id]() -> Node& {
        return panel().add(std::make_unique<ActRankingLayer>(panel().size(), id));
    });
    tabs.select(0);
}

Node& RankingEventScreen::initActExplainUI(const Contest& contest) {
    Node& page = addPage();
    // The list reaches from 0.1831 up to 0.8551 of the page's height, between the title and the
    // claim button.
    auto& list = page.add(ui::list({kContentWidth, 0.672f * page.height()}, 4), at(0.5f, 0.1831f, Anchor::Bottom));
    list.append(section("L_hdsj", {{period()}}, 18));
    for (const Contest::Section& part : contest.sections) list.append(section(part.headingKey, part.paragraphs, 18));
    page.add(ui::line("fengexian.png", kContentWidth), below(list));

    const auto getItemCallback = [contest] {
        // The callback holds the setter alone and neither the page nor the button, so it still
        // works if the screen has been closed before the reply.
        claimReward(contest.claim, {}, [setReceived = contest.setReceived](const Reply&) {
            (ActivityData::getInstance().*setReceived)(true);
        });
    };
    auto& claim =
        page.add(ui::button("secLVbotBn2.png", getItemCallback), at(0.5f, 0.04f, Anchor::Bottom).named("claim"));
    // The callback refers to the button itself, so it must not outlive it. The caption depends on
    // whether the reward was received, the enabled state on whether it can be: a reward that is
    // neither received nor claimable shows P_lqjl on a disabled button.
    followRewards(claim, [&claim, contest] {
        const ActivityData& events = ActivityData::getInstance();
        claim.setCaption(tr((events.*contest.hadReceived)() ? "L_ylq" : "P_lqjl"));
        claim.setEnabled((events.*contest.couldReceive)());
    });
    return page;
}

}  // namespace game
