#pragma once

namespace game::GeneralMethod {

/// Offers five points of energy for gems, at a price that rises with each purchase of the day, and carries the purchase
/// out. Says so instead when the day's limit is reached or the gems do not suffice.
void createBuyEnergyTips();

}  // namespace game::GeneralMethod
