#pragma once

// A named pipe for a test that hands it to the program, and a watch that frees an open left
// waiting for a writer, so that a program that blocks fails its test instead of hanging it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace orvanta::testing {

inline bool MakePipe(const std::string& path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}

class PipeWatch {
  public:
    explicit PipeWatch(std::string path) : path_(std::move(path)), watch_([this] { run(); }) {}
    ~PipeWatch() { stop(); }

    // True when a reader sat on the pipe until the watch wrote to it.
    bool stop()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (watch_.joinable())
            watch_.join();
        return freed_;
    }

  private:
    void run()
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
            return;
        // Opening for writing without waiting succeeds only while a reader is waiting.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            freed_ = true;
            ::close(fd);
        }
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool freed_ = false;
    std::thread watch_;
};

} // namespace orvanta::testing
