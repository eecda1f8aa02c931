#pragma once

#include "shell/kit/Screen.h"

namespace game {

enum class BuildingType;
enum class TerrainType;
struct GeneCopyStruct;
struct LabResDataStruct;
struct SkillsData;

/// The popup that explains something: a panel wrapped around its content, which any touch closes. There is a factory
/// for each kind of content, and the caller presents the result:
///
///     present(DetailedMsgLayer::create(tr("L_hdInfo")), z::kAlert);
class DetailedMsgLayer final : public Screen {
public:
    using Ptr = std::unique_ptr<DetailedMsgLayer>;

    // Texts
    static Ptr create(std::string text, Color color = color::kWhite);
    /// The text of `key`, which breaks its lines at "[waps]".
    static Ptr createHelp(std::string_view key);
    /// An event's explanation.
    static Ptr createAct(std::string text);
    /// The rules of alliance activity: the second paragraph is green, the fourth red.
    static Ptr createUnionAct(std::string text1, std::string text2, std::string text3, std::string text4);
    static Ptr createUnionShopExp(std::string text);
    /// What a terrain does to a fight. `text` follows its name.
    static Ptr create(TerrainType terrain, const std::string& text);

    // Requirements; one that is not met is red
    static Ptr create(const SkillsData& skill);
    /// A command level.
    static Ptr create(int level);
    static Ptr create(const LabResDataStruct& research);
    /// The level after a building's present `level`.
    static Ptr create(BuildingType type, int level);
    static Ptr create(const GeneCopyStruct& stage);

    // Things and awards
    static Ptr createGeneMaterial(int id);
    static Ptr createWithShowGoodsDetail(std::string_view picture, std::string name, std::int64_t number,
                                         std::string description);
    static Ptr createPveBuffDetail(std::string_view picture, std::string name, int level, std::string description);
    /// A plan task, or with `daily` the daily task of type `typeA` and code `typeB`.
    static Ptr create(int typeA, int typeB, int code, bool daily);

    /// The content is centred in a panel of the given width.
    DetailedMsgLayer(NodePtr content, float width);

    void close() override;

private:
    Node* panel_;
};

}  // namespace game
