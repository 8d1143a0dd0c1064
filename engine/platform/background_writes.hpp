#pragma once
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Jobs that work on the named files of one folder off the calling thread, one
// worker each. One thread, the game's, starts and settles them.
//
// Error policy: a job's outcome, and anything it throws, is dropped: what waits
// for a job needs it finished, not succeeded. Starting or settling from inside a
// job is a bug (from its worker, a job that waits for its own name waits forever)
// and throws std::logic_error.
class BackgroundWrites {
public:
    // The jobs of a folder. Whoever asks for the same folder while its jobs are held
    // gets the same ones, so a second game started over the folder reads what the
    // first one's jobs wrote.
    static std::shared_ptr<BackgroundWrites> ofFolder(const std::filesystem::path& folder);

    BackgroundWrites() = default;
    BackgroundWrites(const BackgroundWrites&) = delete;
    BackgroundWrites& operator=(const BackgroundWrites&) = delete;
    ~BackgroundWrites();  // waits for every job

    // A job for a name that still has one runs once that one has finished; it waits
    // on its own worker, so the caller goes on at once.
    void start(std::string name, std::function<void()> job);
    // Waits until no job for the name runs.
    void settle(std::string_view name);
    void settleAll();

private:
    std::future<void> take(std::string_view name);  // the name's job, no longer listed

    std::vector<std::pair<std::string, std::future<void>>> running_;
};

}  // namespace engine
