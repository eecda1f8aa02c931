#pragma once

#include "alliance/rules/UnionMembership.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Lists.h"

/// The two tables of the alliance's members. In both the player comes first, and every row keeps its true place.
namespace game {

/// The officers and then the rest, placed by power. A row leads to the member's card; the leader can write to all.
class UnionMembersPane final : public Layer {
public:
    explicit UnionMembersPane(Size size);

private:
    void updateMembersUI();
    NodePtr createMemSpr(const PlacedMember& entry) const;

    std::vector<PlacedMember> rows_;
    TableView* table_;
    Label* count_;
    Node* writeToAll_;
};

/// The members by what they have contributed.
class UnionDonorsPane final : public Layer {
public:
    explicit UnionDonorsPane(Size size);

private:
    void updateDonateUI();

    std::vector<PlacedMember> rows_;
    TableView* table_;
};

}  // namespace game
