#pragma once

#include "net/ReplyRows.h"
#include "shell/kit/FramedScreen.h"

namespace engine {
class TableView;
}

namespace game {

namespace ui {
class Tabs;
}
struct EMailData;

enum class MailTab { Inbox, Reports, OutBox };

/// The mail screen: the inbox, the report box and the out box, each fetched page by page and kept in `MailData`.
/// A record's content is fetched when it is first opened.
class EMailLayer final : public FramedScreen {
public:
    EMailLayer();

    static EMailLayer* share() { return Live<EMailLayer>::get(); }

    /// Takes a record that the server has deleted off its list, and off the screen if that is open.
    static void deleteMailData(MailTab tab, int id);
    /// Shows a list as the model has it now, fetching its first page if need be; nothing unless it is the chosen one.
    void refresh(MailTab tab);

private:
    void addTabs();
    void addTable();
    void addFooter();
    void showMailData(Node& cell, const EMailData& record) const;
    void refreshShowMessagesNum();
    void selectTab(MailTab tab);
    void tableReloadData();
    /// Says that the chosen list is empty, once its first page has come.
    void showEmptyHint();

    void RequestMailData(int maxId);
    void ReturnMailData(MailTab tab, const Reply& reply);
    /// Takes the next rows of the page that is arriving; true once it has all been read.
    bool readArrivingRows();
    void tableCellTouched(const EMailData& record);
    void returnContentMessage(MailTab tab, int id, const Reply& reply);
    void deleteAllReadMessages();
    void ReturnDeleteMailData(MailTab tab, const Reply& reply);

    MailTab tab_ = MailTab::Inbox;
    /// The table stays empty for a moment between two tabs.
    bool switching_ = false;
    ui::Tabs* tabs_ = nullptr;
    TableView* table_ = nullptr;
    Label* hint_ = nullptr;
    Label* unread_ = nullptr;
    Label* total_ = nullptr;
    ui::Button* clear_ = nullptr;
    ui::Button* nothingToClear_ = nullptr;
    /// A long page is read over several frames, and no other is asked for meanwhile.
    ReplyRows arriving_;
    MailTab arrivingTab_ = MailTab::Inbox;
    bool reserved_ = false;
    /// What the first frame that reads a long page reads of it: the rows that the table shows at once.
    std::size_t rowsInView_ = ReplyRows::kRowsPerSlice;
    Live<EMailLayer> live_{this};
};

}  // namespace game
