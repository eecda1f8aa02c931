#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Something that callbacks and references can be bound to, so that they lapse with it.
///
/// Every node is an owner, and lapses the moment it is removed from the scene. Main thread only.
class Owner {
public:
    /// Tells whether its owner is still there. A default token has lapsed.
    class Token {
    public:
        Token() = default;
        explicit operator bool() const { return alive_ && *alive_; }

    private:
        friend class Owner;
        explicit Token(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}
        std::shared_ptr<const bool> alive_;
    };

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    Token token() const;
    bool hasLapsed() const { return lapsed_; }

    /// `function`, made to do nothing once this owner has lapsed.
    template <class Function>
    auto guard(Function function) const {
        return [token = token(), function = std::move(function)](auto&&... arguments) -> void {
            if (token) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Voids everything bound so far, and stays usable: for a long-lived owner that starts afresh.
    void revoke();

protected:
    /// Voids everything bound so far or later.
    void lapse();

private:
    mutable std::shared_ptr<bool> alive_;
    bool lapsed_ = false;
};

/// A pointer to an owner that turns null when the owner lapses: for nodes that may go before their holder does.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target), token_(target ? target->token() : Owner::Token()) {}
    Weak(T& target) : Weak(&target) {}

    T* get() const { return token_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Owner::Token token_;
};

/// Makes a screen findable while it is open:
///
///     static WarehouseDetailLayer* getInstance() { return Live<WarehouseDetailLayer>::get(); }
///     Live<WarehouseDetailLayer> live_{this};
template <class T>
class Live {
public:
    explicit Live(T* instance) {
        std::erase_if(instances(), [](const Weak<T>& other) { return !other; });
        instances().emplace_back(instance);
    }

    /// The newest instance that has not lapsed, or null.
    static T* get() {
        for (auto it = instances().rbegin(); it != instances().rend(); ++it) {
            if (*it) return it->get();
        }
        return nullptr;
    }

private:
    static std::vector<Weak<T>>& instances() {
        static std::vector<Weak<T>> all;
        return all;
    }
};

}  // namespace engine
