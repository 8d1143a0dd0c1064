#include "engine/world.hpp"

#include <algorithm>
#include <deque>
#include <utility>

namespace engine {
namespace {

bool overlap(const Box& a, const Box& b) {
    return !a.empty() && !b.empty() && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

bool contains(const Box& box, double px, double py) {
    return !box.empty() && px >= box.left && px < box.right && py >= box.top && py < box.bottom;
}

}  // namespace

World::World(const SpriteTable& sprites, const SoundTable& sounds, std::uint64_t seed)
    : sprites_(sprites), random_(seed), audio_(sounds) {}

World::~World() = default;

Instance& World::add(std::unique_ptr<Instance> owned, double x, double y) {
    Instance& instance = *owned;
    instance.world_ = this;
    instance.serial_ = nextSerial_++;
    instance.x = x;
    instance.y = y;
    // A new instance has taken part in the pass that made it and joins from the next one.
    instance.joined_ = tick_;
    instances_.push_back(std::move(owned));
    instance.onCreate();
    return instance;
}

void World::destroy(Instance& instance) {
    if (!instance.alive_) return;
    instance.alive_ = false;
    instance.onDestroy();
}

bool World::exists(const ObjectKind& kind) const { return first(kind) != nullptr; }

int World::count(const ObjectKind& kind) const {
    int n = 0;
    forEach(kind, [&](Instance&) { ++n; });
    return n;
}

Instance* World::first(const ObjectKind& kind) const {
    for (const auto& i : instances_)
        if (i->alive_ && i->active_ && i->is(kind)) return i.get();
    return nullptr;
}

void World::forEach(const ObjectKind& kind, const std::function<void(Instance&)>& visit) const {
    // Indexing, not iterators: a visit may create instances, and those it makes are not
    // visited (a visit that makes one of its kind would never end).
    const size_t existing = instances_.size();
    for (size_t n = 0; n < existing; ++n) {
        Instance& i = *instances_[n];
        if (i.alive_ && i.active_ && i.is(kind)) visit(i);
    }
}

void World::forEachInstance(const std::function<void(Instance&)>& visit) const {
    for (size_t n = 0; n < instances_.size(); ++n)
        if (instances_[n]->alive_) visit(*instances_[n]);
}

void World::deactivateAllExcept(const Instance& keep) {
    for (auto& i : instances_)
        if (i.get() != &keep) i->active_ = false;
}

void World::activateAll() {
    for (auto& i : instances_) {
        if (i->active_) continue;
        i->active_ = true;
        i->joined_ = lastTickOfFrame();  // its next turn is the next frame's alarm pass
    }
}

void World::gotoRoom(const Room& room) {
    requestedRoom_ = &room;
    roomRequested_ = true;
}

void World::restartRoom() {
    if (room_) gotoRoom(*room_);
}

void World::endGame() { ended_ = true; }

Instance* World::findLive(std::uint64_t serial) const {
    // Creation order is serial order, and the list keeps it.
    const auto at = std::lower_bound(instances_.begin(), instances_.end(), serial,
                                     [](const auto& i, std::uint64_t s) { return i->serial_ < s; });
    return at != instances_.end() && (*at)->serial_ == serial && (*at)->alive_ ? at->get() : nullptr;
}

bool World::takesTurn(const Instance& instance) const {
    return instance.alive_ && instance.active_ && instance.joined_ < tick_;
}

void World::beginPass(Pass pass) {
    pass_ = pass;
    tick_ = static_cast<std::int64_t>(frame_) * passCount + static_cast<std::int64_t>(pass);
}

std::int64_t World::lastTickOfFrame() const {
    const std::int64_t frame = tick_ < 0 ? -1 : tick_ / passCount;
    return frame * passCount + (passCount - 1);
}

void World::runFrame(const PointerState& pointer, Canvas& canvas) {
    runFrame(PointerFrame{pointer, pointer.down && !lastPointer_.down, !pointer.down && lastPointer_.down}, canvas);
}

void World::runFrame(const PointerFrame& input, Canvas& canvas) {
    if (ended_) return;
    audio_.beginFrame();
    pointer_ = input;
    lastPointer_ = input.now;

    const bool roomStarts = roomRequested_;
    if (roomStarts) startPendingRoom();  // the room's first frame stands in for its alarm pass
    else alarmPass();
    if (!interrupted()) touchPass(Pass::Press, pointer_.pressed, true);
    // A tap that went down and up inside this frame was held for it.
    if (!interrupted()) touchPass(Pass::Held, pointer_.now.down || pointer_.pressed, true);
    if (!interrupted()) touchPass(Pass::GlobalPress, pointer_.pressed, false);
    if (!interrupted()) touchPass(Pass::GlobalRelease, pointer_.released, false);
    if (!interrupted()) eventPass(Pass::Step, &Instance::onStep);
    if (!interrupted()) collisionPass();
    if (!interrupted()) animationPass();
    if (!interrupted()) drawPass(canvas);
    endFrame();
}

void World::leaveRoom() {
    instances_.clear();  // the old room's instances go without their destroy events
    particles_.clear();
}

void World::startPendingRoom() {
    leaveRoom();  // when the change was asked for between frames
    room_ = requestedRoom_;
    roomRequested_ = false;
    roomFrame_ = 0;
    beginPass(Pass::Alarm);
    for (const auto& placement : room_->placements) {
        add(placement.make(), placement.x, placement.y);
        if (interrupted()) return;
    }
    if (room_->startScript) room_->startScript();
}

// Each pass visits, in creation order, the instances there when it began (one
// made during the pass is at the end of the list, past `existing`), as they
// stand when their turn comes: one destroyed or frozen earlier in the pass is
// left out.
void World::alarmPass() {
    beginPass(Pass::Alarm);
    const std::size_t existing = instances_.size();
    for (std::size_t n = 0; n < existing; ++n) {
        Instance* i = instances_[n].get();
        if (!takesTurn(*i)) continue;
        for (int a = 0; a < alarmCount; ++a) {
            auto& alarm = i->alarms_[static_cast<size_t>(a)];
            if (alarm.left < 1 || alarm.armedInAlarmPassOf == frame_) continue;
            if (--alarm.left > 0) continue;
            alarm.left = -1;
            i->onAlarm(a);
            if (interrupted()) return;
            if (!takesTurn(*i)) break;  // it destroyed or froze itself
        }
    }
}

void World::touchPass(Pass pass, bool happens, bool onlyUnderPointer) {
    beginPass(pass);
    if (!happens) return;
    const std::size_t existing = instances_.size();
    for (std::size_t n = 0; n < existing; ++n) {
        Instance* i = instances_[n].get();
        if (!takesTurn(*i)) continue;
        if (onlyUnderPointer && !contains(i->maskBox(), pointer_.now.x, pointer_.now.y)) continue;
        switch (pass) {
            case Pass::Press: i->onPress(); break;
            case Pass::Held: i->onHeld(); break;
            case Pass::GlobalPress: i->onGlobalPress(); break;
            default: i->onGlobalRelease(); break;
        }
        if (interrupted()) return;
    }
}

void World::eventPass(Pass pass, void (Instance::*event)()) {
    beginPass(pass);
    const std::size_t existing = instances_.size();
    for (std::size_t n = 0; n < existing; ++n) {
        Instance* i = instances_[n].get();
        if (!takesTurn(*i)) continue;
        (i->*event)();
        if (interrupted()) return;
    }
}

void World::collisionPass() {
    beginPass(Pass::Collision);
    const std::size_t existing = instances_.size();
    // Any active instance there when the pass began is a partner, also one whose own
    // turn comes only in the next frame (activated earlier in this one).
    std::deque<std::pair<const ObjectKind*, Snapshot>> byKind;
    const auto partnersOf = [&](const ObjectKind& kind) -> const Snapshot& {
        for (const auto& [k, list] : byKind)
            if (k == &kind) return list;
        Snapshot& list = byKind.emplace_back(&kind, Snapshot{}).second;
        for (std::size_t n = 0; n < existing; ++n) {
            Instance* i = instances_[n].get();
            if (i->alive_ && i->active_ && i->is(kind)) list.push_back(i);
        }
        return list;
    };
    for (std::size_t n = 0; n < existing; ++n) {
        Instance* self = instances_[n].get();
        if (!takesTurn(*self)) continue;
        for (const ObjectKind* kind : self->collisionKinds()) {
            for (Instance* other : partnersOf(*kind)) {
                if (!self->alive_ || !self->active_) break;
                if (other == self || !other->alive_ || !other->active_) continue;
                if (!overlap(self->maskBox(), other->maskBox())) continue;
                self->onCollision(*other);
                if (interrupted()) return;
            }
        }
    }
}

void World::animationPass() {
    beginPass(Pass::Animation);
    taking_.clear();
    for (const auto& i : instances_)
        if (takesTurn(*i)) taking_.push_back(i.get());
    // Every image index advances before any animation-end event runs.
    Snapshot ended;
    for (Instance* i : taking_)
        if (i->advanceAnimation()) ended.push_back(i);
    for (Instance* i : ended) {
        if (!takesTurn(*i)) continue;
        i->animationEndOwed_ = false;
        i->onAnimationEnd();
        if (interrupted()) return;
    }
    std::vector<std::uint64_t> finished;
    for (Instance* i : taking_) {
        // One frozen before its end event ran owes it to its next frame, and its particles wait too.
        if (i->alive_ && !i->animationEndOwed_) finished.push_back(i->serial_);
    }
    // A system ages with its owner's turn; one whose owner is gone ages every frame.
    particles_.update([&](std::uint64_t owner) {
        return std::binary_search(finished.begin(), finished.end(), owner) || !findLive(owner);
    });
}

void World::drawPass(Canvas& canvas) {
    beginPass(Pass::Draw);
    if (room_ && room_->background != noSprite)
        canvas.drawSprite(room_->background, 0, 0, 0, 1, 1, 0, white, 1);
    std::vector<DrawItem>& items = drawItems_;
    items.clear();
    for (const auto& i : instances_)
        if (i->alive_ && i->active_ && i->visible) items.push_back({i->depth, i->serial_, i.get(), -1});
    for (const auto& s : particles_.systems()) {
        const Instance* owner = findLive(s.owner);
        if (!owner || owner->active_) items.push_back({s.depth, UINT64_MAX, nullptr, s.id});
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const DrawItem& item : items) {
        if (item.instance) {
            if (!item.instance->alive_ || !item.instance->active_) continue;
            item.instance->onDraw(canvas);
            if (interrupted()) return;
        } else {
            particles_.draw(item.system, canvas);
        }
    }
}

// The one place where instances are freed: the destroyed ones, or the whole room when
// a room change was asked for in this frame.
void World::endFrame() {
    if (roomRequested_) leaveRoom();
    else std::erase_if(instances_, [](const auto& i) { return !i->alive_; });
    ++frame_;
    ++roomFrame_;
}

}  // namespace engine
