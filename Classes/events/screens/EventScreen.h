#pragma once

#include "events/rules/Activity.h"
#include "shell/kit/FramedScreen.h"
#include "shell/kit/Tabs.h"

namespace engine {
class ListView;
}

namespace game {

/// The frame of every event's screen, and the parts that they are made of. The period is read once, so a screen
/// outlasts the end of its event unchanged.
class EventScreen : public FramedScreen {
public:
    /// The width of the boxes and lists on the panel.
    static constexpr float kContentWidth = 840;
    static constexpr char kGemIcon[] = "secLVbotBnIcon.png";

protected:
    /// The title is the event's name, unless a key is given.
    explicit EventScreen(ActivityId id, std::string_view titleKey = {});

    struct Banner {
        std::string_view picture = "hduibg.jpg";
        std::string_view illustration;
        std::string_view periodKey = "L_hdsj";
        std::string_view detailsKey;
        /// Kept free under the details.
        float footer = 0;
    };

    const std::string& period() const { return period_; }
    /// An empty node as large as the panel, for a tab's content.
    Node& addPage();
    /// The tabs beside the title.
    ui::Tabs& addTabs();
    /// Adds the picture with the event's period and details under the title, and returns it.
    Node& addBanner(Node& page, const Banner& banner) const;
    /// A banner's picture and its separator, with nothing on it.
    static Node& addBannerPicture(Node& page, std::string_view picture);
    /// A button at a banner's top right that explains the event.
    static ui::Button& addHelp(Node& banner, std::function<void()> explain);
    /// Adds a list between a banner and the given height, and returns it.
    static ListView& addList(Node& page, const Node& banner, float bottom);

    /// A light box of the content's width, with a separator along its lower edge.
    static NodePtr box(float height);
    /// A box as high as its heading and its texts need.
    struct Paragraph {
        std::string text;
        Color color = color::kWhite;
    };
    static NodePtr section(std::string_view headingKey, const std::vector<Paragraph>& paragraphs, float fontSize = 20);
    /// An amount of gems, followed by their icon.
    static std::unique_ptr<ui::Stack> gems(std::unique_ptr<Label> amount);

    /// Leaves for the gems shop.
    void rechageItemCallabck();

private:
    std::string period_;
};

}  // namespace game
