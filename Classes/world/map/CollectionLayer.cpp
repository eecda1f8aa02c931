/*
 * Lists the bookmarks in a table and edits a copy of them held in memory. The table reaches a
 * bookmark through shown_, which holds indices into bookmarks_, so shown_ must be rebuilt whenever
 * an element is removed. The callbacks of a row know their bookmark by its tile instead, which
 * stays true when indices shift. Edits only set isModified_; close() then writes the whole list in
 * one go.
 */
#include "world/map/CollectionLayer.h"

#include "engine/widgets/EditBox.h"
#include "shell/kit/Kit.h"
#include "world/map/CategoryPicker.h"
#include "world/map/TileViews.h"
#include "world/map/WorldLayer.h"

namespace game {
namespace {

constexpr int kLongestName = 20;
constexpr float kRowGap = 6;
constexpr TextStyle kNameStyle = font(18);

}  // namespace

CollectionLayer::CollectionLayer() : Popup({.title = tr("L_sc"), .picture = "secLVchaArmyBg.png", .popsIn = false}) {
    setName("bookmarkList");
    const auto onFilter = [this](BookmarkCategory filter) { showCollectItemCallbeck(filter); };
    filters_ = &panel().add(
        std::make_unique<CategoryPicker>(CategoryPicker::Style{.offersAll = true}, BookmarkCategory::All, onFilter),
        at(0.6f, 1).offset(0, -40).scaled(0.85f).named("filters"));

    const Size row = GeneralMethod::getSizeFromImage("keepTextBg.png");
    // The table asks for the count and the cells through these lambdas, so a change to shown_
    // appears once reload() is called.
    rows_ = &panel().add(ui::table(
                             {row.width, 0.8f * panel().height()}, row.height + kRowGap,
                             [this] { return static_cast<int>(shown_.size()); },
                             [this](Node& cell, int index) { fillRow(cell, bookmarks_[shown_[index]]); }),
                         at(0.5f, 0.045f, Anchor::Bottom));
    emptyNotice_ = &panel().add(ui::label(tr("L_mysclr"), font(30).fitted(row.width)), centered().named("sclr"));
    // Has to come last: it uses filters_, rows_ and emptyNotice_, which hold no value until the
    // lines above have set them.
    showCollectItemCallbeck(BookmarkCategory::All);
}

// An unchanged list is not written, and the toast appears only if the write succeeded.
void CollectionLayer::close() {
    if (isModified_ && writeBookmarks(bookmarks_)) toast(tr("L_scxg"));
    Popup::close();
}

// Serves both a tap on a filter and calls from code. In the second case choose() brings the picker
// into step, without calling back into this method.
void CollectionLayer::showCollectItemCallbeck(BookmarkCategory filter) {
    filters_->choose(filter);
    shown_.clear();
    // If the categories are Enemies, None, Enemies, the filter Enemies gives shown_ = {0, 2}, and
    // the second row of the table shows bookmarks_[2].
    for (int i = 0; i < std::ssize(bookmarks_); ++i) {
        if (filter == BookmarkCategory::All || bookmarks_[i].category == filter) shown_.push_back(i);
    }
    emptyNotice_->setVisible(shown_.empty());
    rows_->reload();
    rows_->scrollToTop();
}

void CollectionLayer::fillRow(Node& cell, const Collection& bookmark) {
    const Vec2 tile = bookmark.position;
    auto& row = cell.add(ui::picture("keepTextBg.png"), centered().named(fmt::format("row_{}_{}", tile.x, tile.y)));
    addNameBox(row, bookmark);
    // The list is not filtered again here, so a row whose category no longer fits stays in view
    // until a filter is next chosen.
    const auto switchRelationItemCallback = [this, tile](BookmarkCategory category) {
        modify(tile, [category](Collection& one) { one.category = category; });
    };
    row.add(std::make_unique<CategoryPicker>(CategoryPicker::Style{}, bookmark.category, switchRelationItemCallback),
            at(0.54f, 0.5f).scaled(0.7f));
    row.add(ui::button("secLVdel.png", [this, tile] { deleteItemCallback(tile); }),
            at(0.715f, 0.5f).scaled(0.85f).named("delete"));
    row.add(tileButton(tile, tr("L_dw"), [this, tile] { locaitonItemCallback(tile); }),
            at(0.985f, 0.5f, Anchor::Right).named("goTo"));
}

void CollectionLayer::addNameBox(Node& row, const Collection& bookmark) {
    auto& box = row.add(ui::button("keepText1Bg.png", {}), at(0.025f, 0.5f, Anchor::Left).named("name")).setSilent();
    auto& label = box.add(ui::label(bookmark.name, kNameStyle.fitted(box.width() - 24, box.height())),
                          inside(Anchor::Left, {12, 0}).named("label"));
    // Set only now because the handler needs the label, which is itself a child of the box.
    box.setOnClick([this, &box, &label, tile = bookmark.position] { rename(box, label, tile); });
}

void CollectionLayer::rename(Node& nameBox, Label& label, Vec2 tile) {
    // A tap while the name is being edited must not put a second edit box over the first.
    if (nameBox.child("editBox")) return;
    const EditBox::Options options{.style = kNameStyle, .maxLength = kLongestName};
    auto& box = nameBox.add(std::make_unique<EditBox>(nameBox.size(), options), centered().named("editBox"));
    box.setText(label.text());
    // The old text is taken from the box after setText(), not from the label, so only a difference
    // from what the box held at the start counts as an edit.
    box.onEnd = [this, &box, &label, tile, before = box.text()] {
        if (box.text() != before) {
            modify(tile, [&box](Collection& one) { one.name = box.text(); });
            label.setText(box.text());
        }
        label.setVisible(true);
        // Stays last, as the lines above still read the text from the box.
        box.remove();
    };
    label.setVisible(false);
    box.focus();
}

void CollectionLayer::modify(Vec2 tile, const std::function<void(Collection&)>& change) {
    for (Collection& bookmark : bookmarks_) {
        if (bookmark.position == tile) change(bookmark);
    }
    isModified_ = true;
}

void CollectionLayer::deleteItemCallback(Vec2 tile) {
    const std::string name = WorldMapData::getIntence().getBuildingByPoint(tile).name;
    confirm(tr("L_qdsc", {{"name", name}, {"point", tileText(tile)}}), [this, tile] { deleteDefineCallback(tile); });
}

void CollectionLayer::deleteDefineCallback(Vec2 tile) {
    // Removing an element shifts the indices after it, so shown_ is out of date until the call
    // below rebuilds it. That call also returns the list to All, whichever filter was chosen.
    std::erase_if(bookmarks_, [tile](const Collection& one) { return one.position == tile; });
    isModified_ = true;
    showCollectItemCallbeck(BookmarkCategory::All);
}

void CollectionLayer::locaitonItemCallback(Vec2 tile) {
    // Without a map there is no jump, but the popup still closes. Closing is also what saves any
    // edits made before the jump.
    if (WorldLayer* map = WorldLayer::getInstance()) map->searchPoint(tile);
    close();
}

}  // namespace game
