#pragma once
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Jobs that write a named file off the calling thread, one worker each. Only the
// calling thread starts and settles them; a job's outcome, and anything it
// throws, is dropped: what waits for a job needs it finished, not succeeded.
class BackgroundWrites {
public:
    BackgroundWrites() = default;
    BackgroundWrites(const BackgroundWrites&) = delete;
    BackgroundWrites& operator=(const BackgroundWrites&) = delete;
    ~BackgroundWrites();  // waits for every job

    // A job for a name that still has one starts once that one has finished.
    void start(std::string name, std::function<void()> job);
    // Waits until no job for the name runs.
    void settle(std::string_view name);

private:
    std::vector<std::pair<std::string, std::future<void>>> running_;
};

}  // namespace engine
