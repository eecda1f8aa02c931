#include "net/DeviceData.h"

#include "shell/PlatformOperation.h"

namespace game {

const DeviceData& DeviceData::getInstance() {
    static const DeviceData instance = parse(PlatformOperation::getDeviceInfo());
    return instance;
}

DeviceData DeviceData::parse(std::string_view description) {
    const auto valueOf = [description](std::string_view key) {
        const size_t start = description.find(key);
        if (start == std::string_view::npos) return std::string();
        const std::string_view rest = description.substr(start + key.size());
        return std::string(rest.substr(0, rest.find(',')));
    };
    return {
        .appId = valueOf("appId="),
        .model = valueOf("model="),
        .systemVersion = valueOf("systemVersion="),
        .deviceId = valueOf("deviceId="),
        .appVersion = valueOf("appVersion="),
        .country = valueOf("Country="),
    };
}

}  // namespace game
