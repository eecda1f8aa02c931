#pragma once

#include <algorithm>

#include "base/rules/ResourceType.h"
#include "shell/Awards.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Widgets.h"

/// Framed pictures of items, awards and resources. An unknown award key gives the empty frame.
namespace game {

namespace ui {

/// A picture in the icon frame, scaled down to fit it.
std::unique_ptr<Sprite> icon(std::string_view picture, std::string_view frame = "secLVicon-01.png");
/// An award's icon, with its amount when that is above 0; a tap explains the award.
std::unique_ptr<Button> awardButton(const std::string& awardKey, std::int64_t number);

/// One line of a cost table: an icon, a name, what is needed and what the player has, the last in red when short.
class HaveNeedRow final : public Node {
public:
    /// The captions over the two amounts.
    static NodePtr header(float width);

    HaveNeedRow(Size size, std::string_view icon, std::string name);

    void show(std::int64_t need, std::int64_t have) { show(need, have, have >= need); }
    void show(std::int64_t need, std::int64_t have, bool enough);
    /// For what is no amount, such as a level.
    void showTexts(std::string need, std::string have, bool enough);

private:
    Label* need_;
    Label* have_;
};

/// "have/need", red when short.
std::unique_ptr<Label> haveNeedLabel(std::int64_t have, std::int64_t need, float fontSize = 20);

}  // namespace ui

std::string resourceIconName(ResourceType type);
void goodsClickShowDetail(const std::string& awardKey, std::int64_t number);

namespace GeneralMethod {

std::unique_ptr<Sprite> getAwardWithIcon(const std::string& awardKey);
std::unique_ptr<Sprite> getAwardWithIconNumber(const std::string& awardKey, std::int64_t number);
/// The size for a name at most `nameWidth` wide, wrapped between words: `largest`, or smaller where a word would not
/// fit on a line.
float fittingNameSize(std::string_view name, float nameWidth, float largest = 26);
/// The smallest `fittingNameSize` of the awards' names, so that a row of them reads evenly.
template <class Awards>
float awardNameSize(const Awards& awards, float nameWidth, float largest = 26) {
    float size = largest;
    for (const auto& [key, amount] : awards)
        size = std::min(size, fittingNameSize(getAwardName(key), nameWidth, largest));
    return size;
}

/// The name and the amount hang to the right of the frame. Where `nameWidth` is given the name is no wider, set in
/// `nameSize` (by default its own `fittingNameSize`), and takes two lines at the most.
std::unique_ptr<Sprite> getAwardWithIconNameNumber(const std::string& awardKey, std::int64_t number,
                                                   float nameWidth = 0, float nameSize = 0);
/// A button of a frame with a picture in it, named after the picture, and the number when that is above 0.
std::unique_ptr<ui::Button> createIconItem(std::string frame, std::string_view picture, std::int64_t number,
                                           std::function<void()> onClick);
/// The plate for an amount, with the resource's icon, or the given picture, on its left edge.
std::unique_ptr<Sprite> createResBG(ResourceType type, std::string_view picture = {});
/// A framed picture with up to two lines beside it.
NodePtr CreateGeneMaterialIcon(std::string_view picture, std::string text1, std::string text2);

}  // namespace GeneralMethod
}  // namespace game
