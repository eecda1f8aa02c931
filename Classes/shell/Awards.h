#pragma once

#include <string>
#include <string_view>

#include "shell/rules/AwardKey.h"
#include "shell/rules/Goods.h"

/// The names, descriptions and picture names of awards and other coded things, in the current language.
namespace game::GeneralMethod {

/// An unknown key is named as a mystery gift; a malformed one has no name.
std::string getAwardName(std::string_view key);
/// Empty for keys that need no description.
std::string getAwardDescribe(std::string_view key);
/// The empty icon frame for an unknown or malformed key.
std::string getAwardPicName(std::string_view key);
/// False for a key whose name would not say what was given: a boost, which is named by the item that starts it, a
/// word that this client does not know, and a key without a name.
bool isNamedAward(std::string_view key);

/// Empty for an unknown resource.
std::string getResName(ResourceType type);
/// The story map's buffs, 1 to 7. Any other has no name and the first one's picture.
std::string getBuffName(int buffType);
std::string getBuffPicName(int buffType);

std::string getHeadPicFileName(int sex);
std::string getLogoPicName();
std::string getHonorPic(int medalRank);
std::string getBuildPicName(BuildingType type);

}  // namespace game::GeneralMethod
