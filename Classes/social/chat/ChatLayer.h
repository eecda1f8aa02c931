#pragma once

#include <deque>
#include <vector>

#include "shell/kit/FramedScreen.h"
#include "shell/kit/Tabs.h"
#include "social/chat/ChatData.h"

namespace engine {
class EditBox;
class ListView;
}  // namespace engine

namespace game {

/// The chat screen: the newest lines of the world, alliance or private channel, and the box to write to it.
///
/// It polls `ChatData` every frame. A line written to the world or the alliance is listed when the server sends it
/// back, a private one at once. A shared report that cannot be read does not open. A message that is not sent stays
/// in its box, across a change of channel too.
class ChatLayer final : public FramedScreen {
public:
    ChatLayer();

    /// Null while no chat screen is open.
    static ChatLayer* getIntence() { return Live<ChatLayer>::get(); }

    void go_private_chat_page();
    /// Writes the receiver and gives the message box the focus. Does nothing on the other two channels, which have no
    /// receiver.
    void set_private_chat_name(const std::string& name);
    void close() override;

private:
    /// In the order of the tabs.
    enum class Channel { World, Alliance, Private };

    Channel channel() const { return static_cast<Channel>(tabs_->selected()); }
    const std::vector<ChatDataStruct>& storedLines() const;

    void addButtons();
    void init_tableView();
    void showChannel();
    void send_to_channle();

    void add_edit_box();
    void add_private_chat_name();
    EditBox& addBox(std::string picture, std::string_view hintKey, int maxLength, const Placement& placement);
    void openTouchEnable();

    void refresh_tableView();
    /// Builds the rows again, for another channel.
    void refresh_table_data();
    void appendLine(const ChatDataStruct& line);
    void showEmptyHint();
    void lineTapped(int index);
    void openReportBtn(const ChatDataStruct& line) const;

    void send_message();
    void sendPrivately(const std::string& text);
    void send(ChatType type, const Json& chatData);

    Live<ChatLayer> live_{this};
    /// A copy of each row's line, in the order of the rows. A new line adds one row, and the oldest rows go as their
    /// lines leave the store; nothing else is built again.
    std::deque<ChatDataStruct> shown_chat_list_;
    Label* hint_ = nullptr;
    ui::Tabs* tabs_ = nullptr;
    ListView* table_ = nullptr;
    /// Holds the boxes, which are made anew for each channel.
    Node* inputBar_ = nullptr;
    EditBox* messageBox_ = nullptr;
    /// Null but on the private channel.
    EditBox* receiverBox_ = nullptr;
};

}  // namespace game
