#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class BackgroundWrites;

// The one folder where all of the game's files live.
//
// Error policy: a name that is not a plain file name is a bug in the caller and
// throws std::invalid_argument, so no name can reach outside the folder. A call
// from one of the folder's background jobs is a bug too (it would wait for the job
// itself) and throws std::logic_error. What the disk does wrong (missing folder,
// no space, a directory in the way) is never thrown: it shows as a false result
// or as an unreadable file.
class SaveFolder {
public:
    // Creates the folder and its parents when missing. A folder that cannot be
    // created is not an error here: every later write to it simply fails.
    explicit SaveFolder(std::filesystem::path root);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();  // waits for the folder's background jobs still running

    // The per-user data folder for appName: $XDG_DATA_HOME/<appName>, else
    // $HOME/.local/share/<appName>, else a folder of that name under the working one.
    static std::filesystem::path defaultPath(std::string_view appName);

    static bool isPlainName(std::string_view name);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(std::string_view name) const;
    bool exists(std::string_view name) const;
    void remove(std::string_view name) const;  // a missing file is no error

    enum class ReadStatus { Missing, Read, Unreadable };
    struct Contents {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;  // empty unless status is Read
    };
    // A file larger than maxBytes counts as unreadable, so a runaway file is never
    // pulled into memory whole.
    Contents read(std::string_view name, std::size_t maxBytes) const;

    // Writes "<name>.tmp" beside the target, syncs it to the disk and renames it
    // over the target, so a crash mid-save leaves the old file or the new one,
    // never a torn one. On failure the old file is untouched and the result is false.
    bool writeAtomically(std::string_view name, std::string_view bytes) const;

    // A background job's own way to its file, from its worker. Nothing here waits:
    // every other use of the name waits for the job instead.
    class BackgroundFile {
    public:
        explicit BackgroundFile(std::filesystem::path file) : file_(std::move(file)) {}
        const std::filesystem::path& path() const { return file_; }
        Contents read(std::size_t maxBytes) const;            // as SaveFolder::read
        bool writeAtomically(std::string_view bytes) const;  // as SaveFolder::writeAtomically
        void remove() const;                                 // as SaveFolder::remove

    private:
        std::filesystem::path file_;
    };

    // Runs `job` on a worker thread with the named file to itself. Until it has
    // finished, every other call naming the file (exists, remove, read, a write, a
    // later job) waits for it: nothing sees the file half made, and a remove always
    // comes after it. A later job waits on its own worker, so no call here holds up
    // the caller. This holds for every SaveFolder over the same folder. The job
    // works on the file it is handed, never through the folder, which from its
    // worker would wait for the job itself: such a call throws std::logic_error.
    // What the job throws is dropped.
    void workInBackground(std::string_view name, std::function<void(const BackgroundFile&)> job) const;

    // A job that writes the file as writeAtomically does, where `make` gives the
    // bytes, so that a slow encoding holds up nothing. Its outcome is not reported.
    void writeInBackground(std::string_view name, std::function<std::string()> make) const;
    // A job that removes the file as remove does, once the jobs before it are done.
    void removeInBackground(std::string_view name) const;

    // Waits until no background job for the name runs; settleAll, for any name.
    void settle(std::string_view name) const;
    void settleAll() const;

private:
    std::filesystem::path root_;
    std::shared_ptr<BackgroundWrites> background_;
};

}  // namespace engine
