/*
 * Builds a row of picture buttons for the bookmark categories and keeps the chosen one disabled
 * under its bright look. A tap goes through choose() before the caller's callback, so chosen()
 * already holds the new value when the callback runs. A call to choose() from code does not reach
 * that callback, so the callback may itself call choose() without a loop.
 */
#include "world/map/CategoryPicker.h"

#include "shell/kit/Kit.h"

namespace game {
namespace {

struct Category {
    BookmarkCategory value;
    const char* picture;
    std::string_view captionKey;
};

// All must stay first: a picker that does not offer it drops exactly one entry from the front.
constexpr Category kCategories[] = {
    {BookmarkCategory::All, "filiter-A.png", ""},
    {BookmarkCategory::Resources, "filiter-M.png", "M_zy"},
    {BookmarkCategory::Enemies, "secLVrankAtkBn.png", "L_dd"},
    {BookmarkCategory::Friends, "filiter-F.png", "M_hy"},
};

}  // namespace

CategoryPicker::CategoryPicker(Style style, BookmarkCategory chosen, std::function<void(BookmarkCategory)> onChoose)
    : chosen_(chosen) {
    const auto offered = std::span(kCategories).subspan(style.offersAll ? 0 : 1);
    setSize({offered.size() * style.spacing, GeneralMethod::getSizeFromImage("filiter-pick.png").height});
    for (const Category& category : offered) {
        const auto onClick = [this, onChoose, value = category.value] {
            choose(value);
            if (onChoose) onChoose(value);
        };
        // buttons_ grows at the end of each pass, so its size is the index of this button. With a
        // spacing of 80 the middles lie at 40, 120, 200.
        auto& button = add(ui::button(category.picture, onClick),
                           atPoint((buttons_.size() + 0.5f) * style.spacing, height() / 2)
                               .named(fmt::format("category{}", static_cast<int>(category.value))));
        // The chosen look covers the disabled button's grey.
        auto& pick = button.add(ui::picture("filiter-pick.png"), centered().named("pick"));
        pick.add(ui::picture(category.picture), centered()).setLook(Look::Bright);
        if (style.captioned) {
            add(ui::label(tr(category.captionKey), font(20).fitted(0.9f * style.spacing)), below(button, 8));
        }
        buttons_.emplace_back(category.value, &button);
    }
    // Comes after the loop because it works on the buttons collected there. None matches no
    // button, so all of them stay enabled.
    choose(chosen);
}

void CategoryPicker::choose(BookmarkCategory category) {
    chosen_ = category;
    for (const auto& [value, button] : buttons_) {
        button->setEnabled(value != category);
        button->child("pick")->setVisible(value == category);
    }
}

}  // namespace game
