/*
 * Keeps three on/off settings in the engine's user defaults, each through its own pair of keys
 * that one getter reads and one setter writes.
 */
#include "shell/Switches.h"

#include <string_view>

#include "engine/storage/UserDefaults.h"

namespace game::GeneralMethod {
namespace {

/// A setting is stored as its value and a marker that says that the player has chosen.
struct Switch {
    std::string_view markerKey;
    std::string_view valueKey;

    bool isOn() const {
        return engine::userDefaults::get(markerKey).asInt() == 0 || engine::userDefaults::get(valueKey).asBool();
    }
    void set(bool on) const {
        // The value goes first: at a first choice the setting keeps reading as on until the marker
        // follows.
        engine::userDefaults::set(valueKey, on);
        engine::userDefaults::set(markerKey, 1);
    }
};

constexpr Switch kPush{"push", "isOpenPush"};
constexpr Switch kGarrison{"garrison", "isOpenGarrison"};
constexpr Switch kTranslation{"Transl", "isOpneTransl"};

}  // namespace

bool isOpenPush() {
    return kPush.isOn();
}

void setOpenPush(bool on) {
    kPush.set(on);
}

bool isOpenGarrison() {
    return kGarrison.isOn();
}

void setOpenGarrison(bool on) {
    kGarrison.set(on);
}

bool isOpenTransl() {
    return kTranslation.isOn();
}

void setOpenTransl(bool on) {
    kTranslation.set(on);
}

void storeSwitches() {
    // A setting that the player has turned off reads as off and is written back as off, so calling
    // this again changes nothing.
    for (const Switch& setting : {kPush, kGarrison, kTranslation}) setting.set(setting.isOn());
}

}  // namespace game::GeneralMethod
