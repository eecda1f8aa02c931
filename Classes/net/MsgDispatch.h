#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/core/Owner.h"

namespace game {

/// What has changed. A message carries no payload: its receivers read the new state from the model.
enum class DispatchMsgType {
    ResourcesChanged = 1,
    NewSignInDay = 2,
    SocketConnected = 3,
    Authorized = 4,
    LevelChanged = 5,
    VipChanged = 6,
    PowerChanged = 7,  ///< The commander's energy.
    BattlePowerChanged = 8,
    MarchesChanged = 9,
    WoundedChanged = 10,
    DailyTasksChanged = 11,  ///< Reserved: nothing posts it.
    GeneCopyChanged = 12,
    GenesChanged = 13,
    GeneChipsChanged = 14,
    GeneMaterialsChanged = 15,
    NewMail = 16,
    NewReport = 17,
    MailChanged = 18,
    ReportsChanged = 19,
    NewPvpReport = 20,
    PrestigeChanged = 21,
    ActivitiesChanged = 22,
    PvpAwardChanged = 23,
    DailyReset = 24,
    BadgesChanged = 25,
    MonthCardChanged = 26,
    GeneSystemOpened = 27,
    UnionMembersChanged = 28,
    UnionChanged = 29,  ///< The player's own alliance was joined, created, left or changed.
    UnionDutiesChanged = 30,
    UnionTechChanged = 31,  ///< Technology, donations or activity experience.
    UnionApplicationsChanged = 32,
    UnionSettingsSaved = 33,  ///< Join rules, notice or oath: saved here, or announced.
    UnionOperateSucceeded = 34,
    UnionOperatedOn = 35,  ///< An officer did something to the player.
    UnionGoodsChanged = 36,
    UnionTreasureChanged = 37,
    UnionPveMapChanged = 38,
    UnionPveAttacksChanged = 39,  ///< The whole alliance's count.
    UnionPveOwnAttacksChanged = 40,
    UnionEventsLoaded = 41,
    UnionRankListLoaded = 42,
    UnionSearchLoaded = 43,
};

/// The message bus, by which models tell screens of changes.
///
/// A message posted between two frames reaches every receiver, in the order of registration, in the second frame after
/// it; posting it again meanwhile counts once. A registration lapses with its owner, so a screen never unregisters:
///
///     MsgDispatch::getInstance().listen(*this, {DispatchMsgType::ResourcesChanged}, [this] { showResources(); });
///
/// `insertMsg` is for any thread, the rest for the main thread. Receivers may come and go during a delivery; a new one
/// hears from the next message on.
class MsgDispatch {
public:
    MsgDispatch();
    ~MsgDispatch();

    static MsgDispatch& getInstance();

    /// Starts the delivery of every frame; until then messages wait. A second call does nothing.
    void startDispatch();
    void insertMsg(DispatchMsgType message);

    /// Hears every message. An owner may listen any number of times.
    void listen(const engine::Owner& owner, std::function<void(DispatchMsgType)> receiveMsg);
    /// Hears the given messages only.
    void listen(const engine::Owner& owner, std::initializer_list<DispatchMsgType> messages,
                std::function<void()> receiveMsg);
    /// Ends the registrations of an owner that lives on.
    void removeMsgReceive(const engine::Owner& owner);
    /// Ends every registration. Messages under way stay, for whoever registers next.
    void clearMsgReceive();

    /// One frame's delivery.
    void dispatchMsgUpdate();
    /// Whether no message is under way.
    bool isIdle() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Posts a message on the bus, from any thread.
inline void post(DispatchMsgType message) {
    MsgDispatch::getInstance().insertMsg(message);
}

}  // namespace game
