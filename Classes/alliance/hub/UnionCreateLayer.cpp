/*
 * Lays out the founding form in three sections, for the texts, the way of joining and the payment,
 * and sends it when the bottom button is pressed. The radio groups and the two text fields hold
 * the input until then. createItemCallback runs the texts through checkTexts and findFault, then
 * the payment through checkPrice, and sends the request if both agree. The reply is handled by a
 * free function that does not touch the form.
 */
#include "alliance/hub/UnionCreateLayer.h"

#include "alliance/Outcome.h"
#include "alliance/rules/UnionMembership.h"
#include "base/Hero.h"
#include "shell/GameConfigData.h"
#include "shell/PlatformOperation.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kPayResources = static_cast<int>(UnionPayment::Resources);
constexpr int kPayGems = static_cast<int>(UnionPayment::Gems);

// Reply codes that have a text of their own, passed to alertOutcome.
constexpr Outcome kRefusals[] = {{1, "L_lmmcbzy"}, {3, "L_zlmz"}};

/// Where a section's two columns of controls start, as shares of its width.
constexpr float kFirstColumn = 0.16f;
// Shared by the joining and payment sections, so that their second options line up.
constexpr float kSecondColumn = 0.58f;

struct PriceEntry {
    ResourceType resource;
    std::string_view picture;
};

constexpr PriceEntry kPriceEntries[] = {
    {ResourceType::Crystal, "uRes3.png"},
    {ResourceType::Iron, "uRes1.png"},
    {ResourceType::Oil, "uRes2.png"},
    {ResourceType::Virus, "uRes5.png"},
};

// Asked anew by the price labels and by checkPrice. The labels are made once, so a VIP level that
// changes while the form is open shows in the check but not in them.
bool isFree() {
    return foundsUnionForFree(Hero::getInstance().getVipLevel());
}

// Right-aligned, ending 10 before the first column. The room is 26 less than the column's start,
// which leaves 16 free at the section's left edge.
void addCaption(Node& section, std::string_view key, float shareY) {
    const float room = kFirstColumn * section.width() - 26;
    section.add(ui::label(tr(key), font(20).fitted(room)), at(kFirstColumn, shareY, Anchor::Right).offset(-10, 0));
}

// Prices are shown in whole thousands, with any rest cut off: 20000 would read "20k", and 20500 as
// well.
NodePtr createResSpr(const PriceEntry& entry) {
    const std::int64_t price = kUnionFoundingResources.get(entry.resource);
    const bool enough = Hero::getInstance().getHeroData().get(entry.resource) >= price;
    return ui::row(6, ui::picture(entry.picture),
                   ui::label(isFree() ? "0" : fmt::format("{}k", price / 1000),
                             font(20).colored(enough ? color::kWhite : color::kRed)));
}

/// The key of the first thing that is wrong with the two texts; empty when nothing is.
std::string_view findFault(const std::string& name, const std::string& oath) {
    const GameConfigData& config = GameConfigData::getInstance();
    // The checks run in order and the first hit is returned, so a name that is both too long and
    // has an emoji is reported as too long. The oath is looked at once the name has passed.
    const int nameLength = PlatformOperation::getStringLength(name);
    if (nameLength > kMaxUnionNameLength) return "L_cdtips_1";
    if (nameLength < kMinUnionNameLength) return "L_cdtips_2";
    if (PlatformOperation::isemoji(name)) return "L_cdtips_3";
    if (config.checkStringHaveBlackWord(name, false)) return "L_cdtips_4";
    if (PlatformOperation::getStringLength(oath) > kMaxUnionTextLength) return "L_xycd";
    if (config.checkStringHaveBlackWord(oath, false)) return "L_xymgz";
    return {};
}

// Holds no pointer to the form, which may have closed with the hub by the time a successful reply
// is handled.
void createSocketRequested(const Reply& reply) {
    if (reply.ok()) toast(tr("L_cjlmcg"));
    alertOutcome(reply, kRefusals);
}

}  // namespace

