#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/instance.hpp"
#include "engine/particles.hpp"
#include "engine/pointer.hpp"
#include "engine/random.hpp"
#include "engine/room.hpp"
#include "engine/sound.hpp"
#include "engine/sprite_table.hpp"

namespace engine {

// The runtime: instances, rooms and the frame. One frame runs the passes of
// Pass in order; within a pass the active instances that were there when it
// began take their turn in creation order, so an instance created during a pass
// joins from the next pass on. Structural changes happen at known points:
//  - a destroyed instance gets no further event at once and is freed at the end of the frame;
//  - a room change or restart ends the frame as soon as the event asking for it returns;
//    the old instances go without their destroy events, with their particles, at the end
//    of that frame, and the new room starts next frame;
//  - a deactivated instance takes no turn and counts no alarm; what was left of the frame
//    in which it was frozen is not owed. Activated during a frame, it takes part in every
//    pass of the next frame, so a resume loses no frame (one frozen between its animation
//    and its animation-end event still gets that event then). It is drawn, and is a
//    collision partner, again from the frame in which it is activated, so a resume shows
//    no empty frame.
// Touch: press goes to the instances under the point in the frame the pointer goes
// down, held in every frame it is down and in the frame of a tap that went down and up
// inside one frame, global press and global release to every instance.
class World {
public:
    World(const SpriteTable& sprites, const SoundTable& sounds, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    template <class T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& instance = *owned;
        add(std::move(owned), x, y);
        return instance;
    }
    Instance& add(std::unique_ptr<Instance> instance, double x, double y);
    void destroy(Instance& instance);

    // Queries see the active instances only; forEach visits those there when it begins.
    bool exists(const ObjectKind& kind) const;
    int count(const ObjectKind& kind) const;
    Instance* first(const ObjectKind& kind) const;
    void forEach(const ObjectKind& kind, const std::function<void(Instance&)>& visit) const;
    // Every live instance in creation order, active or not (for the trace and tests).
    void forEachInstance(const std::function<void(Instance&)>& visit) const;

    void deactivateAllExcept(const Instance& keep);
    void activateAll();

    void gotoRoom(const Room& room);  // takes effect when the current event returns
    void restartRoom();
    void endGame();
    bool ended() const { return ended_; }

    // Runs one frame with the pointer as it stands now; the draw pass draws into canvas.
    void runFrame(const PointerState& pointer, Canvas& canvas);
    // The same with the frame's pointer edges given, so that a tap inside one frame
    // (pressed and released) is not lost.
    void runFrame(const PointerFrame& input, Canvas& canvas);

    std::uint64_t frame() const { return frame_; }          // frames run since the start
    std::uint64_t roomFrame() const { return roomFrame_; }  // 0 in a room's first frame
    const Room* room() const { return room_; }
    Pass pass() const { return pass_; }
    const PointerFrame& pointer() const { return pointer_; }

    Random& random() { return random_; }
    Audio& audio() { return audio_; }
    Particles& particles() { return particles_; }
    const SpriteTable& sprites() const { return sprites_; }

private:
    using Snapshot = std::vector<Instance*>;
    Instance* findLive(std::uint64_t serial) const;
    // Passes are counted by ticks, passCount a frame: an instance takes its turn in
    // every pass whose tick comes after the one it joined in.
    bool takesTurn(const Instance& instance) const;
    void beginPass(Pass pass);
    std::int64_t lastTickOfFrame() const;  // of the frame under way, or the last one run
    bool interrupted() const { return roomRequested_ || ended_; }

    void leaveRoom();
    void startPendingRoom();
    void alarmPass();
    void touchPass(Pass pass, bool happens, bool onlyUnderPointer);
    void eventPass(Pass pass, void (Instance::*event)());
    void collisionPass();
    void animationPass();
    void drawPass(Canvas& canvas);
    void endFrame();

    const SpriteTable& sprites_;
    Random random_;
    Audio audio_;
    Particles particles_;
    std::vector<std::unique_ptr<Instance>> instances_;
    Snapshot taking_;  // of the animation pass, kept from frame to frame
    // What the draw pass draws, by depth: an instance or a particle system.
    struct DrawItem {
        double depth;
        std::uint64_t order;
        Instance* instance;
        ParticleSystemId system;
    };
    std::vector<DrawItem> drawItems_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t frame_ = 0;
    std::uint64_t roomFrame_ = 0;
    Pass pass_ = Pass::Draw;
    std::int64_t tick_ = -1;  // of the pass under way, or the last one; -1 before the first
    PointerFrame pointer_;
    PointerState lastPointer_;
    const Room* room_ = nullptr;
    const Room* requestedRoom_ = nullptr;
    bool roomRequested_ = false;
    bool ended_ = false;
};

}  // namespace engine
