#include "engine/platform/background_writes.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

thread_local bool onAJobsWorker = false;

struct JobsWorker {
    JobsWorker() { onAJobsWorker = true; }
    ~JobsWorker() { onAJobsWorker = false; }
    JobsWorker(const JobsWorker&) = delete;
    JobsWorker& operator=(const JobsWorker&) = delete;
};

// A worker that starts on the game thread's core would take a share of it until
// the system moves one of them: a lower priority leaves the frame its core. A
// game already run at a lower one keeps it. Linux takes a thread id here, where
// other systems would take the whole process.
void yieldToTheGame() {
#ifdef __linux__
    constexpr int backgroundNice = 10;
    const auto self = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, self, std::max(getpriority(PRIO_PROCESS, self), backgroundNice));
#endif
}

void refuseOnAJobsWorker() {
    if (onAJobsWorker)
        throw std::logic_error("a background job used its folder, which would wait for the job");
}

// Process-wide, as the files are: two games over one folder write the same files.
// Only weak references, so a folder's jobs go with the last one holding them.
std::mutex foldersLock;
std::map<std::filesystem::path, std::weak_ptr<BackgroundWrites>> folders;

// One folder named two ways (relative, through a link) is still one folder.
std::filesystem::path keyOf(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path key = std::filesystem::weakly_canonical(folder, error);
    if (error) key = std::filesystem::absolute(folder, error).lexically_normal();
    return key;
}

}  // namespace

std::shared_ptr<BackgroundWrites> BackgroundWrites::ofFolder(const std::filesystem::path& folder) {
    const std::filesystem::path key = keyOf(folder);
    const std::lock_guard lock(foldersLock);
    std::erase_if(folders, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<BackgroundWrites>& held = folders[key];
    std::shared_ptr<BackgroundWrites> jobs = held.lock();
    if (!jobs) {
        jobs = std::make_shared<BackgroundWrites>();
        held = jobs;
    }
    return jobs;
}

BackgroundWrites::~BackgroundWrites() {
    for (auto& [name, job] : running_) job.wait();
}

void BackgroundWrites::start(std::string name, std::function<void()> job) {
    refuseOnAJobsWorker();
    std::future<void> before = take(name);
    running_.emplace_back(std::move(name),
                          std::async(std::launch::async, [before = std::move(before), job = std::move(job)] {
                              const JobsWorker worker;
                              yieldToTheGame();
                              if (before.valid()) before.wait();
                              job();
                          }));
}

void BackgroundWrites::settle(std::string_view name) {
    refuseOnAJobsWorker();
    if (const std::future<void> job = take(name); job.valid()) job.wait();
}

void BackgroundWrites::settleAll() {
    refuseOnAJobsWorker();
    for (auto& [name, job] : running_) job.wait();
    running_.clear();
}

std::future<void> BackgroundWrites::take(std::string_view name) {
    const auto listed = std::find_if(running_.begin(), running_.end(),
                                     [&](const auto& entry) { return entry.first == name; });
    if (listed == running_.end()) return {};
    std::future<void> job = std::move(listed->second);
    running_.erase(listed);
    return job;
}

}  // namespace engine
