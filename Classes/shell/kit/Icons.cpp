/*
 * Puts pictures into icon frames and hangs amounts, names and tap handling on them. Award keys are
 * first turned into picture names; ui::icon and createIconItem then build the frame and share the
 * step that scales the picture into it. Texts are added as children of the frame, so they move
 * with it. The cost row differs in keeping pointers to its two amount labels, which lets it be
 * updated after it is built.
 */
#include "shell/kit/Icons.h"

#include "shell/Awards.h"
#include "shell/Locallanguage.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

constexpr char kIconFrame[] = "secLVicon-01.png";
// Shares of the row's width, used by both the header and the rows, so captions and amounts line up
// when both have the same width.
constexpr float kNeedColumn = 0.6f;
constexpr float kHaveColumn = 0.87f;

void addPicture(Node& frame, std::string_view picture) {
    // With no picture name the frame stays empty; otherwise the picture gets nine tenths of the
    // frame, which leaves a margin.
    if (!picture.empty()) frame.add(ui::picture(picture, frame.size() * 0.9f), centered());
}

void addAmount(Node& frame, const std::string& amount, float fontSize) {
    const TextStyle style = font(fontSize).outlined(2).fitted(0.92f * frame.width());
    frame.add(ui::label("X" + amount, style), at(0.95f, 0.04f, Anchor::BottomRight));
}

}  // namespace

namespace ui {

std::unique_ptr<Sprite> icon(std::string_view picture, std::string_view frame) {
    auto framed = ui::picture(frame);
    addPicture(*framed, picture);
    return framed;
}

std::unique_ptr<Button> awardButton(const std::string& awardKey, std::int64_t number) {
    // The handler copies the key and the number, because the tap comes long after this call has
    // returned.
    return GeneralMethod::createIconItem(kIconFrame, GeneralMethod::getAwardPicName(awardKey), number,
                                         [awardKey, number] { goodsClickShowDetail(awardKey, number); });
}

NodePtr HaveNeedRow::header(float width) {
    NodePtr row = group({width, 24});
    const TextStyle style = font(18).colored(color::kSteel).fitted(0.25f * width);
    row->add(label(tr("M_xq"), style), at(kNeedColumn, 0.5f));
    row->add(label(tr("M_yy"), style), at(kHaveColumn, 0.5f));
    return row;
}

HaveNeedRow::HaveNeedRow(Size size, std::string_view icon, std::string name) : Node(size) {
    add(frame("secLVresTextBg-a.png", size), centered());
    add(ui::picture(icon, {size.height, size.height}), at(0, 0.5f).offset(0.6f * size.height, 0));
    // In a row of 400 by 40 the icon is centred at 24 and spans 4 to 44. The name starts at 50 and
    // may be 138 wide, so it ends at 188, just before the needed amount, whose 100 points around
    // 240 begin at 190.
    const float nameLeft = 1.25f * size.height;
    add(label(std::move(name), font(19).fitted(0.47f * size.width - nameLeft)), inside(Anchor::Left, {nameLeft, 0}));
    const TextStyle amount = font(19).fitted(0.25f * size.width);
    need_ = &add(label({}, amount), at(kNeedColumn, 0.5f));
    have_ = &add(label({}, amount), at(kHaveColumn, 0.5f));
}

void HaveNeedRow::show(std::int64_t need, std::int64_t have, bool enough) {
    showTexts(GeneralMethod::changeFloatToString(need), GeneralMethod::changeFloatToString(have), enough);
}

void HaveNeedRow::showTexts(std::string need, std::string have, bool enough) {
    need_->setText(std::move(need));
    have_->setText(std::move(have));
    have_->setTextColor(enough ? color::kWhite : color::kRed);
}

std::unique_ptr<Label> haveNeedLabel(std::int64_t have, std::int64_t need, float fontSize) {
    // The player's amount comes first here, both in the parameters and in the text, whereas
    // HaveNeedRow::show takes the needed amount first.
    return label(GeneralMethod::changeFloatToString(have) + "/" + GeneralMethod::changeFloatToString(need),
                 font(fontSize).colored(have >= need ? color::kWhite : color::kRed));
}

}  // namespace ui

