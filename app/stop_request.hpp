#pragma once
#include <csignal>

namespace game::app {

// While one stands, Ctrl-C (SIGINT) and SIGTERM ask the headless run to stop
// after the frame that is running, instead of ending the process at once: what
// the run writes then ends with whole frames and is put in its place. A second
// signal ends the process as before. A signal the process was started ignoring
// (SIGINT behind `&` in a script) stays ignored.
class StopRequest {
public:
    StopRequest();
    ~StopRequest();  // puts back the handlers that were there
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    bool requested() const;

private:
    struct sigaction interrupt_{}, terminate_{};
};

}  // namespace game::app
