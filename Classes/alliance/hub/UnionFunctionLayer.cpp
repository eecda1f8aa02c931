/*
 * Lists the alliance's functions, one row per entry of kFunctions, each with an icon, a title, a
 * description and a button. The constructor numbers the rows as it appends them, and createFuncSpr
 * derives the picture and text keys from that number. The buttons open their screens through
 * openOverHub, which makes them children of the hub.
 */
#include "alliance/hub/UnionFunctionLayer.h"

#include "alliance/activity/UnionEventLayer.h"
#include "alliance/dungeon/UnionPveLayer.h"
#include "alliance/garrison/UnionDefendLayer.h"
#include "alliance/hub/UnionLayer.h"
#include "alliance/shop/UnionShopLayer.h"
#include "alliance/technology/UnionTechLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Color kTitleColor{106, 255, 0};

struct Function {
    /// That of its button.
    std::string_view name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*open)();
};

/// Pictures and texts are numbered in this order, from 1.
constexpr Function kFunctions[] = {
    {"shop", [] { openOverHub<UnionShopLayer>(z::kPopup); }},
    {"technologies", [] { openOverHub<UnionTechLayer>(z::kPopup); }},
    {"dungeon", [] { openOverHub<UnionPveLayer>(z::kPopup); }},
    {"log", [] { openOverHub<UnionEventLayer>(z::kPopup); }},
    {"garrisons", [] { openOverHub<UnionDefendLayer>(z::kPopup); }},
};

// Number 1 uses unionFunc1.png, L_unionFunc_1 and L_unionFunc_Des_1. Moving an entry in the table
// thus gives it another picture and other texts.
NodePtr createFuncSpr(int number, const Function& function) {
    auto row = ui::frame("secLVtextBg01.png");
    auto& icon = row->add(ui::icon(fmt::format("unionFunc{}.png", number)), at(0.065f, 0.5f).scaled(0.85f));
    auto& enter = row->add(ui::button("secLVsBn01.png", tr("P_jr"), function.open),
                           at(0.98f, 0.5f, Anchor::Right).scaled(0.85f).named(std::string(function.name)));
    enter.setSilent();

    const TextStyle style = font(20).fitted(enter.box().left() - icon.box().right() - 20);
    row->add(ui::column(6, 0, ui::label(tr(fmt::format("L_unionFunc_{}", number)), style.colored(kTitleColor)),
                        ui::label(tr(fmt::format("L_unionFunc_Des_{}", number)), style)),
             rightOf(icon, 10));
    return row;
}

}  // namespace

UnionFunctionLayer::UnionFunctionLayer(Size size) : Layer(size) {
    auto& list = add(ui::list({size.width, 0.92f * size.height}, 10), centered());
    // The row count is read before the row is appended, so an empty list yields 1 for the first.
    for (const Function& function : kFunctions) list.append(createFuncSpr(list.rowCount() + 1, function));
}

}  // namespace game
