#include "app/stop_request.hpp"

namespace game::app {
namespace {

// A signal handler can reach nothing but a flag of this type.
volatile std::sig_atomic_t stopAsked = 0;

void askToStop(int) { stopAsked = 1; }

void catchOnce(int signal, struct sigaction& previous) {
    struct sigaction handler {};
    handler.sa_handler = askToStop;
    sigemptyset(&handler.sa_mask);
    // Reset to the default at once, so that a second signal ends a run that is stuck.
    handler.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &handler, nullptr);
}

}  // namespace

StopRequest::StopRequest() {
    stopAsked = 0;
    catchOnce(SIGINT, interrupt_);
    catchOnce(SIGTERM, terminate_);
}

StopRequest::~StopRequest() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGTERM, &terminate_, nullptr);
}

bool StopRequest::requested() const { return stopAsked != 0; }

}  // namespace game::app
