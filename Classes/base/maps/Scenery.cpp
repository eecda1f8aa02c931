/*
 * Decorates the base map's ground with still foreground pictures and with three kinds of moving
 * ones. `addScenery` is called once for a ground and everything then keeps itself going: the
 * elevator by an endless action, the trucks by a timer on the ground, and the helicopter by having
 * each one create its successor. Places are given as shares and multiplied by the ground's size,
 * so they hold for a ground of any size. The z orders passed to `stand` decide what passes behind
 * what.
 */
#include "base/maps/Scenery.h"

#include <array>

#include "shell/kit/Kit.h"

// Positions are shares of the map, and are those of a picture's bottom-left corner.
namespace game {
namespace {

Sprite& stand(Node& ground, std::string_view picture, Vec2 position, int zOrder) {
    return ground.add(ui::picture(picture), at(position.x, position.y, Anchor::BottomLeft).z(zOrder));
}

void initMaskUI(Node& ground) {
    struct Mask {
        std::string_view picture;
        Vec2 position;
        int zOrder = 7;
    };
    // The trucks drive at orders 3 and 4, below all of these masks; the helicopter flies at 8,
    // above them.
    constexpr std::array<Mask, 9> kMasks{{
        {"shandongzhezhao2.png", {0.416, 0.544}, 5},
        {"shandongzhezhao1.png", {0.32, 0.66}, 5},
        {"zhiwuzhezhao5.png", {0.9345, 0.2346}},
        {"zhiwuzhezhao4.png", {0.8418, 0.29}},
        {"zhiwuzhezhao3.png", {0.4915, 0.517}},
        {"zhiwuzhezhao2.png", {0.279, 0.69}},
        {"zhiwuzhezhao1.png", {0.004, 0.868}},
        {"qiaozhezhao.png", {0.561, 0.441}},
        {"weiqiangzhezhao.png", {0.1518, 0.7659}},
    }};
    for (const Mask& mask : kMasks) stand(ground, mask.picture, mask.position, mask.zOrder);
}

void createElevator(Node& ground) {
    // The same vector is used up and down, so the elevator ends each round where it began. On a
    // ground 1000 high it rises 36, and a round takes 5 + 2 + 3 + 2 = 12 seconds.
    const Vec2 lift = ground.size().at({0, 0.036});
    stand(ground, "dianti.png", {0.43, 0.6}, 7)
        .run(act::forever({act::delay(5), act::moveBy(2, lift), act::delay(3), act::moveBy(2, -lift)}));
}

void createCar1(Node& ground) {
    struct Drive {
        std::string_view picture;
        Vec2 from;
        Vec2 to;
        int zOrder;
    };
    // Each route is cut into two stretches that are driven at the same time. Their inner ends lie
    // close to the two masks of order 5, which are drawn over the trucks.
    constexpr std::array<Drive, 4> kDrives{{
        {"kache1.png", {0.438, 0.562}, {1, 0.21}, 4},
        {"kache1.png", {0, 0.895}, {0.3247, 0.673}, 4},
        {"kache2.png", {0.3333, 0.68155}, {0, 0.903}, 3},
        {"kache2.png", {1, 0.225}, {0.444, 0.572}, 3},
    }};
    for (const Drive& drive : kDrives) {
        Sprite& truck = stand(ground, drive.picture, drive.from, drive.zOrder);
        // At the left edge a truck is just out of sight.
        const auto pointOf = [&](Vec2 share) {
            // The position is that of the bottom-left corner, so a truck at share 1 is already
            // past the right edge, but one at share 0 would be in full view. A truck 80 wide
            // therefore starts or ends at x = -80.
            return ground.size().at(share) - Vec2{share.x == 0 ? truck.width() : 0, 0};
        };
        truck.setPosition(pointOf(drive.from));
        // The drive takes 7 seconds and the timer's period is 10, so one round of trucks is
        // removed before the next is added.
        truck.run({act::moveTo(7, pointOf(drive.to)), act::remove()});
    }
}

/// Flies in, lands, rests, flies off, and is followed by the next. In flight it is a picture with a blurred rotor; on
/// the ground that fades into one whose blades can be seen to slow down.
class Helicopter {
public:
    // The object made here is a temporary. It lives on as the copies that `then` puts into the
    // actions.
    static void createHelicopter(Node& ground) { Helicopter(ground).arrive(); }

private:
    static constexpr Vec2 kPad{0.4563, 0.6488};
    static constexpr float kHoverHeight = 0.082f;
    static constexpr float kFullRotorSpeed = 50;
    static constexpr float kSpinDownSeconds = 8.3f;
    static constexpr float kSpinUpSeconds = 2.8f;
    static constexpr float kSlowFade = 0.85f;
    static constexpr float kQuickFade = 0.18f;
    static constexpr int kZOrder = 8;
    static constexpr int kDustZOrder = 100;