std::string resourceIconName(ResourceType type) {
    // The file name holds the enumerator's numeric value, so renumbering ResourceType changes
    // which picture is loaded.
    return fmt::format("iconRes{}.png", static_cast<int>(type));
}

void goodsClickShowDetail(const std::string& awardKey, std::int64_t number) {
    using namespace GeneralMethod;
    // Opened at z::kToast, which is higher than popups and alerts, so details can be shown from an
    // icon inside either.
    present(DetailedMsgLayer::createWithShowGoodsDetail(getAwardPicName(awardKey), getAwardName(awardKey), number,
                                                        getAwardDescribe(awardKey)),
            z::kToast);
}

namespace GeneralMethod {

std::unique_ptr<Sprite> getAwardWithIcon(const std::string& awardKey) {
    return ui::icon(getAwardPicName(awardKey));
}

std::unique_ptr<Sprite> getAwardWithIconNumber(const std::string& awardKey, std::int64_t number) {
    auto icon = getAwardWithIcon(awardKey);
    // The amount is added even when it is 0, unlike in createIconItem.
    addAmount(*icon, changeFloatToString(number), 20);
    return icon;
}

// Measures each word at the largest size and shrinks in proportion for the widest one. With a
// largest size of 26 and a width of 100, a word 130 wide gives 26 * 100 / 130 = 20. A width of 0
// or less means no limit.
float fittingNameSize(std::string_view name, float nameWidth, float largest) {
    float size = largest;
    if (nameWidth <= 0) return size;
    for (std::size_t start = 0; start < name.size();) {
        // After the last space find returns npos, which min turns into the end of the name; start
        // then passes the end and the loop stops.
        const std::size_t end = std::min(name.find(' ', start), name.size());
        const float natural = Label::measure(name.substr(start, end - start), font(largest)).width;
        if (natural > nameWidth) size = std::min(size, largest * nameWidth / natural);
        start = end + 1;
    }
    return size;
}

std::unique_ptr<Sprite> getAwardWithIconNameNumber(const std::string& awardKey, std::int64_t number, float nameWidth,
                                                   float nameSize) {
    constexpr float kLargest = 26;
    auto icon = getAwardWithIcon(awardKey);
    const std::string text = getAwardName(awardKey);
    TextStyle style = font(nameSize > 0 ? nameSize : fittingNameSize(text, nameWidth, kLargest)).colored(color::kGold);
    // The height limit of 2.6 times the font size leaves room for two lines with their spacing: 52
    // points at size 20.
    if (nameWidth > 0) style = style.wrapped(nameWidth).fitted(nameWidth, 2.6f * style.size);
    auto& name = icon->add(ui::label(text, style), at(1.05f, 1, Anchor::TopLeft));
    icon->add(ui::label(std::to_string(number), font(20)), below(name, 6, 0));
    return icon;
}

std::unique_ptr<ui::Button> createIconItem(std::string frame, std::string_view picture, std::int64_t number,
                                           std::function<void()> onClick) {
    auto item = ui::button(std::move(frame), std::move(onClick));
    item->setName(std::string(picture));
    addPicture(*item, picture);
    if (number > 0) addAmount(*item, std::to_string(number), 16);
    return item;
}

std::unique_ptr<Sprite> createResBG(ResourceType type, std::string_view picture) {
    auto plate = ui::picture("secLVresTextBg-a.png");
    // Both branches become a string_view; the temporary resource name lives until the end of the
    // statement, so it is still there during the call.
    plate->add(ui::picture(picture.empty() ? resourceIconName(type) : picture), at(0, 0.5f).scaled(0.6f));
    return plate;
}

NodePtr CreateGeneMaterialIcon(std::string_view picture, std::string text1, std::string text2) {
    if (text1.empty() && text2.empty()) return ui::icon(picture);
    auto lines = ui::column(14, 0);
    // Goes through pointers because an initializer_list of strings would hold constant copies that
    // could not be moved from.
    for (std::string* text : {&text1, &text2}) {
        if (!text->empty()) lines->push(ui::label(std::move(*text), font(24)));
    }
    return ui::row(6, ui::icon(picture), std::move(lines));
}

}  // namespace GeneralMethod
}  // namespace game
