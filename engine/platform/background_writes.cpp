#include "engine/platform/background_writes.hpp"

#include <algorithm>

namespace engine {

BackgroundWrites::~BackgroundWrites() {
    for (auto& [name, job] : running_) job.wait();
}

void BackgroundWrites::start(std::string name, std::function<void()> job) {
    settle(name);
    running_.emplace_back(std::move(name), std::async(std::launch::async, std::move(job)));
}

void BackgroundWrites::settle(std::string_view name) {
    std::erase_if(running_, [&](auto& entry) {
        if (entry.first != name) return false;
        entry.second.wait();
        return true;
    });
}

}  // namespace engine