    explicit Helicopter(Node& ground)
        : ground_(&ground), flying_(&stand(ground, "helicopter19.png", {1, 0.88}, kZOrder)) {
        flying_->setName("helicopter2");
        flying_->run(act::forever(GeneralMethod::createAnimate("helicopter", 19, 21, 0.1f)));
    }

    Vec2 pointAt(Vec2 share) const { return ground_->size().at(share); }
    /// The next step, as an action. A helicopter is only pointers to nodes that outlast the flying picture's actions.
    Action then(void (Helicopter::*step)()) const {
        // The copy is taken when `then` is called, not when the step runs. A step must therefore
        // set `landed_` or `dust_` before it calls `then`, or the later steps would see null.
        return act::call([self = *this, step]() mutable { (self.*step)(); });
    }

    Sprite& createShadow(int zOrder) const {
        auto shadow = ui::picture("helicopter22.png");
        // Half the picture's size is added so that its bottom-left corner falls on the pad, like
        // that of the helicopter pictures, while it is placed by its middle.
        const Vec2 middle = pointAt(kPad) + shadow->size().center();
        return ground_->add(std::move(shadow), atPoint(middle).z(zOrder));
    }

    void arrive() {
        flying_->run({act::eased(ease::out(2), act::moveTo(8, pointAt(kPad + Vec2{0, kHoverHeight}))), act::delay(0.5f),
                      then(&Helicopter::descend)});
    }

    void descend() {
        Sprite& shadow = createShadow(kZOrder - 1);
        shadow.setScale(0);
        // Grows for 5 seconds, as long as the descent lasts.
        shadow.run({act::scaleTo(5, 1), act::remove()});
        dust_ = &ground_->add(GeneralMethod::createSpriteAnimate("blast", 15, 0),
                              atPoint(shadow.position()).z(kDustZOrder).named("blast"));
        dust_->setOpacity(0);
        dust_->run(act::fadeIn(2));
        // Undoes exactly the hover height that `arrive` added, so the flying picture comes down on
        // `kPad`, where `land` puts the landed one.
        flying_->run({act::moveBy(5, pointAt({0, -kHoverHeight})), then(&Helicopter::land)});
    }

    void land() {
        // Must be set before `fadeLanded` and `spin` are called below, as both capture the pointer
        // at once.
        landed_ = &stand(*ground_, "helicopter1.png", kPad, kZOrder);
        landed_->setName("helicopter1");
        landed_->setOpacity(0);
        landed_->run(act::forever(GeneralMethod::createAnimate("helicopter", 1, 18, 0.5f)));
        dust_->run({act::delay(kSlowFade), act::fadeOut(kSlowFade)});
        // Two sequences run side by side on the flying picture. This one shows the landed picture
        // first and only then fades the flying one, so that the helicopter is never see-through;
        // the other slows the rotor for 8.3 seconds and waits 15 more before the restart.
        flying_->run({fadeLanded(kSlowFade, 0, 255), act::fadeOut(kSlowFade)});
        flying_->run({spin(kSpinDownSeconds, kFullRotorSpeed, 0), act::delay(15), then(&Helicopter::startRotor)});
    }

    void startRotor() {
        dust_->run(act::fadeIn(2));
        // The flying picture was only faded out, not removed, because it carries the actions. The
        // fades come in the reverse order of the landing, again with one picture opaque
        // throughout.
        flying_->run({spin(kSpinUpSeconds, 0, kFullRotorSpeed), act::fadeIn(kQuickFade), fadeLanded(kQuickFade, 255, 0),
                      then(&Helicopter::takeOff)});
    }

    void takeOff() {
        landed_->remove();
        createShadow(0).run({act::scaleTo(2, 0), act::remove()});
        dust_->run({act::fadeOut(2), act::remove()});
        // Climbs back to hover height and leaves past the left edge. The successor is created
        // before this picture is removed and needs nothing but the ground.
        flying_->run({act::moveBy(4, pointAt({0, kHoverHeight})), act::moveTo(8, pointAt({-0.1773, 0.3})),
                      act::call([ground = ground_] { createHelicopter(*ground); }), act::remove()});
    }

    // The landed picture's own time runs at the rotor's speed, so these two are run by the flying one.
    Action spin(float seconds, float from, float to) const {
        // The speed changes evenly: halfway through a spin from 50 to 0 it is 25.
        return act::tween(seconds,
                          [=, landed = landed_](Node&, float t) { landed->setTimeScale(std::lerp(from, to, t)); });
    }
    Action fadeLanded(float seconds, float from, float to) const {
        return act::tween(seconds, [=, landed = landed_](Node&, float t) {
            landed->setOpacity(static_cast<int>(std::lerp(from, to, t)));
        });
    }

    Node* ground_;
    Sprite* flying_;
    Sprite* landed_ = nullptr;
    Sprite* dust_ = nullptr;
};

}  // namespace

void addScenery(Node& ground) {
    initMaskUI(ground);
    createElevator(ground);
    ground.every(10, [&ground] { createCar1(ground); });
    Helicopter::createHelicopter(ground);
}

}  // namespace game
