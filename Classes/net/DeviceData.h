#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the device says about itself. A value whose key is missing from the description is empty.
struct DeviceData {
    /// This device's, asked for once.
    static const DeviceData& getInstance();
    /// From "appId=…,model=…,systemVersion=…,deviceId=…,appVersion=…,Country=…".
    static DeviceData parse(std::string_view description);

    std::string appId;
    std::string model;
    std::string systemVersion;
    /// Also the visitor account's name and password.
    std::string deviceId;
    std::string appVersion;
    std::string country;
};

}  // namespace game
