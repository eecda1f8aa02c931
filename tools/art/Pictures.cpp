/*
 * Turns pictures into entries of a Pack and can also draw a chosen few side by side. Loose
 * pictures become files of their own, while those of one sheet share a texture, planned together
 * with a text that tells where its frames lie. Layouts are computed at once, because those texts
 * need the corners, but pixels are drawn when the function handed to the pack runs. Such functions
 * hold copies of their pictures, so they don't depend on the caller's vector.
 */
#include "tools/art/Pictures.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "tools/art/Shelves.h"
#include "tools/paint/Lettering.h"

namespace tools {

using engine::Json;

namespace {

/// Plans the texture that holds the frames and tells where they lie.
Shelves addTexture(Pack& pack, const std::string& name, const std::vector<Picture>& frames) {
    std::vector<Extent> sizes;
    std::string recipe;
    // The joined recipes follow the frame order, so a changed frame or a new order also changes
    // the texture's recipe.
    for (const Picture& frame : frames) {
        sizes.push_back(frame.size);
        recipe += frame.recipe;
    }
    const Shelves shelves(sizes);
    // Needs at least one frame, as front() of an empty vector is undefined; addPictures creates a
    // sheet only along with its first picture.
    pack.add(name, frames.front().place, recipe,
             [frames, shelves] { return shelves.draw([&](size_t i) { return frames[i].draw(); }).png(); });
    return shelves;
}

void addSheet(Pack& pack, const std::string& stem, const std::vector<Picture>& frames) {
    std::vector<std::string> names;
    for (const Picture& frame : frames) {
        pack.claim(frame.name, frame.place);
        // Names keep the order of the frames, because frameList pairs names with corners by index.
        names.push_back(frame.name);
    }
    const Shelves shelves = addTexture(pack, stem + ".png", frames);
    pack.add(stem + ".plist", frames.front().place, shelves.frameList(stem + ".png", names));
}

/// Each frame is named after the ASCII character that it shows.
void addBitmapFont(Pack& pack, const std::string& name, const std::vector<Picture>& letters) {
    constexpr int kOverlap = 6;  // Outlines of neighbours share their room.
    const std::string texture = replaceAll(name, ".fnt", ".png");
    const Shelves shelves = addTexture(pack, texture, letters);
    // Line height and base both come from the first letter, which suits letters of one height.
    std::string text = fmt::format(
        "info face=\"{0}\" size={1} padding=0,0,0,0 spacing=0,0\n"
        "common lineHeight={1} base={1} scaleW={2} scaleH={3} pages=1\n"
        "page id=0 file=\"{4}\"\nchars count={5}\n",
        name, letters.front().size.height, shelves.size().width, shelves.size().height, texture, letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        const Extent size = letters[i].size;
        // The id is the code of the name's first character, 65 for a name that starts with A. A
        // letter 30 wide advances by 30 - 6 = 24.
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset=0 yoffset=0 xadvance={} page=0 chnl=0\n",
                            static_cast<int>(letters[i].name[0]), shelves.corner(i).x, shelves.corner(i).y, size.width,
                            size.height, size.width - kOverlap);
    }
    pack.add(name, letters.front().place, text);
}

void addLoosePicture(Pack& pack, const Picture& picture) {
    pack.add(picture.name, picture.place, picture.recipe,
             [picture] { return picture.name.ends_with(".jpg") ? picture.draw().jpeg() : picture.draw().png(); });
}

bool matches(const Picture& picture, const std::string& patterns) {
    return std::ranges::any_of(split(patterns, ","), [&](const std::string& pattern) {
        const auto fits = [&](const std::string& text) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; };
        return fits(picture.name) || fits(picture.sheet) || fits(Source{picture.place.file}.fileName());
    });
}

}  // namespace

void addPictures(Pack& pack, const std::vector<Picture>& pictures) {
    // The map orders sheets by name, while frames keep the order of the vector, which decides
    // their place in the texture.
    std::map<std::string, std::vector<Picture>> sheets;
    for (const Picture& picture : pictures) {
        picture.sheet.empty() ? addLoosePicture(pack, picture) : sheets[picture.sheet].push_back(picture);
    }
    Json preload = Json::object();
    for (const auto& [name, frames] : sheets) {
        if (name.ends_with(".fnt")) {
            addBitmapFont(pack, name, frames);
        } else {
            addSheet(pack, name, frames);
            preload.set(name + ".png", Json{{"existPlist", 1}});
        }
    }
    pack.add("config_loadfiles.plist", {"preload list"}, engine::plist::toXml(preload));
}

void addHeadlineFont(Pack& pack) {
    const std::string file = headlineFontFile();
    pack.add("fonts/impact.ttf", {"headline font"}, file, [file] { return engine::files::read(file).value_or(""); });
}

Image contactSheet(const std::vector<Picture>& pictures, const std::string& patterns) {
    constexpr int kWidth = 1900, kLabelWidth = 96, kLabelHeight = 16, kGap = 8;
    constexpr double kLargestSide = 930;
    std::vector<const Picture*> shown;
    for (const Picture& picture : pictures) {
        if (matches(picture, patterns)) shown.push_back(&picture);
    }
    // Integer division groups heights in steps of 40: 41 and 79 compare equal, 80 comes later.
    // Pictures of like height thus share rows, and the stable sort keeps the given order within a
    // group.
    std::ranges::stable_sort(shown, {}, [](const Picture* picture) { return picture->size.height / 40; });

    std::vector<Box> boxes;
    std::vector<Extent> cells;
    for (const Picture* picture : shown) {
        // Wide pictures shrink to 930 and small ones are not enlarged, so 1860 gives 0.5. Two of
        // the widest cells fit in a row: 8 + 930 + 8 + 930 + 8 = 1884.
        const double scale = std::min(1.0, kLargestSide / picture->size.width);
        const Box& box = boxes.emplace_back(Box{0, 0, picture->size.width * scale, picture->size.height * scale});
        cells.push_back(
            {std::max(kLabelWidth, static_cast<int>(box.width)), static_cast<int>(box.height) + kLabelHeight});
    }
    const Shelves shelves(cells, kWidth, kGap);
    const Image sheet(shelves.size().width, shelves.size().height);
    Canvas canvas(sheet);
    canvas.rectangle({0, 0, 1.0 * sheet.width(), 1.0 * sheet.height()}).fill(Colour::hex(0x2c3436));
    for (size_t i = 0; i < shown.size(); ++i) {
        const Point corner = shelves.corner(i);
        canvas.draw(shown[i]->draw(), boxes[i].moved(corner.x, corner.y));
        const Box label{corner.x, corner.y + boxes[i].height, 1.0 * cells[i].width, kLabelHeight};
        // Without a dot, rfind gives npos and substr keeps the whole name.
        traceText(canvas, shown[i]->name.substr(0, shown[i]->name.rfind('.')), label, Fit::Line).fill(kWhite);
    }
    return sheet;
}

}  // namespace tools
