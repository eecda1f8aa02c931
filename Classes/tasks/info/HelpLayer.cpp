/*
 * Shows the help texts as a column of topic tabs beside a scrolling text area. The texts live as
 * keys in a table built here, and the constructor turns each topic of that table into one tab with
 * a function that builds its pane. A pane is a flat list: a title plate for each section, followed
 * by its entries. The first tab is chosen at the very end, once the tabs, their backdrops and the
 * selection handler are in place.
 */
#include "tasks/info/HelpLayer.h"

#include "shell/kit/Kit.h"
#include "shell/kit/Tabs.h"
#include "tasks/Screens.h"

namespace game {
namespace {

// Every name is a text key.
struct Entry {
    std::string_view heading;
    std::string_view body;
};

struct Section {
    std::string_view title;
    std::vector<Entry> entries;
};

struct Topic {
    std::string_view caption;
    std::vector<Section> sections;
};

// Builds the table afresh on every call. The views in it point to string literals, so a topic
// copied out of the table stays valid after the returned vector is gone.
std::vector<Topic> topics() {
    return {
        {"L_help_vip", {{"L_xfcz", {{"L_help_vip", "L_vip_explain"}}}}},
        {"L_help_role",
         {{"L_jssx",
           {{"L_tl", "L_tl_explain"},
            {"M_zdl", "L_zdl_explain"},
            {"W_ch", "L_ch_explain"},
            {"L_kysp", "L_kysp_explain"}}},
          {"L_jskj", {{"L_kjsm", "L_kjsm_explain"}, {"L_kjlx", "L_kjlx_explain"}}},
          {"L_jsjn", {{"L_jnsm", "L_jnsm_explain"}, {"L_jnlx", "L_jnlx_explain"}}}}},
        {"L_help_buildings",
         {{"L_jdjz",
           {{"J_zhzx", "L_zb_explain"},
            {"J_sys", "L_sys_explain"},
            {"J_swscc", "L_swscc_explain"},
            {"J_swgzc", "J_swgzc_explain"},
            {"J_zxtzs", "J_zxtzs_explain"},
            {"L_gry", "L_gry_explain"},
            {"J_ck", "J_ck_explain"},
            {"L_jnlx", "L_jnlx_explain"}}},
          {"L_jwjz",
           {{"J_tkgc", "J_tkgc_explain"},
            {"J_sygc", "J_sygc_explain"},
            {"J_sjgc", "J_sjgc_explain"},
            {"J_bdgc", "J_bdgc_explain"}}},
          {"L_jwjz", {{"M_sm", "M_sm_explain"}, {"L_lx", "L_lx_explain"}}}}},
        {"L_zd",
         {{"L_help_buff",
           {{"L_js", "L_js_explain"}, {"L_xx", "L_xx_explain"}, {"L_rc", "L_rc_explain"}, {"L_yz", "L_yz_explain"}}},
          {"L_kz", {{"L_js", "L_js_kz"}, {"L_xx", "L_xx_kz"}, {"L_rc", "L_rc_kz"}, {"L_yz", "L_yz_kz"}}},
          {"L_zd", {{"L_bzgt", "L_bzjt_explain"}, {"L_cssx", "L_cssx_explain"}, {"L_zdsh", "L_zdsh_explain"}}}}},
        {"L_ulm",
         {{"L_jcgn",
           {{"L_cjlm", "L_cjlm_explain"},
            {"L_jrlm", "L_jrlm_explain"},
            {"L_cylb", "L_cylb_explain"},
            {"L_lmyx", "L_lmyx_explain"},
            {"L_lmgx", "L_lmgx_explain"}}},
          {"L_lmkj", {{"L_lmdj", "L_lmdj_explain"}}},
          {"L_lmzj", {{"M_sm", "L_lmsm_explain"}}}}},
        {"L_help_questions", {{"L_help_faq", {{"L_yxwt", "L_yxwt_explain"}}}}},
    };
}

// The same picture serves the on and off states, so the tab itself does not show which one is
// chosen. The backdrop added in the constructor does that.
constexpr ui::TabStyle kTopicTabs{.off = "secLVHealthBn02.png",
                                  .pressed = "",
                                  .on = "secLVHealthBn02.png",
                                  .fontSize = 22,
                                  .gap = 18,
                                  .offColor = color::kWhite,
                                  .vertical = true};

NodePtr createTittle(std::string_view title) {
    return ui::plate("formTextBg.png", tr(title), font(24).colored(color::kGold));
}

NodePtr createExplainLabel(const Entry& entry, float width) {
    return ui::column(6, 0, ui::label(tr(entry.heading), font(24).colored(color::kGreen).fitted(width)),
                      ui::label(tr(entry.body), font(22).wrapped(width)));
}

// Plates and entries go in as items of one list, in table order. The entries get the list's full
// width, which is what their body text wraps to.
NodePtr initLabelScrollView(const Topic& topic, Size size) {
    auto view = ui::list(size, 20);
    for (const Section& section : topic.sections) {
        view->append(createTittle(section.title));
        for (const Entry& entry : section.entries) view->append(createExplainLabel(entry, size.width));
    }
    return view;
}

}  // namespace

void openHelp() {
    present<HelpLayer>(z::kScreen);
}

HelpLayer::HelpLayer() : FramedScreen({.title = tr("L_help"), .picture = "secLv2UiBg.png"}) {
    const Size view{0.68f * panel().width(), 0.8f * panel().height()};
    auto menu = ui::tabs(kTopicTabs);
    for (const Topic& topic : topics()) {
        // The topic and the size are captured by value, because the pane is built on first choice,
        // when the table and the constructor's locals no longer exist.
        auto& button = menu->addPane(tr(topic.caption), [this, topic, view]() -> Node& {
            return panel().add(initLabelScrollView(topic, view), at(0.96f, 0.05f, Anchor::BottomRight));
        });
        // Depth -1 puts it behind the tab's caption. The selection handler finds it by this name
        // and uses the result unchecked, so every tab needs one.
        button.add(ui::picture("helpPickBnBg.png"), centered().z(-1).named("backdrop"));
    }
    auto& tabs = panel().add(std::move(menu), at(0.045f, 0.84f, Anchor::TopLeft));
    // Refers to the tabs now held by the panel, since `menu` was emptied by the move.
    tabs.onSelect = [&tabs](int chosen) {
        for (int index = 0; index < tabs.count(); ++index)
            tabs.tab(index).child("backdrop")->setVisible(index == chosen);
    };
    tabs.select(0);
}

}  // namespace game