// The radio groups are set up before the body runs, as initJoinUI and initResUI take their buttons
// from them. Each section hangs below the one before, so their order here is their order on
// screen.
UnionCreateLayer::UnionCreateLayer(Size size) : Layer(size), joinType_(kJoinFreely), payment_(kPayResources) {
    auto& names = add(ui::frame("cylb1.png", {1_own, 180}), inside(Anchor::Top, {0, 18}));
    auto& joining = add(ui::frame("cylb2.png", {1_own, 66}), below(names, 8));
    auto& price = add(ui::frame("cylb2.png", {1_own, 98}), below(joining, 8));
    initNameUI(names);
    initJoinUI(joining);
    initResUI(price);
    addBottomBar(*this).add(barButton("secLVbotBn2.png", tr("L_cj"), [this] { createItemCallback(); }),
                            centered().named("found"));
}

void UnionCreateLayer::initNameUI(Node& section) {
    addCaption(section, "L_mcu", 0.8f);
    name_ = &section.add(std::make_unique<EditBox>(Size{308, 44}, EditBox::Options{.background = "KK.png",
                                                                                   .maxLength = kLongestUnionName,
                                                                                   .showsCount = true}),
                         at(kFirstColumn, 0.8f, Anchor::Left).named("name"));
    section.add(ui::picture(CountryInfo::getCountryPic(Hero::getInstance().getLocale())),
                rightOf(*name_, 14).named("country"));
    addCaption(section, "L_uxy", 0.52f);
    // Placed relative to name_, which therefore has to be made first.
    oath_ = &section.add(std::make_unique<TextArea>(Size{636, 96}, ""), below(*name_, 10, 0).named("oath"));
}

void UnionCreateLayer::initJoinUI(Node& section) {
    const TextStyle style = font(18).fitted(250);
    addCaption(section, "L_ulx", 0.5f);
    section.add(joinType_.option(kJoinFreely, tr("L_rhrsq"), style), at(kFirstColumn, 0.5f, Anchor::Left));
    section.add(joinType_.option(kJoinByApplication, tr("L_sqjr"), style), at(kSecondColumn, 0.5f, Anchor::Left));
}

void UnionCreateLayer::initResUI(Node& section) {
    addCaption(section, "L_usy", 0.5f);
    auto& resources =
        section.add(payment_.option(kPayResources, ""), at(kFirstColumn, 0.5f, Anchor::Left).named("payResources"));
    for (int i = 0; const PriceEntry& entry : kPriceEntries) {
        // Fills a grid of two by two from the upper left: entries 0 to 3 get the offsets (0, 20),
        // (120, 20), (0, -20) and (120, -20). A fifth entry would land on the third.
        section.add(createResSpr(entry), rightOf(resources, 10).offset(i % 2 * 120, i < 2 ? 20 : -20));
        ++i;
    }
    auto& gems = section.add(payment_.option(kPayGems, ""), at(kSecondColumn, 0.5f, Anchor::Left).named("payGems"));
    section.add(
        ui::row(6, ui::picture("secLVbotBnIcon.png"), ui::label(std::to_string(isFree() ? 0 : kUnionFoundingGems))),
        rightOf(gems, 10));
}

bool UnionCreateLayer::checkTexts() const {
    // An empty name has its own message and returns here, so findFault never gets to call it too
    // short.
    if (name_->text().empty()) {
        alert(tr("L_lmmcwk"));
        return false;
    }
    const std::string_view fault = findFault(name_->text(), oath_->text());
    if (!fault.empty()) present(AlertBox::create(tr("L_cw"), tr(fault)), z::kAlert);
    return fault.empty();
}

// A free founding passes before either payment is looked at. Gems are left to checkGoldNumber; for
// resources, all the amounts in kUnionFoundingResources must be covered together.
bool UnionCreateLayer::checkPrice() const {
    if (isFree()) return true;
    if (payment_.chosen() == kPayGems) return GeneralMethod::checkGoldNumber(kUnionFoundingGems);
    const bool enough = Hero::getInstance().getHeroData().covers(kUnionFoundingResources);
    if (!enough) alert(tr("L_uzybz"));
    return enough;
}

void UnionCreateLayer::createItemCallback() {
    // The price is checked only when the texts are fine, so a bad text and a missing price are not
    // reported at once.
    if (!checkTexts() || !checkPrice()) return;
    request(SocketRequestType::CreateUnion,
            {{"uName", name_->text()},
             {"uOath", oath_->text()},
             {"joinType", joinType_.chosen()},
             {"spendType", payment_.chosen()}},
            createSocketRequested);
}

}  // namespace game
