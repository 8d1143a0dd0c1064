#include "engine/world.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr Pass previous(Pass pass) {
    return pass == Pass::Alarm ? Pass::Draw : static_cast<Pass>(static_cast<int>(pass) - 1);
}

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
    instance.cursor_ = pass_;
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
    // Indexing, not iterators: a visit may create instances.
    for (size_t n = 0; n < instances_.size(); ++n) {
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
    for (auto& i : instances_) i->active_ = true;
}

void World::gotoRoom(const Room& room) {
    requestedRoom_ = &room;
    roomRequested_ = true;
}

void World::restartRoom() {
    if (room_) gotoRoom(*room_);
}

void World::endGame() { ended_ = true; }

World::Snapshot World::snapshot(Pass pass) const {
    Snapshot taking;
    for (const auto& i : instances_)
        if (i->alive_ && i->active_ && i->cursor_ == previous(pass)) taking.push_back(i.get());
    return taking;
}

bool World::takesTurn(const Instance& instance) const {
    return instance.alive_ && instance.active_ && instance.cursor_ == previous(pass_);
}

void World::runFrame(const PointerState& pointer, Canvas& canvas) {
    if (ended_) return;
    audio_.beginFrame();
    pointer_ = {pointer, pointer.down && !lastPointer_.down, !pointer.down && lastPointer_.down};
    lastPointer_ = pointer;

    const bool roomStarts = roomRequested_;
    if (roomStarts) startPendingRoom();  // the room's first frame stands in for its alarm pass
    else alarmPass();
    if (!interrupted()) touchPass(Pass::Press, pointer_.pressed, true);
    if (!interrupted()) touchPass(Pass::Held, pointer_.now.down, true);
    if (!interrupted()) touchPass(Pass::GlobalPress, pointer_.pressed, false);
    if (!interrupted()) touchPass(Pass::GlobalRelease, pointer_.released, false);
    if (!interrupted()) eventPass(Pass::Step, &Instance::onStep);
    if (!interrupted()) collisionPass();
    if (!interrupted()) animationPass();
    if (!interrupted()) drawPass(canvas);
    endFrame();
}

void World::startPendingRoom() {
    instances_.clear();  // the old room's instances go without their destroy events
    particles_.clear();
    room_ = requestedRoom_;
    roomRequested_ = false;
    roomFrame_ = 0;
    pass_ = Pass::Alarm;
    for (const auto& placement : room_->placements) {
        add(placement.make(), placement.x, placement.y);
        if (interrupted()) return;
    }
    if (room_->startScript) room_->startScript();
}

void World::alarmPass() {
    pass_ = Pass::Alarm;
    for (Instance* i : snapshot(pass_)) {
        for (int a = 0; a < alarmCount && takesTurn(*i); ++a) {
            auto& alarm = i->alarms_[static_cast<size_t>(a)];
            if (alarm.left < 1 || alarm.armedInAlarmPassOf == frame_) continue;
            if (--alarm.left > 0) continue;
            alarm.left = -1;
            i->onAlarm(a);
            if (interrupted()) return;
        }
        if (i->alive_) finishTurn(*i);  // its turn ran, even if it froze meanwhile
    }
}

void World::touchPass(Pass pass, bool happens, bool onlyUnderPointer) {
    pass_ = pass;
    for (Instance* i : snapshot(pass)) {
        if (!takesTurn(*i)) continue;
        if (happens && (!onlyUnderPointer || contains(i->maskBox(), pointer_.now.x, pointer_.now.y))) {
            switch (pass) {
                case Pass::Press: i->onPress(); break;
                case Pass::Held: i->onHeld(); break;
                case Pass::GlobalPress: i->onGlobalPress(); break;
                default: i->onGlobalRelease(); break;
            }
            if (interrupted()) return;
        }
        if (i->alive_) finishTurn(*i);  // its turn ran, even if it froze meanwhile
    }
}

void World::eventPass(Pass pass, void (Instance::*event)()) {
    pass_ = pass;
    for (Instance* i : snapshot(pass)) {
        if (!takesTurn(*i)) continue;
        (i->*event)();
        if (interrupted()) return;
        if (i->alive_) finishTurn(*i);  // its turn ran, even if it froze meanwhile
    }
}

void World::collisionPass() {
    pass_ = Pass::Collision;
    const Snapshot taking = snapshot(pass_);
    for (Instance* self : taking) {
        if (!takesTurn(*self)) continue;
        for (const ObjectKind* kind : self->collisionKinds()) {
            for (Instance* other : taking) {
                if (!self->alive_ || !self->active_) break;
                if (other == self || !other->alive_ || !other->active_ || !other->is(*kind)) continue;
                if (!overlap(self->maskBox(), other->maskBox())) continue;
                self->onCollision(*other);
                if (interrupted()) return;
            }
        }
        if (self->alive_) finishTurn(*self);
    }
}

void World::animationPass() {
    pass_ = Pass::Animation;
    const Snapshot taking = snapshot(pass_);
    std::vector<Instance*> ended;
    for (Instance* i : taking)
        if (i->advanceAnimation()) ended.push_back(i);
    particles_.update([&](std::uint64_t owner) {
        return std::any_of(taking.begin(), taking.end(), [&](Instance* i) { return i->serial_ == owner; });
    });
    for (Instance* i : ended) {
        if (!takesTurn(*i)) continue;
        i->onAnimationEnd();
        if (interrupted()) return;
    }
    for (Instance* i : taking)
        if (i->alive_) finishTurn(*i);
}

void World::drawPass(Canvas& canvas) {
    pass_ = Pass::Draw;
    if (room_ && room_->background != noSprite)
        canvas.drawSprite(room_->background, 0, 0, 0, 1, 1, 0, white, 1);
    struct Item {
        double depth;
        std::uint64_t order;
        Instance* instance;
        ParticleSystemId system;
    };
    std::vector<Item> items;
    for (const auto& i : instances_)
        if (i->alive_ && i->active_ && i->visible) items.push_back({i->depth, i->serial_, i.get(), -1});
    for (const auto& s : particles_.systems()) {
        const auto owner = std::find_if(instances_.begin(), instances_.end(),
                                        [&](const auto& i) { return i->serial_ == s.owner; });
        if (owner == instances_.end() || (*owner)->active_) items.push_back({s.depth, UINT64_MAX, nullptr, s.id});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const Item& item : items) {
        if (item.instance) {
            if (!item.instance->alive_ || !item.instance->active_) continue;
            item.instance->onDraw(canvas);
        } else {
            particles_.draw(item.system, canvas);
        }
    }
    // Drawing is not a turn an activated instance owes: only the cycle's own draw moves the cursor.
    for (const auto& i : instances_)
        if (takesTurn(*i)) finishTurn(*i);
}

void World::endFrame() {
    std::erase_if(instances_, [](const auto& i) { return !i->alive_; });
    ++frame_;
    ++roomFrame_;
}

}  // namespace engine
