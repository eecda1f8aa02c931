#pragma once

#include <map>
#include <memory>
#include <type_traits>

namespace sandbox {

/// Holds one object of each type asked for, so that features keep state without a shared struct to edit.
class TypeMap {
public:
    /// Made on first use: by `T(holder)` where there is such a constructor, else by `T()`.
    template <class T, class Holder>
    T& get(Holder& holder) {
        std::shared_ptr<void>& slot = objects_[&key<T>];
        if (!slot) {
            if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Holder&>) {
                slot = std::make_shared<T>(holder);
            } else {
                slot = std::make_shared<T>();
            }
        }
        return *static_cast<T*>(slot.get());
    }

private:
    /// Its address stands for the type. `typeid` would confuse two files' private types of one name.
    template <class T>
    static inline char key = 0;

    std::map<const char*, std::shared_ptr<void>> objects_;
};

}  // namespace sandbox
