#pragma once

#include "events/screens/EventScreen.h"

namespace game {

enum class ExploreKind;

/// The exploring event: the latest prizes, a map of four levels whose goods can be looked at, and three ways to
/// explore. The connection has settled an explore before this screen hears of it. A level that is not on the map gets
/// no marker.
class ActExploreLayer final : public EventScreen {
public:
    ActExploreLayer();

private:
    void updateReceiveUI();
    void addRecentPrizes();
    void addMap();
    void addOffer(ExploreKind kind, std::string_view captionKey, float center);

    void sendToServerInfo(ExploreKind kind);
    void ReceiveExploreRecordData(const Reply& reply);

    /// Holds everything under the banner.
    Node& page_;
};

}  // namespace game
