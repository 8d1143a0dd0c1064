#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/services.hpp"

namespace game::test {

// The lines a game reports, caught instead of going to stderr. They come from the
// save folder's worker too, so the catch takes a lock, and it keeps its lines alive
// for a job that outlives this object.
class CaughtReports {
public:
    explicit CaughtReports(Services& services) {
        services.report = [caught = caught_](std::string_view line) {
            const std::lock_guard lock(caught->lock);
            caught->lines.emplace_back(line);
        };
    }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(caught_->lock);
        return caught_->lines;
    }

private:
    struct Caught {
        std::mutex lock;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Caught> caught_ = std::make_shared<Caught>();
};

}  // namespace game::test
