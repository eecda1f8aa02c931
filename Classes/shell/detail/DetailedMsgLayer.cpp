/*
 * Holds the popup itself and the Page that fills it. A factory stacks lines on a Page, and popup()
 * hands the finished column to a DetailedMsgLayer, which sizes its panel around it. The page's
 * margin and the popup's are the same constant, so text wrapped to the page fits the frame. A tap,
 * the back key or the confirm key all lead to close(), which plays a short animation before the
 * popup is removed.
 */
#include "shell/detail/DetailedMsgLayer.h"

#include "shell/detail/DetailParts.h"

namespace game {
namespace {

constexpr std::string_view kPanelPicture = "AsecLVinfoBgN.png";
constexpr float kMargin = 25;

}  // namespace

DetailedMsgLayer::DetailedMsgLayer(NodePtr content, float width) {
    setName("detail");
    setTouchListener(
        {.began = [](const Touch&) { return Claim::Swallow; }, .ended = [this](const Touch&) { close(); }});
    dim(150);
    // It only informs: back and Return close it as a tap does.
    onBackKey([this] { close(); });
    onConfirmKey([this] { close(); });

    // The holder shrinks a long text into the view, and leaves the panel's own scale to the animations.
    Node& holder = add(ui::group({width, content->height() + 2 * kMargin}), centered());
    holder.shrinkToFit(size() * 0.97f);
    panel_ = &holder.add(ui::frame(kPanelPicture, holder.size()), centered());
    panel_->add(std::move(content), centered());
    panel_->run(GeneralMethod::starBgAnimate(*panel_));
}

void DetailedMsgLayer::close() {
    // All input is dropped first, so a second tap or key press cannot start the closing again
    // while the animation runs.
    setTouchListener({});
    onBackKey({});
    onConfirmKey({});
    swallowTouches(false);
    // The opening animation may still be running and would compete for the panel's scale.
    panel_->stopActions();
    panel_->run({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 0.8f), act::call([this] { remove(); })});
}

namespace detail {

float panelWidth() {
    return pictures::sizeOf(kPanelPicture).width;
}

float textPanelWidth() {
    return panelWidth() * (Locallanguage::share().isChinese() ? 1 : 1.5f);
}

Page::Page(float panelWidth, float gap)
    : panelWidth_(panelWidth), width_(panelWidth - 2 * kMargin), column_(ui::column(gap, 0)) {}

Page& Page::add(NodePtr node) {
    column_->push(std::move(node));
    return *this;
}

Page& Page::title(std::string text, Align align) {
    // `this->` is needed because the parameter `text` hides the method.
    return this->text(std::move(text), titleFont(26).aligned(align));
}

Page& Page::text(std::string text, const TextStyle& style) {
    return add(ui::label(std::move(text), style.wrapped(width_, style.align)));
}

Page& Page::requirement(std::string text, bool met, float fontSize) {
    return this->text(std::move(text), font(fontSize).colored(met ? color::kWhite : color::kRed));
}

Page& Page::rule() {
    return add(ui::line("operLine.png", width_));
}

Page& Page::space(float height) {
    column_->space(height);
    return *this;
}

DetailedMsgLayer::Ptr Page::popup() {
    // The column is moved out, so a Page yields one popup and must not be added to afterwards.
    return std::make_unique<DetailedMsgLayer>(std::move(column_), panelWidth_);
}

}  // namespace detail
}  // namespace game
